/*
 * Sends the state of a whole meter bridge as one message, gathering the lit mask and two colour
 * masks of its meters at each send.
 */
#include "core/TQV4_TrackMeterBridge.h"

#include "core/MeterBridgeFrames.h"
#include "core/SurfaceMeterScales.h"
#include "core/TQV4_App2SRXTrackMeterMessage.h"
#include "platform/srx/TSRX_IOMgr.h"

namespace {
const MeterScaleSet& SharedScales() {
    // Built on first use and kept until the program ends, so the reference that each bridge holds
    // stays valid.
    static const MeterScaleSet scales{SurfaceMeterScales::Level(), SurfaceMeterScales::HangingBar()};
    return scales;
}
} // namespace

TQV4_TrackMeterBridge::TQV4_TrackMeterBridge(TSRX_IOMgr* ioMgr, TSRX_Controller* controller, TSRX_ComponentID id)
    : TSRX_MeterBridge(ioMgr, controller, id, kMeters)
    , mScales(SharedScales()) {}

void TQV4_TrackMeterBridge::SendToHardware() {
    if (GetIOMgr() == nullptr) return;
    const auto masks = ColourMeterMasks<kMeters>::Of(*this);
    GetIOMgr()->SendOutgoingMessage(TQV4_App2SRXTrackMeterMessage(GetFrameID(), masks.lit, masks.first, masks.second),
                                    kLargeMeterBridgeSendFlags);
}
