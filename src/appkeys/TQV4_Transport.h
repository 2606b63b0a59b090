// The center section's transport section: the transport and machine keys, the locate, record-mode and audition
// keys, Track Arm, Mach 1 and the jog wheel. While no session is open a blank mode serves and nothing acts; while
// one is open the main mode does.
#pragma once

#include "platform/srx/TSRX_ComponentSet.h"

#include <cstdint>

class TQV4_Controller;

class TQV4_Transport : public TSRX_ComponentSet {
public:
    enum Interpreter : std::int16_t { kNoSessionMode = 0, kMainMode = 1, kNumModes = 2 };

    TQV4_Transport(TQV4_Controller* controller, TSRX_ComponentSet* parent);
    ~TQV4_Transport() override;

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSessionMode; }
    std::int16_t GetSessionInterpreterIndex() override { return kMainMode; }

private:
    TQV4_Controller* mUnit;
};
