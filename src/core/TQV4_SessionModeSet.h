// A center-section set with two modes: a blank framework mode while no session is open (no key acts, nothing is
// lit) and `MainMode` while one is open.
#pragma once

#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_ComponentInterpreter.h"
#include "platform/srx/TSRX_ComponentSet.h"

#include <cstdint>
#include <new>

template <class MainMode>
class TQV4_SessionModeSet : public TSRX_ComponentSet {
public:
    enum Interpreter : std::int16_t { kNoSessionMode = 0, kMainMode = 1, kNumModes = 2 };

    TQV4_SessionModeSet(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t setId)
        : TSRX_ComponentSet(controller, parent, setId, 0)
        , mUnit(controller) {
        mNumInterpreters = kNumModes;
    }

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override {
        switch (index) {
        case kNoSessionMode:
            return new (std::nothrow) TSRX_ComponentInterpreter(mUnit, this, 0);
        case kMainMode:
            return new (std::nothrow) MainMode(mUnit, this);
        default:
            return nullptr;
        }
    }
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSessionMode; }
    std::int16_t GetSessionInterpreterIndex() override { return kMainMode; }

private:
    TQV4_Controller* mUnit;
};
