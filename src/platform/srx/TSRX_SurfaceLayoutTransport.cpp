#include "platform/srx/TSRX_SurfaceLayout.h"

namespace SurfaceLayout {
namespace {
constexpr std::uint16_t kRow = kCenterSetRowBase + kTransportSet;
} // namespace

// The transport keys, the machine and locate keys, the record-mode, audition and machine-master keys and the jog
// wheel; the second id field is the index in the set.
void AddTransportSet(TSRX_ResourceMap& map) {
    map.AddSet(
        kTransportSet, "transport", false,
        {
            {{kRow, 0}, kJogWheel, "jog"},     {{kRow, 1}, kSwitch, "scrub"},       {{kRow, 2}, kSwitch, "shuttle"},
            {{kRow, 3}, kSwitch, "rewind"},    {{kRow, 4}, kSwitch, "ffwd"},        {{kRow, 5}, kSwitch, "stop"},
            {{kRow, 6}, kSwitch, "play"},      {{kRow, 7}, kSwitch, "record"},      {{kRow, 8}, kSwitch, "trim"},
            {{kRow, 9}, kSwitch, "mrewind"},   {{kRow, 10}, kSwitch, "mffwd"},      {{kRow, 11}, kSwitch, "mstop"},
            {{kRow, 12}, kSwitch, "mplay"},    {{kRow, 13}, kSwitch, "mrecord"},    {{kRow, 14}, kSwitch, "rtz"},
            {{kRow, 15}, kSwitch, "end"},      {{kRow, 16}, kSwitch, "spare16"},    {{kRow, 17}, kSwitch, "spare17"},
            {{kRow, 18}, kSwitch, "instant"},  {{kRow, 19}, kSwitch, "masterrec"},  {{kRow, 20}, kSwitch, "autoinput"},
            {{kRow, 21}, kSwitch, "audition"}, {{kRow, 22}, kSwitch, "preroll"},    {{kRow, 23}, kSwitch, "markin"},
            {{kRow, 24}, kSwitch, "markout"},  {{kRow, 25}, kSwitch, "postroll"},   {{kRow, 26}, kSwitch, "online"},
            {{kRow, 27}, kSwitch, "remote"},   {{kRow, 28}, kSwitch, "monline"},    {{kRow, 29}, kSwitch, "loop"},
            {{kRow, 30}, kSwitch, "punch"},    {{kRow, 31}, kSwitch, "instapunch"}, {{kRow, 32}, kSwitch, "trackarm"},
            {{kRow, 33}, kSwitch, "machins"},  {{kRow, 34}, kSwitch, "autopunch"},  {{kRow, 35}, kSwitch, "insassem"},
            {{kRow, 36}, kSwitch, "mach1"},    {{kRow, 37}, kSwitch, "spare37"},    {{kRow, 38}, kSwitch, "spare38"},
            {{kRow, 39}, kSwitch, "spare39"},  {{kRow, 40}, kLed, "merge"},
        });
}

} // namespace SurfaceLayout
