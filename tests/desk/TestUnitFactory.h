// Test units for the desk, with a layout of a few elements of every kind:
//
//   center  transport   play (36,0) stop (36,1) counter (36,2) jog (36,3) time (36,4, a light)
//           global      escape (copy,44)                          two copies, first field 0 and 1
//           fader       mute (18,0) fader (18,1) name (18,2) pan (18,3)      the focus strip's copy
//   pack    keys        shift control command option (16,0..3)
//           meters      bridge (17,0)
//           fader       mute (s,0) fader (s,1) name (s,2) pan (s,3)          one copy per strip s
#pragma once

#include "TestUnit.h"

#include "desk/UnitFactory.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <algorithm>
#include <vector>

namespace testunit {

inline TSRX_ResourceMap::Entries StripEntries() {
    using namespace SurfaceLayout;
    return {{{0, 0}, kSwitch, "mute"},
            {{0, 1}, kFader, "fader"},
            {{0, 2}, kScribble, "name"},
            {{0, 3}, kRingRotary, "pan"}};
}

inline TSRX_ResourceMap TestCenterLayout() {
    using namespace SurfaceLayout;
    TSRX_ResourceMap map;
    map.AddSet(4, "transport", false,
               {{{36, 0}, kSwitch, "play"},
                {{36, 1}, kSwitch, "stop"},
                {{36, 2}, kCounter, "counter"},
                {{36, 3}, kJogWheel, "jog"},
                {{36, 4}, kLed, "time"}});
    map.AddSet(3, "global", true, {{{0, 44}, kSwitch, "escape"}});
    map.AddSet(100, "fader", true, StripEntries());
    return map;
}

inline TSRX_ResourceMap TestPackLayout() {
    using namespace SurfaceLayout;
    TSRX_ResourceMap map;
    map.AddSet(0, "keys", false,
               {{{16, 0}, kSwitch, "shift"},
                {{16, 1}, kSwitch, "control"},
                {{16, 2}, kSwitch, "command"},
                {{16, 3}, kSwitch, "option"}});
    map.AddSet(14, "meters", false, {{{17, 0}, kTrackMeters, "bridge"}});
    map.AddSet(100, "fader", true, StripEntries());
    return map;
}

class TestUnitFactory : public desk::UnitFactory {
public:
    TSRX_Controller* Create(ESRX_UnitType kind) override {
        auto* unit = new TestUnit(kind);
        units.push_back(unit);
        return unit;
    }
    void Destroy(ESRX_UnitType /*kind*/, TSRX_Controller* unit) override {
        std::erase(units, unit);
        delete unit;
    }
    Sys_FileLoc GetLocation() const override { return Sys_FileLoc("test-units"); }
    const TSRX_ResourceMap& GetLayout(ESRX_UnitType kind) const override {
        return kind == kSRX_CenterSection ? center : pack;
    }

    // The units alive, in the order they were made: the center section first.
    std::vector<TSRX_Controller*> units;
    TSRX_ResourceMap center = TestCenterLayout();
    TSRX_ResourceMap pack = TestPackLayout();
};

} // namespace testunit
