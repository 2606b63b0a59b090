/*
 * Sends a lit light as 1 and a dark one as 0.
 */
#include "core/TQV4_Led.h"

#include "core/SurfaceLedFrame.h"

TQV4_Led::TQV4_Led(TSRX_IOMgr* ioMgr, TSRX_ComponentID id)
    : TSRX_Led(ioMgr, id) {}

void TQV4_Led::SendToHardware(bool lit) { SendLedFrame(GetIOMgr(), GetFrameID(), lit ? 1 : 0); }
