// The superfader section of the center section: nine key functions of two keys each and two scribble cells that
// choose what the superfader bank shows. While no session is open a plain mode serves.
#pragma once

#include "platform/srx/TSRX_ComponentSet.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <cstdint>

class TQV4_Superfader : public TSRX_ComponentSet {
public:
    static constexpr std::int16_t kSetID = SurfaceLayout::kSuperfaderSet;
    static constexpr std::int16_t kStrip = -2;
    static constexpr std::uint16_t kSessionModeID = 200;
    enum Interpreter : std::int16_t { kNoSession = 0, kSession = 1, kNumInterpreters = 2 };

    TQV4_Superfader(TSRX_Controller* controller, TSRX_ComponentSet* parent);
    ~TQV4_Superfader() override;

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSession; }
    std::int16_t GetSessionInterpreterIndex() override { return kSession; }
};
