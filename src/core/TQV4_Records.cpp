/*
 * Writes and reads the plug-in map and the joystick assignment field by field in little-endian
 * order. Store and Load must name the fields in the same order, because the bytes carry no tags.
 * Each field's declared type sets its width, so changing one in the header changes the layout.
 */
#include "core/TQV4_Records.h"

namespace {
template <class Array>
void StoreArray(Cmn_ByteWriter& out, const Array& values) {
    for (auto value : values)
        out.WriteLE(value);
}

// Takes references, so that the values read land in the caller's array.
template <class Array>
void LoadArray(Cmn_ByteReader& in, Array& values) {
    for (auto& value : values)
        in.ReadLE(value);
}
} // namespace

// The five leading fields take 2 + 2 + 4 + 4 + 2 = 14 bytes and the four arrays 48 * 2 = 96 each,
// which makes the 398 of kWireSize. So faderPage starts at byte 14 and faderIndex at 110.
void TokenField<SuperfaderPlugInMapBlock>::Store(std::uint8_t* p, const SuperfaderPlugInMapBlock& block) {
    Cmn_ByteWriter out(std::span(p, kSize));
    out.WriteLE(block.firstPage);
    out.WriteLE(block.stream);
    out.WriteLE(block.plugInID);
    out.WriteLE(block.faderMapMode);
    out.WriteLE(block.flipRow);
    StoreArray(out, block.faderPage);
    StoreArray(out, block.faderIndex);
    StoreArray(out, block.switchPage);
    StoreArray(out, block.switchIndex);
}

SuperfaderPlugInMapBlock TokenField<SuperfaderPlugInMapBlock>::Load(const std::uint8_t* p) {
    SuperfaderPlugInMapBlock block;
    Cmn_ByteReader in(std::span(p, kSize));
    in.ReadLE(block.firstPage);
    in.ReadLE(block.stream);
    in.ReadLE(block.plugInID);
    in.ReadLE(block.faderMapMode);
    in.ReadLE(block.flipRow);
    LoadArray(in, block.faderPage);
    LoadArray(in, block.faderIndex);
    LoadArray(in, block.switchPage);
    LoadArray(in, block.switchIndex);
    return block;
}

// Takes 4 + 2 + 2 + 4 + 4 + 4 = 20 bytes, and p must have room for all of them.
void TokenField<JoystickAxisAssignment>::Store(std::uint8_t* p, const JoystickAxisAssignment& assignment) {
    Cmn_ByteWriter out(std::span(p, kSize));
    out.WriteLE(assignment.kind);
    out.WriteLE(assignment.index);
    out.WriteLE(assignment.sub);
    out.WriteLE(assignment.parameter);
    out.WriteLE(assignment.control);
    out.WriteLE(assignment.plugInID);
}

JoystickAxisAssignment TokenField<JoystickAxisAssignment>::Load(const std::uint8_t* p) {
    JoystickAxisAssignment assignment;
    Cmn_ByteReader in(std::span(p, kSize));
    in.ReadLE(assignment.kind);
    in.ReadLE(assignment.index);
    in.ReadLE(assignment.sub);
    in.ReadLE(assignment.parameter);
    in.ReadLE(assignment.control);
    in.ReadLE(assignment.plugInID);
    return assignment;
}
