// The joystick of the surface: it gives position input on two axes and shows nothing, so it never sends.
#pragma once

#include "platform/srx/TSRX_Fader.h"

class TQV4_Joystick : public TSRX_Joystick {
public:
    TQV4_Joystick(TSRX_IOMgr* ioMgr, TSRX_ComponentID id);

protected:
    void SendToHardware(std::int32_t x, std::int32_t y) override;
};
