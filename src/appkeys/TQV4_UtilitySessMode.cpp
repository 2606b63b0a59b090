/*
 * Turns presses of the utility keys into controller calls and keeps their lights in step with the
 * application state. Save runs through a pending flag read from the controller: HandleSaveKey arms
 * it with a token to all controllers, OnSaveStateChanged sends the token that disarms it, and
 * SyncSaveKeyLed chooses between flashing and the plain save light by it. The state listeners call
 * the same Sync methods that SyncComponents runs for a full refresh.
 */
#include "appkeys/TQV4_UtilitySessMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "core/TQV4_GlobalTokens.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"

using Mode = TQV4_UtilitySessMode;

namespace {

namespace Index {
// Positions within the component set, not an order of binding; 2 and 4 are left unbound here.
enum : std::int16_t { kClip = 0, kClearClip = 1, kAllNotesOff = 3, kRedo = 5, kSave = 6, kUndo = 7 };
} // namespace Index

constexpr std::uint8_t kArm = 1;
constexpr std::uint8_t kDisarm = 0;

} // namespace

TQV4_UtilitySessMode::TQV4_UtilitySessMode(TQV4_Controller* controller, TSRX_ComponentSet* set)
    : TQV4_KeyMode(controller, set, 0) {}

void TQV4_UtilitySessMode::BindComponents(const Components& components) {
    BindComponent(mClip, Index::kClip, components);
    BindComponent(mClearClip, Index::kClearClip, components);
    BindComponent(mAllNotesOff, Index::kAllNotesOff, components);
    BindComponent(mRedo, Index::kRedo, components);
    BindComponent(mSave, Index::kSave, components);
    BindComponent(mUndo, Index::kUndo, components);
    if (mSave != nullptr) AddFlashComponent(mSave);
}

void TQV4_UtilitySessMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TClearClipSwitchListener(mClearClip, this));
    AddIncomingMessageListener(new TAllNotesOffSwitchListener(mAllNotesOff, this));
    AddIncomingMessageListener(new TRedoSwitchListener(mRedo, this));
    AddIncomingMessageListener(new TSaveSwitchListener(mSave, this));
    AddIncomingMessageListener(new TUndoSwitchListener(mUndo, this));
}

void TQV4_UtilitySessMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    TSRX_Controller& unit = *mController;
    const TSDSName& name = unit.GetSDSControllerName();
    Listen<TSRX_AppStateUndoRedoHasChangedListener<Mode, &Mode::SyncUndoRedoLeds>>(unit, name, this);
    Listen<TSRX_AppStateSaveHasChangedListener<Mode, &Mode::OnSaveStateChanged>>(unit, name, this);
    Listen<TSRX_AppStateGlobalClipHasChangedListener<Mode, &Mode::SyncClipLeds>>(unit, name, this);
    // The pending flag has its own notification, so a Save press that arms it on one unit also
    // changes the light on the others.
    Listen<TQV4_GlobalPendingSaveModeHasChangedListener<Mode, &Mode::SyncSaveKeyLed>>(unit, name, this);
}

// ---- Keys -----------------------------------------------------------------------------------------------------

void TQV4_UtilitySessMode::HandleClearClipKey(bool pressed) { mController->HandleClearClipSwitch(mClearClip, pressed); }
void TQV4_UtilitySessMode::HandleAllNotesOffKey(bool pressed) {
    mController->HandleAllNotesOffSwitch(mAllNotesOff, pressed);
}

void TQV4_UtilitySessMode::HandleSaveKey(bool pressed) {
    // Releases must be dropped: otherwise the release of the arming press could find the flag set
    // and save at once, without a second press.
    if (!pressed) return;
    // Armed, the press saves; the pending save lasts until the save state leaves "unsaved".
    if (Controller().GetGlobalPendingSaveMode())
        mController->HandleSaveSwitch();
    else if (mController->GetAppStateRecord()->GetSaveState() == AppStateRecord::kSaveUnsaved)
        mController->SendAllControllersToken(SSetGlobalPendingSaveModeToken(kArm));
}

// ---- Vandra's state and lights --------------------------------------------------------------------------------

void TQV4_UtilitySessMode::OnSaveStateChanged() {
    // Every unit hears the cancel; one that held no pending save ignores it.
    if (mController->GetAppStateRecord()->GetSaveState() != AppStateRecord::kSaveUnsaved)
        mController->SendAllControllersToken(SSetGlobalPendingSaveModeToken(kDisarm));
    // Needed even when no save was pending, because the plain light follows the save state too.
    SyncSaveKeyLed();
}

void TQV4_UtilitySessMode::SyncSaveKeyLed() {
    if (mSave == nullptr) return;
    // Flashing takes precedence over the plain light while the flag is set; when it clears, its
    // listener runs this again and SyncSaveLed takes over.
    if (Controller().GetGlobalPendingSaveMode())
        KeepFlashing(mSave);
    else
        mController->SyncSaveLed(mSave);
}

void TQV4_UtilitySessMode::SyncUndoRedoLeds() {
    mController->SyncUndoLed(mUndo);
    mController->SyncRedoLed(mRedo);
}

void TQV4_UtilitySessMode::SyncClipLeds() {
    const AppStateRecord& state = *mController->GetAppStateRecord();
    // The key and the clip light show two separate flags, both refreshed by the one global clip
    // notification.
    Light(mClearClip, state.IsClearClipOn());
    Light(mClip, state.IsGlobalClipOn());
}

void TQV4_UtilitySessMode::SyncComponents() {
    TSRX_ComponentInterpreter::SyncComponents();
    SyncUndoRedoLeds();
    SyncSaveKeyLed();
    SyncClipLeds();
}
