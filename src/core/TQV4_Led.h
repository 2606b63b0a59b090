// A single-colour light of the surface without a key: lit or dark, steady or flashing. It has no properties.
#pragma once

#include "platform/srx/TSRX_Led.h"

class TQV4_Led : public TSRX_Led {
public:
    TQV4_Led(TSRX_IOMgr* ioMgr, TSRX_ComponentID id);

protected:
    void SendToHardware(bool lit) override;
};
