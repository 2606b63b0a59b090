/*
 * Sends a position only when it differs from the stored one or the control was invalidated; a
 * touched fader stores it and sends on release.
 */
#include "platform/srx/TSRX_Fader.h"

void TSRX_Fader::SyncFader(std::int32_t position, bool flag) {
    if (position == mPosition && !mDirty) return;
    mPosition = position;
    // The position is already stored, so if 10 and then 20 arrive under the hand, release sends
    // only 20.
    if (mTouched) {
        mHeldBack = true;
        mHeldBackFlag = flag;
        return;
    }
    SendToHardware(mPosition, flag);
    mDirty = false;
}

void TSRX_Fader::NoteTouch(bool touched) {
    if (touched == mTouched) return;
    mTouched = touched;
    if (touched) {
        // The hand decides where the fader is now; whatever the host holds is sent on release.
        mHeldBack = true;
        return;
    }
    if (mHeldBack) {
        mHeldBack = false;
        SendToHardware(mPosition, mHeldBackFlag);
        mDirty = false;
    }
}

void TSRX_Joystick::SyncJoystick(std::int32_t x, std::int32_t y) {
    if (x == mX && y == mY && !mDirty) return;
    mX = x;
    mY = y;
    SendToHardware(mX, mY);
    mDirty = false;
}
