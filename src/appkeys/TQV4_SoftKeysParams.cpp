#include "appkeys/TQV4_SoftKeysParams.h"

#include "appkeys/TQV4_SoftKeysEditFuncPages.h"
#include "appkeys/TQV4_SoftKeysEditModes.h"
#include "appkeys/TQV4_SoftKeysEditTools.h"
#include "appkeys/TQV4_SoftKeysMeterPages.h"
#include "appkeys/TQV4_SoftKeysMgmtPages.h"
#include "appkeys/TQV4_SoftKeysMidiPages.h"
#include "appkeys/TQV4_SoftKeysNoMode.h"
#include "appkeys/TQV4_SoftKeysSetupPages.h"
#include "appkeys/TQV4_SoftKeysShowHidePages.h"
#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_ComponentInterpreter.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>

using Pages = TQV4_SoftKeysParams;

namespace {

using MakePage = TSRX_ComponentInterpreter* (*)(TQV4_Controller* unit, TSRX_ComponentSet* set);

// A page of class `Page` with its framework id: 0 for every page but the two setup pages.
template <class Page, std::int16_t Id = 0>
TSRX_ComponentInterpreter* Make(TQV4_Controller* unit, TSRX_ComponentSet* set) {
    return new (std::nothrow) Page(unit, set, Id);
}

constexpr std::int16_t kNoKey = -1;

// What the page key of a row does.
enum class KeyUse : std::uint8_t {
    kShows,          // shows the page, with or without a session
    kShowsInSession, // shows the page while a session is open
    kLights,         // does nothing, and lights while the page is shown
    kNothing,        // does nothing, and its light is never set
};

struct Row {
    // The page's index among the set's modes, or none for a key without a page.
    std::int16_t page;
    MakePage make;
    // The page key's component in the page-key set, or none for a page that no key shows.
    std::int16_t key;
    KeyUse use;
};

// One row for each page and each page key, in the order in which the page-key mode binds its keys. A component of
// the page-key set that no row names is not bound.
constexpr auto kRows = std::to_array<Row>({
    {14, Make<TQV4_SoftKeysSetup1Mode, 350>, 22, KeyUse::kShows},
    {15, Make<TQV4_SoftKeysSetup2Mode, 351>, 23, KeyUse::kShows},
    {16, Make<TQV4_SoftKeysMeter1Mode>, 10, KeyUse::kShows},
    // The second meter page is never built: its key does nothing.
    {Pages::kNoPage, nullptr, 11, KeyUse::kNothing},
    {2, Make<TQV4_SoftKeysEditModes>, 8, KeyUse::kShowsInSession},
    {1, Make<TQV4_SoftKeysEditTools>, 9, KeyUse::kShowsInSession},
    {3, Make<TQV4_SoftKeysEditFunc1>, 5, KeyUse::kShowsInSession},
    {4, Make<TQV4_SoftKeysEditFunc2>, 6, KeyUse::kShowsInSession},
    {5, Make<TQV4_SoftKeysEditFunc3>, 7, KeyUse::kShowsInSession},
    {6, Make<TQV4_SoftKeysMgmtWin>, 4, KeyUse::kShowsInSession},
    {7, Make<TQV4_SoftKeysMgmtPList>, 3, KeyUse::kShowsInSession},
    {8, Make<TQV4_SoftKeysMgmtTrack>, 2, KeyUse::kShowsInSession},
    {9, Make<TQV4_SoftKeysMgmtGroup>, 1, KeyUse::kShowsInSession},
    {10, Make<TQV4_SoftKeysShowHide>, 21, KeyUse::kShowsInSession},
    {11, Make<TQV4_SoftKeysMidi1>, 14, KeyUse::kShowsInSession},
    {12, Make<TQV4_SoftKeysMidi2>, 15, KeyUse::kShowsInSession},
    {13, Make<TQV4_SoftKeysAudioFile>, 20, KeyUse::kShowsInSession},
    // The memory-location pages are built, but no key shows them.
    {17, Make<TQV4_SoftKeysMemLoc1>, 16, KeyUse::kLights},
    {18, Make<TQV4_SoftKeysMemLoc2>, 17, KeyUse::kLights},
    {Pages::kNoMode, Make<TQV4_SoftKeysNoMode>, kNoKey, KeyUse::kNothing},
});

constexpr std::size_t kNumPages =
    static_cast<std::size_t>(std::count_if(kRows.begin(), kRows.end(), [](const Row& row) { return row.page >= 0; }));
constexpr std::size_t kNumPageKeys =
    static_cast<std::size_t>(std::count_if(kRows.begin(), kRows.end(), [](const Row& row) { return row.key >= 0; }));

// The pages are numbered 0 to kNumPages - 1, each once.
constexpr bool PagesAreNumberedInTurn() {
    std::array<int, kNumPages> seen{};
    for (const Row& row : kRows) {
        if (row.page < 0) continue;
        if (static_cast<std::size_t>(row.page) >= kNumPages) return false;
        ++seen[static_cast<std::size_t>(row.page)];
    }
    return std::all_of(seen.begin(), seen.end(), [](int count) { return count == 1; });
}
static_assert(PagesAreNumberedInTurn());

// No page key is given twice.
constexpr bool PageKeysDiffer() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        for (std::size_t j = i + 1; j < kRows.size(); ++j)
            if (kRows[i].key >= 0 && kRows[i].key == kRows[j].key) return false;
    return true;
}
static_assert(PageKeysDiffer());

constexpr std::array<MakePage, kNumPages> kFactory = [] {
    std::array<MakePage, kNumPages> factory{};
    for (const Row& row : kRows)
        if (row.page >= 0) factory[static_cast<std::size_t>(row.page)] = row.make;
    return factory;
}();

constexpr std::array<Pages::PageKey, kNumPageKeys> kPageKeys = [] {
    std::array<Pages::PageKey, kNumPageKeys> keys{};
    std::size_t next = 0;
    for (const Row& row : kRows) {
        if (row.key < 0) continue;
        const bool shows = row.use == KeyUse::kShows || row.use == KeyUse::kShowsInSession;
        keys[next++] = {row.key, shows ? row.page : Pages::kNoPage, row.use == KeyUse::kShowsInSession,
                        row.use == KeyUse::kNothing ? Pages::kNoPage : row.page};
    }
    return keys;
}();

constexpr std::size_t kNumLitKeys = static_cast<std::size_t>(
    std::count_if(kPageKeys.begin(), kPageKeys.end(), [](const Pages::PageKey& key) { return key.litBy >= 0; }));

// A key lit by a lower page is synced first.
constexpr std::array<std::uint8_t, kNumLitKeys> kLightOrder = [] {
    std::array<std::uint8_t, kNumLitKeys> order{};
    std::size_t next = 0;
    for (std::int16_t page = 0; page < static_cast<std::int16_t>(kNumPages); ++page)
        for (std::size_t key = 0; key < kPageKeys.size(); ++key)
            if (kPageKeys[key].litBy == page) order[next++] = static_cast<std::uint8_t>(key);
    return order;
}();

} // namespace

std::span<const Pages::PageKey> TQV4_SoftKeysParams::PageKeys() { return kPageKeys; }
std::span<const std::uint8_t> TQV4_SoftKeysParams::PageKeyLightOrder() { return kLightOrder; }
std::int16_t TQV4_SoftKeysParams::NumPages() { return static_cast<std::int16_t>(kNumPages); }

TQV4_SoftKeysParams::TQV4_SoftKeysParams(TQV4_Controller* controller, TSRX_ComponentSet* parent)
    : TSRX_ComponentSet(controller, parent, SurfaceLayout::kSoftKeysSet, 0)
    , mUnit(controller) {
    mNumInterpreters = NumPages();
}

TSRX_ComponentInterpreter* TQV4_SoftKeysParams::CreateInterpreter(std::int16_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kFactory.size()) return nullptr;
    const MakePage make = kFactory[static_cast<std::size_t>(index)];
    return make != nullptr ? make(mUnit, this) : nullptr;
}

void TQV4_SoftKeysParams::OpenSession(bool open) {
    // Every page redraws for the new session on the same cells; then page 0 is shown and drawn last.
    for (std::int16_t i = 0; i < GetNumSubSets(); ++i)
        if (TSRX_ComponentSet* subSet = GetSubSet(i)) subSet->OpenSession(open);
    for (std::int16_t i = 0; i < GetNumInterpreters(); ++i)
        if (TSRX_ComponentInterpreter* page = GetInterpreter(i)) page->OpenSession(open);
    ChangeActiveInterpreter(GetDefaultInterpreterIndex());
}
