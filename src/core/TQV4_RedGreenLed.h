// A two-colour light of the surface: property 0 chooses its colour, which a lit light sends as its colour code
// and a dark one never shows. A colour change alone waits for the light's next sync.
#pragma once

#include "platform/srx/TSRX_Led.h"

class TQV4_RedGreenLed : public TSRX_Led {
public:
    TQV4_RedGreenLed(TSRX_IOMgr* ioMgr, TSRX_ComponentID id);

    bool IsPropertySupported(std::int32_t property) const override { return property == 0; }

protected:
    void SendToHardware(bool lit) override;
};
