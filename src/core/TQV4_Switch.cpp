/*
 * Sends a key's light as an LED frame of value 1 or 0.
 */
#include "core/TQV4_Switch.h"

#include "core/SurfaceLedFrame.h"

TQV4_Switch::TQV4_Switch(TSRX_IOMgr* ioMgr, TSRX_ComponentID id)
    : TSRX_Switch(ioMgr, id) {}

void TQV4_Switch::SendToHardware(bool lit) { SendLedFrame(GetIOMgr(), GetFrameID(), lit ? 1 : 0); }
