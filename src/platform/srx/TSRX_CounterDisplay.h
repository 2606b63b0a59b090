// The counter display: a row of seven-segment positions. A text is reduced to one character per position and a
// flags word in which bit i lights the point after position i ('.' or ':' in the text).
//
// A time under entry is highlighted: while the highlight is on, the positions being typed in (`entryStart` and the
// `entryCount` after it; all of them for a count of 0) are dark, so that the caller's flash shows them blinking.
#pragma once

#include "platform/srx/TSRX_Component.h"

#include <array>
#include <cstdint>
#include <span>

struct TSRX_TimeText;

class TSRX_CounterDisplay : public TSRX_Component {
public:
    static constexpr std::int16_t kMaxPositions = 16;

    TSRX_CounterDisplay(TSRX_IOMgr* ioMgr, TSRX_ComponentID id, std::int16_t positions);

    void Clear() override { SetCString(""); }
    void Invalidate() override {
        mDirty = true;
        ForgetShown();
    }

    virtual void SetCString(const char* text);
    virtual void SetCString(const TSRX_TimeText& text, bool highlight, std::int16_t entryStart,
                            std::int16_t entryCount);
    // Fills `chars` (one per position, blank-padded) and `flags` from `text`.
    virtual void ParseString(const char* text, std::span<char> chars, std::uint16_t& flags) const;

    std::int16_t GetNumPositions() const { return mPositions; }

protected:
    virtual void SendToHardware(const char* chars, std::uint16_t flags) = 0;

private:
    void Show(const std::array<char, kMaxPositions + 1>& chars, std::uint16_t flags);

    std::int16_t mPositions;
    std::array<char, kMaxPositions + 1> mChars{};
    std::uint16_t mFlags = 0;
    bool mDirty = true;
};
