// The LED ring of a channel-strip encoder used as a one-meter bridge: a bar from the left (scale 0) or from the
// right (scale 1), with an optional pointer dot laid over it.
//
// While the pointer is enabled the dot shows the pointer value (an extended-range value, as the encoder's own
// ring would show it) lit in both colours, and the meter's two colour properties are kept here for the bar under
// it. The pointer value may be set from another path than the one that delivers samples, so it is atomic and read
// once per sample. The ring sends under its encoder's id, into the batch that its unit opens around the meters.
#pragma once

#include "core/MeterScaleSet.h"
#include "platform/cask/Sys_AtomicInt32.h"
#include "platform/srx/TSRX_MeterBridge.h"

class TQV4_ChannelStripLedRingMeter : public TSRX_MeterBridge {
public:
    static constexpr std::int16_t kMeters = 1;

    TQV4_ChannelStripLedRingMeter(TSRX_IOMgr* ioMgr, TSRX_Controller* controller, TSRX_ComponentID id);

    void SetPointerValue(std::int32_t value) { mPointerValue.Set(value); }
    void SetPointerEnabled(bool enabled) { mPointerEnabled = enabled; }
    bool IsPointerEnabled() const { return mPointerEnabled; }

    void SetProperty(std::int16_t meter, EProperty property, std::uint32_t value) override;
    void SetMeterSample(std::int16_t meter, std::int32_t level, std::int32_t peak, bool clip,
                        const double& time) override;
    bool IsPropertySupported(EProperty /*property*/) const override { return true; }
    const TMeterScale* GetMeterScale(std::int16_t index) const override { return mScales.Get(index); }

protected:
    void SendToHardware() override;

private:
    // The dot of the pointer value, computed again only when the value changed since the last sample.
    std::uint32_t PointerDot();

    const MeterScaleSet& mScales;
    bool mPointerEnabled = false;
    Sys_AtomicInt32 mPointerValue;
    // Every value can be set, so "no dot yet" is a flag of its own and not a value that the pointer cannot take.
    bool mHasDot = false;
    std::int32_t mDotValue = 0;
    std::uint32_t mDotMask = 0;
    std::uint32_t mKeptColourMask1 = 0;
    std::uint32_t mKeptColourMask2 = 0;
};
