/*
 * Binds four meters to two shared scales and sends their lit masks as one frame.
 */
#include "core/TQV4_DYNMeterBridge.h"

#include "core/MeterBridgeFrames.h"
#include "core/SurfaceMeterScales.h"
#include "core/TQV4_App2SRXDYNMeterMessage.h"
#include "platform/srx/TSRX_IOMgr.h"

namespace {
const MeterScaleSet& SharedScales() {
    // Built on first use and kept until exit, so the reference in each bridge stays valid. The
    // order must match kLevelScale (0) and kHangingBarScale (1).
    static const MeterScaleSet scales{SurfaceMeterScales::ShortLevel(), SurfaceMeterScales::ShortHangingBar()};
    return scales;
}
} // namespace

TQV4_DYNMeterBridge::TQV4_DYNMeterBridge(TSRX_IOMgr* ioMgr, TSRX_Controller* controller, TSRX_ComponentID id)
    : TSRX_MeterBridge(ioMgr, controller, id, kMeters)
    , mScales(SharedScales()) {
    SetProperty(0, kScale, kLevelScale);
    SetProperty(1, kScale, kLevelScale);
    SetProperty(2, kScale, kHangingBarScale);
    SetProperty(3, kScale, kHangingBarScale);
}

void TQV4_DYNMeterBridge::SendToHardware() {
    if (GetIOMgr() != nullptr)
        GetIOMgr()->SendOutgoingMessage(TQV4_App2SRXDYNMeterMessage(GetFrameID(), LitMasks<kMeters>(*this)), 0);
}
