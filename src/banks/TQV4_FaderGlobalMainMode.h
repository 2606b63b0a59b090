// A fader-global panel while a session is open.
//
// Nearly every key broadcasts the 'SETV' of a global mode (the flip and flop rows, the channel-strip mode and view,
// the display, mute and select modes, the modifier keys' switch-down mask) or hands its events to a framework
// behaviour (automation, suspensions, clearing solos and mutes); Escape leaves whatever is pending. No light is set
// by its key, apart from the keys that light while held: each follows the 'CURV' echo of its mode or Vandra's
// 'STAT' token. The modifier keys latch when tapped and act while held when held longer than a hold; the press
// ticks that tell the two apart are the mode's only state, one set per panel.
#pragma once

#include "core/TQV4_GlobalValues.h"
#include "core/TQV4_HoldTimer.h"
#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"
#include "platform/srx/SRX_Types.h"
#include "platform/srx/TTrackValues.h"

#include <array>
#include <cstdint>

// Forward declarations are enough for the switch and light types, since the header only holds
// pointers to them and hands them around.
class TSRX_Led;
class TSRX_Switch;

// The aliases further down fix the link from key to handler at compile time: SwitchListener takes
// the handler's address as its template argument, so a listener needs no data of its own to know
// its key. The flip rows are the exception and carry their row number in the listener. To add a
// key, extend the enum, the handlers and the aliases together.
class TQV4_FaderGlobalMainMode : public TQV4_Mode {
public:
    // The panel's components, by their index in the set.
    enum Component : std::int16_t {
        // Only the first flip row has a name. Row r is component kFlipRow0 + r, so row 5 is
        // component 5, right below kInputsInactive at 6.
        kFlipRow0 = 0, // rows 0 to 5
        kInputsInactive = 6,
        kOutputsInactive = 7,
        kSendsInactive = 8,
        kInsertsInactive = 9,
        kEnableAutoParams = 10,
        kEnableSafe = 11,
        kInputAssign = 12,
        // The seven view keys run from 37 to 43, and their indexes are also the template arguments
        // of HandleChannelStripViewSwitch. Renumbering one changes both the component that is
        // bound and the instantiation that its alias names.
        kOutputAssign = 13,
        kSendAssign = 14,
        kInsertAssign = 15,
        kMutePrePostMode = 16,
        kSwitchInfo = 17,
        kUpperDisplayMode = 18,
        kAutoEnablesVol = 19,
        // TQV4_FaderGlobalNoSessMode declares the same index 44 for its own Escape, as a separate
        // constant. If this one moves, the other has to move with it.
        kAutoEnablesPan = 20,
        kAutoEnablesSendPan = 21,
        kAutoEnablesMute = 22,
        kAutoEnablesSendMute = 23,
        kAutoEnablesPlugIn = 24,
        kAutoEnablesSendLvl = 25,
        // The index says nothing of the automation mode that a key sets. That comes from the
        // EAutoMode argument in the key's listener alias, so the order of these six need not match
        // the order of EAutoMode.
        kAutoWriteToStart = 26,
        kAutoWriteToAll = 27,
        kAutoWriteToEnd = 28,
        kAutoWriteToCurrent = 29,
        kAutoWriteToAllEnabled = 30,
        kDoToSelected = 31,
        kDoToAll = 32,
        kDefault = 33,
        kSuspendMixGroups = 34,
        kPageUp = 35,
        kPageDown = 36,
        kDYNView = 37,
        kEQView = 38,
        kInputView = 39,
        kMicPreView = 40,
        kInsertView = 41,
        kPanView = 42,
        kSendsView = 43,
        kEscape = 44,
        kSelectMode = 45,
        kSoloClear = 46,
        kMuteClear = 47,
        kDisplayMode = 48,
        kAutoSuspend = 49,
        kAutoModeWrite = 50,
        kAutoModeTrim = 51,
        kAutoModeLatch = 52,
        kAutoModeRead = 53,
        kAutoModeTouch = 54,
        kAutoModeOff = 55,
        // This is the number of keys and at the same time the first index past them, where the
        // lights without keys begin. It also sizes mSwitches, so a new key goes in before it and
        // the light indexes after it move up.
        kNumSwitches = 56,
        // Lights without keys: the mute / pre-post mode and the select mode, one light per mode 0 and 1.
        kMutePrePostLed0 = 56,
        // The light of mode 1 follows directly on that of mode 0, so the mode number is the
        // offset: 56 + 1 = 57. The select mode pair works alike from 58.
        kMutePrePostLed1 = 57,
        kSelectModeLed0 = 58,
        kSelectModeLed1 = 59,
        // Sixty components in all, of which 60 - 56 = 4 are lights only.
        kNumComponents = 60,
    };

    TQV4_FaderGlobalMainMode(TSRX_Controller* controller, TSRX_ComponentSet* set);
    ~TQV4_FaderGlobalMainMode() override;

    void CreateSDSListeners() override;
    void SyncComponents() override;
    // BindComponents fills mSwitches and mLeds from the set.
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    // In the focus select mode the automation-mode keys show the focus track's mode, so a new focus track
    // re-syncs them.
    void StripTrackHasChanged(std::int16_t strip, bool flag) override;

    // ---- Keys of the strips' modes, views, rows and displays ----------------------------------------------------
    void HandleFlipSwitch(std::int16_t row, bool pressed);
    // One body serves the four inactive keys. The channel-strip mode is a template argument,
    // because a listener alias can only name a function with the plain (bool pressed) signature.
    template <ChannelStripMode StripMode>
    void HandleInactiveModeSwitch(bool pressed);
    // The assign counterpart of the handler above, with one instantiation for each of input,
    // output, send and insert assign.
    template <ChannelStripMode StripMode>
    void HandleAssignModeSwitch(bool pressed);
    void HandleEnableAutoParamsSwitch(bool pressed);
    void HandleEnableSafeSwitch(bool pressed);
    void HandleMutePrePostModeSwitch(bool pressed);
    void HandleSelectModeSwitch(bool pressed);
    void HandleUpperDisplayModeSwitch(bool pressed);
    void HandleDisplayModeSwitch(bool pressed);
    // Up is true for the page-up key and false for the page-down key, as the two aliases
    // instantiate it.
    template <bool Up>
    void HandleGlobalPageSwitch(bool pressed);
    // This template takes the key's component index where the inactive and assign handlers take
    // the mode itself. It is instantiated for the seven keys from kDYNView to kSendsView.
    template <Component Key>
    void HandleChannelStripViewSwitch(bool pressed);

    // ---- Automation, clear and modifier keys --------------------------------------------------------------------
    template <GlobalSwitch Key>
    void HandleGlobalSwitchDownLatch(bool pressed);
    // Instantiated once for each of the seven enable types: volume, pan, send pan, mute, send
    // mute, plug-in and send level. Each key is tied to its type by its alias alone.
    template <EControlAutoRecEnablesType Type>
    void HandleAutoEnableSwitch(bool pressed);
    void HandleAutoWriteToStartSwitch(bool pressed);
    void HandleAutoWriteToAllSwitch(bool pressed);
    void HandleAutoWriteToEndSwitch(bool pressed);
    void HandleAutoWriteToCurrentSwitch(bool pressed);
    void HandleAutoWriteToAllEnabledSwitch(bool pressed);
    void HandleSuspendMixGroupsSwitch(bool pressed);
    void HandleAutoSuspendSwitch(bool pressed);
    // Serves write, latch, read, touch and off. Trim is not among its instantiations.
    template <EAutoMode AutoMode>
    void HandleAutoModeSwitch(bool pressed);
    // The trim key's listener calls this handler and not HandleAutoModeSwitch, so a change to how
    // the other five mode keys behave has to be considered here separately.
    void HandleAutoTrimSwitch(bool pressed);
    void HandleSoloClearSwitch(bool pressed);
    void HandleMuteClearSwitch(bool pressed);
    void HandleEscapeSwitch(bool pressed);

    // The row is a run-time value here, so a single class covers all six flip rows.
    // HandleFlipSwitch takes a row besides the pressed flag, which is why the plain SwitchListener
    // does not fit it and HandleSwitch is overridden.
    class TFlipSwitchListener : public ModeListener<&TQV4_FaderGlobalMainMode::HandleFlipSwitch> {
    public:
        // The row is counted from 0 to 5. It happens to equal the component index because
        // kFlipRow0 is 0, but the two are different things.
        TFlipSwitchListener(TSRX_Component* component, TQV4_FaderGlobalMainMode* mode, std::int16_t row)
            : ModeListener(component, mode)
            , mRow(row) {}
        // Adds the stored row to the event. Press and release both go through, and the handler
        // tells them apart.
        void HandleSwitch(bool pressed) override { mMode->HandleFlipSwitch(mRow, pressed); }

    private:
        // Set once in the constructor and never changed after it.
        std::int16_t mRow;
    };
    using Mode = TQV4_FaderGlobalMainMode;
    using TInputsInactiveSwitchListener =
        SwitchListener<&Mode::HandleInactiveModeSwitch<ChannelStripMode::InputsInactive>>;
    using TOutputsInactiveSwitchListener =
        SwitchListener<&Mode::HandleInactiveModeSwitch<ChannelStripMode::OutputsInactive>>;
    using TSendsInactiveSwitchListener =
        SwitchListener<&Mode::HandleInactiveModeSwitch<ChannelStripMode::SendsInactive>>;
    using TInsertsInactiveSwitchListener =
        SwitchListener<&Mode::HandleInactiveModeSwitch<ChannelStripMode::InsertsInactive>>;
    using TEnableAutoParamsSwitchListener = SwitchListener<&Mode::HandleEnableAutoParamsSwitch>;
    using TEnableSafeSwitchListener = SwitchListener<&Mode::HandleEnableSafeSwitch>;
    using TInputAssignSwitchListener = SwitchListener<&Mode::HandleAssignModeSwitch<ChannelStripMode::InputAssign>>;
    using TOutputAssignSwitchListener = SwitchListener<&Mode::HandleAssignModeSwitch<ChannelStripMode::OutputAssign>>;
    using TSendAssignSwitchListener = SwitchListener<&Mode::HandleAssignModeSwitch<ChannelStripMode::SendAssign>>;
    using TInsertAssignSwitchListener = SwitchListener<&Mode::HandleAssignModeSwitch<ChannelStripMode::InsertAssign>>;
    using TMutePrePostModeSwitchListener = SwitchListener<&Mode::HandleMutePrePostModeSwitch>;
    using TSwitchInfoSwitchListener = SwitchListener<&Mode::HandleGlobalSwitchDownLatch<GlobalSwitch::SwitchInfo>>;
    using TUpperDisplayModeSwitchListener = SwitchListener<&Mode::HandleUpperDisplayModeSwitch>;
    using TAutoEnablesVolSwitchListener = SwitchListener<&Mode::HandleAutoEnableSwitch<kAutoEnableVolume>>;
    using TAutoEnablesPanSwitchListener = SwitchListener<&Mode::HandleAutoEnableSwitch<kAutoEnablePan>>;
    using TAutoEnablesSendPanSwitchListener = SwitchListener<&Mode::HandleAutoEnableSwitch<kAutoEnableSendPan>>;
    using TAutoEnablesMuteSwitchListener = SwitchListener<&Mode::HandleAutoEnableSwitch<kAutoEnableMute>>;
    using TAutoEnablesSendMuteSwitchListener = SwitchListener<&Mode::HandleAutoEnableSwitch<kAutoEnableSendMute>>;
    using TAutoEnablesPlugInSwitchListener = SwitchListener<&Mode::HandleAutoEnableSwitch<kAutoEnablePlugIn>>;
    using TAutoEnablesSendLvlSwitchListener = SwitchListener<&Mode::HandleAutoEnableSwitch<kAutoEnableSendLevel>>;
    using TAutoWriteToStartSwitchListener = SwitchListener<&Mode::HandleAutoWriteToStartSwitch>;
    using TAutoWriteToAllSwitchListener = SwitchListener<&Mode::HandleAutoWriteToAllSwitch>;
    using TAutoWriteToEndSwitchListener = SwitchListener<&Mode::HandleAutoWriteToEndSwitch>;
    using TAutoWriteToCurrentSwitchListener = SwitchListener<&Mode::HandleAutoWriteToCurrentSwitch>;
    using TAutoWriteToAllEnabledSwitchListener = SwitchListener<&Mode::HandleAutoWriteToAllEnabledSwitch>;
    using TDoToSelectedSwitchListener = SwitchListener<&Mode::HandleGlobalSwitchDownLatch<GlobalSwitch::DoToSelected>>;
    using TDoToAllSwitchListener = SwitchListener<&Mode::HandleGlobalSwitchDownLatch<GlobalSwitch::DoToAll>>;
    using TDefaultSwitchListener = SwitchListener<&Mode::HandleGlobalSwitchDownLatch<GlobalSwitch::Default>>;
    using TSuspendMixGroupsSwitchListener = SwitchListener<&Mode::HandleSuspendMixGroupsSwitch>;
    using TPageUpSwitchListener = SwitchListener<&Mode::HandleGlobalPageSwitch<true>>;
    using TPageDownSwitchListener = SwitchListener<&Mode::HandleGlobalPageSwitch<false>>;
    using TDYNSwitchListener = SwitchListener<&Mode::HandleChannelStripViewSwitch<kDYNView>>;
    using TEQSwitchListener = SwitchListener<&Mode::HandleChannelStripViewSwitch<kEQView>>;
    using TInputSwitchListener = SwitchListener<&Mode::HandleChannelStripViewSwitch<kInputView>>;
    using TMicPreSwitchListener = SwitchListener<&Mode::HandleChannelStripViewSwitch<kMicPreView>>;
    using TInsertSwitchListener = SwitchListener<&Mode::HandleChannelStripViewSwitch<kInsertView>>;
    using TPanSwitchListener = SwitchListener<&Mode::HandleChannelStripViewSwitch<kPanView>>;
    using TSendsSwitchListener = SwitchListener<&Mode::HandleChannelStripViewSwitch<kSendsView>>;
    using TEscapeSwitchListener = SwitchListener<&Mode::HandleEscapeSwitch>;
    using TSelectModeSwitchListener = SwitchListener<&Mode::HandleSelectModeSwitch>;
    using TSoloClearSwitchListener = SwitchListener<&Mode::HandleSoloClearSwitch>;
    using TMuteClearSwitchListener = SwitchListener<&Mode::HandleMuteClearSwitch>;
    using TDisplayModeSwitchListener = SwitchListener<&Mode::HandleDisplayModeSwitch>;
    using TAutoSuspendSwitchListener = SwitchListener<&Mode::HandleAutoSuspendSwitch>;
    using TAutoWriteSwitchListener = SwitchListener<&Mode::HandleAutoModeSwitch<kAutoWrite>>;
    using TAutoTrimSwitchListener = SwitchListener<&Mode::HandleAutoTrimSwitch>;
    using TAutoLatchSwitchListener = SwitchListener<&Mode::HandleAutoModeSwitch<kAutoLatch>>;
    using TAutoReadSwitchListener = SwitchListener<&Mode::HandleAutoModeSwitch<kAutoRead>>;
    using TAutoTouchSwitchListener = SwitchListener<&Mode::HandleAutoModeSwitch<kAutoTouch>>;
    using TAutoOffSwitchListener = SwitchListener<&Mode::HandleAutoModeSwitch<kAutoOff>>;

    // ---- Lights, and what each token listener re-syncs ----------------------------------------------------------
    void ChannelStripModeHasChanged();
    // The select mode also decides what the automation-mode keys show, because in the focus select
    // mode they follow the focus track. A change therefore concerns more than the two select mode
    // lights.
    void SelectModeHasChanged();
    // The index is the switch-down index that also selects an entry of mPresses, not a component
    // index. Four keys latch this way: switch info, do to selected, do to all and default.
    void SwitchDownHasChanged(std::int16_t index);
    void AutoModesHaveChanged();
    void SyncFlipLeds();
    void SyncMutePrePostLeds();
    void SyncAutoEnableLeds();
    void SyncPIAutoEnableLed();
    void SyncSafeEnableLed();
    void SyncUpperDisplayLed();
    void SyncSoloClearLed();
    void SyncMuteClearLed();
    void SyncWriteToLeds();
    void SyncAutoSuspendLed();
    void SyncSuspendGroupsLed();
    void SyncEscapeLed();

private:
    // There is no range check, so the index must be a key, from 0 to 55. The light indexes from 56
    // on would read past the array; they belong to LedAt. A key that was never bound comes back as
    // null.
    TSRX_Switch* Key(std::int16_t component) const { return mSwitches[static_cast<std::size_t>(component)]; }
    // Takes the full component index, as Key does, and not a position in mLeds.
    TSRX_Led* LedAt(std::int16_t component) const;
    void Broadcast(const SZunSDSToken& token);
    // A pure query, const so that it can be asked while syncing lights without disturbing anything
    // that is pending.
    bool HasSomethingToEscape() const;
    void SyncInactiveLeds();
    void SyncAssignLeds();
    void SyncSelectModeLeds();
    // Takes the switch-down key, whereas SyncAutoModeLed below takes a component index. Both
    // arguments are small numbers, so take care not to mix them up.
    void SyncSwitchDownLed(GlobalSwitch key);
    void SyncAutoModeLed(std::int16_t key);

    // The press of each modifier key, by its switch-down index.
    std::array<TQV4_HoldTimer, 4> mPresses;
    // Mute clear was pressed with mutes to clear, and its light waits for the release.
    bool mMuteClearHeld = false;
    // Indexed directly by component. The braces set every entry to null, so a key that is absent
    // from the set can be told from a bound one.
    std::array<TSRX_Switch*, kNumSwitches> mSwitches{};
    // Four entries for components 56 to 59. The size is written as a difference, so it follows the
    // enum when lights are added.
    std::array<TSRX_Led*, kNumComponents - kNumSwitches> mLeds{};
};
