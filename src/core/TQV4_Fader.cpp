/*
 * Turns a motor position and its flag, sent as 1 or 0, into one frame when an I/O manager exists.
 */
#include "core/TQV4_Fader.h"

#include "core/TQV4_App2SRXFaderMessage.h"
#include "platform/srx/TSRX_IOMgr.h"

TQV4_Fader::TQV4_Fader(TSRX_IOMgr* ioMgr, TSRX_ComponentID id)
    : TSRX_Fader(ioMgr, id, true) {}

void TQV4_Fader::SendToHardware(std::int32_t position, bool flag) {
    if (GetIOMgr() != nullptr)
        GetIOMgr()->SendOutgoingMessage(TQV4_App2SRXFaderMessage(GetFrameID(), position, flag ? 1 : 0), 0);
}
