// A key of the surface with its own light: the key gives switch input, the light is lit or dark.
#pragma once

#include "platform/srx/TSRX_Led.h"

class TQV4_Switch : public TSRX_Switch {
public:
    TQV4_Switch(TSRX_IOMgr* ioMgr, TSRX_ComponentID id);

protected:
    void SendToHardware(bool lit) override;
};
