// Reads from a run of bytes that the caller owns, such as the used bytes of a saved strip state or a loaded
// preferences blob. Nothing is copied; nothing past `end` is ever touched.
#pragma once

#include "platform/cask/Cmn_Bytes.h"
#include "platform/cask/Sys_InStream.h"

#include <cstdint>

class Cmn_MemBufferInStream final : public Sys_InStream {
public:
    // [begin, end) must stay valid while the stream lives; both null is an empty stream.
    Cmn_MemBufferInStream(const void* begin, const void* end);

    // Inline, so that a typed stream over memory reads a value without a call through the byte stream.
    void Read(std::span<std::uint8_t> bytes) override {
        if (!mReader.ReadBytes(bytes)) ThrowShort(bytes.size());
    }
    std::uint32_t GetPos() const override { return static_cast<std::uint32_t>(mReader.Position()); }
    void SetPos(std::uint32_t position) override {
        if (!mReader.Seek(position)) ThrowPastEnd(position);
    }
    std::uint32_t GetSize() const override { return static_cast<std::uint32_t>(mReader.Size()); }

private:
    [[noreturn]] void ThrowShort(std::size_t count) const;
    [[noreturn]] void ThrowPastEnd(std::uint32_t position) const;

    Cmn_ByteReader mReader;
};
