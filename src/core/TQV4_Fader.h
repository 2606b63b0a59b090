// A motor fader of the surface: its touch gives switch input, its movement fader input, and a new position
// drives the motor with one fader frame.
#pragma once

#include "platform/srx/TSRX_Fader.h"

class TQV4_Fader : public TSRX_Fader {
public:
    TQV4_Fader(TSRX_IOMgr* ioMgr, TSRX_ComponentID id);

protected:
    void SendToHardware(std::int32_t position, bool flag) override;
};
