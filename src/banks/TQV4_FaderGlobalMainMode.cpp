/*
 * Turns the panel's key presses into global mode changes and keeps its lights in step with the
 * state that results. Most mode keys broadcast a token and leave their own light alone; a listener
 * set up in CreateSDSListeners then calls the Sync method that reads the state afresh. The keys
 * for automation, clearing and suspending go through the controller instead. Components must be
 * bound before the message listeners are created, as those are built from the bound keys. Beyond
 * the global modes, the mode keeps the running presses of the modifier keys and whether Mute Clear
 * is held.
 */
#include "banks/TQV4_FaderGlobalMainMode.h"

#include "banks/TQV4_EscapeKey.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_FaderRows.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"

namespace {
using Mode = TQV4_FaderGlobalMainMode;

// The strip number that stands for the focus strip, both in calls to the controller and in
// StripTrackHasChanged; it lies below the bank's own rows and strips, which count from 0.
constexpr std::int16_t kFocusStrip = -1;
// Means no row is flipped or flopped; sending it as the row is how either state is ended.
constexpr std::int16_t kNoRow = GlobalLimits::kNoRow;
constexpr std::int16_t kRows = GlobalLimits::kRows;
// A flopped row changes places with this one.
constexpr std::int16_t kFlopPartnerRow = 5;
// The select mode in which the automation mode keys act on the focus strip's track.
constexpr std::uint32_t kFocusSelectMode = 1;
// Also the highest control display mode, so the key steps from 0 to 1 and from 1 back to 0.
constexpr std::uint32_t kShowLastTouchedControl = 1;
constexpr std::uint8_t kOff = 0;
constexpr std::uint8_t kOn = 1;
// The joystick assignment that Escape leaves to: inactive, on the first panner's X axis.
constexpr std::uint8_t kFirstPanner = 1;
constexpr std::int32_t kXAxis = 0;
// The mute / pre-post and select modes that have a light of their own: 0 and 1.
constexpr std::uint32_t kLastLitMode = 1;
// The fader display modes run from 0 to this value, after which the display key starts again at 0.
constexpr std::uint32_t kLastFaderDisplayMode = 4;

// The views of the view keys, from DYN to Sends, as 'QNGC' carries them.
constexpr std::array<std::uint16_t, 7> kViews = {2, 1, 3, 4, 5, 6, 7};
constexpr std::uint16_t kWholeBank = 0;
constexpr std::uint8_t kAllTracks = 0;

// The key of each automation enable, by its type.
constexpr std::array<std::int16_t, AppStateRecord::kNumAutoEnables> kAutoEnableKeys = {
    Mode::kAutoEnablesVol,      Mode::kAutoEnablesPan,     Mode::kAutoEnablesMute,   Mode::kAutoEnablesSendLvl,
    Mode::kAutoEnablesSendMute, Mode::kAutoEnablesSendPan, Mode::kAutoEnablesPlugIn,
};

// The modifier keys: the key of each switch-down index, and the one that may not stay down with it.
struct Modifier {
    std::int16_t key;
    bool hasPartner;
    GlobalSwitch partner;
};
// Indexed by the GlobalSwitch value, so the entries must keep the order of that enumeration. Where
// hasPartner is false the partner field merely repeats the key's own switch and is not read. The
// two extents name each other, which makes the exclusion work from either side.
constexpr std::array<Modifier, 4> kModifiers = {{
    {Mode::kSwitchInfo, false, GlobalSwitch::SwitchInfo},
    {Mode::kDefault, false, GlobalSwitch::Default},
    {Mode::kDoToAll, true, GlobalSwitch::DoToSelected},
    {Mode::kDoToSelected, true, GlobalSwitch::DoToAll},
}};
constexpr const Modifier& ModifierOf(GlobalSwitch key) { return kModifiers[static_cast<std::size_t>(key)]; }

// The automation mode keys, each with its mode; Trim has none.
constexpr EAutoMode AutoModeOf(std::int16_t key) {
    switch (key) {
    case Mode::kAutoModeWrite:
        return kAutoWrite;
    case Mode::kAutoModeLatch:
        return kAutoLatch;
    case Mode::kAutoModeRead:
        return kAutoRead;
    case Mode::kAutoModeTouch:
        return kAutoTouch;
    // The Off key ends up here. Trim would too, so SyncAutoModeLed handles Trim before it asks for
    // a mode.
    default:
        return kAutoOff;
    }
}
// The orders in which the two notifications re-sync them.
constexpr std::array<std::int16_t, 6> kAutoModeKeys = {Mode::kAutoModeWrite, Mode::kAutoModeTrim,  Mode::kAutoModeLatch,
                                                       Mode::kAutoModeRead,  Mode::kAutoModeTouch, Mode::kAutoModeOff};
// Holds the same six keys as the array above in another order; a key added to one belongs in the
// other, or its light goes stale after one of the two notifications.
constexpr std::array<std::int16_t, 6> kAutoModeKeysOnSelectModeChange = {Mode::kAutoModeOff,   Mode::kAutoModeWrite,
                                                                         Mode::kAutoModeTouch, Mode::kAutoModeLatch,
                                                                         Mode::kAutoModeRead,  Mode::kAutoModeTrim};

// The components whose flashing the mode or the framework drives.
constexpr std::array<std::int16_t, 18> kFlashing = {
    Mode::kInputsInactive, Mode::kOutputsInactive, Mode::kSendsInactive,    Mode::kInsertsInactive,
    Mode::kInputAssign,    Mode::kOutputAssign,    Mode::kSendAssign,       Mode::kInsertAssign,
    Mode::kEscape,         Mode::kSoloClear,       Mode::kAutoWriteToStart, Mode::kAutoWriteToAll,
    Mode::kAutoWriteToEnd, Mode::kAutoSuspend,     Mode::kSuspendMixGroups, Mode::kDoToAll,
    Mode::kDoToSelected,   Mode::kDefault,
};

// Flashes the light; a flash already running keeps its phase.
void FlashLed(TSRX_Led* led) {
    // Several notifications lead to the same Sync method, so a light is often asked to flash while
    // it already does; starting over each time would make it stutter.
    if (led != nullptr && !led->IsFlashing()) led->Flash();
}
void SetLit(TSRX_Led* led, bool lit) {
    if (led != nullptr) led->SetState(lit);
}
void ClearLed(TSRX_Led* led) {
    if (led != nullptr) led->Clear();
}
// Clears through Clear rather than through SetState, unlike the assign and Solo Clear lights,
// which are put out with SetLit.
void FlashOrClear(TSRX_Led* led, bool on) { on ? FlashLed(led) : ClearLed(led); }

} // namespace

TQV4_FaderGlobalMainMode::TQV4_FaderGlobalMainMode(TSRX_Controller* controller, TSRX_ComponentSet* set)
    : TQV4_Mode(controller, set, 0) {}

TQV4_FaderGlobalMainMode::~TQV4_FaderGlobalMainMode() = default;

// Component numbers run through the switches first and the plain lights after them, so the first
// light, number kNumSwitches, sits at index 0 of mLeds. The number must be below kNumComponents;
// nothing here checks it.
TSRX_Led* TQV4_FaderGlobalMainMode::LedAt(std::int16_t component) const {
    if (component < kNumSwitches) return Key(component);
    return mLeds[static_cast<std::size_t>(component - kNumSwitches)];
}

// Goes to all controllers, not just this one, because the modes are shared. Handlers therefore
// don't set the mode locally; the lights follow once the change is reported back.
void TQV4_FaderGlobalMainMode::Broadcast(const SZunSDSToken& token) { mController->SendAllControllersToken(token); }

// ---- Building -------------------------------------------------------------------------------------------------

void TQV4_FaderGlobalMainMode::BindComponents(const Components& components) {
    // The same split as in LedAt: numbers below kNumSwitches fill mSwitches, the rest fill mLeds.
    for (std::int16_t key = 0; key < kNumSwitches; ++key)
        BindComponent(mSwitches[static_cast<std::size_t>(key)], key, components);
    for (std::int16_t led = kNumSwitches; led < kNumComponents; ++led)
        BindComponent(mLeds[static_cast<std::size_t>(led - kNumSwitches)], led, components);
    // Must follow both binding loops, since LedAt reads the members they fill. A component that
    // was not bound gives null and is left out.
    for (const std::int16_t component : kFlashing)
        if (TSRX_Led* led = LedAt(component)) AddFlashComponent(led);
}

void TQV4_FaderGlobalMainMode::CreateInMessageListeners() {
    // The flip keys are numbered consecutively from kFlipRow0, so one listener class serves them
    // all and is told its row.
    for (std::int16_t row = 0; row < kRows; ++row)
        AddIncomingMessageListener(new TFlipSwitchListener(Key(static_cast<std::int16_t>(kFlipRow0 + row)), this, row));
    AddIncomingMessageListener(new TInputsInactiveSwitchListener(Key(kInputsInactive), this));
    AddIncomingMessageListener(new TOutputsInactiveSwitchListener(Key(kOutputsInactive), this));
    AddIncomingMessageListener(new TSendsInactiveSwitchListener(Key(kSendsInactive), this));
    AddIncomingMessageListener(new TInsertsInactiveSwitchListener(Key(kInsertsInactive), this));
    AddIncomingMessageListener(new TEnableAutoParamsSwitchListener(Key(kEnableAutoParams), this));
    AddIncomingMessageListener(new TEnableSafeSwitchListener(Key(kEnableSafe), this));
    AddIncomingMessageListener(new TInputAssignSwitchListener(Key(kInputAssign), this));
    AddIncomingMessageListener(new TOutputAssignSwitchListener(Key(kOutputAssign), this));
    AddIncomingMessageListener(new TSendAssignSwitchListener(Key(kSendAssign), this));
    AddIncomingMessageListener(new TInsertAssignSwitchListener(Key(kInsertAssign), this));
    AddIncomingMessageListener(new TMutePrePostModeSwitchListener(Key(kMutePrePostMode), this));
    AddIncomingMessageListener(new TSwitchInfoSwitchListener(Key(kSwitchInfo), this));
    AddIncomingMessageListener(new TUpperDisplayModeSwitchListener(Key(kUpperDisplayMode), this));
    AddIncomingMessageListener(new TAutoEnablesVolSwitchListener(Key(kAutoEnablesVol), this));
    AddIncomingMessageListener(new TAutoEnablesPanSwitchListener(Key(kAutoEnablesPan), this));
    AddIncomingMessageListener(new TAutoEnablesSendPanSwitchListener(Key(kAutoEnablesSendPan), this));
    AddIncomingMessageListener(new TAutoEnablesMuteSwitchListener(Key(kAutoEnablesMute), this));
    AddIncomingMessageListener(new TAutoEnablesSendMuteSwitchListener(Key(kAutoEnablesSendMute), this));
    AddIncomingMessageListener(new TAutoEnablesPlugInSwitchListener(Key(kAutoEnablesPlugIn), this));
    AddIncomingMessageListener(new TAutoEnablesSendLvlSwitchListener(Key(kAutoEnablesSendLvl), this));
    AddIncomingMessageListener(new TAutoWriteToStartSwitchListener(Key(kAutoWriteToStart), this));
    AddIncomingMessageListener(new TAutoWriteToAllSwitchListener(Key(kAutoWriteToAll), this));
    AddIncomingMessageListener(new TAutoWriteToEndSwitchListener(Key(kAutoWriteToEnd), this));
    AddIncomingMessageListener(new TAutoWriteToCurrentSwitchListener(Key(kAutoWriteToCurrent), this));
    AddIncomingMessageListener(new TAutoWriteToAllEnabledSwitchListener(Key(kAutoWriteToAllEnabled), this));
    AddIncomingMessageListener(new TDoToSelectedSwitchListener(Key(kDoToSelected), this));
    AddIncomingMessageListener(new TDoToAllSwitchListener(Key(kDoToAll), this));
    AddIncomingMessageListener(new TDefaultSwitchListener(Key(kDefault), this));
    AddIncomingMessageListener(new TSuspendMixGroupsSwitchListener(Key(kSuspendMixGroups), this));
    AddIncomingMessageListener(new TPageUpSwitchListener(Key(kPageUp), this));
    AddIncomingMessageListener(new TPageDownSwitchListener(Key(kPageDown), this));
    AddIncomingMessageListener(new TDYNSwitchListener(Key(kDYNView), this));
    AddIncomingMessageListener(new TEQSwitchListener(Key(kEQView), this));
    AddIncomingMessageListener(new TInputSwitchListener(Key(kInputView), this));
    AddIncomingMessageListener(new TMicPreSwitchListener(Key(kMicPreView), this));
    AddIncomingMessageListener(new TInsertSwitchListener(Key(kInsertView), this));
    AddIncomingMessageListener(new TPanSwitchListener(Key(kPanView), this));
    AddIncomingMessageListener(new TSendsSwitchListener(Key(kSendsView), this));
    AddIncomingMessageListener(new TEscapeSwitchListener(Key(kEscape), this));
    AddIncomingMessageListener(new TSelectModeSwitchListener(Key(kSelectMode), this));
    AddIncomingMessageListener(new TSoloClearSwitchListener(Key(kSoloClear), this));
    AddIncomingMessageListener(new TMuteClearSwitchListener(Key(kMuteClear), this));
    AddIncomingMessageListener(new TDisplayModeSwitchListener(Key(kDisplayMode), this));
    AddIncomingMessageListener(new TAutoSuspendSwitchListener(Key(kAutoSuspend), this));
    AddIncomingMessageListener(new TAutoWriteSwitchListener(Key(kAutoModeWrite), this));
    AddIncomingMessageListener(new TAutoTrimSwitchListener(Key(kAutoModeTrim), this));
    AddIncomingMessageListener(new TAutoLatchSwitchListener(Key(kAutoModeLatch), this));
    AddIncomingMessageListener(new TAutoReadSwitchListener(Key(kAutoModeRead), this));
    AddIncomingMessageListener(new TAutoTouchSwitchListener(Key(kAutoModeTouch), this));
    AddIncomingMessageListener(new TAutoOffSwitchListener(Key(kAutoModeOff), this));
}

void TQV4_FaderGlobalMainMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    TSRX_Controller& c = *mController;
    const TSDSName& name = c.GetSDSControllerName();
    Listen<TQV4_GlobalChannelStripModeHasChangedListener<Mode, &Mode::ChannelStripModeHasChanged>>(c, name, this);
    // Flip and flop share one Sync method because each row light depends on both: a flop shows
    // only while no row is flipped.
    Listen<TQV4_GlobalFaderFlipRowHasChangedListener<Mode, &Mode::SyncFlipLeds>>(c, name, this);
    Listen<TQV4_GlobalFaderFlopRowHasChangedListener<Mode, &Mode::SyncFlipLeds>>(c, name, this);
    Listen<TQV4_GlobalMutePrePostModeHasChangedListener<Mode, &Mode::SyncMutePrePostLeds>>(c, name, this);
    Listen<TQV4_GlobalSelectModeHasChangedListener<Mode, &Mode::SelectModeHasChanged>>(c, name, this);
    Listen<TQV4_CurGlobalSwitchDownListener<Mode, &Mode::SwitchDownHasChanged>>(c, name, this);
    // The Escape light depends on many states at once, so each of them gets its own listener on
    // SyncEscapeLed, which works the whole condition out again. A state added to
    // HasSomethingToEscape needs a listener here too, or the light will lag behind it.
    Listen<TQV4_GlobalSuperfaderGroupAssignModeHasChangedListener<Mode, &Mode::SyncEscapeLed>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderCustomGroupAssignModeHasChangedListener<Mode, &Mode::SyncEscapeLed>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderGroupEnableModeHasChangedListener<Mode, &Mode::SyncEscapeLed>>(c, name, this);
    Listen<TSRX_AppStateAutoEnablesVolHasChangedListener<Mode, &Mode::SyncAutoEnableLeds>>(c, name, this);
    Listen<TSRX_AppStateAutoEnablesPanHasChangedListener<Mode, &Mode::SyncAutoEnableLeds>>(c, name, this);
    Listen<TSRX_AppStateAutoEnablesMuteHasChangedListener<Mode, &Mode::SyncAutoEnableLeds>>(c, name, this);
    Listen<TSRX_AppStateAutoEnablesSendLvlHasChangedListener<Mode, &Mode::SyncAutoEnableLeds>>(c, name, this);
    Listen<TSRX_AppStateAutoEnablesSendMuteHasChangedListener<Mode, &Mode::SyncAutoEnableLeds>>(c, name, this);
    Listen<TSRX_AppStateAutoEnablesSendPanHasChangedListener<Mode, &Mode::SyncAutoEnableLeds>>(c, name, this);
    Listen<TSRX_AppStateAutoEnablesPlugInsHasChangedListener<Mode, &Mode::SyncAutoEnableLeds>>(c, name, this);
    Listen<TSRX_AppStateSoloCountHasChangedListener<Mode, &Mode::SyncSoloClearLed>>(c, name, this);
    Listen<TSRX_AppStateMuteCountHasChangedListener<Mode, &Mode::SyncMuteClearLed>>(c, name, this);
    Listen<TSRX_AppStateAutoEnablesWriteToHasChangedListener<Mode, &Mode::SyncWriteToLeds>>(c, name, this);
    Listen<TSRX_AppStateAutoSuspendedHasChangedListener<Mode, &Mode::SyncAutoSuspendLed>>(c, name, this);
    Listen<TSRX_AppStateMixGroupsSuspendedHasChangedListener<Mode, &Mode::SyncSuspendGroupsLed>>(c, name, this);
    Listen<TQV4_GlobalPIAutoEnableModeHasChangedListener<Mode, &Mode::SyncPIAutoEnableLed>>(c, name, this);
    Listen<TQV4_GlobalSafeEnableModeHasChangedListener<Mode, &Mode::SyncSafeEnableLed>>(c, name, this);
    // The modal dialog, time entry and transport listeners cover what TQV4_EscapeKey looks at in
    // the host; a scrub or shuttle is reported as a transport change.
    Listen<TSRX_AppStateModalHasChangedListener<Mode, &Mode::SyncEscapeLed>>(c, name, this);
    Listen<TSRX_AppStateTimeEntryModeHasChangedListener<Mode, &Mode::SyncEscapeLed>>(c, name, this);
    Listen<TSRX_AppStateTransportHasChangedListener<Mode, &Mode::SyncEscapeLed>>(c, name, this);
    Listen<TQV4_GlobalJoystickCustomAssignModeHasChangedListener<Mode, &Mode::SyncEscapeLed>>(c, name, this);
    Listen<TQV4_GlobalControlScribbleDisplayModeHasChangedListener<Mode, &Mode::SyncUpperDisplayLed>>(c, name, this);
    Listen<TQV4_GlobalPendingSaveModeHasChangedListener<Mode, &Mode::SyncEscapeLed>>(c, name, this);
    // Serves the lights while the mode keys act on the selected tracks; in the focus select mode
    // StripTrackHasChanged refreshes them as well.
    Listen<TSRX_AppStateAutoModesOnSelectedTracksHasChangedListener<Mode, &Mode::AutoModesHaveChanged>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderGroupMapAssignModeHasChangedListener<Mode, &Mode::SyncEscapeLed>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderCustomGroupMapAssignModeHasChangedListener<Mode, &Mode::SyncEscapeLed>>(c, name, this);
}

// ---- Keys of the strips' modes, views, rows and displays --------------------------------------------------------

void TQV4_FaderGlobalMainMode::HandleFlipSwitch(std::int16_t row, bool pressed) {
    // Acts on the press alone. The tests below run in order: the flipped row's own key ends the
    // flip, a key of a running flop ends the flop, Modifier 2 starts a flop, and anything else
    // starts a flip. With row 2 flipped, key 2 clears it and key 3 moves the flip to row 3.
    if (!pressed) return;
    const std::int16_t flip = TQV4_FaderRows::FlipRow(Controller());
    const std::int16_t flop = TQV4_FaderRows::FlopRow(Controller());
    if (row == flip) {
        Broadcast(SSetGlobalFaderFlipRowToken(kNoRow));
    } else if (flop != kNoRow && (row == kFlopPartnerRow || row == flop)) {
        // With row 3 flopped, key 3 and key 5 both end the flop, as those two rows have changed
        // places. This comes before the modifier test, so Modifier 2 makes no difference to them.
        Broadcast(SSetGlobalFaderFlopRowToken(kNoRow));
    } else if (mController->GetAppStateRecord()->IsModifier2Down()) {
        // A flop swaps a row with the partner row, which cannot swap with itself.
        if (row == kFlopPartnerRow) return;
        // The old flip is dropped before the flop is set, so the two do not stand together;
        // FaderRows and the lights would otherwise have both to deal with.
        Broadcast(SSetGlobalFaderFlipRowToken(kNoRow));
        Broadcast(SSetGlobalFaderFlopRowToken(row));
    } else {
        // The reverse of the case above: a running flop ends before the new row is flipped. With
        // row 3 flopped, key 1 leaves row 1 flipped and no flop.
        Broadcast(SSetGlobalFaderFlopRowToken(kNoRow));
        Broadcast(SSetGlobalFaderFlipRowToken(row));
    }
}

template <ChannelStripMode StripMode>
void TQV4_FaderGlobalMainMode::HandleInactiveModeSwitch(bool pressed) {
    if (!pressed) return;
    // A second press of the same key returns to Normal. Pressing another inactive key goes
    // straight to that key's mode, without passing through Normal.
    const bool shown = Controller().GetGlobalChannelStripMode() == StripMode;
    Broadcast(SSetGlobalChannelStripModeToken(static_cast<std::int16_t>(shown ? ChannelStripMode::Normal : StripMode)));
}

template <ChannelStripMode StripMode>
void TQV4_FaderGlobalMainMode::HandleAssignModeSwitch(bool pressed) {
    if (!pressed) return;
    // The first press only enters the mode, also from another assign mode, and commits nothing. It
    // is allowed while the transport runs; the restriction below applies to the commit.
    if (Controller().GetGlobalChannelStripMode() != StripMode) {
        Broadcast(SSetGlobalChannelStripModeToken(static_cast<std::int16_t>(StripMode)));
        return;
    }
    // Pressed again, the key commits what was assigned; only insert assignments may change while the transport runs.
    const bool stopped = mController->GetAppStateRecord()->GetTransportState() == AppStateRecord::kStopped;
    // For inputs, outputs and sends the second press does nothing until the transport has stopped:
    // the mode stays on and the pending assignments are kept.
    if (StripMode != ChannelStripMode::InsertAssign && !stopped) return;
    // The commit goes out while the assign mode is still on, and Normal follows. Escape and the
    // view keys leave the mode by sending Normal alone, without this commit.
    Broadcast(SCommitPendingAssignmentsToken());
    Broadcast(SSetGlobalChannelStripModeToken(static_cast<std::int16_t>(ChannelStripMode::Normal)));
}

void TQV4_FaderGlobalMainMode::HandleEnableAutoParamsSwitch(bool pressed) {
    if (pressed) Broadcast(SSetGlobalPIAutoEnableModeToken(Controller().GetGlobalPIAutoEnableMode() ? kOff : kOn));
}

void TQV4_FaderGlobalMainMode::HandleEnableSafeSwitch(bool pressed) {
    if (pressed) Broadcast(SSetGlobalSafeEnableModeToken(Controller().GetGlobalSafeEnableMode() ? kOff : kOn));
}

void TQV4_FaderGlobalMainMode::HandleMutePrePostModeSwitch(bool pressed) {
    // Mode 0 goes to 1 and any other value goes to 0, so an unexpected mode is brought back into
    // range by one press.
    if (pressed) Broadcast(SSetGlobalMutePrePostModeToken(Controller().GetGlobalMutePrePostMode() == 0 ? 1 : 0));
}

void TQV4_FaderGlobalMainMode::HandleSelectModeSwitch(bool pressed) {
    // Besides its own two lights, this mode decides whether the automation mode keys address the
    // focus strip or the selected tracks.
    if (pressed) Broadcast(SSetGlobalSelectModeToken(Controller().GetGlobalSelectMode() == 0 ? 1 : 0));
}

void TQV4_FaderGlobalMainMode::HandleUpperDisplayModeSwitch(bool pressed) {
    if (!pressed) return;
    const std::uint32_t mode = Controller().GetGlobalControlScribbleDisplayMode();
    Broadcast(SSetGlobalControlScribbleDisplayModeToken(
        static_cast<std::int16_t>(mode == kShowLastTouchedControl ? 0 : mode + 1)));
}

void TQV4_FaderGlobalMainMode::HandleDisplayModeSwitch(bool pressed) {
    // This light shows the key and not the mode, so it is set before the early return; otherwise
    // the release would leave it lit.
    SetLit(Key(kDisplayMode), pressed);
    if (!pressed) return;
    const std::uint32_t mode = Controller().GetGlobalFaderScribbleDisplayMode();
    // Steps through five modes: 3 goes to 4, and 4 wraps to 0.
    Broadcast(SSetGlobalFaderScribbleDisplayModeToken(
        static_cast<std::int16_t>(mode == kLastFaderDisplayMode ? 0 : mode + 1)));
}

template <bool Up>
void TQV4_FaderGlobalMainMode::HandleGlobalPageSwitch(bool pressed) {
    // Lit only while held, which is why the release is handled here too; the page token itself
    // goes out once, on the press.
    SetLit(Key(Up ? kPageUp : kPageDown), pressed);
    if (pressed) Broadcast(SGlobalPageUpDownToken(Up ? kOn : kOff));
}

template <TQV4_FaderGlobalMainMode::Component View>
void TQV4_FaderGlobalMainMode::HandleChannelStripViewSwitch(bool pressed) {
    SetLit(Key(View), pressed);
    if (!pressed) return;
    // The view is chosen from the Normal mode, so an inactive or assign mode is left first. The
    // test saves a broadcast when the mode is Normal already.
    if (Controller().GetGlobalChannelStripMode() != ChannelStripMode::Normal)
        Broadcast(SSetGlobalChannelStripModeToken(static_cast<std::int16_t>(ChannelStripMode::Normal)));
    // The view keys must be numbered without gaps from kDYNView in the order of kViews. The DYN
    // key gives index 0 and sends view 2; the last entry, index 6, sends view 7.
    Broadcast(SSetChannelStripModeToken(kViews[View - kDYNView], kWholeBank, kAllTracks));
}

// ---- Automation, clear and modifier keys ----------------------------------------------------------------------

template <GlobalSwitch Switch>
void TQV4_FaderGlobalMainMode::HandleGlobalSwitchDownLatch(bool pressed) {
    const auto index = static_cast<std::int16_t>(Switch);
    // One timer for each switch, so that two modifiers held at once are timed independently.
    TQV4_HoldTimer& press = mPresses[static_cast<std::size_t>(index)];
    if (pressed) {
        // A tap toggles; the two extents never stay down together.
        const bool down = !Controller().IsGlobalSwitchDown(Switch);
        const Modifier& modifier = ModifierOf(Switch);
        // The partner is released before this switch goes down. With Do To All latched, a press of
        // Do To Selected first sends All off, then Selected on. When the press switches this key
        // off, the partner is left alone.
        if (down && modifier.hasPartner && Controller().IsGlobalSwitchDown(modifier.partner))
            Broadcast(SSetGlobalSwitchDownToken(static_cast<std::int16_t>(modifier.partner), kOff));
        // Sent on the press and not on the release, so the modifier already works while the key is
        // held. A press on a latched key sends off at once.
        Broadcast(SSetGlobalSwitchDownToken(index, down ? kOn : kOff));
        press.Start();
        return;
    }
    // A release without a press that this mode handled, such as a key already down when the mode
    // took over, must not change the latch.
    if (!press.IsRunning()) return;
    // Held longer than a hold, the key was down only while it was held.
    if (press.Stop()) Broadcast(SSetGlobalSwitchDownToken(index, kOff));
    // The switch may be unchanged by a short tap, so no notification need come. The timer has
    // stopped by now, and this call turns the steady light of a held key into the flashing one of
    // a latched key.
    SyncSwitchDownLed(Switch);
}

template <EControlAutoRecEnablesType Type>
void TQV4_FaderGlobalMainMode::HandleAutoEnableSwitch(bool pressed) {
    // Both press and release are passed on. The light is not handed over; SyncAutoEnableLeds sets
    // it when the enable changes.
    mController->HandleGlobalAutoEnableSwitch(Type, pressed);
}

void TQV4_FaderGlobalMainMode::HandleAutoWriteToStartSwitch(bool pressed) {
    // The controller gets the key's light along with the press, so it can show the state of the
    // key itself. The other write keys below work the same way.
    mController->HandleAutoWriteToStartSwitch(pressed, Key(kAutoWriteToStart));
}
void TQV4_FaderGlobalMainMode::HandleAutoWriteToAllSwitch(bool pressed) {
    mController->HandleAutoWriteToAllSwitch(pressed, Key(kAutoWriteToAll));
}
void TQV4_FaderGlobalMainMode::HandleAutoWriteToEndSwitch(bool pressed) {
    mController->HandleAutoWriteToEndSwitch(pressed, Key(kAutoWriteToEnd));
}
void TQV4_FaderGlobalMainMode::HandleAutoWriteToCurrentSwitch(bool pressed) {
    mController->HandleAutoWriteToCurrentSwitch(pressed, Key(kAutoWriteToCurrent));
}
void TQV4_FaderGlobalMainMode::HandleAutoWriteToAllEnabledSwitch(bool pressed) {
    mController->HandleAutoWriteToAllEnabledSwitch(pressed, Key(kAutoWriteToAllEnabled));
}
void TQV4_FaderGlobalMainMode::HandleSuspendMixGroupsSwitch(bool pressed) {
    // No light is passed here; SyncSuspendGroupsLed follows the suspended state when that is
    // reported.
    mController->HandleSuspendGroupsSwitch(kMixGroups, pressed);
}
void TQV4_FaderGlobalMainMode::HandleAutoSuspendSwitch(bool pressed) {
    mController->HandleAutoSuspendSwitch(pressed, Key(kAutoSuspend));
}

template <EAutoMode AutoMode>
void TQV4_FaderGlobalMainMode::HandleAutoModeSwitch(bool pressed) {
    // In select mode 1 the key acts on the focus strip, otherwise on the global selection.
    // SyncAutoModeLed makes the same choice, so key and light always speak of the same tracks.
    // Releases are forwarded as well as presses.
    if (Controller().GetGlobalSelectMode() == kFocusSelectMode)
        mController->HandleAutoModeSwitch(kFocusStrip, AutoMode, pressed);
    else
        mController->HandleGlobalAutoModeSwitch(AutoMode, pressed);
}

void TQV4_FaderGlobalMainMode::HandleAutoTrimSwitch(bool pressed) {
    // Trim is not an automation mode of its own here and has separate controller calls, but it
    // picks its target by the same select mode.
    if (Controller().GetGlobalSelectMode() == kFocusSelectMode)
        mController->HandleAutoTrimSwitch(kFocusStrip, pressed);
    else
        mController->HandleGlobalAutoTrimSwitch(pressed);
}

void TQV4_FaderGlobalMainMode::HandleSoloClearSwitch(bool pressed) {
    const AppStateRecord& state = *mController->GetAppStateRecord();
    // Ignored while a dialog is up in the host or when nothing is soloed. The light is left to
    // SyncSoloClearLed, which puts it out when the count reaches 0.
    if (pressed && !state.IsModalDialogUp() && state.GetSoloCount() > 0) mController->ClearAllSolos();
}

void TQV4_FaderGlobalMainMode::HandleMuteClearSwitch(bool pressed) {
    if (pressed) {
        // With no mutes the press is dropped before the held flag is set, so the release that
        // follows is dropped too.
        if (mController->GetAppStateRecord()->GetMuteCount() == 0) return;
        // Remembers that this press was acted on, so that the release knows it has a light to
        // settle.
        mMuteClearHeld = true;
        SetLit(Key(kMuteClear), true);
        mController->ClearAllMutes();
        return;
    }
    if (!mMuteClearHeld) return;
    mMuteClearHeld = false;
    // Dark once the mutes are cleared; a track muted while the key was held lights it again.
    SyncMuteClearLed();
}

void TQV4_FaderGlobalMainMode::HandleEscapeSwitch(bool pressed) {
    // One press does one thing for the host: a dialog goes first, then a time entry, scrub or
    // shuttle. Both calls return true when they have sent a key, and the surface's own modes are
    // then kept. With a dialog up and an assign mode on, the first press closes the dialog and the
    // next one leaves the mode.
    if (!pressed || TQV4_EscapeKey::DismissDialog(*mController) || TQV4_EscapeKey::EndHostAction(*mController)) return;
    const TQV4_Controller& unit = Controller();
    // With nothing open in the host, this press leaves all the modes below together, not one at a
    // time. Each is tested first, so only modes that are on are broadcast. The list must match
    // HasSomethingToEscape, or the key would flash for a mode it cannot end.
    if (unit.GetGlobalChannelStripMode() != ChannelStripMode::Normal)
        Broadcast(SSetGlobalChannelStripModeToken(static_cast<std::int16_t>(ChannelStripMode::Normal)));
    if (unit.GetGlobalJoystickCustomAssignMode())
        Broadcast(SSetGlobalJoystickCustomAssignModeToken(kOff, kFirstPanner, kXAxis));
    if (unit.GetGlobalPendingSaveMode()) Broadcast(SSetGlobalPendingSaveModeToken(kOff));
    if (unit.GetGlobalSuperfaderGroupAssignMode()) Broadcast(SSetGlobalSuperfaderGroupAssignModeToken(kOff));
    if (unit.GetGlobalSuperfaderGroupMapAssignMode()) Broadcast(SSetGlobalSuperfaderGroupMapAssignModeToken(kOff));
    if (unit.GetGlobalSuperfaderCustomGroupAssignMode())
        Broadcast(SSetGlobalSuperfaderCustomGroupAssignModeToken(kOff));
    if (unit.GetGlobalSuperfaderCustomGroupMapAssignMode())
        Broadcast(SSetGlobalSuperfaderCustomGroupMapAssignModeToken(kOff));
    if (unit.GetGlobalSuperfaderGroupEnableMode()) Broadcast(SSetGlobalSuperfaderGroupEnableModeToken(kOff));
}

// ---- Lights -------------------------------------------------------------------------------------------------------

void TQV4_FaderGlobalMainMode::SyncComponents() {
    // Repaints the lights that reflect a state, after the base class has done its part. The
    // display mode, page and view keys are absent because their lights follow the finger and have
    // no state to restore.
    TSRX_ComponentInterpreter::SyncComponents();
    SyncFlipLeds();
    SyncInactiveLeds();
    SyncPIAutoEnableLed();
    SyncSafeEnableLed();
    SyncAssignLeds();
    SyncSwitchDownLed(GlobalSwitch::DoToAll);
    SyncSwitchDownLed(GlobalSwitch::DoToSelected);
    SyncSwitchDownLed(GlobalSwitch::SwitchInfo);
    SyncSwitchDownLed(GlobalSwitch::Default);
    SyncMutePrePostLeds();
    SyncSelectModeLeds();
    SyncAutoEnableLeds();
    SyncEscapeLed();
    SyncSoloClearLed();
    SyncMuteClearLed();
    SyncWriteToLeds();
    SyncAutoSuspendLed();
    SyncSuspendGroupsLed();
    AutoModesHaveChanged();
    SyncUpperDisplayLed();
}

void TQV4_FaderGlobalMainMode::ChannelStripModeHasChanged() {
    // The inactive and assign keys show values of one and the same mode, so a change from one to
    // the other has to refresh both groups. Escape flashes for every mode but Normal.
    SyncInactiveLeds();
    SyncAssignLeds();
    SyncEscapeLed();
}

void TQV4_FaderGlobalMainMode::SelectModeHasChanged() {
    // The automation mode lights are refreshed although no automation mode has changed: they now
    // describe the focus strip instead of the selected tracks, or the other way round.
    SyncSelectModeLeds();
    for (const std::int16_t key : kAutoModeKeysOnSelectModeChange)
        SyncAutoModeLed(key);
}

void TQV4_FaderGlobalMainMode::StripTrackHasChanged(std::int16_t strip, bool flag) {
    TSRX_ComponentInterpreter::StripTrackHasChanged(strip, flag);
    // A new track on the focus strip matters only in select mode 1. In the other mode the lights
    // describe the selected tracks, whose changes arrive through their own listener.
    if (strip == kFocusStrip && Controller().GetGlobalSelectMode() == kFocusSelectMode) AutoModesHaveChanged();
}

void TQV4_FaderGlobalMainMode::AutoModesHaveChanged() {
    for (const std::int16_t key : kAutoModeKeys)
        SyncAutoModeLed(key);
}

void TQV4_FaderGlobalMainMode::SwitchDownHasChanged(std::int16_t index) {
    // The index comes from a token and can name a switch without a key on this panel. Checking it
    // first keeps the cast and the lookup in kModifiers within the table; with four entries, 0 to
    // 3 pass and 4 is ignored.
    if (index >= 0 && static_cast<std::size_t>(index) < kModifiers.size())
        SyncSwitchDownLed(static_cast<GlobalSwitch>(index));
}

void TQV4_FaderGlobalMainMode::SyncFlipLeds() {
    const std::int16_t flip = TQV4_FaderRows::FlipRow(Controller());
    const std::int16_t flop = TQV4_FaderRows::FlopRow(Controller());
    for (std::int16_t row = 0; row < kRows; ++row) {
        TSRX_Led* led = Key(static_cast<std::int16_t>(kFlipRow0 + row));
        // A flip takes precedence, and only its row is lit. A flop lights two keys: with row 3
        // flopped, rows 3 and 5. With neither, all are cleared.
        if (flip != kNoRow)
            SetLit(led, row == flip);
        else if (flop != kNoRow)
            SetLit(led, row == flop || row == kFlopPartnerRow);
        else
            ClearLed(led);
    }
}

void TQV4_FaderGlobalMainMode::SyncInactiveLeds() {
    const ChannelStripMode mode = Controller().GetGlobalChannelStripMode();
    // At most one of the four flashes, as the mode holds a single value; clearing the others here
    // is what stops the key of the mode just left.
    FlashOrClear(Key(kInputsInactive), mode == ChannelStripMode::InputsInactive);
    FlashOrClear(Key(kOutputsInactive), mode == ChannelStripMode::OutputsInactive);
    FlashOrClear(Key(kSendsInactive), mode == ChannelStripMode::SendsInactive);
    FlashOrClear(Key(kInsertsInactive), mode == ChannelStripMode::InsertsInactive);
}

void TQV4_FaderGlobalMainMode::SyncAssignLeds() {
    const ChannelStripMode mode = Controller().GetGlobalChannelStripMode();
    const std::array<std::pair<std::int16_t, ChannelStripMode>, 4> keys = {{
        {kInputAssign, ChannelStripMode::InputAssign},
        {kOutputAssign, ChannelStripMode::OutputAssign},
        {kSendAssign, ChannelStripMode::SendAssign},
        {kInsertAssign, ChannelStripMode::InsertAssign},
    }};
    // Same rule as for the inactive keys, except that the others are switched off with SetLit.
    for (const auto& [key, keyMode] : keys)
        mode == keyMode ? FlashLed(Key(key)) : SetLit(Key(key), false);
}

void TQV4_FaderGlobalMainMode::SyncPIAutoEnableLed() {
    SetLit(Key(kEnableAutoParams), Controller().GetGlobalPIAutoEnableMode());
}
void TQV4_FaderGlobalMainMode::SyncSafeEnableLed() { SetLit(Key(kEnableSafe), Controller().GetGlobalSafeEnableMode()); }

void TQV4_FaderGlobalMainMode::SyncSwitchDownLed(GlobalSwitch key) {
    const auto index = static_cast<std::size_t>(key);
    TSRX_Led* led = Key(kModifiers[index].key);
    // Switch Info is lit while down; the others are lit while held, their press handled, and flash while latched.
    if (!Controller().IsGlobalSwitchDown(key))
        ClearLed(led);
    else if (key == GlobalSwitch::SwitchInfo || mPresses[index].IsRunning())
        SetLit(led, true);
    else
        FlashLed(led);
}

void TQV4_FaderGlobalMainMode::SyncMutePrePostLeds() {
    const std::uint32_t mode = Controller().GetGlobalMutePrePostMode();
    // A mode above 1 has no light of its own, so both lights stay as they are.
    if (mode > kLastLitMode) return;
    SetLit(LedAt(mode == 0 ? kMutePrePostLed0 : kMutePrePostLed1), true);
    SetLit(LedAt(mode == 0 ? kMutePrePostLed1 : kMutePrePostLed0), false);
}

void TQV4_FaderGlobalMainMode::SyncSelectModeLeds() {
    const std::uint32_t mode = Controller().GetGlobalSelectMode();
    // As for mute pre/post, a mode above 1 changes neither light.
    if (mode > kLastLitMode) return;
    SetLit(LedAt(mode == 0 ? kSelectModeLed0 : kSelectModeLed1), true);
    SetLit(LedAt(mode == 0 ? kSelectModeLed1 : kSelectModeLed0), false);
}

void TQV4_FaderGlobalMainMode::SyncAutoEnableLeds() {
    const AppStateRecord& state = *mController->GetAppStateRecord();
    // One notification refreshes all the enables, so each type's listener can share this method.
    // The type doubles as the index into kAutoEnableKeys, whose order must follow the types.
    for (std::int32_t type = 0; type < AppStateRecord::kNumAutoEnables; ++type)
        SetLit(Key(kAutoEnableKeys[static_cast<std::size_t>(type)]), state.IsAutoEnableOn(type));
}

void TQV4_FaderGlobalMainMode::SyncUpperDisplayLed() {
    SetLit(Key(kUpperDisplayMode), Controller().GetGlobalControlScribbleDisplayMode() == kShowLastTouchedControl);
}

void TQV4_FaderGlobalMainMode::SyncSoloClearLed() {
    const bool soloed = mController->GetAppStateRecord()->GetSoloCount() != 0;
    // Flashes for any solo, however many there are, whereas Mute Clear is lit steadily.
    soloed ? FlashLed(Key(kSoloClear)) : SetLit(Key(kSoloClear), false);
}

void TQV4_FaderGlobalMainMode::SyncMuteClearLed() {
    SetLit(Key(kMuteClear), mController->GetAppStateRecord()->GetMuteCount() > 0);
}

void TQV4_FaderGlobalMainMode::SyncWriteToLeds() {
    // The controller decides how these three look; Write To Current and Write To All Enabled have
    // no counterpart here.
    mController->SyncAutoWriteToStartLed(Key(kAutoWriteToStart));
    mController->SyncAutoWriteToAllLed(Key(kAutoWriteToAll));
    mController->SyncAutoWriteToEndLed(Key(kAutoWriteToEnd));
}

void TQV4_FaderGlobalMainMode::SyncAutoSuspendLed() { mController->SyncAutoSuspendLed(Key(kAutoSuspend)); }

void TQV4_FaderGlobalMainMode::SyncSuspendGroupsLed() {
    mController->SyncSuspendGroupsLed(kMixGroups, Key(kSuspendMixGroups));
}

void TQV4_FaderGlobalMainMode::SyncAutoModeLed(std::int16_t key) {
    TSRX_Led* led = Key(key);
    // Must agree with HandleAutoModeSwitch and HandleAutoTrimSwitch, or the lights would describe
    // other tracks than the keys change.
    const bool focus = Controller().GetGlobalSelectMode() == kFocusSelectMode;
    if (key == kAutoModeTrim) {
        if (focus)
            mController->SyncAutoTrimSwitch(kFocusStrip, led);
        else
            mController->SyncAutoTrimOnSelectedTracksLed(led);
    } else if (focus) {
        // Only the five keys other than Trim reach this branch, so AutoModeOf returns a true mode
        // for each.
        mController->SyncAutoModeSwitch(kFocusStrip, AutoModeOf(key), led);
    } else {
        mController->SyncAutoModesOnSelectedTracksLed(AutoModeOf(key), led);
    }
}

bool TQV4_FaderGlobalMainMode::HasSomethingToEscape() const {
    // True for anything a press of Escape would end: first what is open in the host, then any
    // strip mode but Normal, then the joystick, pending save and superfader modes. The order does
    // not matter, since nothing is sent.
    const TQV4_Controller& unit = Controller();
    return TQV4_EscapeKey::HostHasSomethingToEscape(unit) ||
           unit.GetGlobalChannelStripMode() != ChannelStripMode::Normal ||
           unit.GetGlobalSuperfaderCustomGroupAssignMode() || unit.GetGlobalJoystickCustomAssignMode() ||
           unit.GetGlobalPendingSaveMode() || unit.GetGlobalSuperfaderGroupAssignMode() ||
           unit.GetGlobalSuperfaderCustomGroupMapAssignMode() || unit.GetGlobalSuperfaderGroupMapAssignMode() ||
           unit.GetGlobalSuperfaderGroupEnableMode();
}

// Stays flashing until the last of these states has ended. Leaving an assign mode while a time
// entry is still on, for example, keeps it going.
void TQV4_FaderGlobalMainMode::SyncEscapeLed() { FlashOrClear(Key(kEscape), HasSomethingToEscape()); }
