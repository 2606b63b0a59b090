// A time as Vandra formats it for a counter: a length byte and at most 15 characters, with no terminating zero.
//
// Vandra sends the texts ready-made in the two time tokens; a counter copies them into fields of this size and hands
// them to its displays. A text that announces more characters than the field holds is cut to the field, whether it
// is made here, read from a token or stored again.
#pragma once

#include "platform/srx/FourCC.h"
#include "platform/srx/SZunSDSToken.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

struct TSRX_TimeText {
    static constexpr std::size_t kFieldSize = 16;
    static constexpr std::size_t kMaxLength = kFieldSize - 1;

    std::array<std::uint8_t, kFieldSize> bytes{};

    static TSRX_TimeText FromString(std::string_view text) {
        TSRX_TimeText made;
        const std::size_t length = std::min(text.size(), kMaxLength);
        made.bytes[0] = static_cast<std::uint8_t>(length);
        std::memcpy(made.bytes.data() + 1, text.data(), length);
        return made;
    }
    // The announced length, never past the field.
    std::size_t Length() const { return std::min<std::size_t>(bytes[0], kMaxLength); }
    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data() + 1), Length()}; }
    bool operator==(const TSRX_TimeText&) const = default;
};

template <>
struct TokenField<TSRX_TimeText> {
    static constexpr std::size_t kSize = TSRX_TimeText::kFieldSize;
    static void Store(std::uint8_t* p, const TSRX_TimeText& value) {
        p[0] = static_cast<std::uint8_t>(value.Length());
        std::memcpy(p + 1, value.bytes.data() + 1, value.Length());
    }
    // The length byte and as many characters as it announces, within the field.
    static TSRX_TimeText Load(const std::uint8_t* p) {
        TSRX_TimeText value;
        const std::size_t length = std::min<std::size_t>(p[0], TSRX_TimeText::kMaxLength);
        value.bytes[0] = static_cast<std::uint8_t>(length);
        std::memcpy(value.bytes.data() + 1, p + 1, length);
        return value;
    }
};

// The times that Vandra sends under its time source's name: the main and sub counters' play position, and the play
// and edit times (edit selection start, end, length; timeline selection start, end, length; pre-roll, post-roll).
using SNowTimeToken = Token<FourCC("CURV"), FourCC("NWTM"), TSRX_TimeText, TSRX_TimeText>;
using SPlayEditTimesToken = Token<FourCC("CURV"), FourCC("PETM"), TSRX_TimeText, TSRX_TimeText, TSRX_TimeText,
                                  TSRX_TimeText, TSRX_TimeText, TSRX_TimeText, TSRX_TimeText, TSRX_TimeText>;
static_assert(SNowTimeToken::kOffsets[1] == 54);
static_assert(SPlayEditTimesToken::kOffsets[7] == 150);
