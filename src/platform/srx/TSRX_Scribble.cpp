/*
 * Runs a text cell with two layers, a normal text and a temporary one that lies over it for a
 * time. SetString fills either layer, Idle takes the temporary one away when its time is up, and
 * each change ends in SyncScribble, which sends only when something differs from the last send. A
 * held value's time counts from its release, so until then Idle leaves it alone.
 */
#include "platform/srx/TSRX_Scribble.h"

#include "platform/tarnext/TarnExt.h"

#include <cstring>

namespace {
void CopyText(std::array<char, TSRX_Scribble::kMaxText>& to, const char* text) {
    // Null counts as empty, and one byte stays free for the terminator, so longer text is cut.
    const std::size_t length = text == nullptr ? 0 : strnlen(text, to.size() - 1);
    if (length > 0) std::memcpy(to.data(), text, length);
    to[length] = '\0';
}
} // namespace

TSRX_Scribble::TSRX_Scribble(TSRX_IOMgr* ioMgr, TSRX_StringUtils* /*stringUtils*/, TSRX_ComponentID id,
                             std::int16_t width, std::uint8_t /*flags*/)
    : TSRX_Component(ioMgr, id, false)
    , mWidth(width) {}

void TSRX_Scribble::Clear() {
    mColour = 1;
    mFlag = 0;
    // Has to look at mNormal before the next line blanks it: a value held over an already blank
    // cell stays for its time, over any other text it goes at once.
    EndHeldValue(mNormal[0] == '\0');
    CopyText(mNormal, "");
    SyncScribble();
}

void TSRX_Scribble::Idle() {
    if (mTemporaryType == kHeldValue && !mReleased) return;
    if (mTemporaryType != 0 && static_cast<std::uint32_t>(TarnTicksSince(mTemporaryStart)) >= mTemporaryTime) {
        SetTemporaryType(0);
        SyncScribble();
    }
}

void TSRX_Scribble::SetString(const char* text, std::int16_t displayType) {
    if (displayType == 0) {
        // The normal text that a held value lay over comes back: the control was let go, and the value stays for
        // its time. Any other text means that the cell now shows something else, and the value goes at once.
        const bool same = std::strncmp(mNormal.data(), text != nullptr ? text : "", mNormal.size() - 1) == 0;
        // Overwrites the text that `same` was compared with, so the comparison has to come first.
        CopyText(mNormal, text);
        EndHeldValue(same);
    } else {
        CopyText(mTemporary, text);
        SetTemporaryType(displayType);
        mTemporaryStart = TarnTickCount();
        mTemporaryTime = mDisplayTime;
        mReleased = false;
    }
    SyncScribble();
}

void TSRX_Scribble::EndHeldValue(bool keepForItsTime) {
    // Once released, a value keeps its clock: the same normal text sent again does not restart it.
    if (mTemporaryType != kHeldValue || mReleased) return;
    mReleased = true;
    mTemporaryStart = TarnTickCount();
    if (!keepForItsTime) SetTemporaryType(0);
}

void TSRX_Scribble::SetProperty(std::int32_t property, std::int32_t value) {
    if (property == 0)
        mColour = value;
    else if (property == 1)
        mFlag = value;
    SyncScribble();
}

std::int32_t TSRX_Scribble::GetProperty(std::int32_t property) const {
    return property == 0 ? mColour : property == 1 ? mFlag : 0;
}

void TSRX_Scribble::SyncScribble() {
    const char* shown = GetShownText();
    if (!mDirty && mColour == mSentColour && mFlag == mSentFlag && std::strcmp(shown, mSent.data()) == 0) return;
    CopyText(mSent, shown);
    mSentColour = mColour;
    mSentFlag = mFlag;
    SendToHardware(mSent.data());
    mDirty = false;
}
