// The center section's soft keys: the page keys, and the six soft keys with a top and a bottom cell each. The
// second id field is the index in the set.
#include "platform/srx/TSRX_SurfaceLayout.h"

namespace SurfaceLayout {
namespace {
// Row 32 + 20 = 52, so the page key "meter1" is {52, 10}.
constexpr std::uint16_t kPageKeysRow = kCenterSetRowBase + kPageKeysSet;
// Row 32 + 22 = 54. Row 53 between the two belongs to the edit keys, so neither set can run on
// into the other's row.
constexpr std::uint16_t kSoftKeysRow = kCenterSetRowBase + kSoftKeysSet;
} // namespace

// Adds both sets with fixed ids. They are separate sets, and the indices start again from 0 in the
// second.
void AddSoftKeySets(TSRX_ResourceMap& map) {
    // All 24 entries are switches. The spares at 0, 12, 13, 18 and 19 keep the indices of the keys
    // after them in place; dropping "spare0" and closing the gap would move every other page key
    // down by one.
    map.AddSet(kPageKeysSet, "pages", false,
               {
                   {{kPageKeysRow, 0}, kSwitch, "spare0"},     {{kPageKeysRow, 1}, kSwitch, "mgmtgroup"},
                   {{kPageKeysRow, 2}, kSwitch, "mgmttrack"},  {{kPageKeysRow, 3}, kSwitch, "mgmtplist"},
                   {{kPageKeysRow, 4}, kSwitch, "mgmtwin"},    {{kPageKeysRow, 5}, kSwitch, "editfunc1"},
                   {{kPageKeysRow, 6}, kSwitch, "editfunc2"},  {{kPageKeysRow, 7}, kSwitch, "editfunc3"},
                   {{kPageKeysRow, 8}, kSwitch, "editmodes"},  {{kPageKeysRow, 9}, kSwitch, "edittools"},
                   {{kPageKeysRow, 10}, kSwitch, "meter1"},    {{kPageKeysRow, 11}, kSwitch, "meter2"},
                   {{kPageKeysRow, 12}, kSwitch, "spare12"},   {{kPageKeysRow, 13}, kSwitch, "spare13"},
                   {{kPageKeysRow, 14}, kSwitch, "midi1"},     {{kPageKeysRow, 15}, kSwitch, "midi2"},
                   {{kPageKeysRow, 16}, kSwitch, "memloc1"},   {{kPageKeysRow, 17}, kSwitch, "memloc2"},
                   {{kPageKeysRow, 18}, kSwitch, "spare18"},   {{kPageKeysRow, 19}, kSwitch, "spare19"},
                   {{kPageKeysRow, 20}, kSwitch, "audiofile"}, {{kPageKeysRow, 21}, kSwitch, "showhide"},
                   {{kPageKeysRow, 22}, kSwitch, "setup1"},    {{kPageKeysRow, 23}, kSwitch, "setup2"},
               });
    // Three blocks of six: the switches from 0, the top cells from 6 and the bottom cells from 12.
    // Soft key n therefore has its switch at n - 1, its top cell at n + 5 and its bottom cell at n
    // + 11: for key 3 these are 2, 8 and 14. A seventh key would shift both blocks of cells.
    map.AddSet(kSoftKeysSet, "softkeys", false,
               {
                   {{kSoftKeysRow, 0}, kSwitch, "key1"},
                   {{kSoftKeysRow, 1}, kSwitch, "key2"},
                   {{kSoftKeysRow, 2}, kSwitch, "key3"},
                   {{kSoftKeysRow, 3}, kSwitch, "key4"},
                   {{kSoftKeysRow, 4}, kSwitch, "key5"},
                   {{kSoftKeysRow, 5}, kSwitch, "key6"},
                   {{kSoftKeysRow, 6}, kScribble, "top1"},
                   {{kSoftKeysRow, 7}, kScribble, "top2"},
                   {{kSoftKeysRow, 8}, kScribble, "top3"},
                   {{kSoftKeysRow, 9}, kScribble, "top4"},
                   {{kSoftKeysRow, 10}, kScribble, "top5"},
                   {{kSoftKeysRow, 11}, kScribble, "top6"},
                   {{kSoftKeysRow, 12}, kScribble, "bottom1"},
                   {{kSoftKeysRow, 13}, kScribble, "bottom2"},
                   {{kSoftKeysRow, 14}, kScribble, "bottom3"},
                   {{kSoftKeysRow, 15}, kScribble, "bottom4"},
                   {{kSoftKeysRow, 16}, kScribble, "bottom5"},
                   {{kSoftKeysRow, 17}, kScribble, "bottom6"},
               });
}

} // namespace SurfaceLayout
