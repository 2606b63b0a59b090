/*
 * Turns the eight edit keys into changes of the control section's view, window commands, and
 * bypass or mute requests. The view on show is not stored here: it is read from the control
 * section whenever a key or a light needs it, and a token about its change relights the keys.
 * While Do To All or Do To Selected is down, a key on a local strip also announces its view to all
 * controllers, and the other strips of the bank replay the key as a remote press. Keys that can be
 * held set a flag on the press, which the release or the hold uses up.
 */
#include "strips/TQV4_StripEditSectMainMode.h"

#include "core/LocalizedStrings.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/tarnext/TarnExt.h"
#include "resources/LibraryStrings.h"
#include "strips/TQV4_StripCntlSect.h"
#include "strips/TQV4_StripCntlSectInsrtMode.h"

#include <utility>

namespace {
using Mode = TQV4_StripEditSectMainMode;
using Section = TQV4_StripCntlSect;
// Last argument of a window command that asks for the window to be open. The toggling keys leave
// it out, together with the modifier, when the window is open already.
constexpr std::int32_t kOpen = 1;
constexpr std::int32_t kMainOutput = 1;
constexpr std::int32_t kSendOutput = 0;
constexpr std::int16_t kNumSends = TTrackDataIf::kNumSends;
constexpr std::int16_t kNumInserts = TTrackDataIf::kNumInserts;
// The edit keys in the order of the section's components.
enum Key : std::int16_t { kSendsKey, kPanKey, kMicPreKey, kInputKey, kInsertKey, kBypassMuteKey, kEQKey, kDYNKey };

using TQV4_SetChannelStripModeListener =
    TQV4_TokenListener<Mode, SSetChannelStripModeToken, &Mode::ApplyChannelStripMode>;
using TQV4_ControlSectionModeHasChangedListener =
    TQV4_NotifyListener<Mode, TokenClass::kCurrent, SControlSectionModeHasChangedToken::kId,
                        &Mode::ControlSectionModeChanged>;
} // namespace

std::string TQV4_StripEditSectMainMode::sNotAvailableText;
bool TQV4_StripEditSectMainMode::sTextsLoaded = false;

TQV4_StripEditSectMainMode::TQV4_StripEditSectMainMode(TQV4_Controller* controller, TSRX_ComponentSet* editSection,
                                                       TSRX_ComponentSet* controlSection, std::int16_t strip,
                                                       std::int16_t id)
    : TQV4_Mode(controller, editSection, id)
    , mControlSection(controlSection)
    , mStrip(strip) {}

void TQV4_StripEditSectMainMode::LoadL10NStrings() {
    // The text is static and so shared by the modes of all strips; the first call loads it and
    // later ones return here.
    if (sTextsLoaded) return;
    sNotAvailableText = LoadLocalizedText(LibraryText::kNotAvailableText);
    sTextsLoaded = true;
}

void TQV4_StripEditSectMainMode::BindComponents(const Components& components) {
    BindComponent(mSendsKey, kSendsKey, components);
    BindComponent(mPanKey, kPanKey, components);
    BindComponent(mMicPreKey, kMicPreKey, components);
    BindComponent(mInputKey, kInputKey, components);
    BindComponent(mInsertKey, kInsertKey, components);
    BindComponent(mBypassMuteKey, kBypassMuteKey, components);
    BindComponent(mEQKey, kEQKey, components);
    BindComponent(mDYNKey, kDYNKey, components);
    // Flash and quick flash carry different news. The insert key needs both, one for channel
    // select mode and one for a clipped insert, while the sends key only reports clips.
    AddFlashComponent(mInsertKey);
    AddFlashComponent(mBypassMuteKey);
    AddQuickFlashComponent(mInsertKey);
    AddQuickFlashComponent(mSendsKey);
}

// Each listener is given a key pointer that BindComponents sets, so the binding has to be done
// before this runs.
void TQV4_StripEditSectMainMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TSendsSwitchListener(mSendsKey, this));
    AddIncomingMessageListener(new TPanSwitchListener(mPanKey, this));
    AddIncomingMessageListener(new TMicPreSwitchListener(mMicPreKey, this));
    AddIncomingMessageListener(new TInputSwitchListener(mInputKey, this));
    AddIncomingMessageListener(new TInsertSwitchListener(mInsertKey, this));
    AddIncomingMessageListener(new TBypassMuteSwitchListener(mBypassMuteKey, this));
    AddIncomingMessageListener(new TEQSwitchListener(mEQKey, this));
    AddIncomingMessageListener(new TDYNSwitchListener(mDYNKey, this));
}

void TQV4_StripEditSectMainMode::CreateSDSListeners() {
    TQV4_Controller& c = Controller();
    Listen<TQV4_GlobalChannelStripModeHasChangedListener<Mode, &Mode::ChannelStripModeChanged>>(
        c, c.GetSDSControllerName(), this);
    // Announce sends to all controllers, so this listener uses the name they share and not the
    // controller's own.
    Listen<TQV4_SetChannelStripModeListener>(c, c.GetSDSAllControllersName(), this);
    for (std::int16_t send = 0; send < kNumSends; ++send) {
        const TSDSName name = TSRX_Controller::GetSDSSectionName(mStrip, false, send);
        Listen<TSRX_AppTrackMuteListener<Mode, &Mode::SendMuteChanged, std::int16_t, bool, std::int16_t>>(
            c, name, this, mStrip, false, send);
        Listen<TSRX_AppTrackClipListener<Mode, &Mode::SendClipChanged, std::int16_t, bool, std::int16_t>>(
            c, name, this, mStrip, false, send);
    }
    for (std::int16_t insert = 0; insert < kNumInserts; ++insert) {
        const TSDSName name = TSRX_Controller::GetSDSEffectName(mStrip, insert);
        Listen<TSRX_AppTrackEffectTypeListener<Mode, &Mode::InsertPlugInChanged>>(c, name, this, mStrip, insert);
        Listen<TSRX_AppTrackEffectBypassListener<Mode, &Mode::InsertBypassChanged>>(c, name, this, mStrip, insert);
        // The automation state of a bypass goes to the same handler as the bypass itself, because
        // either one calls for the light to be synced again.
        Listen<TSRX_AppTrackEffectBypassAutoStateListener<Mode, &Mode::InsertBypassChanged>>(c, name, this, mStrip,
                                                                                             insert);
        Listen<TSRX_AppEffectClipListener<Mode, &Mode::InsertClipChanged>>(c, name, this, mStrip, insert);
    }
    // Reports a new view whoever caused it, which is why SwitchTo does not relight the keys
    // itself.
    Listen<TQV4_ControlSectionModeHasChangedListener>(c, TSRX_Controller::GetSDSControllerStripName(mStrip), this);
    Listen<TQV4_GlobalPIAutoEnableModeHasChangedListener<Mode, &Mode::PIAutoEnableModeChanged>>(
        c, c.GetSDSControllerName(), this);
}

// ---- Views and windows ----------------------------------------------------------------------------------------------

std::int16_t TQV4_StripEditSectMainMode::ActiveView() const { return mControlSection->GetActiveInterpreterIndex(); }

// Null when the slot holds no interpreter or one of another type, so callers test the result
// before they use it.
TQV4_StripCntlSectInsrtMode* TQV4_StripEditSectMainMode::InsertView() const {
    return dynamic_cast<TQV4_StripCntlSectInsrtMode*>(mControlSection->GetInterpreter(Section::kInsertMode));
}

// A remote press does not count as bank-wide. Without that test each strip that replays an
// announced key, with the switch still down, would announce it once more.
bool TQV4_StripEditSectMainMode::IsBankWide(bool remote) const {
    const TQV4_Controller& controller = Controller();
    return controller.IsLocalStrip(mStrip) && !remote &&
           (controller.IsGlobalSwitchDown(GlobalSwitch::DoToAll) ||
            controller.IsGlobalSwitchDown(GlobalSwitch::DoToSelected));
}

void TQV4_StripEditSectMainMode::Announce(View view) {
    TQV4_Controller& controller = Controller();
    // Noted before the token goes out, so that ApplyChannelStripMode can recognise it even if it
    // arrives while the send is still running. With both switches down the token carries 1, so Do
    // To Selected wins over Do To All.
    mOwnAnnouncement = view;
    controller.SendAllControllersToken(
        SSetChannelStripModeToken(view, static_cast<std::uint16_t>(controller.GetBankIndex(mStrip)),
                                  controller.IsGlobalSwitchDown(GlobalSwitch::DoToSelected) ? 1 : 0));
}

void TQV4_StripEditSectMainMode::SwitchTo(std::int16_t view) { mControlSection->ChangeActiveInterpreter(view); }

std::int32_t TQV4_StripEditSectMainMode::Modifier1() const {
    return Controller().GetAppStateRecord()->IsModifier1Down() ? 1 : 0;
}

void TQV4_StripEditSectMainMode::TogglePlugInWindow() {
    TQV4_Controller& controller = Controller();
    const TQV4_StripCntlSectInsrtMode* view = InsertView();
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    // A missing insert view leaves plugIn null as well, so the single test below also covers the
    // later uses of view.
    const TInsertSectionDataIf* plugIn =
        view != nullptr ? controller.GetInsertSectionDataIf(mStrip, view->GetInsert()) : nullptr;
    if (track == nullptr || plugIn == nullptr) return;
    const auto trackId = static_cast<std::int32_t>(track->GetTrackID());
    if (plugIn->IsWindowOpen(view->GetStream()))
        controller.SendCommandToken(HostCommand::kPlugInWindow, trackId, view->GetInsert(), view->GetStream());
    else
        controller.SendCommandToken(HostCommand::kPlugInWindow, trackId, view->GetInsert(), view->GetStream(),
                                    Modifier1(), kOpen);
}

// Unlike TogglePlugInWindow, this one obeys the global setting for opening windows and does not
// ask whether the window is open. It passes 0 where the toggle passes the stream of the view.
void TQV4_StripEditSectMainMode::OpenPlugInWindow(std::int16_t insert) {
    TQV4_Controller& controller = Controller();
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    if (track != nullptr && controller.GetGlobalOpenWindowsFromChannelStrip())
        controller.SendCommandToken(HostCommand::kPlugInWindow, static_cast<std::int32_t>(track->GetTrackID()), insert,
                                    0, Modifier1(), kOpen);
}

// ---- Keys -----------------------------------------------------------------------------------------------------

void TQV4_StripEditSectMainMode::HandleSendsKey(bool pressed, bool remote) {
    TQV4_Controller& controller = Controller();
    if (!pressed) return;
    // A bank-wide press only changes views. It returns before the window code, so no window opens
    // for the strip that was pressed.
    if (IsBankWide(remote)) {
        Announce(kSends);
        SwitchTo(Section::kSendsMode);
        return;
    }
    const std::int16_t view = ActiveView();
    // The send pan views lie side by side, one for each send. A view of kFirstSendPanMode + 2
    // passes the test and gives send 2 below, while kFirstSendPanMode + kNumSends is already
    // outside.
    const bool sendPan = view >= Section::kFirstSendPanMode && view < Section::kFirstSendPanMode + kNumSends;
    // The modifier turns the key into a window key only from a send pan view, because only there
    // is a single send singled out. From any other view the press goes on to the sends view.
    if (controller.GetAppStateRecord()->IsModifier2Down() && !remote && sendPan) {
        const auto send = static_cast<std::int16_t>(view - Section::kFirstSendPanMode);
        const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
        const TOutputSectionDataIf* output = controller.GetOutputSectionDataIf(mStrip, false, send);
        // Without a track or an output the modified press ends here and does not fall through to a
        // change of view.
        if (track == nullptr || output == nullptr) return;
        const auto trackId = static_cast<std::int32_t>(track->GetTrackID());
        if (output->IsWindowOpen())
            controller.SendCommandToken(HostCommand::kOutputWindow, trackId, kSendOutput, send);
        else
            controller.SendCommandToken(HostCommand::kOutputWindow, trackId, kSendOutput, send, Modifier1(), kOpen);
        return;
    }
    SwitchTo(Section::kSendsMode);
}

void TQV4_StripEditSectMainMode::HandlePanKey(bool pressed, bool remote) {
    TQV4_Controller& controller = Controller();
    if (!pressed) return;
    if (IsBankWide(remote)) {
        Announce(kPan);
        SwitchTo(Section::kMainPanMode);
        return;
    }
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    // Here the modifier works from every view, since the main output needs no further choice. The
    // view stays as it is, even when there is no output to open a window for.
    if (controller.GetAppStateRecord()->IsModifier2Down() && !remote) {
        const TOutputSectionDataIf* output = controller.GetOutputSectionDataIf(mStrip, true, 0);
        if (track == nullptr || output == nullptr) return;
        const auto trackId = static_cast<std::int32_t>(track->GetTrackID());
        if (output->IsWindowOpen())
            controller.SendCommandToken(HostCommand::kOutputWindow, trackId, kMainOutput);
        else
            controller.SendCommandToken(HostCommand::kOutputWindow, trackId, kMainOutput, 0, Modifier1(), kOpen);
        return;
    }
    SwitchTo(Section::kMainPanMode);
    // A missing track stops only the window, not the change of view above. A remote press opens
    // none, or one key on one strip could open a window for every strip of the bank that replays
    // it.
    if (controller.GetGlobalOpenWindowsFromChannelStrip() && !remote && track != nullptr)
        controller.SendCommandToken(HostCommand::kOutputWindow, static_cast<std::int32_t>(track->GetTrackID()),
                                    kMainOutput, 0, Modifier1(), kOpen);
}

void TQV4_StripEditSectMainMode::HandleMicPreKey(bool pressed, bool remote) {
    TQV4_Controller& controller = Controller();
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    // Without a track this key does nothing at all, not even the bank-wide announcement that the
    // sends and pan keys would still make.
    if (!pressed || track == nullptr) return;
    if (IsBankWide(remote)) {
        Announce(kMicPre);
        SwitchTo(Section::kMicPreMode);
        return;
    }
    // Default acts only while the preamp view is already on show; from another view the same press
    // goes on and may bring that view up first.
    if (ActiveView() == Section::kMicPreMode && controller.IsGlobalSwitchDown(GlobalSwitch::Default)) {
        // Default puts every setting of the preamp back, each asked for the tracks it reaches anew.
        using Reset = void (TSRX_MicPreBehaviours::*)(std::int16_t, ETrackExtent);
        static constexpr Reset kResets[] = {
            &TSRX_MicPreBehaviours::HandleDefaultMicPreInputGainSwitch,
            &TSRX_MicPreBehaviours::HandleDefaultMicPreSourceSwitch,
            &TSRX_MicPreBehaviours::HandleDefaultMicPreZSwitch,
            &TSRX_MicPreBehaviours::HandleDefaultMicPrePadSwitch,
            &TSRX_MicPreBehaviours::HandleDefaultMicPrePolaritySwitch,
            &TSRX_MicPreBehaviours::HandleDefaultMicPreHPFSwitch,
            &TSRX_MicPreBehaviours::HandleDefaultMicPreInsertSwitch,
            &TSRX_MicPreBehaviours::HandleDefaultMicPrePhantomSwitch,
        };
        for (const Reset reset : kResets)
            (controller.*reset)(mStrip, controller.GetTrackExtent(false));
        return;
    }
    const auto trackId = static_cast<std::int32_t>(track->GetTrackID());
    if (controller.GetAppStateRecord()->IsModifier2Down()) {
        if (track->IsMicPreWindowOpen())
            controller.SendCommandToken(HostCommand::kMicPreWindow, trackId);
        else
            controller.SendCommandToken(HostCommand::kMicPreWindow, trackId, Modifier1(), kOpen);
        return;
    }
    SwitchTo(Section::kMicPreMode);
    if (controller.GetGlobalOpenWindowsFromChannelStrip() && !remote)
        controller.SendCommandToken(HostCommand::kMicPreWindow, trackId, Modifier1(), kOpen);
}

void TQV4_StripEditSectMainMode::HandleInputKey(bool pressed, bool /*remote*/) {
    // The control section has no input view: the bottom row says so for a while.
    if (!pressed) return;
    // The message goes to whichever view is on show, and the view does not change; without an
    // active interpreter the press has no effect.
    if (TSRX_ComponentInterpreter* view = mControlSection->GetActiveInterpreter())
        view->DisplayMessage(sNotAvailableText.c_str());
}

// Works on the release, because a press may still become a hold. The press records its tick, and
// Idle takes over once kHoldTicks have passed and the conditions for channel select mode are met.
// A bank-wide press acts at once and leaves mInsertHeld unset, so its release is ignored.
void TQV4_StripEditSectMainMode::HandleInsertKey(bool pressed, bool remote) {
    if (pressed) {
        if (IsBankWide(remote)) {
            Announce(kInsert);
            SwitchTo(Section::kInsertNamesMode);
            return;
        }
        mInsertHeld = true;
        mInsertPressTick = TarnTickCount();
        return;
    }
    // A release after a bank-wide press, or after the hold took effect, has nothing left to do.
    if (!std::exchange(mInsertHeld, false)) return;
    TQV4_StripCntlSectInsrtMode* view = InsertView();
    // In channel select mode a short press only leaves that mode. This is tested before the
    // modifier, so the way out works with the modifier down too.
    if (ActiveView() == Section::kInsertMode && view != nullptr && view->IsChannelSelectMode()) {
        view->SetChannelSelectMode(false);
        view->SyncComponents();
        // The active view is still the insert view, so the lights are synced here and not left to
        // ControlSectionModeChanged.
        SyncComponents();
    } else if (ActiveView() == Section::kInsertMode && Controller().GetAppStateRecord()->IsModifier2Down() && !remote) {
        TogglePlugInWindow();
    } else {
        // Reached from every other view, and also from the insert view without the modifier, where
        // the key leads back to the names of the inserts.
        SwitchTo(Section::kInsertNamesMode);
    }
}

void TQV4_StripEditSectMainMode::Idle() {
    TSRX_ComponentInterpreter::Idle();
    // Wrapped difference: the hold works across the clock's wrap.
    if (!mInsertHeld || TarnTicksSince(mInsertPressTick) <= kHoldTicks) return;
    TQV4_Controller& controller = Controller();
    TQV4_StripCntlSectInsrtMode* view = InsertView();
    const FloatingStripTarget& target = controller.GetStripTarget(mStrip);
    // Returning here keeps mInsertHeld set. The release then still counts as a short press, and a
    // later call can still start the mode if the conditions come true while the key is down.
    if (ActiveView() != Section::kInsertMode || view == nullptr || view->IsChannelSelectMode() ||
        target.GetTargetType() != FloatingStripTarget::kInsert)
        return;
    const TInsertSectionDataIf* plugIn =
        controller.GetInsertSectionDataIf(mStrip, target.GetEffectTarget().GetEffectIndex());
    // Channel select mode is meant for multi-mono plug-ins alone; on other inserts a long press
    // ends like a short one.
    if (plugIn == nullptr || !plugIn->IsMultiMono()) return;
    view->SetChannelSelectMode(true);
    view->SyncComponents();
    SyncComponents();
    // Only a hold that took effect uses up the press. If the flag stayed set, the release would
    // find channel select mode on and switch it straight off again.
    mInsertHeld = false;
}

void TQV4_StripEditSectMainMode::Deactivate() {
    // A hold that began in this mode ends with it.
    mInsertHeld = false;
    TSRX_ComponentInterpreter::Deactivate();
}

// The press picks its action from the view on show and stores the extent, and for a single insert
// its index as well. The release goes by these stored values and not by the present view: a press
// on insert 2 is released on insert 2 even if the view has moved to insert 4 in the meantime.
void TQV4_StripEditSectMainMode::HandleBypassMuteKey(bool pressed) {
    TQV4_Controller& controller = Controller();
    if (!pressed) {
        // Whatever the view is now, the press that is held is let go.
        if (std::exchange(mAllInsertsBypassHeld, false))
            controller.HandleEffectBypassAllSwitch(mStrip, false, mBypassMuteKey, mBypassExtent);
        else if (std::exchange(mInsertBypassAccepted, false))
            controller.HandleEffectBypassSwitch(mStrip, mBypassInsert, false, mBypassMuteKey, mBypassExtent);
        else if (std::exchange(mSendsMuteHeld, false))
            controller.HandleMuteAllSendsSwitch(mStrip, false, mMuteExtent, mBypassMuteKey);
        return;
    }
    const TQV4_StripCntlSectInsrtMode* view = InsertView();
    switch (ActiveView()) {
    case Section::kInsertNamesMode:
        mAllInsertsBypassHeld = true;
        mBypassExtent = controller.GetTrackExtent(false);
        controller.HandleEffectBypassAllSwitch(mStrip, true, mBypassMuteKey, mBypassExtent);
        break;
    case Section::kInsertMode:
        if (view == nullptr) break;
        // In auto-enable mode the whole action happens on the press. No flag is set, so the
        // release has nothing to pass on.
        if (controller.GetGlobalPIAutoEnableMode()) {
            controller.HandlePlugInMasterBypassAutoEnableSwitch(mStrip, view->GetInsert());
            break;
        }
        mBypassExtent = controller.GetTrackExtent(false);
        mBypassInsert = view->GetInsert();
        // The flag takes the controller's answer, so the release is sent only for a press that it
        // accepted.
        mInsertBypassAccepted =
            controller.HandleEffectBypassSwitch(mStrip, mBypassInsert, true, mBypassMuteKey, mBypassExtent);
        break;
    case Section::kSendsMode:
        mSendsMuteHeld = true;
        mMuteExtent = controller.GetTrackExtent(true);
        controller.HandleMuteAllSendsSwitch(mStrip, true, mMuteExtent, mBypassMuteKey);
        break;
    // The other views give the key no meaning: no flag is set, and SyncBypassMuteLed keeps its
    // light dark.
    default:
        break;
    }
}

// Shared work of the EQ and dynamics keys. The view argument serves twice, as the value to
// announce and as the choice of category, where anything but kEQ means dynamics.
void TQV4_StripEditSectMainMode::HandleCategoryKey(bool pressed, bool remote, View view) {
    TQV4_Controller& controller = Controller();
    TQV4_StripCntlSectInsrtMode* insertView = InsertView();
    if (!pressed || insertView == nullptr || controller.GetAppStateRecord()->IsScrubbingOrShuttling(true)) return;
    const auto category = view == kEQ ? kCategoryEQ : kCategoryDynamics;
    // Starts as the insert the view holds now; the search changes it to the one it found, which
    // SetInsert then takes over.
    std::int16_t insert = insertView->GetInsert();
    if (IsBankWide(remote)) {
        // Announced before the search, so the rest of the bank follows even when this strip has no
        // plug-in of the category.
        Announce(view);
        if (controller.JumpToNextPlugInOfCategory(mStrip, insert, category, true)) {
            insertView->SetInsert(insert);
            SwitchTo(Section::kInsertMode);
        }
        return;
    }
    // With the insert view already on show, the key steps on to another plug-in of the category,
    // or toggles the window of the present one when the modifier is down.
    if (ActiveView() == Section::kInsertMode) {
        if (controller.GetAppStateRecord()->IsModifier2Down() && !remote) {
            TogglePlugInWindow();
            return;
        }
        if (!controller.JumpToNextPlugInOfCategory(mStrip, insert, category, false)) return;
        insertView->SetInsert(insert);
        // The same insert again keeps the strip's target, and SetInsert went back to the first page: the controls
        // shown follow, or the strip would show one page while it keeps another.
        if (!insertView->SelectTargetInsert()) insertView->SyncPlugInControlTarget(false);
        OpenPlugInWindow(insert);
        return;
    }
    // A strip without a plug-in of the category keeps the view it has, instead of showing an
    // insert that does not match the key.
    if (!controller.JumpToNextPlugInOfCategory(mStrip, insert, category, true)) return;
    // Set before the change of view, so that the insert view comes up on the plug-in that was
    // found.
    insertView->SetInsert(insert);
    SwitchTo(Section::kInsertMode);
    OpenPlugInWindow(insert);
}

// ---- Token reactions ------------------------------------------------------------------------------------------

void TQV4_StripEditSectMainMode::ApplyChannelStripMode(std::uint16_t view, std::uint16_t bank,
                                                       std::uint8_t selectedOnly) {
    // The strip that announced the view has played its key already; the bank's replay would play it twice.
    if (std::exchange(mOwnAnnouncement, kNoView) == view) return;
    TQV4_Controller& controller = Controller();
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    // The bank in the token has to match the strip's own, and strips that are not local drop out
    // first. For Do To Selected each strip looks at its own track when the token arrives; the
    // sender does not list the tracks.
    if (!controller.IsLocalStrip(mStrip) || controller.GetBankIndex(mStrip) != bank || track == nullptr ||
        (selectedOnly != 0 && !track->IsSelected()))
        return;
    // The key is played as a press and a release, because the insert key acts on its release. As
    // the two follow each other directly, a replay normally ends as a short press and not as a
    // hold. Both are marked remote, which keeps them from being announced again.
    void (Mode::*key)(bool, bool) = nullptr;
    switch (view) {
    case kEQ:
        key = &Mode::HandleEQKey;
        break;
    case kDYN:
        key = &Mode::HandleDYNKey;
        break;
    case kInput:
        key = &Mode::HandleInputKey;
        break;
    case kMicPre:
        key = &Mode::HandleMicPreKey;
        break;
    case kInsert:
        key = &Mode::HandleInsertKey;
        break;
    case kPan:
        key = &Mode::HandlePanKey;
        break;
    case kSends:
        key = &Mode::HandleSendsKey;
        break;
    default:
        return;
    }
    (this->*key)(true, true);
    (this->*key)(false, true);
}

void TQV4_StripEditSectMainMode::ChannelStripModeChanged() {
    const TQV4_Controller& controller = Controller();
    // A local strip outside the main bank ignores the change; a strip that is not local takes part
    // whatever its bank.
    if (controller.IsLocalStrip(mStrip) && controller.GetBankIndex(mStrip) != TSRX_Controller::kMainBank) return;
    ReleaseAllTouchControls();
    SyncComponents();
}

void TQV4_StripEditSectMainMode::SendMuteChanged(std::int16_t /*strip*/, bool main, std::int16_t /*send*/) {
    if (!main) SyncBypassMuteLed();
}

void TQV4_StripEditSectMainMode::SendClipChanged(std::int16_t /*strip*/, bool main, std::int16_t /*send*/) {
    if (!main) SyncSendsLed();
}

void TQV4_StripEditSectMainMode::InsertPlugInChanged(std::int16_t /*strip*/, std::int16_t /*insert*/) {
    SyncEQLed();
    SyncDYNLed();
    // The inserts' combined bypass counts only the inserts that hold a plug-in.
    SyncBypassMuteLed();
}

void TQV4_StripEditSectMainMode::InsertBypassChanged(std::int16_t /*strip*/, std::int16_t /*insert*/) {
    SyncBypassMuteLed();
}

void TQV4_StripEditSectMainMode::InsertClipChanged(std::int16_t /*strip*/, std::int16_t /*insert*/) { SyncInsertLed(); }

// The EQ and dynamics lights are left out on purpose: they tell whether the track has such a
// plug-in, and a change of view does not alter that. InsertPlugInChanged takes care of them.
void TQV4_StripEditSectMainMode::ControlSectionModeChanged() {
    ReleaseAllTouchControls();
    SyncSendsLed();
    SyncPanLed();
    SyncMicPreLed();
    SyncInsertLed();
    SyncBypassMuteLed();
}

void TQV4_StripEditSectMainMode::PIAutoEnableModeChanged() {
    ReleaseAllTouchControls();
    // In the insert view this mode decides which bypass state the key shows, so the light has to
    // be read anew.
    SyncBypassMuteLed();
}

// ---- Lights ---------------------------------------------------------------------------------------------------

void TQV4_StripEditSectMainMode::SyncComponents() {
    SyncSendsLed();
    SyncPanLed();
    SyncMicPreLed();
    SyncInsertLed();
    SyncBypassMuteLed();
    SyncEQLed();
    SyncDYNLed();
}

// A clip on any send takes the light over from the view. The search stops at the first clipped
// send, and a missing track counts as not clipped, so the key still shows the view.
void TQV4_StripEditSectMainMode::SyncSendsLed() {
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    bool clipped = false;
    for (std::int16_t send = 0; send < kNumSends && track != nullptr && !clipped; ++send)
        clipped = track->IsOutputClipped(false, send);
    const std::int16_t view = ActiveView();
    // The steady light covers the whole range from the first send pan view up to the sends view,
    // both included, so it relies on the section numbering no unrelated view in between.
    if (clipped)
        mSendsKey->QuickFlash();
    else
        mSendsKey->SetState(view >= Section::kFirstSendPanMode && view <= Section::kSendsMode);
}

void TQV4_StripEditSectMainMode::SyncPanLed() { mPanKey->SetState(ActiveView() == Section::kMainPanMode); }

void TQV4_StripEditSectMainMode::SyncMicPreLed() { mMicPreKey->SetState(ActiveView() == Section::kMicPreMode); }

// Three states share this key, in falling order: channel select mode flashes, a clipped insert
// flashes quickly, and otherwise the light is steady in either insert view.
void TQV4_StripEditSectMainMode::SyncInsertLed() {
    const std::int16_t view = ActiveView();
    const TQV4_StripCntlSectInsrtMode* insertView = InsertView();
    if (view == Section::kInsertMode && insertView != nullptr && insertView->IsChannelSelectMode()) {
        // Syncs can come often, for instance with each clip report, so a flash that is already
        // running is not started again.
        if (!mInsertKey->IsFlashing()) mInsertKey->Flash();
        // Leaves before the clip test, so a clipped insert does not replace the flash that marks
        // channel select mode.
        return;
    }
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    bool clipped = false;
    for (std::int16_t insert = 0; insert < kNumInserts && track != nullptr && !clipped; ++insert)
        clipped = track->IsEffectClipped(insert);
    if (clipped)
        mInsertKey->QuickFlash();
    else
        mInsertKey->SetState(view == Section::kInsertNamesMode || view == Section::kInsertMode);
}

// Splits by view in the same way as HandleBypassMuteKey, so the light describes what the next
// press would act on. A view without such an action, or a missing insert view, leaves the switch
// and turns the light off at the end.
void TQV4_StripEditSectMainMode::SyncBypassMuteLed() {
    TQV4_Controller& controller = Controller();
    const TQV4_StripCntlSectInsrtMode* insertView = InsertView();
    switch (ActiveView()) {
    case Section::kInsertNamesMode:
        controller.SyncEffectAllCombinedBypassLed(mStrip, mBypassMuteKey);
        return;
    case Section::kInsertMode:
        if (insertView == nullptr) break;
        if (controller.GetGlobalPIAutoEnableMode())
            controller.SyncEffectMasterBypassAutoEnableLed(mStrip, insertView->GetInsert(), mBypassMuteKey);
        else
            controller.SyncEffectCombinedBypassLed(mStrip, insertView->GetInsert(), mBypassMuteKey);
        return;
    case Section::kSendsMode: {
        // Lit while every send in use is muted, and dark when none is in use.
        bool counted = false;
        // One unmuted send settles the answer and ends the loop. With two sends assigned, the
        // first muted and the second not, counted and unmuted are both true and the key is dark;
        // once the second is muted too, unmuted stays false and the key lights.
        bool unmuted = false;
        for (std::int16_t send = 0; send < kNumSends && !unmuted; ++send) {
            const TOutputSectionDataIf* output = controller.GetOutputSectionDataIf(mStrip, false, send);
            // Sends without an assignment are passed over, so an unused send that is not muted
            // cannot keep the light dark.
            if (output == nullptr || !output->IsAssigned()) continue;
            counted = true;
            unmuted = !output->IsMuted();
        }
        mBypassMuteKey->SetState(counted && !unmuted);
        return;
    }
    default:
        break;
    }
    mBypassMuteKey->SetState(false);
}

// Shows what the track holds and not which view is active, so it is synced when an insert's
// plug-in changes.
void TQV4_StripEditSectMainMode::SyncEQLed() {
    Controller().SyncTrackHasEffectCategoryLed(mStrip, kCategoryEQ, mEQKey);
}

void TQV4_StripEditSectMainMode::SyncDYNLed() {
    Controller().SyncTrackHasEffectCategoryLed(mStrip, kCategoryDynamics, mDYNKey);
}
