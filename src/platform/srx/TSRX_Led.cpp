#include "platform/srx/TSRX_Led.h"

void TSRX_Led::Clear() {
    mColour = 1;
    mFlashing = false;
    mQuickFlashing = false;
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
    SyncLed(lit);
}

void TSRX_Led::Flash() {
    mFlashing = true;
    mQuickFlashing = false;
    SyncLed(true);
}

void TSRX_Led::QuickFlash() {
    mQuickFlashing = true;
    mFlashing = false;
    SyncLed(true);
}

void TSRX_Led::SyncLed(bool lit) {
    if (lit == mLit && !mDirty && mSentColour == mColour) return;
    mSentColour = mColour;
    mLit = lit;
    SendToHardware(lit);
    mDirty = false;
}
