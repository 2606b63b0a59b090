#include "core/TQV4_RedGreenLed.h"

#include "core/SurfaceLedFrame.h"

TQV4_RedGreenLed::TQV4_RedGreenLed(TSRX_IOMgr* ioMgr, TSRX_ComponentID id)
    : TSRX_Led(ioMgr, id) {}

// The sync has just taken the colour over as the sent one, so that is the colour the frame shows.
void TQV4_RedGreenLed::SendToHardware(bool lit) {
    SendLedFrame(GetIOMgr(), GetFrameID(), lit ? SurfaceColourCode(GetSentColour()) : 0);
}
