/*
 * Turns requests for a steady, flashing or quick-flashing light into hardware sends. A mode change
 * sets the two flags first, since joining or leaving the unit's flashing lights is decided from
 * them, and then syncs; later ticks arrive through the two flash actions.
 */
#include "platform/srx/TSRX_Led.h"

#include "platform/srx/TSRX_FlashingLeds.h"
#include "platform/srx/TSRX_IOMgr.h"

TSRX_Led::~TSRX_Led() {
    if (mFlashingIn != nullptr) mFlashingIn->Remove(*this);
}

void TSRX_Led::Clear() {
    mColour = 1;
    mFlashing = false;
    mQuickFlashing = false;
    FollowFlashTicks();
    SyncLed(false);
}

void TSRX_Led::DoFlashActions(bool phase) {
    if (mFlashing) SyncLed(phase);
}

void TSRX_Led::DoQuickFlashActions(bool phase) {
    if (mQuickFlashing) SyncLed(phase);
}

void TSRX_Led::SetState(bool lit) {
    mFlashing = false;
    mQuickFlashing = false;
    FollowFlashTicks();
    SyncLed(lit);
}

void TSRX_Led::Flash() {
    mFlashing = true;
    mQuickFlashing = false;
    FollowFlashTicks();
    SyncLed(true);
}

void TSRX_Led::QuickFlash() {
    mQuickFlashing = true;
    mFlashing = false;
    FollowFlashTicks();
    SyncLed(true);
}

// A repeated state costs no send unless the colour changed or Invalidate marked the light dirty.
// The colour is stored before the send, so GetSentColour already returns the new one inside
// SendToHardware.
void TSRX_Led::SyncLed(bool lit) {
    if (lit == mLit && !mDirty && mSentColour == mColour) return;
    mSentColour = mColour;
    mLit = lit;
    SendToHardware(lit);
    mDirty = false;
}

void TSRX_Led::FollowFlashTicks() {
    if (!mFlashing && !mQuickFlashing) {
        if (mFlashingIn != nullptr) mFlashingIn->Remove(*this);
    } else if (GetIOMgr() != nullptr) {
        GetIOMgr()->GetFlashingLeds().Add(*this);
    }
}
