#include "platform/srx/TSRX_CounterDisplay.h"

#include <algorithm>
#include <cstring>

TSRX_CounterDisplay::TSRX_CounterDisplay(TSRX_IOMgr* ioMgr, TSRX_ComponentID id, std::int16_t positions)
    : TSRX_Component(ioMgr, id, false)
    , mPositions(std::clamp<std::int16_t>(positions, 1, kMaxPositions)) {}

void TSRX_CounterDisplay::ParseString(const char* text, std::span<char> chars, std::uint16_t& flags) const {
    const auto positions = static_cast<std::size_t>(mPositions);
    std::fill_n(chars.begin(), std::min(positions, chars.size()), ' ');
    flags = 0;
    std::size_t at = 0;
    for (const char* c = text == nullptr ? "" : text; *c != '\0'; ++c) {
        if (*c == '.' || *c == ':') {
            if (at > 0) flags = static_cast<std::uint16_t>(flags | (1u << (at - 1)));
            continue;
        }
        if (at >= positions || at >= chars.size()) break;
        chars[at++] = *c;
    }
}

void TSRX_CounterDisplay::SetCString(const char* text) {
    std::array<char, kMaxPositions + 1> chars{};
    std::uint16_t flags = 0;
    ParseString(text, std::span(chars).first(static_cast<std::size_t>(mPositions)), flags);
    if (!mDirty && flags == mFlags && std::memcmp(chars.data(), mChars.data(), chars.size()) == 0) return;
    mChars = chars;
    mFlags = flags;
    SendToHardware(mChars.data(), mFlags);
    mDirty = false;
}
