// The center section's sets for the banks and the whole-surface fader control: the bank keys, the fader-global
// panel (built twice), the bank-number keys, the superfader and the master meters.
#include "platform/srx/TSRX_SurfaceLayout.h"

namespace SurfaceLayout {
namespace {
// Row 32 + 5 = 37. Deriving the rows from the set ids keeps them apart for as long as the set ids
// differ, so a set's id cannot change without changing the ids of its components.
constexpr std::uint16_t kBankRow = kCenterSetRowBase + kBankSet;
constexpr std::uint16_t kMasterMeterRow = kCenterSetRowBase + kMasterMeterSet;
// Row 49. The "edit" key takes index 0, which leaves each numbered key with an index equal to its
// number: "key7" is {49, 7}.
constexpr std::uint16_t kBankSelectRow = kCenterSetRowBase + kBankSelectSet;
// Row 55. The keys come in pairs at an even index and the odd one after it, and the second name of
// a pair ends in 2, so the partner of "masters" at 8 is "masters2" at 9. The two displays follow
// at 18 and 19 in the same manner.
constexpr std::uint16_t kSuperfaderRow = kCenterSetRowBase + kSuperfaderSet;
// A relative set lists its entries with the first field 0; each copy adds its relative index.
constexpr std::uint16_t kPanelRow = 0;

// Fills in the row and leaves index, type and name to the caller. Copy 0 of the panel has
// "writestart" at {0, 26} and copy 1 has it at {1, 26}.
ComponentSetResourceEntry Panel(std::uint16_t index, std::int16_t type, const char* name) {
    return {{kPanelRow, index}, type, name};
}
} // namespace

// Appends five sets to the map and leaves what is already in it. Four of them have fixed ids in
// rows of their own; the fader-global panel is the relative one.
void AddBankSets(TSRX_ResourceMap& map) {
    // "left" and "right" are also names in the zoom and navigation set, where they stand in row 41
    // instead of 37, so a component name means something only together with its set.
    map.AddSet(kBankSet, "bank", false,
               {
                   {{kBankRow, 0}, kSwitch, "left1"},
                   {{kBankRow, 1}, kSwitch, "right1"},
                   {{kBankRow, 2}, kSwitch, "left8"},
                   {{kBankRow, 3}, kSwitch, "right8"},
                   {{kBankRow, 4}, kSwitch, "left"},
                   {{kBankRow, 5}, kSwitch, "right"},
                   {{kBankRow, 6}, kSwitch, "home"},
               });
    // The flag true marks the set as relative, which is why its entries carry row 0 and not 32
    // plus the set id. With false, both copies of the panel would claim the same ids. The indices
    // are written out in each call and run without gaps: switches from 0 to 55, then the four
    // lights from 56 to 59. A new element at the end takes 60; one put in the middle would shift
    // the ids of all that follow. The lights "prepost0" and "prepost1" are components apart from
    // the switch "prepost" at 16.
    map.AddSet(
        kFaderGlobalSet, "global", true,
        {
            Panel(0, kSwitch, "flip0"),         Panel(1, kSwitch, "flip1"),          Panel(2, kSwitch, "flip2"),
            Panel(3, kSwitch, "flip3"),         Panel(4, kSwitch, "flip4"),          Panel(5, kSwitch, "flip5"),
            Panel(6, kSwitch, "inputsinact"),   Panel(7, kSwitch, "outputsinact"),   Panel(8, kSwitch, "sendsinact"),
            Panel(9, kSwitch, "insertsinact"),  Panel(10, kSwitch, "autoparams"),    Panel(11, kSwitch, "safe"),
            Panel(12, kSwitch, "inassign"),     Panel(13, kSwitch, "outassign"),     Panel(14, kSwitch, "sendassign"),
            Panel(15, kSwitch, "insassign"),    Panel(16, kSwitch, "prepost"),       Panel(17, kSwitch, "switchinfo"),
            Panel(18, kSwitch, "upperdisplay"), Panel(19, kSwitch, "autovol"),       Panel(20, kSwitch, "autopan"),
            Panel(21, kSwitch, "autosendpan"),  Panel(22, kSwitch, "automute"),      Panel(23, kSwitch, "autosendmute"),
            Panel(24, kSwitch, "autoplugin"),   Panel(25, kSwitch, "autosendlevel"), Panel(26, kSwitch, "writestart"),
            Panel(27, kSwitch, "writeall"),     Panel(28, kSwitch, "writeend"),      Panel(29, kSwitch, "writecurrent"),
            Panel(30, kSwitch, "writeenabled"), Panel(31, kSwitch, "doselected"),    Panel(32, kSwitch, "doall"),
            Panel(33, kSwitch, "default"),      Panel(34, kSwitch, "suspendgroups"), Panel(35, kSwitch, "pageup"),
            Panel(36, kSwitch, "pagedown"),     Panel(37, kSwitch, "dyn"),           Panel(38, kSwitch, "eq"),
            Panel(39, kSwitch, "input"),        Panel(40, kSwitch, "micpre"),        Panel(41, kSwitch, "insert"),
            Panel(42, kSwitch, "pan"),          Panel(43, kSwitch, "sends"),         Panel(44, kSwitch, "escape"),
            Panel(45, kSwitch, "selectmode"),   Panel(46, kSwitch, "soloclear"),     Panel(47, kSwitch, "muteclear"),
            Panel(48, kSwitch, "faderdisplay"), Panel(49, kSwitch, "autosuspend"),   Panel(50, kSwitch, "write"),
            Panel(51, kSwitch, "trim"),         Panel(52, kSwitch, "latch"),         Panel(53, kSwitch, "read"),
            Panel(54, kSwitch, "touch"),        Panel(55, kSwitch, "off"),           Panel(56, kLed, "prepost0"),
            Panel(57, kLed, "prepost1"),        Panel(58, kLed, "select0"),          Panel(59, kLed, "select1"),
        });
    // The fader pack's meter set has the same set name and component name, but another set id and
    // the type kTrackMeters, so the two are told apart by id and type and not by name.
    map.AddSet(kMasterMeterSet, "meters", false, {{{kMasterMeterRow, 0}, kMasterMeters, "bridge"}});
    // The thirteen keys differ only in index and name; the order in the list follows the index.
    map.AddSet(kBankSelectSet, "bankselect", false,
               {
                   {{kBankSelectRow, 0}, kSwitch, "edit"},
                   {{kBankSelectRow, 1}, kSwitch, "key1"},
                   {{kBankSelectRow, 2}, kSwitch, "key2"},
                   {{kBankSelectRow, 3}, kSwitch, "key3"},
                   {{kBankSelectRow, 4}, kSwitch, "key4"},
                   {{kBankSelectRow, 5}, kSwitch, "key5"},
                   {{kBankSelectRow, 6}, kSwitch, "key6"},
                   {{kBankSelectRow, 7}, kSwitch, "key7"},
                   {{kBankSelectRow, 8}, kSwitch, "key8"},
                   {{kBankSelectRow, 9}, kSwitch, "key9"},
                   {{kBankSelectRow, 10}, kSwitch, "key10"},
                   {{kBankSelectRow, 11}, kSwitch, "key11"},
                   {{kBankSelectRow, 12}, kSwitch, "key12"},
               });
    // Each key function has two keys that behave alike.
    map.AddSet(kSuperfaderSet, "superfader", false,
               {
                   {{kSuperfaderRow, 0}, kSwitch, "custom"},     {{kSuperfaderRow, 1}, kSwitch, "custom2"},
                   {{kSuperfaderRow, 2}, kSwitch, "window"},     {{kSuperfaderRow, 3}, kSwitch, "window2"},
                   {{kSuperfaderRow, 4}, kSwitch, "groups"},     {{kSuperfaderRow, 5}, kSwitch, "groups2"},
                   {{kSuperfaderRow, 6}, kSwitch, "flip"},       {{kSuperfaderRow, 7}, kSwitch, "flip2"},
                   {{kSuperfaderRow, 8}, kSwitch, "masters"},    {{kSuperfaderRow, 9}, kSwitch, "masters2"},
                   {{kSuperfaderRow, 10}, kSwitch, "map"},       {{kSuperfaderRow, 11}, kSwitch, "map2"},
                   {{kSuperfaderRow, 12}, kSwitch, "lock"},      {{kSuperfaderRow, 13}, kSwitch, "lock2"},
                   {{kSuperfaderRow, 14}, kSwitch, "plugin"},    {{kSuperfaderRow, 15}, kSwitch, "plugin2"},
                   {{kSuperfaderRow, 16}, kSwitch, "bank"},      {{kSuperfaderRow, 17}, kSwitch, "bank2"},
                   {{kSuperfaderRow, 18}, kScribble, "display"}, {{kSuperfaderRow, 19}, kScribble, "display2"},
               });
}

} // namespace SurfaceLayout
