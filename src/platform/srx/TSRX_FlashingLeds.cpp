/*
 * Threads a doubly linked list through the lights' own link fields; mFlashingIn names the list
 * that holds a light, so joining twice or leaving a list it is not in does nothing.
 */
#include "platform/srx/TSRX_FlashingLeds.h"

#include "platform/srx/TSRX_Led.h"

TSRX_FlashingLeds::~TSRX_FlashingLeds() {
    while (mFirst != nullptr)
        Remove(*mFirst);
}

void TSRX_FlashingLeds::Add(TSRX_Led& led) {
    if (led.mFlashingIn == this) return;
    // A light has one pair of links, so it must leave its old list before they are overwritten.
    if (led.mFlashingIn != nullptr) led.mFlashingIn->Remove(led);
    led.mFlashingIn = this;
    led.mPrevFlashing = mLast;
    led.mNextFlashing = nullptr;
    (mLast != nullptr ? mLast->mNextFlashing : mFirst) = &led;
    mLast = &led;
}

void TSRX_FlashingLeds::Remove(TSRX_Led& led) {
    if (led.mFlashingIn != this) return;
    (led.mPrevFlashing != nullptr ? led.mPrevFlashing->mNextFlashing : mFirst) = led.mNextFlashing;
    (led.mNextFlashing != nullptr ? led.mNextFlashing->mPrevFlashing : mLast) = led.mPrevFlashing;
    led.mFlashingIn = nullptr;
    led.mPrevFlashing = nullptr;
    led.mNextFlashing = nullptr;
}

void TSRX_FlashingLeds::DoFlashActions(bool phase) const {
    for (TSRX_Led* led = mFirst; led != nullptr;) {
        // Read before the action, because Remove clears the links of a light that stops flashing
        // during it.
        TSRX_Led* next = led->mNextFlashing;
        led->DoFlashActions(phase);
        led = next;
    }
}

void TSRX_FlashingLeds::DoQuickFlashActions(bool phase) const {
    for (TSRX_Led* led = mFirst; led != nullptr;) {
        TSRX_Led* next = led->mNextFlashing;
        led->DoQuickFlashActions(phase);
        led = next;
    }
}
