// The four meters of the dedicated dynamics section: meters 0 and 1 are short 8-segment level meters, meters 2 and
// 3 short hanging bars.
//
// Its two scales are shared by all dynamics bridges; the frame carries the low byte of each meter's lit mask.
#pragma once

#include "core/MeterScaleSet.h"
#include "platform/srx/TSRX_MeterBridge.h"

class TQV4_DYNMeterBridge : public TSRX_MeterBridge {
public:
    static constexpr std::int16_t kMeters = 4;
    static constexpr std::uint32_t kLevelScale = 0;
    static constexpr std::uint32_t kHangingBarScale = 1;

    TQV4_DYNMeterBridge(TSRX_IOMgr* ioMgr, TSRX_Controller* controller, TSRX_ComponentID id);

    bool IsPropertySupported(EProperty /*property*/) const override { return true; }
    const TMeterScale* GetMeterScale(std::int16_t index) const override { return mScales.Get(index); }

protected:
    void SendToHardware() override;

private:
    const MeterScaleSet& mScales;
};
