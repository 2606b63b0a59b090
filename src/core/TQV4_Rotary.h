// An encoder of the surface without an LED ring: it gives rotary input and shows nothing, so it never sends.
#pragma once

#include "platform/srx/TSRX_Rotary.h"

class TQV4_Rotary : public TSRX_Rotary {
public:
    TQV4_Rotary(TSRX_IOMgr* ioMgr, TSRX_ComponentID id);

protected:
    void SendToHardware() override {}
};
