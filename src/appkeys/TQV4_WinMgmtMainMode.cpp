/*
 * Connects the twelve window keys to window commands and lights them from the window state the
 * application reports. The Pan, Mic Pre and Plug-In handlers read the current state, send a token
 * asking for the opposite and leave their lights alone; the listeners set up in CreateSDSListeners
 * run the Sync methods once the state has changed. The other keys go through framework behaviours.
 * Changes of the focused track or of a plug-in strip's target also refresh the lights that depend
 * on them.
 */
#include "appkeys/TQV4_WinMgmtMainMode.h"

#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TTrackDataIf.h"

#include <algorithm>

namespace {
using Mode = TQV4_WinMgmtMainMode;
using Behaviours = TSRX_EditingBehaviours;

// Negative numbers address special strips rather than places in a row. The focus strip decides
// whose Pan and Mic Pre windows the keys act on; the two pan strips serve here as extra sources of
// pan window notifications.
constexpr std::int16_t kFocusStrip = -1;
constexpr std::int16_t kSuperfaderStrip = -2;
constexpr std::int16_t kFirstPanStrip = -3;
constexpr std::int16_t kSecondPanStrip = -6;
// The strips that show plug-ins, in the order they are asked.
constexpr std::array<std::int16_t, 3> kPlugInStrips = {kSuperfaderStrip, -9, -10};

// Argument of HostCommand::kCloseWindows, sent when one of these three keys is pressed with
// modifier 3 held.
enum CloseKind : std::int32_t { kClosePanWindows = 1, kClosePlugInWindows = 2, kCloseMicPreWindows = 3 };

using TMIDIEventWindowSwitchListener = SwitchListener<&Mode::PassKey<&Behaviours::HandleMIDIEventWindowShowHideSwitch>>;
using TMIDIOpsWindowSwitchListener = SwitchListener<&Mode::PassKey<&Behaviours::HandleMIDIActionWindowShowHideSwitch>>;
using TTempoScoutWindowSwitchListener = SwitchListener<&Mode::HandleFloaterKey<kTempoDetectionFloater>>;
using TPanWindowSwitchListener = SwitchListener<&Mode::HandlePanWindowKey>;
using TBigCountersWindowSwitchListener = SwitchListener<&Mode::HandleFloaterKey<kBigCounterFloater>>;
using TWorkspaceWindowSwitchListener = SwitchListener<&Mode::PassKey<&Behaviours::HandleWorkspaceWindowSwitch>>;
using TMemLocWindowSwitchListener = SwitchListener<&Mode::HandleFloaterKey<kMemoryLocationsFloater>>;
using TTransportWindowSwitchListener = SwitchListener<&Mode::HandleFloaterKey<kTransportFloater>>;
using TMicPreWindowSwitchListener = SwitchListener<&Mode::HandleMicPreWindowKey>;
using TMixWindowSwitchListener = SwitchListener<&Mode::HandleNonFloaterKey<kMixWindow>>;
using TEditWindowSwitchListener = SwitchListener<&Mode::HandleNonFloaterKey<kEditWindow>>;
using TPlugInWindowSwitchListener = SwitchListener<&Mode::HandlePlugInWindowKey>;

// A panner that becomes active tells its unit, whose Plug-In light may change with it.
template <class Owner, auto M>
using TQV4_WindowSwitchStateHasChangedListener = TSRX_NotifyListener<Owner, TokenClass::kCurrent, FourCC("QNWS"), M>;

// Command arguments are integers, so yes and no travel as 1 and 0.
std::int32_t Flag(bool on) { return on ? 1 : 0; }
} // namespace

TQV4_WinMgmtMainMode::TQV4_WinMgmtMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set)
    : TQV4_KeyMode(controller, set, 0) {}

TQV4_WinMgmtMainMode::~TQV4_WinMgmtMainMode() = default;

// ---- Building -------------------------------------------------------------------------------------------------

void TQV4_WinMgmtMainMode::BindComponents(const Components& components) {
    // A Key value is both the slot in mKeys and the component's index in the set, so renumbering
    // the enum would move a key on the surface as well as in the array.
    for (std::int16_t key = 0; key < kNumKeys; ++key)
        BindComponent(mKeys[static_cast<std::size_t>(key)], key, components);
}

void TQV4_WinMgmtMainMode::CreateInMessageListeners() {
    // Returns a copy of the pointer, so BindComponents must have filled mKeys before the listeners
    // are built; a later binding would not reach them.
    const auto key = [this](Key k) { return mKeys[static_cast<std::size_t>(k)]; };
    AddIncomingMessageListener(new TMIDIEventWindowSwitchListener(key(kMIDIEventKey), this));
    AddIncomingMessageListener(new TMIDIOpsWindowSwitchListener(key(kMIDIOpsKey), this));
    AddIncomingMessageListener(new TTempoScoutWindowSwitchListener(key(kTempoKey), this));
    AddIncomingMessageListener(new TPanWindowSwitchListener(key(kPanKey), this));
    AddIncomingMessageListener(new TBigCountersWindowSwitchListener(key(kBigCounterKey), this));
    AddIncomingMessageListener(new TWorkspaceWindowSwitchListener(key(kWorkspaceKey), this));
    AddIncomingMessageListener(new TMemLocWindowSwitchListener(key(kMemLocKey), this));
    AddIncomingMessageListener(new TTransportWindowSwitchListener(key(kTransportKey), this));
    AddIncomingMessageListener(new TMicPreWindowSwitchListener(key(kMicPreKey), this));
    AddIncomingMessageListener(new TMixWindowSwitchListener(key(kMixKey), this));
    AddIncomingMessageListener(new TEditWindowSwitchListener(key(kEditKey), this));
    AddIncomingMessageListener(new TPlugInWindowSwitchListener(key(kPlugInKey), this));
}

void TQV4_WinMgmtMainMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    TSRX_Controller& c = *mController;
    const TSDSName& controller = c.GetSDSControllerName();
    const TSDSName superfader = TSRX_Controller::GetSDSBaseName(kSuperfaderStrip);
    Listen<TSRX_AppStateFrontmostFloaterWindowHasChangedListener<Mode, &Mode::FloaterWindowsHaveChanged>>(c, controller,
                                                                                                          this);
    Listen<TSRX_AppStateFrontmostNonFloaterWindowHasChangedListener<Mode, &Mode::NonFloaterWindowsHaveChanged>>(
        c, controller, this);
    // Comes from the unit itself rather than from a strip, for a panner that becomes active.
    Listen<TQV4_WindowSwitchStateHasChangedListener<Mode, &Mode::SyncPlugInWindowLed>>(c, controller, this);
    Listen<TSRX_AppTrackEffectWindowStateHasChangedListener<Mode, &Mode::SyncPlugInWindowLed>>(c, superfader, this);
    Listen<TSRX_AppTrackMicPreWindowStateHasChangedListener<Mode, &Mode::SyncMicPreWindowLed>>(c, superfader, this);
    Listen<TSRX_AppTrackPanWindowStateHasChangedListener<Mode, &Mode::PanWindowHasChanged>>(c, superfader, this);
    // Entry 0 is the superfader, which already has its listener above, so the loop takes just -9
    // and -10.
    for (const std::int16_t strip : {kPlugInStrips[1], kPlugInStrips[2]})
        Listen<TSRX_AppTrackEffectWindowStateHasChangedListener<Mode, &Mode::SyncPlugInWindowLed>>(
            c, TSRX_Controller::GetSDSBaseName(strip), this);
    // These strips report pan window changes in addition to the superfader; PanWindowHasChanged
    // filters all three sources in the same way.
    for (const std::int16_t strip : {kFirstPanStrip, kSecondPanStrip})
        Listen<TSRX_AppTrackPanWindowStateHasChangedListener<Mode, &Mode::PanWindowHasChanged>>(
            c, TSRX_Controller::GetSDSBaseName(strip), this);
}

// ---- Keys -----------------------------------------------------------------------------------------------------

void TQV4_WinMgmtMainMode::HandlePanWindowKey(bool pressed) {
    TSRX_Controller& c = *mController;
    const TTrackDataIf* track = c.GetTrackDataIf(kFocusStrip);
    const TOutputSectionDataIf* main = c.GetOutputSectionDataIf(kFocusStrip, true, 0);
    // Both pointers are used below, so the key does nothing without a focused track or its output
    // section, and that includes the modifier 3 close.
    if (!pressed || track == nullptr || main == nullptr) return;
    const AppStateRecord& state = *c.GetAppStateRecord();
    // With modifier 3 the press closes windows by kind instead of toggling one, so it returns
    // before the toggle is sent.
    if (state.IsModifier3Down()) {
        c.SendCommandToken(HostCommand::kCloseWindows, kClosePanWindows);
        return;
    }
    // GetPanWindowState demands these outputs, but just its return value, whether the window is
    // open, is used.
    std::uint8_t flag = 0;
    std::int16_t value1 = 0;
    std::int16_t value2 = 0;
    const bool open = main->GetPanWindowState(flag, value1, value2);
    // The last argument is the state wanted, the opposite of the present one. With the window
    // closed and modifier 1 held, the arguments after the track ID are 1, 0, 1, 1; with it open
    // and no modifier they are 1, 0, 0, 0.
    c.SendCommandToken(HostCommand::kOutputWindow, static_cast<std::int32_t>(track->GetTrackID()), 1, 0,
                       Flag(state.IsModifier1Down()), Flag(!open));
}

void TQV4_WinMgmtMainMode::HandleMicPreWindowKey(bool pressed) {
    TSRX_Controller& c = *mController;
    const TTrackDataIf* track = c.GetTrackDataIf(kFocusStrip);
    // Acts on the press alone; handling the release too would send a second toggle.
    if (!pressed || track == nullptr) return;
    const AppStateRecord& state = *c.GetAppStateRecord();
    if (state.IsModifier3Down()) {
        c.SendCommandToken(HostCommand::kCloseWindows, kCloseMicPreWindows);
        return;
    }
    // Same pattern as the pan key, but the track itself knows whether its window is open, so no
    // output section is needed.
    c.SendCommandToken(HostCommand::kMicPreWindow, static_cast<std::int32_t>(track->GetTrackID()),
                       Flag(state.IsModifier1Down()), Flag(!track->IsMicPreWindowOpen()));
}

void TQV4_WinMgmtMainMode::HandlePlugInWindowKey(bool pressed) {
    TSRX_Controller& c = *mController;
    if (!pressed) return;
    // No focused track is required here, since the key works on the plug-in strips.
    if (c.GetAppStateRecord()->IsModifier3Down()) {
        c.SendCommandToken(HostCommand::kCloseWindows, kClosePlugInWindows);
        return;
    }
    // One press opens the windows of all three when none is open, and closes them all otherwise.
    const SOpenOrCloseTargetWindowToken request(IsAnyPlugInWindowOpen() ? std::uint8_t{0} : std::uint8_t{1});
    // The request is fixed before the loop, so all strips get the same answer even if the first
    // token already changes a window. If just the superfader's window is open, all three are asked
    // to close (0) and none is opened.
    for (const std::int16_t strip : kPlugInStrips)
        c.SendControllerStripToken(request, strip);
}

bool TQV4_WinMgmtMainMode::IsAnyPlugInWindowOpen() const {
    const TSRX_Controller& c = *mController;
    for (const std::int16_t strip : kPlugInStrips) {
        const FloatingStripTarget& target = c.GetStripTarget(strip);
        // The effect target is read only for a strip that points at an insert; any other target
        // counts as having no open window.
        if (target.GetTargetType() != FloatingStripTarget::kInsert) continue;
        const TInsertSectionDataIf* plugIn = c.GetInsertSectionDataIf(strip, target.GetEffectTarget().GetEffectIndex());
        std::uint8_t flag = 0;
        std::int16_t value1 = 0;
        std::int16_t value2 = 0;
        // A missing insert section also counts as closed. The first open window settles the
        // answer, and the remaining strips are not asked.
        if (plugIn != nullptr &&
            plugIn->GetWindowState(target.GetEffectTarget().GetEffectStream(), flag, value1, value2))
            return true;
    }
    return false;
}

// ---- Lights ---------------------------------------------------------------------------------------------------

void TQV4_WinMgmtMainMode::SyncKeyLed(std::int16_t key) {
    TSRX_Controller& c = *mController;
    // Indexed before the switch looks at the key, so the default case gives no protection here:
    // key must be 0 to 11.
    TSRX_Switch* led = mKeys[static_cast<std::size_t>(key)];
    switch (key) {
    case kMIDIEventKey:
        c.SyncMIDIEventWindowLed(led);
        break;
    case kMIDIOpsKey:
        // The press goes through a MIDI behaviour of its own, yet the light is that of an ordinary
        // floater, which is why FloaterWindowsHaveChanged includes this key.
        c.SyncFloaterWindowLed(kMIDIOperationsFloater, led);
        break;
    case kTempoKey:
        c.SyncFloaterWindowLed(kTempoDetectionFloater, led);
        break;
    // Pan, Mic Pre and Plug-In fetch their own switch instead of taking led, because listeners and
    // strip changes call those methods directly as well.
    case kPanKey:
        SyncPanWindowLed();
        break;
    case kBigCounterKey:
        c.SyncFloaterWindowLed(kBigCounterFloater, led);
        break;
    case kWorkspaceKey:
        c.SyncWorkspaceWindowLed(led);
        break;
    case kMemLocKey:
        c.SyncFloaterWindowLed(kMemoryLocationsFloater, led);
        break;
    case kTransportKey:
        c.SyncFloaterWindowLed(kTransportFloater, led);
        break;
    case kMicPreKey:
        SyncMicPreWindowLed();
        break;
    case kMixKey:
        c.SyncNonFloaterWindowLed(kMixWindow, led);
        break;
    case kEditKey:
        c.SyncNonFloaterWindowLed(kEditWindow, led);
        break;
    case kPlugInKey:
        SyncPlugInWindowLed();
        break;
    default:
        break;
    }
}

void TQV4_WinMgmtMainMode::SyncComponents() {
    for (std::int16_t key = 0; key < kNumKeys; ++key)
        SyncKeyLed(key);
}

void TQV4_WinMgmtMainMode::FloaterWindowsHaveChanged() {
    // The notification doesn't say which window changed, so all five floater keys are read again.
    // With the four in NonFloaterWindowsHaveChanged they make nine; Pan, Mic Pre and Plug-In have
    // notifications of their own.
    for (const Key key : {kTempoKey, kBigCounterKey, kMemLocKey, kTransportKey, kMIDIOpsKey})
        SyncKeyLed(key);
}

void TQV4_WinMgmtMainMode::NonFloaterWindowsHaveChanged() {
    // The MIDI event list and the workspace belong to this group, although their lights are synced
    // by calls of their own.
    for (const Key key : {kMixKey, kEditKey, kMIDIEventKey, kWorkspaceKey})
        SyncKeyLed(key);
}

void TQV4_WinMgmtMainMode::PanWindowHasChanged(std::uint8_t main, std::uint16_t /*send*/) {
    // The light shows the main output's pan window, so a change reported with main at 0 can't
    // affect it.
    if (main != 0) SyncPanWindowLed();
}

void TQV4_WinMgmtMainMode::SyncPanWindowLed() {
    TSRX_Controller& c = *mController;
    TSRX_Switch* led = mKeys[kPanKey];
    const TOutputSectionDataIf* main = c.GetOutputSectionDataIf(kFocusStrip, true, 0);
    // Same condition under which HandlePanWindowKey ignores a press, so the light is dark whenever
    // the key has nothing to act on.
    if (c.GetTrackDataIf(kFocusStrip) == nullptr || main == nullptr) {
        // Clear is called through the pointer itself, so an unbound key has to be ruled out first.
        if (led != nullptr) led->Clear();
        return;
    }
    std::uint8_t flag = 0;
    std::int16_t value1 = 0;
    std::int16_t value2 = 0;
    Light(led, main->GetPanWindowState(flag, value1, value2));
}

void TQV4_WinMgmtMainMode::SyncMicPreWindowLed() {
    const TTrackDataIf* track = mController->GetTrackDataIf(kFocusStrip);
    TSRX_Switch* led = mKeys[kMicPreKey];
    // Without a focused track there is no window state to read, and the light is cleared rather
    // than left showing the previous track's.
    if (track != nullptr)
        Light(led, track->IsMicPreWindowOpen());
    else if (led != nullptr)
        led->Clear();
}

// One light stands for three strips. It is lit when at least one window is open, which is also
// when the next press will close them.
void TQV4_WinMgmtMainMode::SyncPlugInWindowLed() { Light(mKeys[kPlugInKey], IsAnyPlugInWindowOpen()); }

// ---- Strips ---------------------------------------------------------------------------------------------------

void TQV4_WinMgmtMainMode::StripTrackHasChanged(std::int16_t strip, bool /*flag*/) {
    // Both lights below describe the focused track, so they go stale when another track takes the
    // focus. The Plug-In light depends on strip targets instead and is handled in
    // StripTargetHasChanged.
    if (strip != kFocusStrip) return;
    SyncMicPreWindowLed();
    SyncPanWindowLed();
}

void TQV4_WinMgmtMainMode::StripTargetHasChanged(std::int16_t strip, bool /*flag*/) {
    // A new target on -2, -9 or -10 can bring a plug-in whose window is already open, or take one
    // away, without a window changing. Other strips don't count towards the light.
    if (std::find(kPlugInStrips.begin(), kPlugInStrips.end(), strip) != kPlugInStrips.end()) SyncPlugInWindowLed();
}
