/*
 * Keeps an encoder's value, range and ring state, and works out what a turn is worth. The setters
 * for value and online state redraw the ring at once, while those for range and properties only
 * store, so a caller sets range and pattern first and the value last. ScaleSteps and StepValue
 * change nothing: the caller passes the result on to SetValue.
 */
#include "platform/srx/TSRX_Rotary.h"

#include "platform/srx/TSRX_Utils.h"

#include <algorithm>
#include <cstdlib>

TSRX_Rotary::TSRX_Rotary(TSRX_IOMgr* ioMgr, TSRX_ComponentID id, bool ring, std::int16_t /*centre*/, double speed,
                         std::int16_t threshold)
    : TSRX_Component(ioMgr, id, true)
    , mRing(ring)
    , mThreshold(threshold)
    , mSpeed(speed) {}

void TSRX_Rotary::Clear() {
    // Being offline makes the lit mask 0 whatever the value is; value, range and colours are kept.
    mOnline = false;
    mDisplayMode = 0;
    SyncLEDRing();
}

void TSRX_Rotary::SetValue(std::int32_t value) {
    mValue = value;
    SyncLEDRing();
}

void TSRX_Rotary::SetOnline(bool online) {
    mOnline = online;
    SyncLEDRing();
}

void TSRX_Rotary::SetContinuousRange(std::int32_t low, std::int32_t high) {
    mLow = std::min(low, high);
    mHigh = std::max(low, high);
    mDiscreteSteps = 0;
}

void TSRX_Rotary::SetDiscreteRange(std::int16_t steps) {
    // At least one step, since a count of 0 is what marks the range as continuous; 4 steps give
    // the values 0 to 3.
    mDiscreteSteps = std::max<std::int16_t>(steps, 1);
    mLow = 0;
    mHigh = mDiscreteSteps - 1;
}

void TSRX_Rotary::SetProperty(std::int32_t property, std::int32_t value) {
    switch (property) {
    case 0:
        mDisplayMode = static_cast<std::int16_t>(value);
        break;
    case 1:
        mColourProperty1 = static_cast<std::uint32_t>(value);
        break;
    case 2:
        mColourProperty2 = static_cast<std::uint32_t>(value);
        break;
    default:
        break;
    }
}

std::int32_t TSRX_Rotary::ScaleSteps(std::int16_t steps) const {
    if (steps == 0) return 0;
    std::int32_t count = steps;
    // A fast turn arrives as several steps at once; velocity sensitivity makes it go further.
    if (mVelocitySensitive && std::abs(count) >= mThreshold) count = static_cast<std::int32_t>(count * mSpeed);
    if (IsDiscrete()) return count;
    // 64 bits, as the default range spans 2147483647 and that times the step count would overflow
    // 32.
    const std::int64_t span = static_cast<std::int64_t>(mHigh) - mLow;
    const std::int64_t stepsAcross = mFineAdjust ? 1024 : 128;
    std::int64_t change = span * count / stepsAcross;
    // Integer division loses small moves: in a range of 0 to 10 one step gives 10 * 1 / 128 = 0,
    // so the value moves by 1 instead and a slow turn still has an effect.
    if (change == 0) change = count > 0 ? 1 : -1;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(change, -span, span));
}

std::int32_t TSRX_Rotary::StepValue(std::int32_t value, std::int16_t steps) const {
    const std::int64_t next = static_cast<std::int64_t>(value) + ScaleSteps(steps);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, mLow, mHigh));
}

std::uint32_t TSRX_Rotary::ComputeLitMask() const {
    if (!mOnline || !mRing) return 0;
    const TRingDisplayMode* pattern = GetRingDisplayMode(mDisplayMode);
    if (pattern == nullptr || pattern->GetNumEntries() == 0) return 0;
    const std::int32_t last = pattern->GetNumEntries() - 1;
    const std::int32_t entry = TSRX_Utils::InterpolateValue(mLow, mHigh, mValue, 0, last);
    return pattern->GetMask(static_cast<std::int16_t>(entry));
}

void TSRX_Rotary::SyncLEDRing() {
    const std::uint32_t lit = ComputeLitMask();
    if (lit == mLit && mColour1 == mColourProperty1 && mColour2 == mColourProperty2 && !mDirty) return;
    mLit = lit;
    mColour1 = mColourProperty1;
    mColour2 = mColourProperty2;
    SendToHardware();
    mDirty = false;
}
