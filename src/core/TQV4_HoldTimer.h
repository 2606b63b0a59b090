// The tick of a key's press, kept until its release, which tells whether the key was held: longer than
// kHoldTicks, counted as the wrapped difference of the clock's ticks.
#pragma once

#include "platform/srx/SRX_Shared.h"
#include "platform/tarnext/TarnExt.h"

#include <cstdint>

class TQV4_HoldTimer {
public:
    void Start() {
        mTick = TarnTickCount();
        mRunning = true;
    }
    // A press is pending: started and not yet stopped.
    bool IsRunning() const { return mRunning; }
    // The pending press has been held long enough; the idle loop asks this while the key stays down.
    bool HasRunOut() const { return mRunning && TarnTicksSince(mTick) > kHoldTicks; }
    // Forgets the pending press.
    void Cancel() { mRunning = false; }
    // Ends the pending press; true when the key was held. Without a pending press, false.
    bool Stop() {
        if (!mRunning) return false;
        mRunning = false;
        return TarnTicksSince(mTick) > kHoldTicks;
    }

private:
    std::uint32_t mTick = 0;
    bool mRunning = false;
};
