// The dedicated panels' shared keys, the handling of their control knobs and keys, and their displays and lights.
#include "plugins/TQV4_DedicatedPIMainMode.h"

#include "core/LocalizedStrings.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_MeterBridge.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "plugins/TQV4_DedicatedPISection.h"
#include "resources/LibraryStrings.h"

namespace {
using Mode = TQV4_DedicatedPIMainMode;
// Compared with the controller's scribble display mode. In this mode the displays stay on the last
// touched control after it is let go.
constexpr std::uint32_t kShowLastTouched = 1;
constexpr std::uint32_t kSaveSettings = FourCC("PSVA");
constexpr std::int32_t kPlugInWindows = 2;
constexpr std::int16_t kDefaultSwitch = 1;
constexpr std::uint32_t kJoystickPlugInControl = 4;
// Inserts 0 to 4 get the effect listeners in CreateSDSListeners. The handlers then pick out the
// target insert by its number.
constexpr std::int16_t kNumInsertsShown = 5;
// The step of an In key's control at which the key is dark.
constexpr std::int16_t kInOffStep = 0;

using TCycleSwitchListener = SwitchListener<&Mode::HandleCycleSwitch>;
using TSafeSwitchListener = SwitchListener<&Mode::HandleSafeSwitch>;
using TAutoSwitchListener = SwitchListener<&Mode::HandleAutoSwitch>;
using TMasterBypassSwitchListener = SwitchListener<&Mode::HandleMasterBypassSwitch>;
using TLinkSwitchListener = SwitchListener<&Mode::HandleLinkSwitch>;
using TLockSwitchListener = SwitchListener<&Mode::HandleLockSwitch>;
using TSaveSettingsSwitchListener = SwitchListener<&Mode::HandleSaveSettingsSwitch>;
using TWindowSwitchListener = SwitchListener<&Mode::HandleWindowSwitch>;
using TCompareSwitchListener = SwitchListener<&Mode::HandleCompareSwitch>;
using TSelLinkBypSwitchListener = SwitchListener<&Mode::HandleSelLinkBypSwitch>;
// The nine channel keys, each with the stream it stands for.
using TChannelSwitchListener = RowSwitchListener<&Mode::HandleChannelSwitch>;
// The position in this table picks the key and its light in mKeys.channels, while the value at
// that position is what HandleChannelSwitch receives as its key number. The two numberings are
// separate: reordering the table moves streams to other keys, but does not change which slot of
// mStreamBypassPresses a stream uses.
constexpr std::array<ESRX_EffectStream, Mode::kNumChannelKeys> kChannelKeys = {
    kStreamLeft,         kStreamLeftCenter, kStreamCenter,        kStreamRightCenter,    kStreamRight,
    kStreamLeftSurround, kStreamLFE,        kStreamRightSurround, kStreamCenterSurround,
};

template <class Owner>
using TQV4_OpenOrCloseTargetWindowListener =
    TQV4_TokenListener<Owner, SOpenOrCloseTargetWindowToken, &Owner::OpenOrCloseTargetWindow>;

} // namespace

// The texts and the flag are static, so one load serves every panel.
std::string TQV4_DedicatedPIMainMode::sNoInsertText;
std::string TQV4_DedicatedPIMainMode::sAutoText;
bool TQV4_DedicatedPIMainMode::sTextsLoaded = false;

// ---- Building -------------------------------------------------------------------------------------------------

void TQV4_DedicatedPIMainMode::BindComponents(const Components& components) {
    // Binds the keys, displays and lights under fixed component ids. The listeners and Sync
    // methods work through these members.
    BindComponent(mKeys.top, kTopDisplay, components);
    BindComponent(mKeys.bottom, kBottomDisplay, components);
    BindComponent(mKeys.cycle, kCycleKey, components);
    BindComponent(mKeys.safe, kSafeKey, components);
    BindComponent(mKeys.autoView, kAutoKey, components);
    BindComponent(mKeys.masterBypass, kMasterBypassKey, components);
    BindComponent(mKeys.link, kLinkKey, components);
    // The channel keys have consecutive ids, so key k is found at kFirstChannelKey + k; the third
    // key, k = 2, is at kFirstChannelKey + 2. The mode lights below are numbered from their own
    // first id in the same way.
    for (std::size_t k = 0; k < mKeys.channels.size(); ++k)
        BindComponent(mKeys.channels[k], static_cast<std::int16_t>(kFirstChannelKey + k), components);
    BindComponent(mKeys.window, kWindowKey, components);
    BindComponent(mKeys.compare, kCompareKey, components);
    BindComponent(mKeys.lock, kLockKey, components);
    BindComponent(mKeys.saveSettings, kSaveSettingsKey, components);
    BindComponent(mKeys.channelKeyMode, kChannelKeyModeKey, components);
    for (std::size_t j = 0; j < mKeys.modeLeds.size(); ++j)
        BindComponent(mKeys.modeLeds[j], static_cast<std::int16_t>(kFirstChannelKeyModeLed + j), components);
    // These calls hand on the bound components, so they have to follow the binding above.
    AddIdleComponent(mKeys.top);
    AddIdleComponent(mKeys.bottom);
    AddFlashComponent(mKeys.masterBypass);
    AddFlashComponent(mKeys.autoView);
}

// Here the caller supplies the ids, unlike in BindComponents, where they are fixed.
void TQV4_DedicatedPIMainMode::BindClipLedAndMeters(std::int16_t clipLed, std::int16_t meterBridge,
                                                    const Components& components) {
    BindComponent(mClipLed, clipLed, components);
    BindComponent(mMeters, meterBridge, components);
}

// Connects each bound key to its handler. A handler gets both the press and the release, so those
// that act once have to ignore the release themselves.
void TQV4_DedicatedPIMainMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TCycleSwitchListener(mKeys.cycle, this));
    AddIncomingMessageListener(new TSafeSwitchListener(mKeys.safe, this));
    AddIncomingMessageListener(new TAutoSwitchListener(mKeys.autoView, this));
    AddIncomingMessageListener(new TMasterBypassSwitchListener(mKeys.masterBypass, this));
    AddIncomingMessageListener(new TLinkSwitchListener(mKeys.link, this));
    // Each channel listener also carries its stream, which arrives as the key argument of
    // HandleChannelSwitch. Position k must therefore mean the same key here as it does in
    // SyncChannelLed.
    for (std::size_t k = 0; k < kChannelKeys.size(); ++k)
        AddIncomingMessageListener(new TChannelSwitchListener(mKeys.channels[k], this, kChannelKeys[k]));
    AddIncomingMessageListener(new TWindowSwitchListener(mKeys.window, this));
    AddIncomingMessageListener(new TCompareSwitchListener(mKeys.compare, this));
    AddIncomingMessageListener(new TLockSwitchListener(mKeys.lock, this));
    AddIncomingMessageListener(new TSaveSettingsSwitchListener(mKeys.saveSettings, this));
    AddIncomingMessageListener(new TSelLinkBypSwitchListener(mKeys.channelKeyMode, this));
}

// Subscribes the panel to the state it shows. The names widen or narrow the source: the whole
// controller, this strip, one control, or one insert. The keys mostly just send commands, and
// their lights follow when the changed state comes back through these listeners.
void TQV4_DedicatedPIMainMode::CreateSDSListeners() {
    TQV4_Controller& c = Controller();
    const TSDSName& controller = c.GetSDSControllerName();
    Listen<TQV4_GlobalPIAutoEnableModeHasChangedListener<Mode, &Mode::PIAutoEnableModeHasChanged>>(c, controller, this);
    Listen<TQV4_GlobalControlScribbleDisplayModeHasChangedListener<Mode, &Mode::DisplayModeHasChanged>>(c, controller,
                                                                                                        this);
    Listen<TSRX_AppStateEffectBullseyeHasChangedListener<Mode, &Mode::EffectBullseyeHasChanged>>(c, controller, this);
    Listen<TQV4_OpenOrCloseTargetWindowListener<Mode>>(c, TSRX_Controller::GetSDSControllerStripName(mStrip), this);
    Listen<TSRX_AppTrackEffectWindowStateHasChangedListener<Mode, &Mode::SyncWindowLed>>(
        c, TSRX_Controller::GetSDSBaseName(mStrip), this);
    Listen<TSRX_AppTrackNameListener<Mode, &Mode::TrackNameHasChanged>>(c, TSRX_Controller::GetSDSBaseName(mStrip),
                                                                        this);
    // A clip change in the strip's first section shares the handler for track names, so it redraws
    // the bottom display too.
    Listen<TSRX_AppTrackClipListener<Mode, &Mode::TrackNameHasChanged>>(
        c, TSRX_Controller::GetSDSSectionName(mStrip, true, 0), this);
    // The count is capped at kMaxControls, the same limit that guards the indexes into mHeld and
    // mTouchMasks. It is read once, when the listeners are made.
    const std::int16_t controls = std::min(c.GetStripNumPlugInControls(mStrip), kMaxControls);
    for (std::int16_t control = 0; control < controls; ++control) {
        const TSDSName name = TSRX_Controller::GetSDSPlugInControlName(mStrip, control);
        Listen<TSRX_AppTrackPlugInAbsValueListener<Mode, &Mode::PlugInControlValueHasChanged>>(c, name, this, mStrip,
                                                                                               control);
        Listen<TSRX_AppTrackPlugInTouchListener<Mode, &Mode::PlugInControlTouchHasChanged>>(c, name, this, mStrip,
                                                                                            control);
        Listen<TSRX_AppTrackPlugInControlAutoStateListener<Mode, &Mode::PlugInControlAutoStateHasChanged>>(
            c, name, this, mStrip, control);
    }
    // Listeners are set on all five inserts rather than on the target alone. Each handler drops
    // news of other inserts, so the panel can move to another of these inserts without subscribing
    // again.
    for (std::int16_t insert = 0; insert < kNumInsertsShown; ++insert) {
        const TSDSName name = TSRX_Controller::GetSDSEffectName(mStrip, insert);
        Listen<TSRX_AppTrackEffectTypeListener<Mode, &Mode::EffectTypeHasChanged>>(c, name, this, mStrip, insert);
        Listen<TSRX_AppTrackEffectBypassListener<Mode, &Mode::EffectBypassHasChanged>>(c, name, this, mStrip, insert);
        Listen<TSRX_AppTrackEffectBypassAutoStateListener<Mode, &Mode::EffectBypassAutoStateHasChanged>>(
            c, name, this, mStrip, insert);
        Listen<TSRX_AppTrackEffectLinkStateListener<Mode, &Mode::EffectLinkStateHasChanged>>(c, name, this, mStrip,
                                                                                             insert);
        Listen<TSRX_AppTrackEffectAutoRecordProtectStateListener<Mode, &Mode::EffectSafeStateHasChanged>>(
            c, name, this, mStrip, insert);
        Listen<TSRX_AppTrackEffectCompareStateListener<Mode, &Mode::EffectCompareStateHasChanged>>(c, name, this,
                                                                                                   mStrip, insert);
        Listen<TSRX_AppTrackEffectSetEnablesListener<Mode, &Mode::EffectSetEnablesHasChanged>>(c, name, this, mStrip,
                                                                                               insert);
        Listen<TSRX_AppEffectClipListener<Mode, &Mode::EffectClipHasChanged>>(c, name, this, mStrip, insert);
    }
    // This is a second listener on the same clip state. The one above redraws the top display,
    // this one the clip light.
    for (std::int16_t insert = 0; insert < kNumInsertsShown; ++insert)
        Listen<TSRX_AppEffectClipListener<Mode, &Mode::SyncInsertClipLed>>(
            c, TSRX_Controller::GetSDSEffectName(mStrip, insert), this, mStrip, insert);
}

// Loads the shared texts on the first call only; later calls from any panel return at once.
void TQV4_DedicatedPIMainMode::LoadL10NStrings() {
    if (sTextsLoaded) return;
    sNoInsertText = LoadLocalizedText(LibraryText::kNoInsertText);
    sAutoText = LoadLocalizedText(LibraryText::kAutoText);
    sTextsLoaded = true;
}

// Forgets the touches before the base class deactivates, so no control still counts as touched
// when the panel is next shown.
void TQV4_DedicatedPIMainMode::Deactivate() {
    ClearControlTouches();
    TSRX_ComponentInterpreter::Deactivate();
}

// ---- Keys -----------------------------------------------------------------------------------------------------

bool TQV4_DedicatedPIMainMode::IsEnableView() const { return mAutoView || Controller().GetGlobalPIAutoEnableMode(); }

// Acts on the press only and needs a target insert. The light is not set here; it follows from
// EffectSafeStateHasChanged.
void TQV4_DedicatedPIMainMode::HandleSafeSwitch(bool pressed) {
    if (pressed && HasInsertTarget()) Controller().HandleEffectRecordProtectSwitch(mStrip, TargetInsert());
}

void TQV4_DedicatedPIMainMode::HandleAutoSwitch(bool pressed) {
    if (!pressed || !HasInsertTarget()) return;
    // This flips only the panel's own view. IsEnableView also answers true while the surface-wide
    // mode is on, so switching this off does not always leave the enable view.
    mAutoView = !mAutoView;
    // The view decides what the displays and several lights mean, so everything is redrawn.
    SyncComponents();
}

// A press is remembered with its insert and extent, and the release is sent from that record. If
// the key goes down on insert 1 and the panel then moves to insert 3, the release still goes to
// insert 1. The release is handled before the target check, so it gets through even when no target
// is left.
void TQV4_DedicatedPIMainMode::HandleMasterBypassSwitch(bool pressed) {
    TQV4_Controller& controller = Controller();
    if (!pressed) {
        // The release goes where the press went, whatever the panel shows now.
        if (mBypassPress.accepted)
            controller.HandleEffectBypassSwitch(mStrip, mBypassPress.insert, false, mKeys.masterBypass,
                                                mBypassPress.extent);
        // Clearing the record makes a second release do nothing, such as the one
        // ReleaseAllTouchControls sends for a key that is already up.
        mBypassPress.accepted = false;
        return;
    }
    if (!HasInsertTarget()) return;
    // In the enable view the press switches the automation enable of the bypass instead. No press
    // is recorded, so the later release sends nothing.
    if (IsEnableView()) {
        controller.HandlePlugInMasterBypassAutoEnableSwitch(mStrip, TargetInsert());
        return;
    }
    // The extent is taken once and stored, so press and release cover the same tracks even if the
    // extent changes in between.
    const ETrackExtent extent = controller.GetTrackExtent(false);
    mBypassPress = {controller.HandleEffectBypassSwitch(mStrip, TargetInsert(), true, mKeys.masterBypass, extent),
                    extent, TargetInsert()};
}

void TQV4_DedicatedPIMainMode::HandleLinkSwitch(bool pressed) {
    // A multi-mono plug-in's streams are linked by the framework; any other plug-in's link is a control of its own.
    if (!HasInsertTarget()) return;
    // The page link gets both press and release, whereas the framework's link is toggled on the
    // press alone.
    if (!IsMultiMonoTarget())
        HandlePageLinkSwitch(pressed);
    else if (pressed)
        Controller().HandleEffectLinkSwitch(mStrip, TargetInsert());
}

// For a multi-mono plug-in the key acts on its stream, in the way mChannelKeyMode says. For any
// other plug-in it turns to a page. SyncChannelLed makes the same split for the lights, so the two
// have to be changed together.
void TQV4_DedicatedPIMainMode::HandleChannelSwitch(std::int16_t key, bool pressed) {
    TQV4_Controller& controller = Controller();
    const auto stream = static_cast<ESRX_EffectStream>(key);
    // This check must come before the key is used as an index into mStreamBypassPresses.
    if (key < 0 || key >= kNumChannelKeys) return;
    BypassPress& press = mStreamBypassPresses[static_cast<std::size_t>(key)];
    if (!pressed) {
        if (press.accepted)
            controller.HandleEffectStreamBypassSwitch(mStrip, press.insert, stream, false, press.extent);
        press.accepted = false;
        // The release is passed on without asking what kind of plug-in is the target now, since
        // that may have changed since the press.
        HandlePageChannelSwitch(stream, false);
        return;
    }
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    if (plugIn == nullptr || !plugIn->HasPlugIn()) return;
    if (!plugIn->IsMultiMono()) {
        HandlePageChannelSwitch(stream, true);
        return;
    }
    // Select and SetEnable are done with the press. Only Bypass records it, so only a bypass is
    // followed by a release command.
    switch (mChannelKeyMode) {
    case ChannelKeyMode::Select:
        SelectStream(stream);
        break;
    case ChannelKeyMode::SetEnable:
        controller.HandleEffectStreamSetEnableSwitch(mStrip, TargetInsert(), stream);
        break;
    case ChannelKeyMode::Bypass: {
        const ETrackExtent extent = controller.GetTrackExtent(false);
        controller.HandleEffectStreamBypassSwitch(mStrip, TargetInsert(), stream, true, extent);
        press = {true, extent, TargetInsert()};
        break;
    }
    }
}

// Steps through the three modes and back to the first: 0, 1, 2, then (2 + 1) % 3 = 0. The 3 has to
// match the number of modes. The key does nothing unless the target is multi-mono.
void TQV4_DedicatedPIMainMode::HandleSelLinkBypSwitch(bool pressed) {
    if (!pressed || !IsMultiMonoTarget()) return;
    mChannelKeyMode = static_cast<ChannelKeyMode>((static_cast<std::uint32_t>(mChannelKeyMode) + 1) % 3);
    SyncModeLeds();
    // The channel lights show something else in each mode, so they are redrawn along with the mode
    // lights.
    SyncChannelLeds();
}

// ---- The plug-in's window -----------------------------------------------------------------------------------

void TQV4_DedicatedPIMainMode::SendOpenWindow(std::int32_t flag) {
    // Sends the values kept in mWindow, which SyncWindowLed last read while a window was open. A
    // window that is opened again is thus asked for with its earlier values, or with zeros if none
    // were kept.
    TQV4_Controller& controller = Controller();
    controller.SendCommandToken(HostCommand::kTargetWindow, controller.GetCommandSourceID(), mStrip, 1, flag,
                                mWindow.value2, mWindow.value1);
}

void TQV4_DedicatedPIMainMode::SendCloseWindow() {
    TQV4_Controller& controller = Controller();
    controller.SendCommandToken(HostCommand::kTargetWindow, controller.GetCommandSourceID(), mStrip, 0);
}

// Toggles the target's window on a press, and does nothing while the transport is scrubbing or
// shuttling.
void TQV4_DedicatedPIMainMode::HandleWindowSwitch(bool pressed) {
    TQV4_Controller& controller = Controller();
    const AppStateRecord& state = *controller.GetAppStateRecord();
    if (state.IsScrubbingOrShuttling(true) || !pressed) return;
    // Modifier 3 closes the plug-in windows as a group. It is tested before the target is looked
    // up, so it works on a panel without one.
    if (state.IsModifier3Down()) {
        controller.SendCommandToken(HostCommand::kCloseWindows, kPlugInWindows);
        return;
    }
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    if (plugIn == nullptr) return;
    std::uint8_t flag = 0;
    std::int16_t value1 = 0;
    std::int16_t value2 = 0;
    // The window's state is read afresh rather than taken from mWindow.open. The three values are
    // needed only for the call and are not used afterwards.
    if (plugIn->GetWindowState(TargetStream(), flag, value1, value2))
        SendCloseWindow();
    else
        SendOpenWindow(state.IsModifier1Down() ? 1 : 0);
}

// Answers a token that asks for a given state, not for a toggle: a window already open, or already
// closed, is left alone.
void TQV4_DedicatedPIMainMode::OpenOrCloseTargetWindow(std::uint8_t open) {
    if (!HasInsertTarget()) return;
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    std::uint8_t flag = 0;
    std::int16_t value1 = 0;
    std::int16_t value2 = 0;
    const bool isOpen = plugIn != nullptr && plugIn->GetWindowState(TargetStream(), flag, value1, value2);
    if (open != 0 && !isOpen) {
        const bool more = Controller().GetAppStateRecord()->IsModifier1Down();
        // The condition groups as (more || mWindow.flag == 0) ? 1 : 0. Without the modifier, a
        // kept flag of 0 sends 1 and a kept flag of 1 sends 0; with it, 1 is always sent. The
        // window key differs in that it looks at the modifier alone.
        SendOpenWindow(more || mWindow.flag == 0 ? 1 : 0);
    } else if (open == 0 && isOpen) {
        SendCloseWindow();
    }
}

// When the bullseye is on some other effect, the kept window flag is dropped, so the next open
// token sends 1. Track, insert and stream must all match for the flag to survive. A track of 0
// names no effect here and changes nothing.
void TQV4_DedicatedPIMainMode::EffectBullseyeHasChanged() {
    std::uint32_t track = 0;
    std::int16_t insert = 0;
    std::int16_t stream = 0;
    Controller().GetAppStateRecord()->GetEffectBullseye(track, insert, stream);
    if (track == 0) return;
    const TTrackDataIf* shown = Controller().GetTrackDataIf(mStrip);
    const bool ours = shown != nullptr && HasInsertTarget() && shown->GetTrackID() == track &&
                      TargetInsert() == insert && TargetStream() == stream;
    if (!ours) mWindow.flag = 0;
}

// Both commands go to the target's current stream, not to the whole insert. The light follows
// through EffectCompareStateHasChanged.
void TQV4_DedicatedPIMainMode::HandleCompareSwitch(bool pressed) {
    if (!pressed || !HasInsertTarget()) return;
    TQV4_Controller& controller = Controller();
    // With the Default key held the plug-in goes back to its defaults instead.
    if (controller.IsGlobalSwitchDown(kDefaultSwitch))
        controller.HandleEffectDefaultSwitch(mStrip, TargetInsert(), TargetStream());
    else
        controller.HandleEffectCompareSwitch(mStrip, TargetInsert(), TargetStream());
}

// The lock belongs to the section, and none of the listeners made in CreateSDSListeners reports
// it. The light is therefore set here at once.
void TQV4_DedicatedPIMainMode::HandleLockSwitch(bool pressed) {
    if (!pressed) return;
    Section().SetLocked(!Section().IsLocked());
    SyncLockLed();
    Controller().SendCommandToken(HostCommand::kMarkChanged);
}

// The light is on only while the key is held, and only if there was a track and a target to save.
// The release puts it out in any case, even when the target has gone.
void TQV4_DedicatedPIMainMode::HandleSaveSettingsSwitch(bool pressed) {
    TQV4_Controller& controller = Controller();
    if (!pressed) {
        Clear(mKeys.saveSettings);
        return;
    }
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    if (track == nullptr || !HasInsertTarget()) return;
    Light(mKeys.saveSettings, true);
    // The command names the track by its id, not by the strip number.
    controller.SendCommandToken(kSaveSettings, 0, static_cast<std::int32_t>(track->GetTrackID()), TargetInsert(),
                                TargetStream());
}

// ---- Control knobs and keys -----------------------------------------------------------------------------------

void TQV4_DedicatedPIMainMode::HandleControlRotary(std::int16_t control, std::int16_t delta, TSRX_Rotary* rotary) {
    TQV4_Controller& controller = Controller();
    const AppStateRecord& state = *controller.GetAppStateRecord();
    // Turns are dropped in the enable view, where the knobs are dark, and while modifiers 2, 3 and
    // 4 are all held. With only two of the three held the turn still goes through.
    if (IsEnableView() || (state.IsModifier4Down() && state.IsModifier2Down() && state.IsModifier3Down())) return;
    controller.HandlePlugInControlRotary(mStrip, control, delta, rotary);
}

// Touches and key presses on one control share an entry in mHeld, which is None, Touch or Key. The
// release is handled first, before the view or the joystick mode is looked at, so a touch begun in
// the normal view is still let go after the view has changed.
void TQV4_DedicatedPIMainMode::HandleControlTouch(std::int16_t control, bool touched) {
    if (control < 0 || control >= kMaxControls) return;
    TQV4_Controller& controller = Controller();
    Held& held = mHeld[static_cast<std::size_t>(control)];
    if (!touched) {
        // Only a touch is let go here; a key held on the same control is released as a key.
        if (held == Held::Touch) controller.HandlePlugInControlTouch(mStrip, control, false);
        if (held == Held::Touch) held = Held::None;
        return;
    }
    // Here a touch switches the control's automation enable. The entry stays None, so letting go
    // sends nothing.
    if (IsEnableView()) {
        controller.HandlePlugInControlAutoEnableSwitch(mStrip, control);
        return;
    }
    if (AssignControlToJoystick(true, control)) return;
    // The touch is recorded only if the controller accepts it, so a refused touch is not followed
    // by a release.
    if (held == Held::None && controller.HandlePlugInControlTouch(mStrip, control, true)) held = Held::Touch;
}

// Returns true whenever the custom assign mode is on, even if nothing was assigned. The caller
// then stops, so a touch made to pick a control for the joystick does not also touch the
// parameter.
bool TQV4_DedicatedPIMainMode::AssignControlToJoystick(bool touched, std::int16_t control) {
    TQV4_Controller& controller = Controller();
    if (!controller.GetGlobalJoystickCustomAssignMode()) return false;
    if (!touched) return true;
    const std::int32_t number = controller.GetStripPlugInControlNum(mStrip, control);
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    // The assignment uses the plug-in's own control number, not the position on the panel. Numbers
    // of 0 or below assign nothing.
    if (number > 0 && plugIn != nullptr)
        controller.SendAllControllersToken(SSetGlobalJoystickCustomAssignModeControlToken(
            JoystickAxisAssignment(JoystickAxisAssignment::kPlugInControl, TargetInsert(), TargetStream(),
                                   kJoystickPlugInControl, static_cast<std::uint32_t>(number), plugIn->GetPlugInID())));
    return true;
}

// The counterpart of HandleControlTouch for keys. Its release acts only on an entry marked Key and
// leaves a touch on the same control alone.
void TQV4_DedicatedPIMainMode::HandleControlSwitch(std::int16_t control, bool pressed) {
    if (control < 0 || control >= kMaxControls) return;
    TQV4_Controller& controller = Controller();
    Held& held = mHeld[static_cast<std::size_t>(control)];
    if (!pressed) {
        if (held == Held::Key) controller.HandlePlugInControlSwitch(mStrip, control, false);
        if (held == Held::Key) held = Held::None;
        return;
    }
    if (IsEnableView()) {
        controller.HandlePlugInControlAutoEnableSwitch(mStrip, control);
        return;
    }
    // Whichever came first keeps the control. If control 3 is already touched, a key press on it
    // is ignored, and that key's release finds Touch in the entry and does nothing either.
    if (held != Held::None) return;
    controller.HandlePlugInControlSwitch(mStrip, control, true);
    held = Held::Key;
}

// Plays a release into each handler as if the keys had been let go. Keys that are not held are
// unaffected, because the handlers send a release only for a recorded press.
void TQV4_DedicatedPIMainMode::ReleaseAllTouchControls() {
    HandleMasterBypassSwitch(false);
    for (const ESRX_EffectStream key : kChannelKeys)
        HandleChannelSwitch(key, false);
    // Both calls are needed because the entry may be a touch or a key; only the matching one acts.
    for (std::int16_t control = 0; control < GetSectionControlCount(); ++control) {
        HandleControlTouch(control, false);
        HandleControlSwitch(control, false);
    }
}

// ---- Vandra's state -------------------------------------------------------------------------------------------

void TQV4_DedicatedPIMainMode::ClearControlTouches() {
    // mLastTouched is the control being touched now, and mLastShown the one the displays may stay
    // on afterwards. A value of -1 means none in both, since 0 is a valid control.
    mTouchMasks.fill(0);
    mLastTouched = -1;
    mLastShown = -1;
}

void TQV4_DedicatedPIMainMode::PlugInControlValueHasChanged(std::int16_t strip, std::int16_t control) {
    SyncControlComponents(strip, control);
}

void TQV4_DedicatedPIMainMode::PlugInControlAutoStateHasChanged(std::int16_t strip, std::int16_t control) {
    SyncControlAutoLeds(strip, control);
}

// Keeps one set of bits per control, so a control counts as touched until every bit is gone. With
// masks 1 and 2 both on, the bits are 3; letting go of 1 leaves 2 and the control is still
// touched; letting go of 2 gives 0.
void TQV4_DedicatedPIMainMode::PlugInControlTouchHasChanged(std::int16_t /*strip*/, std::int16_t control,
                                                            std::uint32_t mask, bool touched) {
    if (control < 0 || control >= kMaxControls) return;
    std::uint32_t& bits = mTouchMasks[static_cast<std::size_t>(control)];
    bits = touched ? bits | mask : bits & ~mask;
    if (bits != 0) {
        mLastTouched = control;
        mLastShown = control;
        // Touching a switch is recorded but does not turn the displays to it at this point. A
        // later redraw for another reason can still show it.
        if (IsSwitchPlugInControl(control)) return;
    } else {
        // Letting go of a control that the displays are not following changes nothing on them.
        if (control != mLastTouched) return;
        mLastTouched = -1;
        const std::int16_t controls = std::min(Controller().GetStripNumPlugInControls(mStrip), kMaxControls);
        // Falls back to the lowest control still touched. With 2 and 5 held and 5 let go, the
        // displays go to 2. If none is left, mLastTouched stays -1 and mLastShown keeps the
        // control just released, for the mode that goes on showing it.
        for (std::int16_t other = 0; other < controls && mLastTouched < 0; ++other)
            if (mTouchMasks[static_cast<std::size_t>(other)] != 0) mLastTouched = mLastShown = other;
    }
    SyncBottomScribble();
    SyncTopScribble();
}

void TQV4_DedicatedPIMainMode::PIAutoEnableModeHasChanged() {
    // What was held in the old mode is let go before the redraw, since presses mean something else
    // in the new one.
    ReleaseAllTouchControls();
    SyncComponents();
}

void TQV4_DedicatedPIMainMode::DisplayModeHasChanged() {
    SyncTopScribble();
    SyncBottomScribble();
}

void TQV4_DedicatedPIMainMode::TrackNameHasChanged() { SyncBottomScribble(); }

void TQV4_DedicatedPIMainMode::EffectTypeHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    if (!HasInsertTarget() || TargetInsert() != insert) return;
    // Vandra announces the target anew when the insert's plug-in changes; once the insert holds none, the panel
    // chooses again as when it is shown: the next plug-in that it can show, or none.
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    if (plugIn == nullptr || !plugIn->HasPlugIn()) SelectTargetInsert();
}

// The top display is redrawn along with the bypass light. The channel lights depend on bypass only
// in that mode, so otherwise they are left alone.
void TQV4_DedicatedPIMainMode::EffectBypassHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    if (!HasInsertTarget() || TargetInsert() != insert) return;
    SyncMasterBypassLed();
    SyncTopScribble();
    if (mChannelKeyMode == ChannelKeyMode::Bypass) SyncChannelLeds();
}

void TQV4_DedicatedPIMainMode::EffectLinkStateHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    if (!HasInsertTarget() || TargetInsert() != insert) return;
    SyncLinkLed();
    SyncModeLeds();
    if (mChannelKeyMode == ChannelKeyMode::Select) SyncChannelLeds();
}

// Compare is kept per stream, so a change on another stream of the same insert is ignored.
void TQV4_DedicatedPIMainMode::EffectCompareStateHasChanged(std::int16_t /*strip*/, std::int16_t insert,
                                                            std::int16_t stream) {
    if (HasInsertTarget() && TargetInsert() == insert && TargetStream() == stream) SyncCompareLed();
}

void TQV4_DedicatedPIMainMode::EffectSetEnablesHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    if (HasInsertTarget() && TargetInsert() == insert && mChannelKeyMode == ChannelKeyMode::SetEnable)
        SyncChannelLeds();
}

void TQV4_DedicatedPIMainMode::EffectClipHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    if (HasInsertTarget() && TargetInsert() == insert) SyncTopScribble();
}

void TQV4_DedicatedPIMainMode::EffectBypassAutoStateHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    // The light shows the bypass's automation enable in either enable view, the panel's own or the surface's.
    if (HasInsertTarget() && TargetInsert() == insert && IsEnableView()) SyncMasterBypassLed();
}

void TQV4_DedicatedPIMainMode::EffectSafeStateHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    if (HasInsertTarget() && TargetInsert() == insert) SyncSafeLed();
}

// ---- Displays and lights --------------------------------------------------------------------------------------

void TQV4_DedicatedPIMainMode::SyncComponents() {
    // Redraws the shared displays and key lights from current state. The clip light is not among
    // them and has its own SyncClipLed.
    SyncTopScribble();
    SyncBottomScribble();
    SyncMasterBypassLed();
    SyncSafeLed();
    SyncAutoLed();
    SyncLinkLed();
    SyncChannelLeds();
    SyncWindowLed();
    SyncCompareLed();
    SyncLockLed();
    SyncModeLeds();
}

void TQV4_DedicatedPIMainMode::SyncClipLed() {
    if (HasInsertTarget())
        Controller().SyncEffectClipLed(mStrip, TargetInsert(), mClipLed);
    else
        Clear(mClipLed);
}

void TQV4_DedicatedPIMainMode::SyncInsertClipLed(std::int16_t /*strip*/, std::int16_t insert) {
    if (HasInsertTarget() && TargetInsert() == insert) SyncClipLed();
}

// A control that is not on the panel, is unused or sits on a knob gives false; any other kind
// counts as a switch.
bool TQV4_DedicatedPIMainMode::IsSwitchPlugInControl(std::int16_t control) const {
    const Shown shown = FindShown(control);
    return shown.parts != nullptr && shown.kind != PartKind::Unused && shown.kind != PartKind::Knob;
}

// Knobs go dark in the enable view, which matches HandleControlRotary ignoring turns there.
void TQV4_DedicatedPIMainMode::SyncControlKnob(std::int16_t control, const Parts& parts) {
    if (parts.clearedFirst) Clear(parts.knob);
    if (IsEnableView())
        Clear(parts.knob);
    else
        Controller().SyncPlugInControlRotary(mStrip, control, parts.knob);
}

void TQV4_DedicatedPIMainMode::SyncControlKey(std::int16_t control, PartKind kind, const Parts& parts) {
    TQV4_Controller& controller = Controller();
    TSRX_Switch* key = parts.key;
    // A plain key has no automation display of its own, so it goes dark in the enable view. Other
    // kinds carry on below and show the automation enable in the key itself.
    if (kind == PartKind::Key) {
        if (IsEnableView())
            Clear(key);
        else
            controller.SyncPlugInControlSwitch(mStrip, control, key);
        return;
    }
    if (IsEnableView())
        controller.SyncPlugInControlAutoEnableLed(mStrip, control, key);
    else if (!controller.SyncPlugInControlIsSpecificValueLed(mStrip, control, 1, kInOffStep, key))
        controller.SyncPlugInControlSwitch(mStrip, control, key);
}

// A panel position may have no automation light, so a null one is accepted.
void TQV4_DedicatedPIMainMode::SyncControlAutoLed(std::int16_t control, const Parts& parts) {
    TQV4_Controller& controller = Controller();
    TSRX_Led* led = parts.autoLed;
    if (led == nullptr) return;
    if (parts.clearedFirst) led->Clear();
    if (!IsEnableView()) {
        controller.SyncPlugInControlAutoLed(mStrip, control, led);
        return;
    }
    led->SetProperty(0, 0);
    controller.SyncPlugInControlAutoEnableLed(mStrip, control, led);
}

// Tries the controls in order and stops at the first for which the call returns true. Negative
// entries are skipped, so with {-1, 4} only control 4 is asked. If none answers, or in the enable
// view, the light is put out.
void TQV4_DedicatedPIMainMode::SyncTypeLight(TSRX_Led* led, std::int32_t value,
                                             std::span<const std::int16_t> controls) {
    if (!IsEnableView())
        for (const std::int16_t control : controls)
            if (control >= 0 && Controller().SyncPlugInControlIsSpecificValueLed(mStrip, control, 0, value, led))
                return;
    Clear(led);
}

// An In key shows automation in its own light, so the whole key is redrawn. Link goes through
// SyncLinkLed, because that light also depends on the kind of plug-in. The remaining kinds have
// nothing to update.
void TQV4_DedicatedPIMainMode::SyncControlAutoLeds(std::int16_t /*strip*/, std::int16_t control) {
    const Shown shown = FindShown(control);
    if (shown.parts == nullptr) return;
    switch (shown.kind) {
    case PartKind::Knob:
        SyncControlAutoLed(shown.control, *shown.parts);
        break;
    case PartKind::InKey:
        SyncControlKey(shown.control, shown.kind, *shown.parts);
        break;
    case PartKind::Link:
        SyncLinkLed();
        break;
    default:
        break;
    }
}

// Shows, in falling order, the control being touched, the last one shown if the mode keeps it, and
// the insert's name. The order matters, since a current touch must win over an older one. The
// panel's own auto view goes straight to the insert name.
void TQV4_DedicatedPIMainMode::SyncTopScribble() {
    TSRX_Scribble* top = mKeys.top;
    if (top == nullptr) return;
    TQV4_Controller& controller = Controller();
    top->SetProperty(0, 0);
    top->SetProperty(1, 0);
    if (!HasInsertTarget()) {
        // A strip with a track but no target shows the no-insert text; a strip without a track is
        // blank.
        if (controller.GetTrackDataIf(mStrip) != nullptr)
            top->SetString(sNoInsertText.c_str(), TSRX_MixingBehaviours::kNormalDisplay);
        else
            top->Clear();
        return;
    }
    const bool showLast = controller.GetGlobalControlScribbleDisplayMode() == kShowLastTouched;
    if (!mAutoView && mLastTouched >= 0)
        controller.SyncPlugInControlNameScribbleStrip(mStrip, static_cast<std::int16_t>(mLastTouched), top,
                                                      TSRX_MixingBehaviours::kValueDisplay, PageTable::kGeneric);
    else if (!mAutoView && showLast && mLastShown >= 0)
        controller.SyncPlugInControlNameScribbleStrip(mStrip, static_cast<std::int16_t>(mLastShown), top,
                                                      TSRX_MixingBehaviours::kNormalDisplay, PageTable::kGeneric);
    else
        controller.SyncInsertNameScribbleStrip(mStrip, mInsert, top, TSRX_MixingBehaviours::kNormalDisplay);
}

// The value half of the pair: it follows the same order as the top display, so name and value
// belong to the same control. PlugInControlTouchHasChanged redraws both for that reason.
void TQV4_DedicatedPIMainMode::SyncBottomScribble() {
    TSRX_Scribble* bottom = mKeys.bottom;
    if (bottom == nullptr) return;
    TQV4_Controller& controller = Controller();
    // Property 0 may still be 1 from the auto view, so it is reset before each redraw.
    bottom->SetProperty(0, 0);
    bottom->SetProperty(1, 0);
    const bool showLast = controller.GetGlobalControlScribbleDisplayMode() == kShowLastTouched;
    // Only the panel's own view brings up the auto text. Under the surface-wide mode the displays
    // go on as usual.
    if (HasInsertTarget() && mAutoView) {
        bottom->SetProperty(0, 1);
        bottom->SetString(sAutoText.c_str(), TSRX_MixingBehaviours::kNormalDisplay);
    } else if (HasInsertTarget() && mLastTouched >= 0) {
        controller.SyncPlugInControlValueScribbleStrip(mStrip, static_cast<std::int16_t>(mLastTouched), bottom,
                                                       showLast ? TSRX_MixingBehaviours::kNormalDisplay
                                                                : TSRX_MixingBehaviours::kValueDisplay);
    } else if (HasInsertTarget() && showLast && mLastShown >= 0) {
        controller.SyncPlugInControlValueScribbleStrip(mStrip, static_cast<std::int16_t>(mLastShown), bottom,
                                                       TSRX_MixingBehaviours::kNormalDisplay);
    } else {
        // Also covers a panel without a target, which still shows the track's name.
        controller.SyncTrackNameScribbleStrip(mStrip, bottom, TSRX_MixingBehaviours::kNormalDisplay);
    }
}

void TQV4_DedicatedPIMainMode::SyncMasterBypassLed() {
    TQV4_Controller& controller = Controller();
    if (!HasInsertTarget())
        Clear(mKeys.masterBypass);
    else if (IsEnableView())
        controller.SyncEffectMasterBypassAutoEnableLed(mStrip, TargetInsert(), mKeys.masterBypass);
    else
        controller.SyncEffectCombinedBypassLed(mStrip, TargetInsert(), mKeys.masterBypass);
}

void TQV4_DedicatedPIMainMode::SyncSafeLed() {
    if (HasInsertTarget())
        Controller().SyncEffectIsRecordProtectedLed(mStrip, TargetInsert(), mKeys.safe);
    else
        Light(mKeys.safe, false);
}

// Lit for the panel's own view only, not for the surface-wide mode, so the light tells which of
// the two this key controls.
void TQV4_DedicatedPIMainMode::SyncAutoLed() {
    if (mAutoView)
        Light(mKeys.autoView, true);
    else
        Clear(mKeys.autoView);
}

// False also when there is no plug-in, so callers treat that case like a plug-in that is not
// multi-mono.
bool TQV4_DedicatedPIMainMode::IsMultiMonoTarget() const {
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    return plugIn != nullptr && plugIn->IsMultiMono();
}

void TQV4_DedicatedPIMainMode::SyncLinkLed() {
    if (!HasInsertTarget())
        Light(mKeys.link, false);
    else if (IsMultiMonoTarget())
        Controller().SyncEffectIsLinkedLed(mStrip, TargetInsert(), mKeys.link);
    else
        SyncPageLinkLed();
}

void TQV4_DedicatedPIMainMode::SyncPageLinkLed() { Clear(mKeys.link); }

// Uses the key's stream index as a page number: a key whose stream has index 1 turns to page 1.
// Releases, streams the plug-in's format lacks and the page already shown do nothing.
void TQV4_DedicatedPIMainMode::HandlePageChannelSwitch(ESRX_EffectStream key, bool pressed) {
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    std::int16_t page = 0;
    // The page is filled in by the conversion, so the comparison with the current page has to stay
    // last.
    if (!pressed || plugIn == nullptr || !TSRX_Utils::EffectStream2StreamIndex(key, plugIn->GetStreamFormat(), page) ||
        page == Controller().GetPlugInControlPage(mStrip, 0))
        return;
    // An index can be valid as a stream and still have no page in this page table, so that is
    // checked before mPage changes.
    if (!plugIn->HasPage(mPageTable, TSRX_Utils::GetNumPlugInControlsPerPage(mPageTable, false), page,
                         TSRX_Utils::GetNumPlugInControlsPerPage(mPageTable, true)))
        return;
    mPage = page;
    SyncPlugInControlTarget(false);
}

void TQV4_DedicatedPIMainMode::SyncPageChannelLed(ESRX_EffectStream key, TSRX_Led* led) {
    TQV4_Controller& controller = Controller();
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    std::int16_t page = 0;
    // Lit for the page now shown, but only in Select mode and when there is more than one page.
    // With a single page all these keys stay dark. The page is again set by the conversion just
    // before it is compared.
    const bool lit = GetChannelKeyMode() == ChannelKeyMode::Select &&
                     controller.GetStripNumPlugInPages(
                         mStrip, mPageTable, TSRX_Utils::GetNumPlugInControlsPerPage(mPageTable, false)) > 1 &&
                     plugIn != nullptr && TSRX_Utils::EffectStream2StreamIndex(key, plugIn->GetStreamFormat(), page) &&
                     page == controller.GetPlugInControlPage(mStrip, 0);
    if (lit && led != nullptr)
        led->SetState(true);
    else
        Clear(led);
}

void TQV4_DedicatedPIMainMode::SyncChannelLed(std::size_t k) {
    TSRX_Led* led = mKeys.channels[k];
    const ESRX_EffectStream key = kChannelKeys[k];
    if (!HasInsertTarget()) {
        Clear(led);
        return;
    }
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    // With a target but no plug-in data, the light is left as it was.
    if (plugIn == nullptr) return;
    if (!plugIn->IsMultiMono()) {
        SyncPageChannelLed(key, led);
        return;
    }
    TQV4_Controller& controller = Controller();
    switch (mChannelKeyMode) {
    case ChannelKeyMode::Select: {
        std::int16_t index = 0;
        // A key whose stream is not in the plug-in's format is cleared. The others are on or off
        // by whether theirs is the target stream.
        if (TSRX_Utils::EffectStream2StreamIndex(key, plugIn->GetStreamFormat(), index))
            Light(led, TargetStream() == index);
        else
            Clear(led);
        break;
    }
    case ChannelKeyMode::SetEnable:
        controller.SyncEffectStreamSetEnabledLed(mStrip, TargetInsert(), key, led);
        break;
    case ChannelKeyMode::Bypass:
        controller.SyncEffectStreamBypassLed(mStrip, TargetInsert(), key, led);
        break;
    }
}

void TQV4_DedicatedPIMainMode::SyncChannelLeds() {
    for (std::size_t k = 0; k < kChannelKeys.size(); ++k)
        SyncChannelLed(k);
}

void TQV4_DedicatedPIMainMode::SyncWindowLed() {
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    if (!HasInsertTarget()) {
        // Without a target the kept values are dropped as well, so the next plug-in does not
        // inherit them.
        mWindow = {};
    } else if (plugIn != nullptr) {
        // The state is read into a copy, so whatever the call leaves there for a closed window
        // cannot overwrite the values SendOpenWindow needs.
        WindowState read = mWindow;
        mWindow.open = plugIn->GetWindowState(TargetStream(), read.flag, read.value1, read.value2);
        // The values are kept from the last time the window was open.
        if (mWindow.open) mWindow = {true, read.flag, read.value1, read.value2};
    } else {
        // Here only the open state is reset; the kept values stay for when the plug-in's data is
        // back.
        mWindow.open = false;
    }
    Light(mKeys.window, mWindow.open);
}

void TQV4_DedicatedPIMainMode::SyncCompareLed() {
    if (HasInsertTarget())
        Controller().SyncEffectCompareLed(mStrip, TargetInsert(), TargetStream(), mKeys.compare);
    else
        Light(mKeys.compare, false);
}

// Light j stands for the mode with value j, so mode 1 lights the second one. Without a multi-mono
// target all are dark, and then HandleSelLinkBypSwitch does not change the mode either.
void TQV4_DedicatedPIMainMode::SyncModeLeds() {
    const bool multiMono = IsMultiMonoTarget();
    for (std::size_t j = 0; j < mKeys.modeLeds.size(); ++j) {
        if (multiMono && static_cast<std::size_t>(mChannelKeyMode) == j)
            Light(mKeys.modeLeds[j], true);
        else
            Clear(mKeys.modeLeds[j]);
    }
}

void TQV4_DedicatedPIMainMode::SyncLockLed() { Light(mKeys.lock, Section().IsLocked()); }
