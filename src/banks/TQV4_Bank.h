// The bank keys of the center section: Left 1, Right 1, Left 8, Right 8, Left and Right move the main bank over the
// session's tracks, Home brings it back. While no session is open a plain mode serves and the keys do nothing.
#pragma once

#include "platform/srx/TSRX_ComponentSet.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <cstdint>

class TQV4_Bank : public TSRX_ComponentSet {
public:
    static constexpr std::int16_t kSetID = SurfaceLayout::kBankSet;
    enum Interpreter : std::int16_t { kNoSession = 0, kSession = 1, kNumInterpreters = 2 };

    TQV4_Bank(TSRX_Controller* controller, TSRX_ComponentSet* parent);
    ~TQV4_Bank() override;

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSession; }
    std::int16_t GetSessionInterpreterIndex() override { return kSession; }
};
