// A fader-global panel of the center section: the sixty keys and lights that set the modes of every channel strip
// (flip and flop rows, views and assignments), the automation enables and modes, the global modifier keys, the
// display modes, the clear keys and Escape. The center section builds two copies, told apart by their relative
// index; both run the same modes on their own components and share all their state through the global modes.
#pragma once

#include "platform/srx/TSRX_ComponentSet.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <cstdint>

class TQV4_FaderGlobal : public TSRX_RelComponentSet {
public:
    static constexpr std::int16_t kSetID = SurfaceLayout::kFaderGlobalSet;
    enum Interpreter : std::int16_t { kNoSession = 0, kSession = 1, kNumInterpreters = 2 };

    TQV4_FaderGlobal(TSRX_Controller* controller, TSRX_ComponentSet* parent, std::int16_t relativeIndex);
    ~TQV4_FaderGlobal() override;

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSession; }
    std::int16_t GetSessionInterpreterIndex() override { return kSession; }
};
