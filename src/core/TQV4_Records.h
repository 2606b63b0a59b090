// The library's own records: a streamed local state, the superfader's plug-in map, a joystick axis assignment and
// a message for the soft-key cells.
//
// Each is laid out byte by byte where it travels in a token, through `TokenField`, so that its bytes are the same
// on every unit whatever the compiler does with the structure.
#pragma once

#include "platform/cask/Cmn_Bytes.h"
#include "platform/cask/Sys_Umid.h"
#include "platform/srx/SZunSDSToken.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

// A local state of at most 460 bytes and the number of them in use.
struct LocalStateBlock {
    static constexpr std::size_t kCapacity = 460;

    std::array<std::uint8_t, kCapacity> data{};
    std::uint32_t size = kCapacity; // the whole capacity, so that a stream can be opened over it

    void SetSize(std::int16_t used) { size = static_cast<std::uint32_t>(static_cast<std::int32_t>(used)); }
    std::uint32_t GetSize() const { return size; }
    // The bytes in use; none when the size is out of range.
    std::span<const std::uint8_t> Used() const {
        return size <= kCapacity ? std::span<const std::uint8_t>(data.data(), size) : std::span<const std::uint8_t>{};
    }
    bool SameAs(const LocalStateBlock& other) const {
        return size == other.size && size <= kCapacity && std::memcmp(data.data(), other.data.data(), size) == 0;
    }
};

// The plug-in that the superfader bank maps, and how: per bank offset, the control on each strip's fader and key.
struct SuperfaderPlugInMapBlock {
    static constexpr std::size_t kOffsets = 48;
    static constexpr std::size_t kWireSize = 398;

    std::int16_t firstPage = 0;
    std::int16_t stream = 0;
    std::uint32_t plugInID = 0;
    std::uint32_t faderMapMode = 0; // 0 off, 1 map, 2 flip
    std::int16_t flipRow = 0;
    std::array<std::int16_t, kOffsets> faderPage{};
    std::array<std::uint16_t, kOffsets> faderIndex{};
    std::array<std::int16_t, kOffsets> switchPage{};
    std::array<std::uint16_t, kOffsets> switchIndex{};

    SuperfaderPlugInMapBlock() { Clear(); }
    void Clear() {
        firstPage = stream = 0;
        plugInID = faderMapMode = 0;
        flipRow = 0;
        faderPage.fill(-1);
        faderIndex.fill(0);
        switchPage.fill(-1);
        switchIndex.fill(0);
    }
    friend bool operator==(const SuperfaderPlugInMapBlock&, const SuperfaderPlugInMapBlock&) = default;
};

// What one joystick axis drives: a volume, pan, LFE or plug-in control.
struct JoystickAxisAssignment {
    static constexpr std::size_t kWireSize = 20;
    enum EKind : std::uint32_t { kNone = 0, kPlugInControl = 1, kMainOutput = 2, kSend = 3 };

    std::uint32_t kind = kNone;
    std::int16_t index = 0; // the insert (kind 1) or the send (kind 3)
    std::int16_t sub = 0;   // the plug-in's stream, or the output's side value
    std::uint32_t parameter = 0;
    std::uint32_t control = 0; // the pan control type, or the plug-in control number
    std::uint32_t plugInID = 0;

    JoystickAxisAssignment() = default;
    JoystickAxisAssignment(std::uint32_t kind_, std::int16_t index_, std::int16_t sub_, std::uint32_t parameter_,
                           std::uint32_t control_, std::uint32_t plugInID_)
        : kind(kind_)
        , index(index_)
        , sub(sub_)
        , parameter(parameter_)
        , control(control_)
        , plugInID(plugInID_) {}
    void Clear() { *this = JoystickAxisAssignment(); }
    friend bool operator==(const JoystickAxisAssignment&, const JoystickAxisAssignment&) = default;
};

// A message laid out over the twelve six-character soft-key cells: at most 255 characters and their terminating NUL.
// A longer text is cut.
struct SoftKeysMessageText {
    static constexpr std::size_t kCapacity = 256;

    std::array<char, kCapacity> text{};

    SoftKeysMessageText() = default;
    explicit SoftKeysMessageText(std::string_view message) {
        std::copy_n(message.begin(), std::min(message.size(), kCapacity - 1), text.begin());
    }
};

template <>
struct TokenField<SoftKeysMessageText> {
    static constexpr std::size_t kSize = SoftKeysMessageText::kCapacity;
    static void Store(std::uint8_t* p, const SoftKeysMessageText& message) {
        std::memcpy(p, message.text.data(), kSize);
    }
    // A text that arrives without its NUL ends at the last byte.
    static SoftKeysMessageText Load(const std::uint8_t* p) {
        SoftKeysMessageText message;
        std::memcpy(message.text.data(), p, kSize - 1);
        return message;
    }
};

template <>
struct TokenField<LocalStateBlock> {
    static constexpr std::size_t kSize = LocalStateBlock::kCapacity + 4;
    static void Store(std::uint8_t* p, const LocalStateBlock& block) {
        std::memcpy(p, block.data.data(), block.data.size());
        Cmn_Bytes::StoreLE(p + LocalStateBlock::kCapacity, block.size);
    }
    static LocalStateBlock Load(const std::uint8_t* p) {
        LocalStateBlock block;
        std::memcpy(block.data.data(), p, block.data.size());
        block.size = Cmn_Bytes::LoadLE<std::uint32_t>(p + LocalStateBlock::kCapacity);
        return block;
    }
};

template <>
struct TokenField<SuperfaderPlugInMapBlock> {
    static constexpr std::size_t kSize = SuperfaderPlugInMapBlock::kWireSize;
    static void Store(std::uint8_t* p, const SuperfaderPlugInMapBlock& block);
    static SuperfaderPlugInMapBlock Load(const std::uint8_t* p);
};

template <>
struct TokenField<JoystickAxisAssignment> {
    static constexpr std::size_t kSize = JoystickAxisAssignment::kWireSize;
    static void Store(std::uint8_t* p, const JoystickAxisAssignment& assignment);
    static JoystickAxisAssignment Load(const std::uint8_t* p);
};
