#include "platform/srx/TSRX_CounterDisplay.h"

#include "platform/srx/TSRX_TimeText.h"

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
    Show(chars, flags);
}

void TSRX_CounterDisplay::SetCString(const TSRX_TimeText& text, bool highlight, std::int16_t entryStart,
                                     std::int16_t entryCount) {
    // The field has no terminating zero: only the characters that its length byte announces are read.
    std::array<char, TSRX_TimeText::kFieldSize> terminated{};
    const std::string_view characters = text.Text();
    std::copy(characters.begin(), characters.end(), terminated.begin());
    std::array<char, kMaxPositions + 1> chars{};
    std::uint16_t flags = 0;
    ParseString(terminated.data(), std::span(chars).first(static_cast<std::size_t>(mPositions)), flags);
    if (highlight) {
        const std::int16_t first = std::clamp<std::int16_t>(entryStart, 0, mPositions);
        const std::int16_t end =
            entryCount <= 0 ? mPositions : static_cast<std::int16_t>(std::min<int>(first + entryCount, mPositions));
        for (std::int16_t at = first; at < end; ++at)
            chars[static_cast<std::size_t>(at)] = ' ';
    }
    Show(chars, flags);
}

void TSRX_CounterDisplay::Show(const std::array<char, kMaxPositions + 1>& chars, std::uint16_t flags) {
    if (!mDirty && flags == mFlags && std::memcmp(chars.data(), mChars.data(), chars.size()) == 0) return;
    mChars = chars;
    mFlags = flags;
    SendToHardware(mChars.data(), mFlags);
    mDirty = false;
}
