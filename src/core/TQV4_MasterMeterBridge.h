// The eight master meters of the center section, 32-segment level meters in two colours.
//
// Its scales are shared by all bridges of the class; it sends one frame of every meter's masks.
#pragma once

#include "core/MeterScaleSet.h"
#include "platform/srx/TSRX_MeterBridge.h"

class TQV4_MasterMeterBridge : public TSRX_MeterBridge {
public:
    static constexpr std::int16_t kMeters = 8;

    TQV4_MasterMeterBridge(TSRX_IOMgr* ioMgr, TSRX_Controller* controller, TSRX_ComponentID id);

    bool IsPropertySupported(EProperty /*property*/) const override { return true; }
    const TMeterScale* GetMeterScale(std::int16_t index) const override { return mScales.Get(index); }

protected:
    void SendToHardware() override;

private:
    const MeterScaleSet& mScales;
};
