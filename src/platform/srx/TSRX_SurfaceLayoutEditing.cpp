// The center section's sets for editing: the time counters, the edit keys, the utility keys and the zoom and
// navigation keys. The second id field is the index in the set.
#include "platform/srx/TSRX_SurfaceLayout.h"

namespace SurfaceLayout {
namespace {
// Row 38. The format lights start at 5 for the main counter and at 9 for the sub counter. As
// format 0 comes last in each row, format f sits at the start plus (f + 3) % 4: format 1 of the
// main counter is 5, "mainminsecs", and format 0 is 8, "mainbars".
constexpr std::uint16_t kCounterRow = kCenterSetRowBase + kCounterSet;
// Row 53, taken from kEditKeysSet. The similarly named kEditSectionSet belongs to the strips and
// has no row here.
constexpr std::uint16_t kEditRow = kCenterSetRowBase + kEditKeysSet;
// Row 51. The spare keys at 2 and 4 hold their places in the numbering, so "notesoff" stays at 3
// and "redo" at 5.
constexpr std::uint16_t kUtilityRow = kCenterSetRowBase + kUtilitySet;
// Row 41. The presets follow the six zoom and direction keys, so preset n has index n + 5:
// "preset3" is {41, 8}.
constexpr std::uint16_t kZoomNavRow = kCenterSetRowBase + kZoomNavSet;
// Row 50. The window keys are numbered from 0 to 11 in the order of their list.
constexpr std::uint16_t kWindowsRow = kCenterSetRowBase + kWindowsSet;
} // namespace

// Adds five sets, all with fixed ids: the flag false means that the row in each entry is already
// the final first field. The order of the calls does not affect the ids, since each entry spells
// out its own.
void AddEditingSets(TSRX_ResourceMap& map) {
    // Each row of format lights is in the order of formats 1, 2, 3 and 0.
    map.AddSet(kCounterSet, "counter", false,
               {
                   {{kCounterRow, 0}, kCounter, "main"},
                   {{kCounterRow, 1}, kCounter, "sub"},
                   {{kCounterRow, 2}, kCounter, "start"},
                   {{kCounterRow, 3}, kCounter, "end"},
                   {{kCounterRow, 4}, kCounter, "length"},
                   {{kCounterRow, 5}, kLed, "mainminsecs"},
                   {{kCounterRow, 6}, kLed, "maintimecode"},
                   {{kCounterRow, 7}, kLed, "mainfeet"},
                   {{kCounterRow, 8}, kLed, "mainbars"},
                   {{kCounterRow, 9}, kLed, "subminsecs"},
                   {{kCounterRow, 10}, kLed, "subtimecode"},
                   {{kCounterRow, 11}, kLed, "subfeet"},
                   {{kCounterRow, 12}, kLed, "subbars"},
               });
    // The strips' edit section is also called "edit" and is in the same center-section map, so
    // only the set id tells the two apart: 21 here, 1 there. The first two components are lights
    // and the switches start at 2. "start", "end" and "length" are switches here but counters in
    // the counter set.
    map.AddSet(kEditKeysSet, "edit", false,
               {
                   {{kEditRow, 0}, kLed, "editsel"},      {{kEditRow, 1}, kLed, "timelinesel"},
                   {{kEditRow, 2}, kSwitch, "selection"}, {{kEditRow, 3}, kSwitch, "link"},
                   {{kEditRow, 4}, kSwitch, "mainmode"},  {{kEditRow, 5}, kSwitch, "submode"},
                   {{kEditRow, 6}, kSwitch, "start"},     {{kEditRow, 7}, kSwitch, "end"},
                   {{kEditRow, 8}, kSwitch, "length"},    {{kEditRow, 9}, kSwitch, "grid"},
                   {{kEditRow, 10}, kSwitch, "spot"},     {{kEditRow, 11}, kSwitch, "slip"},
                   {{kEditRow, 12}, kSwitch, "shuffle"},  {{kEditRow, 13}, kSwitch, "sizeup"},
                   {{kEditRow, 14}, kSwitch, "sizedown"}, {{kEditRow, 15}, kSwitch, "explode"},
                   {{kEditRow, 16}, kSwitch, "goto"},     {{kEditRow, 17}, kSwitch, "cut"},
                   {{kEditRow, 18}, kSwitch, "copy"},     {{kEditRow, 19}, kSwitch, "paste"},
                   {{kEditRow, 20}, kSwitch, "repeat"},
               });
    // The clip light and the key "clearclip" are separate components, at 0 and 1. A spare's name
    // carries its index, so moving one means renaming it as well.
    map.AddSet(kUtilitySet, "utility", false,
               {
                   {{kUtilityRow, 0}, kLed, "clip"},
                   {{kUtilityRow, 1}, kSwitch, "clearclip"},
                   {{kUtilityRow, 2}, kSwitch, "spare2"},
                   {{kUtilityRow, 3}, kSwitch, "notesoff"},
                   {{kUtilityRow, 4}, kSwitch, "spare4"},
                   {{kUtilityRow, 5}, kSwitch, "redo"},
                   {{kUtilityRow, 6}, kSwitch, "save"},
                   {{kUtilityRow, 7}, kSwitch, "undo"},
               });
    // All eleven components are switches, and "zoom" and "navigate" come before the four direction
    // keys that both share a set with.
    map.AddSet(kZoomNavSet, "zoomnav", false,
               {
                   {{kZoomNavRow, 0}, kSwitch, "zoom"},
                   {{kZoomNavRow, 1}, kSwitch, "navigate"},
                   {{kZoomNavRow, 2}, kSwitch, "up"},
                   {{kZoomNavRow, 3}, kSwitch, "down"},
                   {{kZoomNavRow, 4}, kSwitch, "left"},
                   {{kZoomNavRow, 5}, kSwitch, "right"},
                   {{kZoomNavRow, 6}, kSwitch, "preset1"},
                   {{kZoomNavRow, 7}, kSwitch, "preset2"},
                   {{kZoomNavRow, 8}, kSwitch, "preset3"},
                   {{kZoomNavRow, 9}, kSwitch, "preset4"},
                   {{kZoomNavRow, 10}, kSwitch, "preset5"},
               });
    // The window keys, each lit while its window is shown.
    map.AddSet(kWindowsSet, "windows", false,
               {
                   {{kWindowsRow, 0}, kSwitch, "midievents"},
                   {{kWindowsRow, 1}, kSwitch, "midiops"},
                   {{kWindowsRow, 2}, kSwitch, "tempo"},
                   {{kWindowsRow, 3}, kSwitch, "pan"},
                   {{kWindowsRow, 4}, kSwitch, "bigcounter"},
                   {{kWindowsRow, 5}, kSwitch, "workspace"},
                   {{kWindowsRow, 6}, kSwitch, "memloc"},
                   {{kWindowsRow, 7}, kSwitch, "transport"},
                   {{kWindowsRow, 8}, kSwitch, "micpre"},
                   {{kWindowsRow, 9}, kSwitch, "mix"},
                   {{kWindowsRow, 10}, kSwitch, "edit"},
                   {{kWindowsRow, 11}, kSwitch, "plugin"},
               });
}

} // namespace SurfaceLayout
