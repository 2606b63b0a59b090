/*
 * Gives both meters the one shared scale and sends their lit masks together in a single frame.
 */
#include "core/TQV4_EQMeterBridge.h"

#include "core/MeterBridgeFrames.h"
#include "core/SurfaceMeterScales.h"
#include "core/TQV4_App2SRXEQMeterMessage.h"
#include "platform/srx/TSRX_IOMgr.h"

namespace {
const MeterScaleSet& SharedScales() {
    // One instance serves every bridge; each keeps only a reference, so the set must outlive them
    // all.
    static const MeterScaleSet scales{SurfaceMeterScales::ShortLevel()};
    return scales;
}
} // namespace

TQV4_EQMeterBridge::TQV4_EQMeterBridge(TSRX_IOMgr* ioMgr, TSRX_Controller* controller, TSRX_ComponentID id)
    : TSRX_MeterBridge(ioMgr, controller, id, kMeters)
    , mScales(SharedScales()) {
    SetProperty(0, kScale, 0);
    SetProperty(1, kScale, 0);
}

void TQV4_EQMeterBridge::SendToHardware() {
    if (GetIOMgr() != nullptr)
        GetIOMgr()->SendOutgoingMessage(TQV4_App2SRXEQMeterMessage(GetFrameID(), LitMasks<kMeters>(*this)), 0);
}
