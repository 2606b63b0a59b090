/*
 * Binds the section's components to fields, attaches a listener to each key, and redraws the
 * lights from two sources: the application's state record and the selection counter mode that the
 * whole surface shares. The fields must be bound before the key listeners are created, because
 * each listener is built with the pointer its field holds at that moment. A press runs from its
 * listener to the controller, and the lights that show state are redrawn later, when a state
 * listener calls the matching Sync method. The selection counter mode is not cached here but read
 * afresh at each use.
 */
#include "appkeys/TQV4_MiscMainMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "core/TQV4_GlobalTokens.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_EditingCommands.h"
#include "platform/srx/TSRX_Led.h"

using Mode = TQV4_MiscMainMode;

namespace {

namespace Index {
// Positions within the set's components. The runs leave no gap after them: the entry keys take 6
// to 8, the edit modes 9 to 12 and the menu keys 17 to 20. A fourth entry key would land on 9, the
// place of Grid, so growing a run means renumbering what follows.
enum : std::int16_t {
    kEditSelectionLed = 0,
    kTimelineSelectionLed = 1,
    kSelectionCounter = 2,
    kLink = 3,
    kMainCounterMode = 4,
    kSubCounterMode = 5,
    kFirstEntryKey = 6,
    kFirstEditModeKey = 9,
    kTrackSizeUp = 13,
    kTrackSizeDown = 14,
    kExplode = 15,
    kGoto = 16,
    kFirstMenuKey = 17,
};
} // namespace Index

constexpr std::uint32_t kEditSelection = 0;
constexpr std::uint32_t kTimelineSelection = 1;
// The record numbers the edit selection's three entry fields first and the timeline's three right
// after them, which is what EntryField counts on.
constexpr std::uint32_t kEntryFieldsPerSelection = 3;
// Kept in the order of MenuKey, because SyncMenuLeds uses one index for both the key and its menu
// item.
constexpr std::array<std::int16_t, Mode::kNumMenuKeys> kMenuItems = {
    EditingCommand::kCutItem, EditingCommand::kCopyItem, EditingCommand::kPasteItem, EditingCommand::kRepeatItem};

} // namespace

TQV4_MiscMainMode::TQV4_MiscMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set)
    : TQV4_KeyMode(controller, set, 0) {}

// The record is dereferenced without a test, so the controller must have one whenever this is
// called.
const AppStateRecord& TQV4_MiscMainMode::State() const { return *mController->GetAppStateRecord(); }

// ---- Building -------------------------------------------------------------------------------------------------

void TQV4_MiscMainMode::BindComponents(const Components& components) {
    BindComponent(mEditSelectionLed, Index::kEditSelectionLed, components);
    BindComponent(mTimelineSelectionLed, Index::kTimelineSelectionLed, components);
    BindComponent(mSelectionCounter, Index::kSelectionCounter, components);
    BindComponent(mLink, Index::kLink, components);
    BindComponent(mMainCounterMode, Index::kMainCounterMode, components);
    BindComponent(mSubCounterMode, Index::kSubCounterMode, components);
    // Position and enumerator add up: kEnd is 1, so the End key is component 6 + 1 = 7. The null
    // test keeps a key that was not bound out of the flash list.
    for (std::size_t i = 0; i < kNumEntryKeys; ++i) {
        BindComponent(mEntryKeys[i], static_cast<std::int16_t>(Index::kFirstEntryKey + i), components);
        // The framework flashes the key whose field is being typed in.
        if (mEntryKeys[i] != nullptr) AddFlashComponent(mEntryKeys[i]);
    }
    for (std::size_t i = 0; i < kNumEditModeKeys; ++i)
        BindComponent(mEditModeKeys[i], static_cast<std::int16_t>(Index::kFirstEditModeKey + i), components);
    BindComponent(mTrackSizeUp, Index::kTrackSizeUp, components);
    BindComponent(mTrackSizeDown, Index::kTrackSizeDown, components);
    BindComponent(mExplode, Index::kExplode, components);
    BindComponent(mGoto, Index::kGoto, components);
    for (std::size_t i = 0; i < kNumMenuKeys; ++i)
        BindComponent(mMenuKeys[i], static_cast<std::int16_t>(Index::kFirstMenuKey + i), components);
}

void TQV4_MiscMainMode::CreateInMessageListeners() {
    // All these keys have the same pointer type, so the compiler would not notice a key paired
    // with another key's listener. The pairs have to be matched by eye.
    AddIncomingMessageListener(new TEditTLineSwitchListener(mSelectionCounter, this));
    AddIncomingMessageListener(new TLinkEditTLineSwitchListener(mLink, this));
    AddIncomingMessageListener(new TMainCounterModeSwitchListener(mMainCounterMode, this));
    AddIncomingMessageListener(new TSubCounterModeSwitchListener(mSubCounterMode, this));
    AddIncomingMessageListener(new TStartSwitchListener(mEntryKeys[kStart], this));
    AddIncomingMessageListener(new TEndSwitchListener(mEntryKeys[kEnd], this));
    AddIncomingMessageListener(new TLengthSwitchListener(mEntryKeys[kLength], this));
    AddIncomingMessageListener(new TGridSwitchListener(mEditModeKeys[kGrid], this));
    AddIncomingMessageListener(new TSpotSwitchListener(mEditModeKeys[kSpot], this));
    AddIncomingMessageListener(new TSlipSwitchListener(mEditModeKeys[kSlip], this));
    AddIncomingMessageListener(new TShuffleSwitchListener(mEditModeKeys[kShuffle], this));
    AddIncomingMessageListener(new TTrackSizeUpSwitchListener(mTrackSizeUp, this));
    AddIncomingMessageListener(new TTrackSizeDownSwitchListener(mTrackSizeDown, this));
    AddIncomingMessageListener(new TExplodeSwitchListener(mExplode, this));
    AddIncomingMessageListener(new TGotoSwitchListener(mGoto, this));
    AddIncomingMessageListener(new TCutSwitchListener(mMenuKeys[kCut], this));
    AddIncomingMessageListener(new TCopySwitchListener(mMenuKeys[kCopy], this));
    AddIncomingMessageListener(new TPasteSwitchListener(mMenuKeys[kPaste], this));
    AddIncomingMessageListener(new TRepeatSwitchListener(mMenuKeys[kRepeat], this));
}

void TQV4_MiscMainMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    TSRX_Controller& unit = *mController;
    const TSDSName& name = unit.GetSDSControllerName();
    // Each subscription redraws only the lights that depend on its value. The selection counter
    // mode has a method of its own because two groups of lights depend on it.
    Listen<TSRX_AppStateTimeEntryModeHasChangedListener<Mode, &Mode::SyncEntryLeds>>(unit, name, this);
    Listen<TSRX_AppStateLinkEditTLineHasChangedListener<Mode, &Mode::SyncLinkLed>>(unit, name, this);
    Listen<TSRX_AppStateEditModeHasChangedListener<Mode, &Mode::SyncEditModeLeds>>(unit, name, this);
    Listen<TQV4_GlobalSelectionCounterModeHasChangedListener<Mode, &Mode::SelectionCounterModeHasChanged>>(unit, name,
                                                                                                           this);
    Listen<TSRX_AppStateEditMenuHasChangedListener<Mode, &Mode::SyncMenuLeds>>(unit, name, this);
}

// ---- Keys -----------------------------------------------------------------------------------------------------

void TQV4_MiscMainMode::HandleSelectionCounterKey(bool pressed) {
    // Lit while held; the selection lights follow the controllers' echo of the new mode.
    Light(mSelectionCounter, pressed);
    // The release only darkens the key; the mode is switched once per tap, on the press.
    if (!pressed) return;
    // Mode 0 asks for 1, while 1 and any other value ask for 0, so an unexpected mode is left at
    // the next press.
    const std::uint32_t next =
        Controller().GetGlobalSelectionCounterMode() == kEditSelection ? kTimelineSelection : kEditSelection;
    mController->SendAllControllersToken(SSetGlobalSelectionCounterModeToken(static_cast<std::int16_t>(next)));
}

void TQV4_MiscMainMode::HandleMainCounterModeKey(bool pressed) {
    // Main and sub counter share one behaviour; the flag is true for the main counter and false
    // for the sub counter.
    mController->HandleCounterModeSwitch(pressed, true, mMainCounterMode);
}
void TQV4_MiscMainMode::HandleSubCounterModeKey(bool pressed) {
    mController->HandleCounterModeSwitch(pressed, false, mSubCounterMode);
}

std::uint32_t TQV4_MiscMainMode::EntryField(EntryKey key) const {
    // For End, whose enumerator is 1, this gives kEditStartEntry + 1 in edit mode and
    // kEditStartEntry + 3 + 1 in timeline mode. Any mode other than edit counts as timeline here,
    // although SyncSelectionLeds shows such a mode with both lights dark.
    const std::uint32_t first = Controller().GetGlobalSelectionCounterMode() == kEditSelection
                                    ? AppStateRecord::kEditStartEntry
                                    : AppStateRecord::kEditStartEntry + kEntryFieldsPerSelection;
    return first + static_cast<std::uint32_t>(key);
}

void TQV4_MiscMainMode::HandleEntryKey(EntryKey key, bool pressed) {
    mController->HandleTimeEntryModeSwitch(EntryField(key), pressed);
}

void TQV4_MiscMainMode::HandleTrackSizeUpKey(bool pressed) {
    mController->HandleTrackSizeUpSwitch(pressed, mTrackSizeUp);
}
void TQV4_MiscMainMode::HandleTrackSizeDownKey(bool pressed) {
    mController->HandleTrackSizeDownSwitch(pressed, mTrackSizeDown);
}
void TQV4_MiscMainMode::HandleExplodeKey(bool pressed) { mController->HandleTrackExplodeSwitch(pressed, mExplode); }
void TQV4_MiscMainMode::HandleGotoKey(bool pressed) { mController->HandleFocusOnTrackSwitch(pressed, mGoto); }

// ---- Lights ---------------------------------------------------------------------------------------------------

void TQV4_MiscMainMode::SyncSelectionLeds() {
    // A mode outside the two darkens both.
    const std::uint32_t mode = Controller().GetGlobalSelectionCounterMode();
    Light(mEditSelectionLed, mode == kEditSelection);
    Light(mTimelineSelectionLed, mode == kTimelineSelection);
}

void TQV4_MiscMainMode::SyncLinkLed() { mController->SyncLinkEditTLineLed(mLink); }

void TQV4_MiscMainMode::SyncEntryLeds() {
    // The enumerator picks the key and also its field, so each light is judged by the very field
    // that its key would address if pressed now.
    for (const EntryKey key : {kStart, kEnd, kLength})
        mController->SyncTimeEntryModeLed(mEntryKeys[key], EntryField(key));
}

void TQV4_MiscMainMode::SyncEditModeLeds() {
    // The keys and kEditModes share the order of EditModeKey; a change to one order needs the same
    // change in the other.
    for (std::size_t i = 0; i < kNumEditModeKeys; ++i)
        mController->SyncEditModeLed(mEditModeKeys[i], kEditModes[i]);
}

void TQV4_MiscMainMode::SyncMenuLeds() {
    const AppStateRecord& state = State();
    for (std::size_t i = 0; i < kNumMenuKeys; ++i)
        Light(mMenuKeys[i], state.IsEditMenuItemEnabled(kMenuItems[i]));
}

void TQV4_MiscMainMode::SelectionCounterModeHasChanged() {
    // The entry lights are redrawn too because the three keys now stand for other fields, even
    // though the time entry mode itself has not changed and its own listener has no reason to
    // fire.
    SyncSelectionLeds();
    SyncEntryLeds();
}

void TQV4_MiscMainMode::SyncComponents() {
    // A full redraw, needed because the listeners act only on changes. The counter mode, track
    // size, explode and go-to keys get no light from this class's own Sync methods.
    TSRX_ComponentInterpreter::SyncComponents();
    SyncSelectionLeds();
    SyncLinkLed();
    SyncEntryLeds();
    SyncEditModeLeds();
    SyncMenuLeds();
}
