/*
 * Draws a one-meter LED ring and lays the pointer dot over its bar. The base class turns each
 * sample into a lit mask; while the pointer is enabled, SetMeterSample then replaces the masks
 * with ones that include the dot. SetProperty holds back the bar's colours during that time, so
 * the dot never mixes into them. SendToHardware sends whatever masks stand at that moment.
 */
#include "core/TQV4_ChannelStripLedRingMeter.h"

#include "core/LedRingPatterns.h"
#include "core/SurfaceMeterScales.h"
#include "core/TQV4_App2SRXRedGreenLedRingMessage.h"
#include "platform/srx/TSRX_IOMgr.h"
#include "platform/srx/TSRX_Utils.h"

namespace {

constexpr std::int16_t kRingMeter = 0;

// Built on the first call and shared by all rings; being static, it outlives the reference that
// each ring keeps.
const MeterScaleSet& SharedScales() {
    static const MeterScaleSet scales{SurfaceMeterScales::RingFromLeft(), SurfaceMeterScales::RingFromRight()};
    return scales;
}

} // namespace

TQV4_ChannelStripLedRingMeter::TQV4_ChannelStripLedRingMeter(TSRX_IOMgr* ioMgr, TSRX_Controller* controller,
                                                             TSRX_ComponentID id)
    : TSRX_MeterBridge(ioMgr, controller, id, kMeters)
    , mScales(SharedScales())
    , mPointerValue(TSRX_Utils::kMinExtValue) {}

void TQV4_ChannelStripLedRingMeter::SetProperty(std::int16_t meter, EProperty property, std::uint32_t value) {
    if (meter == kRingMeter && mPointerEnabled) {
        if (property == kColourMask1) {
            mKeptColourMask1 = value;
            return;
        }
        if (property == kColourMask2) {
            mKeptColourMask2 = value;
            return;
        }
    }
    TSRX_MeterBridge::SetProperty(meter, property, value);
}

void TQV4_ChannelStripLedRingMeter::SetMeterSample(std::int16_t meter, std::int32_t level, std::int32_t peak, bool clip,
                                                   const double& time) {
    // The base goes first, because the lit mask read below has to be that of this sample.
    TSRX_MeterBridge::SetMeterSample(meter, level, peak, clip, time);
    if (meter != kRingMeter || !mPointerEnabled) return;
    // The dot shows lit in both colours, whatever the bar under it shows.
    const std::uint32_t dot = PointerDot();
    // The colours come from the kept values and not from the current masks, which still hold the
    // previous dot. With a bar of 0b00111 and a dot of 0b10000, the lit mask becomes 0b10111.
    SetMasks(kRingMeter, GetLitMask(kRingMeter) | dot, mKeptColourMask1 | dot, mKeptColourMask2 | dot);
}

std::uint32_t TQV4_ChannelStripLedRingMeter::PointerDot() {
    const std::int32_t value = mPointerValue.Get();
    if (mHasDot && value == mDotValue) return mDotMask;
    constexpr auto kLastLed = static_cast<std::int32_t>(LedRingPattern::kDot.size()) - 1;
    // Clamped to the range, so the position is always one of the ring's LEDs.
    const std::int32_t position =
        TSRX_Utils::InterpolateValue(TSRX_Utils::kMinExtValue, TSRX_Utils::kMaxExtValue, value, 0, kLastLed);
    mDotMask = position >= 0 && position <= kLastLed ? LedRingPattern::kDot[static_cast<std::size_t>(position)] : 0;
    mDotValue = value;
    mHasDot = true;
    return mDotMask;
}

void TQV4_ChannelStripLedRingMeter::SendToHardware() {
    // Without an I/O manager nothing is sent.
    if (GetIOMgr() != nullptr)
        GetIOMgr()->SendBatchPacket(TQV4_App2SRXRedGreenLedRingMessage(
            GetFrameID(), GetLitMask(kRingMeter), GetColourMask1(kRingMeter), GetColourMask2(kRingMeter)));
}
