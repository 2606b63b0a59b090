// The two meters of the dedicated EQ section: short 8-segment level meters, bit 7 the clip LED.
//
// Its scale is shared by all EQ bridges; the frame carries the low byte of each meter's lit mask.
#pragma once

#include "core/MeterScaleSet.h"
#include "platform/srx/TSRX_MeterBridge.h"

class TQV4_EQMeterBridge : public TSRX_MeterBridge {
public:
    static constexpr std::int16_t kMeters = 2;

    TQV4_EQMeterBridge(TSRX_IOMgr* ioMgr, TSRX_Controller* controller, TSRX_ComponentID id);

    bool IsPropertySupported(EProperty /*property*/) const override { return true; }
    const TMeterScale* GetMeterScale(std::int16_t index) const override { return mScales.Get(index); }

protected:
    void SendToHardware() override;

private:
    const MeterScaleSet& mScales;
};
