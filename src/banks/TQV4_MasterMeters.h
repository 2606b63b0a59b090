// The master meter bridge of the center section: eight meters that show the master meters Vandra delivers with
// each meter pass or, by the global center-section meter mode, the meters of the track on the focus strip. While
// no session is open a plain mode serves and the bridge stays dark.
#pragma once

#include "platform/srx/TSRX_ComponentSet.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <cstdint>

class TQV4_MasterMeters : public TSRX_ComponentSet {
public:
    static constexpr std::int16_t kSetID = SurfaceLayout::kMasterMeterSet;
    enum Interpreter : std::int16_t { kNoSession = 0, kSession = 1, kNumInterpreters = 2 };

    TQV4_MasterMeters(TSRX_Controller* controller, TSRX_ComponentSet* parent);
    ~TQV4_MasterMeters() override;

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSession; }
    std::int16_t GetSessionInterpreterIndex() override { return kSession; }
};
