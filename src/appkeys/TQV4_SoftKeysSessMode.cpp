#include "appkeys/TQV4_SoftKeysSessMode.h"

#include "appkeys/TQV4_SoftKeysParams.h"
#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_Led.h"

using Mode = TQV4_SoftKeysSessMode;
using Pages = TQV4_SoftKeysParams;

namespace {

constexpr std::int16_t kNoPage = -1;

struct PageKeyRow {
    std::int16_t component;
    // The page the key shows, or none.
    std::int16_t page;
    bool needsSession;
    // The page whose showing lights the key, or none: the key is never lit by this mode.
    std::int16_t litBy;
};

// In the order of the mode's fields.
constexpr std::array<PageKeyRow, Mode::kNumPageKeys> kPageKeys = {{
    {22, Pages::kSetup1, false, Pages::kSetup1},
    {23, Pages::kSetup2, false, Pages::kSetup2},
    {10, Pages::kMeter1, false, Pages::kMeter1},
    {11, kNoPage, false, kNoPage},
    {8, Pages::kEditModes, true, Pages::kEditModes},
    {9, Pages::kEditTools, true, Pages::kEditTools},
    {5, Pages::kEditFunc1, true, Pages::kEditFunc1},
    {6, Pages::kEditFunc2, true, Pages::kEditFunc2},
    {7, Pages::kEditFunc3, true, Pages::kEditFunc3},
    {4, Pages::kMgmtWin, true, Pages::kMgmtWin},
    {3, Pages::kMgmtPList, true, Pages::kMgmtPList},
    {2, Pages::kMgmtTrack, true, Pages::kMgmtTrack},
    {1, Pages::kMgmtGroup, true, Pages::kMgmtGroup},
    {21, Pages::kShowHide, true, Pages::kShowHide},
    {14, Pages::kMidi1, true, Pages::kMidi1},
    {15, Pages::kMidi2, true, Pages::kMidi2},
    {20, Pages::kAudioFile, true, Pages::kAudioFile},
    // The memory-location keys light for their pages, which no key shows.
    {16, kNoPage, false, Pages::kMemLoc1},
    {17, kNoPage, false, Pages::kMemLoc2},
}};

// The order in which the lights are synced.
constexpr std::array kLightOrder = {
    Mode::kEditTools, Mode::kEditModes, Mode::kEditFunc1, Mode::kEditFunc2, Mode::kEditFunc3, Mode::kMgmtWin,
    Mode::kMgmtPList, Mode::kMgmtTrack, Mode::kMgmtGroup, Mode::kShowHide,  Mode::kMidi1,     Mode::kMidi2,
    Mode::kAudioFile, Mode::kSetup1,    Mode::kSetup2,    Mode::kMeter1,    Mode::kMemLoc1,   Mode::kMemLoc2,
};

} // namespace

TQV4_SoftKeysSessMode::TQV4_SoftKeysSessMode(TQV4_Controller* controller, TSRX_ComponentSet* set,
                                             TQV4_SoftKeysParams* pages)
    : TQV4_Mode(controller, set, 0)
    , mPages(pages) {}

void TQV4_SoftKeysSessMode::BindComponents(const Components& components) {
    for (std::size_t key = 0; key < kNumPageKeys; ++key)
        BindComponent(mKeys[key], kPageKeys[key].component, components);
}

void TQV4_SoftKeysSessMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TSetup1SwitchListener(mKeys[kSetup1], this));
    AddIncomingMessageListener(new TSetup2SwitchListener(mKeys[kSetup2], this));
    AddIncomingMessageListener(new TMeter1SwitchListener(mKeys[kMeter1], this));
    AddIncomingMessageListener(new TMeter2SwitchListener(mKeys[kMeter2], this));
    AddIncomingMessageListener(new TEditModesSwitchListener(mKeys[kEditModes], this));
    AddIncomingMessageListener(new TEditToolsSwitchListener(mKeys[kEditTools], this));
    AddIncomingMessageListener(new TEditFunc1SwitchListener(mKeys[kEditFunc1], this));
    AddIncomingMessageListener(new TEditFunc2SwitchListener(mKeys[kEditFunc2], this));
    AddIncomingMessageListener(new TEditFunc3SwitchListener(mKeys[kEditFunc3], this));
    AddIncomingMessageListener(new TMgmtWinSwitchListener(mKeys[kMgmtWin], this));
    AddIncomingMessageListener(new TMgmtPListSwitchListener(mKeys[kMgmtPList], this));
    AddIncomingMessageListener(new TMgmtTrackSwitchListener(mKeys[kMgmtTrack], this));
    AddIncomingMessageListener(new TMgmtGroupSwitchListener(mKeys[kMgmtGroup], this));
    AddIncomingMessageListener(new TShowHideSwitchListener(mKeys[kShowHide], this));
    AddIncomingMessageListener(new TMidi1SwitchListener(mKeys[kMidi1], this));
    AddIncomingMessageListener(new TMidi2SwitchListener(mKeys[kMidi2], this));
    AddIncomingMessageListener(new TAudioFileSwitchListener(mKeys[kAudioFile], this));
    AddIncomingMessageListener(new TMemLoc1SwitchListener(mKeys[kMemLoc1], this));
    AddIncomingMessageListener(new TMemLoc2SwitchListener(mKeys[kMemLoc2], this));
}

void TQV4_SoftKeysSessMode::HandlePageSwitch(PageKey key, bool down) {
    const PageKeyRow& row = kPageKeys[key];
    if (!down || row.page == kNoPage || mPages == nullptr) return;
    if (row.needsSession && !mController->IsSessionOpen()) return;
    // A second press of a page's key goes back to the first page.
    mPages->ChangeActiveInterpreter(mPages->GetActiveInterpreterIndex() == row.page ? std::int16_t{Pages::kNoMode}
                                                                                    : row.page);
    SyncComponents();
}

void TQV4_SoftKeysSessMode::SyncPageLed(PageKey key) {
    const PageKeyRow& row = kPageKeys[key];
    if (mKeys[key] == nullptr || row.litBy == kNoPage || mPages == nullptr) return;
    mKeys[key]->SetState(mPages->GetActiveInterpreterIndex() == row.litBy);
}

void TQV4_SoftKeysSessMode::SyncComponents() {
    TSRX_ComponentInterpreter::SyncComponents();
    for (const PageKey key : kLightOrder)
        SyncPageLed(key);
}
