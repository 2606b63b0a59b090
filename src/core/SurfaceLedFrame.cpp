/*
 * Wraps a light's state in an LED message and sends it, or does nothing without an I/O manager.
 */
#include "core/SurfaceLedFrame.h"

#include "core/TQV4_App2SRXLedMessage.h"
#include "platform/srx/TSRX_IOMgr.h"

void SendLedFrame(TSRX_IOMgr* ioMgr, TSRX_ComponentID id, std::uint8_t state) {
    if (ioMgr != nullptr) ioMgr->SendOutgoingMessage(TQV4_App2SRXLedMessage(id, state), 0);
}
