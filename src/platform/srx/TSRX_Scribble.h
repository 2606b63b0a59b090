// A scribble cell: a short text with a colour and a flag property, and a temporary text that lies over it.
//
// A text of display type 0 is the cell's normal text; types 1 and 2 lie over it. A message (type 1) stays for the
// display time that was set when it was written, whatever normal text or `Clear` comes meanwhile, and gives way in
// `Idle`. The value of a held control (type 2) stays for as long as no normal text is written: the section writes
// the normal text again when the control is let go, and from then the value stays for its display time. A normal
// text other than the one it lay over (another track, another view), or a `Clear` of a text, ends it at once. The cell
// sends only when what it shows, or one of its properties, changed.
#pragma once

#include "platform/srx/TSRX_Component.h"

#include <array>
#include <cstdint>

class TSRX_StringUtils;

class TSRX_Scribble : public TSRX_Component {
public:
    static constexpr std::size_t kMaxText = 48;

    TSRX_Scribble(TSRX_IOMgr* ioMgr, TSRX_StringUtils* stringUtils, TSRX_ComponentID id, std::int16_t width,
                  std::uint8_t flags);

    void Clear() override;
    void Idle() override;
    void Invalidate() override {
        mDirty = true;
        ForgetShown();
    }

    virtual bool IsPropertySupported(std::int32_t /*property*/) const { return false; }
    virtual void SetString(const char* text, std::int16_t displayType = 0);
    void SetProperty(std::int32_t property, std::int32_t value);
    std::int32_t GetProperty(std::int32_t property) const;
    void SetTemporaryDisplayTime(std::uint32_t ticks) { mDisplayTime = ticks; }

    std::int16_t GetWidth() const { return mWidth; }
    const char* GetShownText() const { return IsTemporaryShown() ? mTemporary.data() : mNormal.data(); }
    bool IsTemporaryShown() const { return mTemporaryType != 0; }

protected:
    virtual void SendToHardware(const char* text) = 0;

private:
    static constexpr std::int16_t kHeldValue = 2;

    // A temporary text has its time to run out: the cell idles while one shows.
    void SetTemporaryType(std::int16_t type) {
        mTemporaryType = type;
        SetIdleWork(type != 0);
    }
    void SyncScribble();
    // A held value's control was let go: its display time runs from now, or it goes at once.
    void EndHeldValue(bool keepForItsTime);

    std::int16_t mWidth;
    std::array<char, kMaxText> mNormal{};
    std::array<char, kMaxText> mTemporary{};
    std::array<char, kMaxText> mSent{};
    std::int16_t mTemporaryType = 0;
    std::uint32_t mTemporaryStart = 0;
    std::uint32_t mTemporaryTime = 0;
    std::uint32_t mDisplayTime = 30;
    // A held value whose normal text has come back, so that its display time runs.
    bool mReleased = false;
    std::int32_t mColour = 1;
    std::int32_t mFlag = 0;
    std::int32_t mSentColour = 1;
    std::int32_t mSentFlag = 0;
    bool mDirty = true;
};
