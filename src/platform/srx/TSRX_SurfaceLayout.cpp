/*
 * Builds the component map of each kind of unit from scratch on every call: both begin with the
 * shared strip sets, then the center section adds its own panels and the fader pack its keys and
 * meter bridge.
 */
#include "platform/srx/TSRX_SurfaceLayout.h"

namespace SurfaceLayout {
namespace {
// The strips add their relative index, 0 to 15, to the first id field, so the pack's own rows
// start right after them.
constexpr std::uint16_t kPackKeysRow = 16;
constexpr std::uint16_t kPackMeterRow = 17;
} // namespace

TSRX_ResourceMap CenterSection() {
    TSRX_ResourceMap map;
    AddStripSets(map);
    AddBankSets(map);
    AddTransportSet(map);
    AddPlugInSets(map);
    AddEditingSets(map);
    AddSoftKeySets(map);
    return map;
}

TSRX_ResourceMap FaderPack() {
    TSRX_ResourceMap map;
    AddStripSets(map);
    map.AddSet(kControllerSet, "keys", false,
               {
                   {{kPackKeysRow, 0}, kSwitch, "shift"},
                   {{kPackKeysRow, 1}, kSwitch, "control"},
                   {{kPackKeysRow, 2}, kSwitch, "command"},
                   {{kPackKeysRow, 3}, kSwitch, "option"},
               });
    map.AddSet(kTrackMeterSet, "meters", false, {{{kPackMeterRow, 0}, kTrackMeters, "bridge"}});
    return map;
}

} // namespace SurfaceLayout
