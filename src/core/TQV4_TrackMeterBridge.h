// The 32-meter bridge of a fader pack: two meters for each of its sixteen strips, each a 32-segment level meter (scale
// 0) or a hanging bar (scale 1), in two colours.
//
// Its scales are shared by all bridges of the class; it sends one frame of every meter's masks.
#pragma once

#include "core/MeterScaleSet.h"
#include "platform/srx/TSRX_MeterBridge.h"

class TQV4_TrackMeterBridge : public TSRX_MeterBridge {
public:
    static constexpr std::int16_t kMeters = 32;

    TQV4_TrackMeterBridge(TSRX_IOMgr* ioMgr, TSRX_Controller* controller, TSRX_ComponentID id);

    bool IsPropertySupported(EProperty /*property*/) const override { return true; }
    const TMeterScale* GetMeterScale(std::int16_t index) const override { return mScales.Get(index); }

protected:
    void SendToHardware() override;

private:
    const MeterScaleSet& mScales;
};
