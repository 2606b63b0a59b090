/*
 * Turns a strip's fader, mute key, select key and display into controls for the plug-in the
 * superfader is spread over. Physical input enters through the On... handlers, which check the
 * global modes and pass touches, moves and presses to the controller. Its reports come back
 * through the listeners of CreateSDSListeners to the ...Changed methods, which call the Update...
 * methods to redraw single components from the controller's current state. The setup mode takes
 * precedence over the map mode, in input as in display. Accepted presses and touches are
 * remembered in flags, so that the release still goes out after a mode has changed.
 */
#include "strips/TQV4_StripFaderSectSFPIMode.h"

#include "core/LocalizedStrings.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "platform/srx/SDSMenuData.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "platform/srx/TTrackDataIf.h"
#include "resources/LibraryStrings.h"
#include "strips/SuperfaderPlugIn.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace FaderSection;
using namespace SuperfaderPlugIn;

namespace {
using Mode = TQV4_StripFaderSectSFPIMode;
// The control display mode in which untouched strips show values; any other mode makes them show
// names.
constexpr std::uint32_t kValueMode = 1;
constexpr std::int16_t kNumInserts = 5;
// A cell is the stretch of text one strip's display shows. The head with its colon fills one cell
// (5 + 1), the name at most five (30) and the width suffix one, so the longest line spans seven
// strips.
constexpr std::int16_t kCell = 6;
constexpr std::int16_t kHeadWidth = 5;
constexpr std::int16_t kNameWidth = 30;
constexpr std::uint8_t kOn = 1;
constexpr std::uint8_t kOff = 0;
constexpr std::uint32_t kPlugInItemFlag = 1u << 2;
constexpr std::uint32_t kJoystickPlugInParameter = 4;
// The setup keys' labels, by key.
constexpr std::array<std::int16_t, Mode::kNumSetupKeys> kSetupKeyTexts = {
    LibraryText::kBypassText,          LibraryText::kCompareText,      LibraryText::kSafeText,
    LibraryText::kAutoEnableText,      LibraryText::kLinkText,         LibraryText::kStreamSelectText,
    LibraryText::kSetEnableSelectText, LibraryText::kStreamBypassText,
};
// From this bank offset on, a strip has a setup key only for a multi-mono plug-in: link and the
// three stream functions.
constexpr std::int16_t kFirstMultiMonoKey = 4;
constexpr std::int16_t kSetupStrips = 8;

// Modifier 1 is not looked at. While the three are held, fader moves are ignored and the mute key
// toggles automation enable instead of switching its control.
bool AllAutoModifiersDown(const AppStateRecord& state) {
    return state.IsModifier4Down() && state.IsModifier3Down() && state.IsModifier2Down();
}
// Modifier 3 has to be up here and down in AllAutoModifiersDown, so the two combinations exclude
// each other.
bool ControlViewModifiers(const AppStateRecord& state) {
    return state.IsModifier4Down() && state.IsModifier2Down() && !state.IsModifier3Down() && !state.IsModifier1Down();
}

// The track's name cut or padded to the head's width, with a colon.
using Head = std::array<char, kHeadWidth + 2>;
// The result is five characters, the colon and the terminator. That makes it exactly one cell, so
// the plug-in's name starts on the second strip.
Head TrackHead(const TTrackDataIf& track) {
    std::array<char, TTrackDataIf::kNameBuffer> name{};
    track.GetName(name.data());
    Head head{};
    TSRX_StringUtils::NormalizeStringLength(name.data(), kHeadWidth, head);
    TSRX_StringUtils::AppendChar(head, ':');
    return head;
}
bool IsTrackInactive(const TTrackDataIf& track) { return track.GetTrackValue(ETrackValue::Inactive) != 0; }
} // namespace

std::array<std::string, TQV4_StripFaderSectSFPIMode::kNumSetupKeys> TQV4_StripFaderSectSFPIMode::sSetupKeyTexts;
std::string TQV4_StripFaderSectSFPIMode::sNoInsertText;
bool TQV4_StripFaderSectSFPIMode::sTextsLoaded = false;

TQV4_StripFaderSectSFPIMode::TQV4_StripFaderSectSFPIMode(TQV4_Controller* controller, TSRX_ComponentSet* section,
                                                         std::int16_t strip, std::int16_t id)
    : TQV4_StripFaderSectBaseMode(controller, section, strip, id) {}

void TQV4_StripFaderSectSFPIMode::LoadL10NStrings() {
    // The texts are static and shared by the strips: the first strip to get here loads them and
    // the others return at once.
    if (sTextsLoaded) return;
    for (std::size_t key = 0; key < kNumSetupKeys; ++key)
        sSetupKeyTexts[key] = LoadLocalizedText(kSetupKeyTexts[key]);
    sNoInsertText = LoadLocalizedText(LibraryText::kNoInsertText);
    sTextsLoaded = true;
}

// The component pointers are null until this has run, and the Update methods use them without a
// check, so binding has to come before any sync.
void TQV4_StripFaderSectSFPIMode::BindComponents(const Components& components) {
    TQV4_StripFaderSectBaseMode::BindComponents(components);
    BindComponent(mFader, kVolumeFader, components);
    BindComponent(mMuteKey, kMuteKey, components);
    BindComponent(mMainScribble, kMainScribble, components);
    BindComponent(mSelectKey, kSelectKey, components);
    BindComponent(mNullUpLed, kNullUpLed, components);
    BindComponent(mNullDownLed, kNullDownLed, components);
    for (std::int16_t led = 0; led < kNumAutoLeds; ++led)
        BindComponent(mAutoLeds[static_cast<std::size_t>(led)], static_cast<std::int16_t>(kAutoLeds + led), components);
    // The display takes part in the idle handling, while the two keys and the first three
    // automation lights are registered for flashing.
    AddIdleComponent(mMainScribble);
    AddFlashComponent(mSelectKey);
    AddFlashComponent(mMuteKey);
    for (std::size_t led = 0; led < 3; ++led)
        AddFlashComponent(mAutoLeds[led]);
}

// The listeners are handed the bound components, so BindComponents has to run first.
void TQV4_StripFaderSectSFPIMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TPlugInControlFaderTouchListener(mFader, this));
    AddIncomingMessageListener(new TPlugInControlFaderListener(mFader, this));
    AddIncomingMessageListener(new TPlugInControlSwitchListener(mMuteKey, this));
    AddIncomingMessageListener(new TMapAssignModeSwitchListener(mSelectKey, this));
}

void TQV4_StripFaderSectSFPIMode::CreateSDSListeners() {
    TQV4_Controller& c = Controller();
    // A strip that is not local subscribes to nothing and so gets none of the reports below.
    if (!c.IsLocalStrip(mStrip)) return;
    const TSDSName& controller = c.GetSDSControllerName();
    Listen<TQV4_GlobalControlScribbleDisplayModeHasChangedListener<Mode, &Mode::ControlScribbleDisplayModeChanged>>(
        c, controller, this);
    Listen<TQV4_CurGlobalSwitchDownListener<Mode, &Mode::SwitchDownChanged>>(c, controller, this);
    Listen<TQV4_GlobalSuperfaderPlugInMapAssignModeHasChangedListener<Mode, &Mode::PlugInMapAssignModeChanged>>(
        c, controller, this);
    Listen<TQV4_GlobalPIAutoEnableModeHasChangedListener<Mode, &Mode::PIAutoEnableModeChanged>>(c, controller, this);
    Listen<TQV4_GlobalFadersOffModeHasChangedListener<Mode, &Mode::FadersOffModeChanged>>(c, controller, this);
    Listen<TQV4_GlobalSFPISetupModeHasChangedListener<Mode, &Mode::SetupModeChanged>>(c, controller, this);
    for (const std::int16_t control : {kFaderControl, kMuteControl}) {
        const TSDSName name = TSRX_Controller::GetSDSPlugInControlName(mStrip, control);
        Listen<TSRX_AppTrackPlugInAbsValueListener<Mode, &Mode::PlugInControlValueChanged>>(c, name, this, mStrip,
                                                                                            control);
        Listen<TSRX_AppTrackPlugInTouchListener<Mode, &Mode::PlugInControlTouchChanged>>(c, name, this, mStrip,
                                                                                         control);
        Listen<TSRX_AppTrackPlugInControlAutoStateListener<Mode, &Mode::ControlStateChanged>>(c, name, this, mStrip,
                                                                                              control);
        // Null reports matter for the fader alone, since both null lights show the fader's
        // control.
        if (control == kFaderControl)
            Listen<TSRX_AppTrackPlugInControlNullValueListener<Mode, &Mode::NullValueChanged>>(c, name, this, mStrip,
                                                                                               control);
    }
    // All five inserts are listened to, whichever is the target now. The handlers compare the
    // reported insert with the current target where it matters, so a change of target needs no new
    // subscription.
    for (std::int16_t insert = 0; insert < kNumInserts; ++insert) {
        const TSDSName name = TSRX_Controller::GetSDSEffectName(mStrip, insert);
        Listen<TSRX_AppTrackEffectBypassListener<Mode, &Mode::EffectBypassChanged>>(c, name, this, mStrip, insert);
        Listen<TSRX_AppTrackEffectLinkStateListener<Mode, &Mode::EffectSetupStateChanged>>(c, name, this, mStrip,
                                                                                           insert);
        Listen<TSRX_AppTrackEffectAutoRecordProtectStateListener<Mode, &Mode::EffectSetupStateChanged>>(c, name, this,
                                                                                                        mStrip, insert);
        Listen<TSRX_AppTrackEffectCompareStateListener<Mode, &Mode::EffectCompareStateChanged>>(c, name, this, mStrip,
                                                                                                insert);
        Listen<TSRX_AppTrackEffectBypassAutoStateListener<Mode, &Mode::EffectBypassAutoStateChanged>>(c, name, this,
                                                                                                      mStrip, insert);
        Listen<TSRX_AppEffectClipListener<Mode, &Mode::EffectClipChanged>>(c, name, this, mStrip, insert);
    }
    Listen<TSRX_AppTrackNameListener<Mode, &Mode::UpdateScribble>>(c, TSRX_Controller::GetSDSBaseName(mStrip), this);
    // The track's head is drawn inactive while the track is: it follows the track's state as its name does.
    Listen<TSRX_AppTrackInactiveListener<Mode, &Mode::UpdateScribble>>(c, TSRX_Controller::GetSDSBaseName(mStrip),
                                                                       this);
    Listen<TSRX_AppTrackClipListener<Mode, &Mode::UpdateScribble>>(
        c, TSRX_Controller::GetSDSSectionName(mStrip, true, 0), this);
}

// ---- Terms ----------------------------------------------------------------------------------------------------

bool TQV4_StripFaderSectSFPIMode::HasPlugInTarget() const {
    return SuperfaderPlugIn::HasPlugInTarget(Controller(), mStrip);
}

// The target's insert index is read only once there is a plug-in target; without one no insert
// matches.
bool TQV4_StripFaderSectSFPIMode::TargetsInsert(std::int16_t insert) const {
    return HasPlugInTarget() && TargetInsert() == insert;
}

// Flip counts as mapped for input and display alike. Starting a map assignment is stricter:
// OnMapAssignSwitch demands kMapOn.
bool TQV4_StripFaderSectSFPIMode::IsMapped() const {
    const std::uint32_t mode = Controller().GetGlobalSuperfaderPlugInState()->faderMapMode;
    return mode == kMapOn || mode == kFlip;
}

// The offset can lie outside the range a caller needs, so callers check it against their own
// limits before using it as an index.
std::int16_t TQV4_StripFaderSectSFPIMode::Offset() const { return Controller().GetBankStripRelBankOffset(mStrip); }

std::int16_t TQV4_StripFaderSectSFPIMode::TargetInsert() const {
    return Controller().GetStripTarget(mStrip).GetEffectTarget().GetEffectIndex();
}

std::int16_t TQV4_StripFaderSectSFPIMode::TargetStream() const {
    return Controller().GetStripTarget(mStrip).GetEffectTarget().GetEffectStream();
}

// The bank offset itself is the key: offset 2 gives kSafeKey, and offset 5 gives kStreamSelectKey
// if the plug-in is multi-mono. On false, `*key` is left untouched, so callers must test the
// result first. That happens outside the setup mode, without a plug-in, and past the eighth strip.
// A true result lies in 0 to 7 and may index sSetupKeyTexts.
bool TQV4_StripFaderSectSFPIMode::GetSFPISetupKey(std::int16_t offset, std::uint32_t* key) const {
    const TQV4_Controller& c = Controller();
    if (!c.GetGlobalSFPISetupMode() || !HasPlugInTarget()) return false;
    const TInsertSectionDataIf* plugIn = c.GetInsertSectionDataIf(mStrip, TargetInsert());
    if (plugIn == nullptr || offset < 0 || offset >= kSetupStrips) return false;
    if (offset >= kFirstMultiMonoKey && !plugIn->IsMultiMono()) return false;
    *key = static_cast<std::uint32_t>(offset);
    return true;
}

// ---- Target ---------------------------------------------------------------------------------------------------

bool TQV4_StripFaderSectSFPIMode::SelectTargetInsert() { return SFPISelectTargetInsert(Controller(), mStrip, true); }

bool TQV4_StripFaderSectSFPIMode::SyncPlugInControlTarget(bool force) {
    return SFPISyncPlugInControlTarget(force, Controller(), mStrip, true);
}

void TQV4_StripFaderSectSFPIMode::StripTargetHasChanged(std::int16_t strip, bool /*flag*/) {
    if (strip != mStrip) return;
    // With the superfader's insert shown, the control target follows and the re-sync comes with it.
    if (ShowsSuperfaderInsert(Controller(), mStrip) && SyncPlugInControlTarget(true)) return;
    // Reached when the superfader's insert is not shown or the control target did not follow. No
    // StripPlugInControlTargetHasChanged is then to be counted on for the redraw.
    SyncComponents();
}

void TQV4_StripFaderSectSFPIMode::StripPlugInControlTargetAboutToChange(std::int16_t strip) {
    // The release has to go out before the change, while the strip still points at the control
    // that was touched or pressed. Afterwards it would reach the new target and leave the old one
    // held.
    if (strip == mStrip) ReleaseAllTouchControls();
}

void TQV4_StripFaderSectSFPIMode::StripPlugInControlTargetHasChanged(std::int16_t strip) {
    if (strip == mStrip) SyncComponents();
}

// Touch masks are otherwise cleared bit by bit by touch-off reports. One left set would keep
// UpdateScribble showing the value of a control nobody holds. The count is capped at kMaxControls
// so that the fill stays inside the array.
void TQV4_StripFaderSectSFPIMode::Deactivate() {
    const auto controls = std::min(Controller().GetStripNumPlugInControls(mStrip), kMaxControls);
    std::fill_n(mTouchMasks.begin(), controls, 0u);
    TQV4_StripFaderSectBaseMode::Deactivate();
}

// This goes through the normal release paths, which look at the accepted flags. With nothing held
// it sends nothing, so it can be called on any mode change.
void TQV4_StripFaderSectSFPIMode::ReleaseAllTouchControls() {
    OnPlugInControlFaderTouch(false);
    OnPlugInControlSwitch(false);
}

// ---- Input ----------------------------------------------------------------------------------------------------

void TQV4_StripFaderSectSFPIMode::OnPlugInControlFaderTouch(bool touched) {
    TQV4_Controller& c = Controller();
    // The release is handled ahead of the mode checks: a mode that now blocks touches must not
    // keep the controller from hearing the end of one it accepted. A touch that was refused or
    // used for another purpose left the flag false and sends no release.
    if (!touched) {
        if (mFaderTouchAccepted) c.HandlePlugInControlTouch(mStrip, kFaderControl, false);
        mFaderTouchAccepted = false;
        return;
    }
    // A new touch is dropped while faders are off, in the setup mode, during a map assignment, or
    // without a plug-in.
    if (c.GetGlobalFadersOffMode() || c.GetGlobalSFPISetupMode() || c.GetGlobalSuperfaderPlugInMapAssignMode() ||
        !HasPlugInTarget())
        return;
    if (c.GetGlobalJoystickCustomAssignMode()) {
        // The touch goes to the joystick's custom assignment and nowhere else.
        const std::int32_t number = c.GetStripPlugInControlNum(mStrip, kFaderControl);
        const TInsertSectionDataIf* plugIn = c.GetInsertSectionDataIf(mStrip, TargetInsert());
        // Without a positive control number or a plug-in nothing is sent, yet the touch is still
        // used up by the return below.
        if (number > 0 && plugIn != nullptr)
            c.SendAllControllersToken(SSetGlobalJoystickCustomAssignModeControlToken(JoystickAxisAssignment(
                JoystickAxisAssignment::kPlugInControl, TargetInsert(), TargetStream(), kJoystickPlugInParameter,
                static_cast<std::uint32_t>(number), plugIn->GetPlugInID())));
        return;
    }
    if (!IsMapped()) return;
    // In automation enable mode the touch acts as a one-shot toggle. The accepted flag stays
    // false, so lifting the finger sends nothing.
    if (c.GetGlobalPIAutoEnableMode())
        c.HandlePlugInControlAutoEnableSwitch(mStrip, kFaderControl);
    else
        mFaderTouchAccepted = c.HandlePlugInControlTouch(mStrip, kFaderControl, true);
}

// Apart from the modifiers, these are the conditions under which UpdateFader lets the fader follow
// its control. Keep the two in step, or a fader could move a control whose position it does not
// show.
void TQV4_StripFaderSectSFPIMode::OnPlugInControlFader(std::int32_t position) {
    TQV4_Controller& c = Controller();
    if (c.GetGlobalFadersOffMode() || c.GetGlobalSFPISetupMode() || !HasPlugInTarget() || !IsMapped() ||
        c.GetGlobalPIAutoEnableMode() || AllAutoModifiersDown(*c.GetAppStateRecord()))
        return;
    c.HandlePlugInControlFader(mStrip, kFaderControl, position, mFader);
}

// One key serves three layers, tried in this order: the setup keys, automation enable and control
// view by mode or modifiers, then the mapped control. Only the setup bypass and the plain control
// press have a release; each has its own flag, and the other actions are complete on the press.
void TQV4_StripFaderSectSFPIMode::OnPlugInControlSwitch(bool pressed) {
    TQV4_Controller& c = Controller();
    if (!pressed) {
        // A setup bypass is released with what it pressed, even when the setup mode ended in between.
        if (mBypassPressAccepted) {
            c.HandleEffectBypassSwitch(mStrip, mBypassInsert, false, mMuteKey, mBypassExtent);
            mBypassPressAccepted = false;
        } else if (mSwitchPressAccepted) {
            c.HandlePlugInControlSwitch(mStrip, kMuteControl, false);
            mSwitchPressAccepted = false;
        }
        return;
    }
    if (!HasPlugInTarget()) return;
    const AppStateRecord& state = *c.GetAppStateRecord();
    const bool autoEnable = c.GetGlobalPIAutoEnableMode();
    if (c.GetGlobalSFPISetupMode()) {
        std::uint32_t key = 0;
        // A strip without a setup key swallows the press; it must not fall through to the mapped
        // control.
        if (!GetSFPISetupKey(Offset(), &key)) return;
        const std::uint32_t value = c.GetGlobalSFPISetupModeValue();
        const bool setupAutoEnable = c.GetGlobalSFPISetupModeAutoEnable();
        // The stream functions share a single mode value, so choosing one ends another. Pressing
        // the one in force sends 0, which switches it off: with kStreamBypass active, that key
        // sends 0, while the kStreamSelect key sends kStreamSelect. The token carries the whole
        // setup state, hence the automation enable setting is sent along unchanged.
        const auto setValue = [&](std::uint32_t v) {
            c.SendAllControllersToken(SSetGlobalSFPISetupModeToken(kOn, static_cast<std::int16_t>(value == v ? 0 : v),
                                                                   setupAutoEnable ? kOn : kOff));
        };
        switch (key) {
        case kBypassKey:
            // Either of two modes, the global one or the setup mode's own, turns the bypass key
            // into an automation enable toggle.
            if (!autoEnable && !setupAutoEnable) {
                // Extent and insert are stored on the press, because target and modifiers may
                // differ by the time the key comes up.
                mBypassExtent = c.GetTrackExtent(false);
                mBypassInsert = TargetInsert();
                mBypassPressAccepted = c.HandleEffectBypassSwitch(mStrip, mBypassInsert, true, mMuteKey, mBypassExtent);
            } else {
                c.HandlePlugInMasterBypassAutoEnableSwitch(mStrip, TargetInsert());
            }
            break;
        case kCompareKey:
            c.HandleEffectCompareSwitch(mStrip, TargetInsert(), TargetStream());
            break;
        case kSafeKey:
            c.HandleEffectRecordProtectSwitch(mStrip, TargetInsert());
            break;
        case kAutoEnableKey:
            // Only the automation enable part is inverted. The current stream function is sent
            // back as it is, or the token would reset it.
            c.SendAllControllersToken(
                SSetGlobalSFPISetupModeToken(kOn, static_cast<std::int16_t>(value), setupAutoEnable ? kOff : kOn));
            break;
        case kLinkKey:
            c.HandleEffectLinkSwitch(mStrip, TargetInsert());
            break;
        case kStreamSelectKey:
            setValue(kStreamSelect);
            break;
        case kSetEnableSelectKey:
            setValue(kSetEnableSelect);
            break;
        case kStreamBypassKey:
            setValue(kStreamBypass);
            break;
        default:
            break;
        }
        return;
    }
    if (!IsMapped()) return;
    // Automation enable is tested first, so in that mode the control view modifiers have no
    // effect.
    if (autoEnable || AllAutoModifiersDown(state)) {
        c.HandlePlugInControlAutoEnableSwitch(mStrip, kMuteControl);
    } else if (ControlViewModifiers(state)) {
        const TTrackDataIf* track = c.GetTrackDataIf(mStrip);
        const std::int32_t number = c.GetStripPlugInControlNum(mStrip, kMuteControl);
        // Without a track or with control number 0 there is nothing to view; the press then ends
        // without any action.
        if (track != nullptr && number != 0)
            c.SendCommandToken(kControlViewCommand, static_cast<std::int32_t>(track->GetTrackID()), TargetInsert(),
                               TargetStream(), number);
    } else {
        c.HandlePlugInControlSwitch(mStrip, kMuteControl, true);
        // Set for the plain press alone, so that the key's release is matched to this control and
        // not to a toggle or a view command.
        mSwitchPressAccepted = true;
    }
}

void TQV4_StripFaderSectSFPIMode::OnMapAssignSwitch(bool pressed) {
    // Only the press acts. The assignment runs across the bank: with offset 3 being assigned,
    // pressing select on strip 3 ends it, while pressing it on strip 5 moves it to 5 without
    // leaving the mode.
    TQV4_Controller& c = Controller();
    const std::int16_t offset = Offset();
    // A strip past the map block's end has no entry to assign.
    if (!pressed || !HasPlugInTarget() || c.GetGlobalSuperfaderPlugInState()->faderMapMode != kMapOn ||
        !IsMapOffset(offset))
        return;
    const bool assigning = c.GetGlobalSuperfaderPlugInMapAssignMode();
    // With the Default switch held the key clears map entries instead of starting or ending an
    // assignment.
    if (!c.IsGlobalSwitchDown(GlobalSwitch::Default)) {
        if (assigning && c.GetGlobalSuperfaderPlugInMapAssignIndex() == offset)
            c.SendAllControllersToken(SSetGlobalSuperfaderPlugInMapAssignModeToken(kOff, 0));
        else
            c.SendAllControllersToken(SSetGlobalSuperfaderPlugInMapAssignModeToken(kOn, offset));
        return;
    }
    // The clearing goes out as a copy: a request dropped while the host scrubs leaves every unit's block alone.
    SuperfaderPlugInMapBlock copy = *c.GetGlobalSuperfaderPlugInState();
    // Default alone clears this strip's entry; with DoToAll held as well, the loop clears every
    // offset of the block. With offset 2 and DoToAll up, entries 0, 1 and 3 onwards keep their
    // pages and indices.
    const bool all = c.IsGlobalSwitchDown(GlobalSwitch::DoToAll);
    for (std::size_t o = 0; o < SuperfaderPlugInMapBlock::kOffsets; ++o) {
        if (!all && o != static_cast<std::size_t>(offset)) continue;
        // An empty entry is kNoPage together with index 0, for the fader and the switch alike.
        copy.faderPage[o] = copy.switchPage[o] = StripPlugInControlTarget::kNoPage;
        copy.faderIndex[o] = copy.switchIndex[o] = 0;
    }
    RequestMapBlock(c, copy);
    // Clearing also ends a running assignment, even one that belongs to another strip.
    if (assigning) c.SendAllControllersToken(SSetGlobalSuperfaderPlugInMapAssignModeToken(kOff, 0));
}

// ---- Token reactions ------------------------------------------------------------------------------------------

void TQV4_StripFaderSectSFPIMode::PlugInControlValueChanged(std::int16_t /*strip*/, std::int16_t control) {
    // The display is redrawn for either control, since it may be showing the value that has just
    // changed.
    if (control == kFaderControl)
        UpdateFader();
    else
        UpdateMuteLed();
    UpdateScribble();
}

void TQV4_StripFaderSectSFPIMode::PlugInControlTouchChanged(std::int16_t /*strip*/, std::int16_t control,
                                                            std::uint32_t mask, bool on) {
    // The control number indexes the mask array, so numbers outside it are dropped here.
    if (control < 0 || control >= kMaxControls) return;
    std::uint32_t& touches = mTouchMasks[static_cast<std::size_t>(control)];
    // Each bit stands for one source of touch, and the control counts as touched while any bit is
    // set. With sources 1 and 2 touching, the mask is 3; when source 1 lets go, 3 & ~1 leaves 2
    // and the value stays on display.
    touches = on ? touches | mask : touches & ~mask;
    // A mute key going down does not redraw by itself. The mask is already stored, so the next
    // redraw, such as the one a value report brings, shows the control's value.
    if (control == kFaderControl || (control == kMuteControl && !on)) UpdateScribble();
}

// A touch or press begun under the old mode is ended first. Then the fader and the mute key's
// light are redrawn; the display does not depend on this mode.
void TQV4_StripFaderSectSFPIMode::PIAutoEnableModeChanged() {
    ReleaseAllTouchControls();
    UpdateFader();
    UpdateMuteLed();
}

// Of the components here only the fader's sync looks at this mode, so nothing else is redrawn.
void TQV4_StripFaderSectSFPIMode::FadersOffModeChanged() {
    ReleaseAllTouchControls();
    UpdateFader();
}

// Setup changes the meaning of the fader, both keys and the display at once, hence the full sync
// after the release.
void TQV4_StripFaderSectSFPIMode::SetupModeChanged() {
    ReleaseAllTouchControls();
    SyncComponents();
}

void TQV4_StripFaderSectSFPIMode::ControlStateChanged(std::int16_t /*strip*/, std::int16_t /*control*/) {
    UpdateMuteLed();
}

void TQV4_StripFaderSectSFPIMode::NullValueChanged(std::int16_t /*strip*/, std::int16_t /*control*/) {
    UpdateNullUpLed();
    UpdateNullDownLed();
}

// The key shows the bypass in the setup mode only, but the display needs a redraw in other modes
// too: ShowPlugInName writes a bypassed plug-in's name in capitals.
void TQV4_StripFaderSectSFPIMode::EffectBypassChanged(std::int16_t /*strip*/, std::int16_t insert) {
    if (!TargetsInsert(insert)) return;
    if (Controller().GetGlobalSFPISetupMode()) UpdateMuteLed();
    UpdateScribble();
}

// Serves both the link and the record protect reports. Outside the setup mode the mute key shows
// neither state.
void TQV4_StripFaderSectSFPIMode::EffectSetupStateChanged(std::int16_t /*strip*/, std::int16_t insert) {
    if (Controller().GetGlobalSFPISetupMode() && TargetsInsert(insert)) UpdateMuteLed();
}

// Compare is shown per stream, so a report for another stream of the same insert is ignored.
void TQV4_StripFaderSectSFPIMode::EffectCompareStateChanged(std::int16_t /*strip*/, std::int16_t insert,
                                                            std::int16_t stream) {
    if (Controller().GetGlobalSFPISetupMode() && TargetsInsert(insert) && TargetStream() == stream) UpdateMuteLed();
}

// Insert and mode are not compared: UpdateMuteLed works from the current target, so a report for
// another insert merely repeats the state already shown.
void TQV4_StripFaderSectSFPIMode::EffectBypassAutoStateChanged(std::int16_t /*strip*/, std::int16_t /*insert*/) {
    UpdateMuteLed();
}

void TQV4_StripFaderSectSFPIMode::EffectClipChanged(std::int16_t /*strip*/, std::int16_t insert) {
    if (TargetsInsert(insert)) UpdateScribble();
}

// ---- Syncs ----------------------------------------------------------------------------------------------------

void TQV4_StripFaderSectSFPIMode::SyncComponents() {
    // The base sync comes first, so that what follows has the last word on this mode's components.
    // Among themselves the updates may run in any order, as each writes components of its own.
    TQV4_StripFaderSectBaseMode::SyncComponents();
    UpdateScribble();
    UpdateFader();
    UpdateMuteLed();
    UpdateSelectLed();
    UpdateNullUpLed();
    UpdateNullDownLed();
    UpdateAutoLeds();
}

void TQV4_StripFaderSectSFPIMode::ShowTrackHead() {
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    if (track == nullptr) {
        mMainScribble->Clear();
        return;
    }
    mMainScribble->SetProperty(1, IsTrackInactive(*track) ? 1 : 0);
    // The clip property is only ever set here, not cleared. This relies on UpdateScribble having
    // reset both properties before the call.
    if (track->IsOutputClipped(true, 0)) mMainScribble->SetProperty(0, 1);
    mMainScribble->SetString(TrackHead(*track).data(), 0);
}

// Every strip composes the same full line and cuts out its own six characters, so the strips need
// no exchange with each other. At offset 1 that is characters 6 to 11, the start of the plug-in's
// name.
void TQV4_StripFaderSectSFPIMode::ShowPlugInName() {
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    const std::int16_t insert = TargetInsert();
    // Without a track both stay empty; the item below is then null and the display is cleared.
    const InsertAssignInfo info = track != nullptr ? track->GetInsertAssignInfo(insert) : InsertAssignInfo{};
    const TInsertSectionDataIf* plugIn = track != nullptr ? track->GetInsert(insert) : nullptr;
    const MenuChoice choice = info.plugIn;
    const SDSMenuData* item = info.menu != nullptr && plugIn != nullptr
                                  ? info.menu->GetItemOfSubMenu(static_cast<std::int32_t>(choice.menuId), choice.index)
                                  : nullptr;
    // Passing this check also proves that track and plug-in exist, since an item is looked up only
    // when both do. The code below uses them without testing again.
    if (item == nullptr || (choice.menuId == 0 && choice.index <= 0)) {
        mMainScribble->Clear();
        return;
    }
    std::array<char, SDSMenuData::kMaxNameLength + 1> itemName{};
    item->GetName(itemName.data());
    const bool plugInFlag =
        ((item->GetFlags() & kPlugInItemFlag) != 0 || !info.isPlaceholder) && (choice.menuId > 0 || choice.index != 0);
    // A first setting, which stays in force for strips behind the name, those with the width
    // suffix. Strips within the head or the name set the property again below.
    mMainScribble->SetProperty(1, plugInFlag ? 1 : 0);

    const Head head = TrackHead(*track);
    std::array<char, kNameWidth + 1> fitted{};
    // The menu name's own width suffix is removed, as the long form is appended further down. The
    // order matters: padding first would move the suffix away from the name's end.
    TSRX_StringUtils::StripEffectWidthSuffix(itemName);
    TSRX_StringUtils::NormalizeStringLength(itemName.data(), kNameWidth, fitted);
    std::array<char, kCell + 1> suffix{};
    TSRX_StringUtils::GetEffectWidthLongSuffixRightJ(plugIn->GetInputStemFormat(), plugIn->GetOutputStemFormat(),
                                                     plugIn->IsMultiMono(), suffix);
    // The name keeps whole cells, so that the width suffix starts a cell of its own.
    TSRX_StringUtils::StripTrailingWhiteSpaceByMultiple(fitted, kCell);
    // With a ten-letter name, the 30 padded characters shrink to 12, the next whole cell. headEnd
    // is 6 and nameEnd 18, so the suffix takes characters 18 to 23, all on the fourth strip.
    const std::size_t headEnd = std::strlen(head.data());
    const std::size_t nameEnd = headEnd + std::strlen(fitted.data());
    std::array<char, kNameWidth + kCell + 1> name{};
    // The array starts zeroed and holds 30 + 6 + 1 characters, so even the longest name with its
    // suffix keeps a terminator.
    std::copy_n(fitted.begin(), nameEnd - headEnd, name.begin());
    std::copy_n(suffix.begin(), kCell, name.begin() + static_cast<std::ptrdiff_t>(nameEnd - headEnd));
    // Capitals mark a bypassed plug-in. The conversion covers the name and its width suffix and is
    // done before the head is joined, so the track's name keeps its case.
    if (plugIn->GetCombinedBypassState() != 0) TSRX_StringUtils::ToUpper(name);
    // The whole line: the head, the name and its width, each strip showing its six characters of it.
    std::array<char, kHeadWidth + 1 + kNameWidth + kCell + 1> full{};
    std::copy_n(head.begin(), headEnd, full.begin());
    std::copy_n(name.begin(), std::strlen(name.data()), full.begin() + static_cast<std::ptrdiff_t>(headEnd));
    const std::int16_t offset = Offset();
    std::array<char, kCell + 1> cell{};
    TSRX_StringUtils::GetFixedStringSection(full.data(), offset, kCell, cell);
    // A negative offset counts as 0 here; cast to an unsigned type it would become a huge start
    // position.
    const auto start = static_cast<std::size_t>(kCell) * static_cast<std::size_t>(std::max<std::int16_t>(offset, 0));
    // The cell's first character decides whose state the strip shows. With headEnd 6 and nameEnd
    // 18, strip 0 shows the track's inactive and clip state, strips 1 and 2 (starts 6 and 12) the
    // plug-in's, and strip 3 no clip at all.
    if (start < headEnd) {
        mMainScribble->SetProperty(1, IsTrackInactive(*track) ? 1 : 0);
        mMainScribble->SetProperty(0, track->IsOutputClipped(true, 0) ? 1 : 0);
    } else if (start < nameEnd) {
        mMainScribble->SetProperty(1, plugInFlag ? 1 : 0);
        mMainScribble->SetProperty(0, track->IsEffectClipped(insert) ? 1 : 0);
    }
    mMainScribble->SetString(cell.data(), 0);
}

void TQV4_StripFaderSectSFPIMode::UpdateScribble() {
    TQV4_Controller& c = Controller();
    // Both properties are reset up front, because several branches below set only the text and
    // would otherwise keep an old clip or inactive mark.
    mMainScribble->SetProperty(0, 0);
    mMainScribble->SetProperty(1, 0);
    const FloatingStripTarget::ETargetType type = c.GetStripTarget(mStrip).GetTargetType();
    if (type == FloatingStripTarget::kNone) {
        // Without a plug-in to show, the bank names the track and says that it has none.
        const std::int16_t offset = Offset();
        // The first strip of the bank gets the track's head and the second the no-insert text;
        // from the third on the display is blank.
        if (c.GetTrackDataIf(mStrip) == nullptr || offset > 1)
            mMainScribble->Clear();
        else if (offset == 0)
            ShowTrackHead();
        else
            mMainScribble->SetString(sNoInsertText.c_str(), 0);
        return;
    }
    if (type != FloatingStripTarget::kInsert) return;
    const std::uint32_t mapMode = c.GetGlobalSuperfaderPlugInState()->faderMapMode;
    // Setup is tested before the map mode, so the key labels replace the plug-in's name and the
    // control display alike.
    if (c.GetGlobalSFPISetupMode()) {
        std::uint32_t key = 0;
        if (GetSFPISetupKey(Offset(), &key))
            mMainScribble->SetString(sSetupKeyTexts[key].c_str(), 0);
        else
            mMainScribble->Clear();
        return;
    }
    if (mapMode == kMapOff) {
        ShowPlugInName();
        return;
    }
    if (!IsMapped()) return;
    const bool values = c.GetGlobalControlScribbleDisplayMode() == kValueMode;
    const bool info = c.IsGlobalSwitchDown(GlobalSwitch::SwitchInfo);
    // A touched control shows its value in either display mode. Where values are the usual content
    // it is drawn as normal; where names are, it is requested as a value display.
    const auto touchType = values ? TSRX_MixingBehaviours::kNormalDisplay : TSRX_MixingBehaviours::kValueDisplay;
    constexpr auto kNormal = TSRX_MixingBehaviours::kNormalDisplay;
    // The mute key's control wins over the fader's when both are touched. With neither touched,
    // the SwitchInfo switch decides which of the two is shown.
    if (mTouchMasks[kMuteControl] != 0)
        c.SyncPlugInControlValueScribbleStrip(mStrip, kMuteControl, mMainScribble, touchType);
    else if (mTouchMasks[kFaderControl] != 0)
        c.SyncPlugInControlValueScribbleStrip(mStrip, kFaderControl, mMainScribble, touchType);
    else if (values)
        c.SyncPlugInControlValueScribbleStrip(mStrip, info ? kMuteControl : kFaderControl, mMainScribble, kNormal);
    else if (!info)
        c.SyncPlugInControlNameScribbleStrip(mStrip, kFaderControl, mMainScribble, kNormal, PageTable::kGeneric);
    else
        c.SyncDiscretePlugInControlNameScribbleStrip(mStrip, kMuteControl, mMainScribble, kNormal, PageTable::kGeneric);
}

// When any condition fails the fader is cleared instead of being left at the last control's
// position.
void TQV4_StripFaderSectSFPIMode::UpdateFader() {
    TQV4_Controller& c = Controller();
    if (!c.GetGlobalFadersOffMode() && HasPlugInTarget() && !c.GetGlobalSFPISetupMode() && IsMapped() &&
        !c.GetGlobalPIAutoEnableMode())
        c.SyncPlugInControlFader(mStrip, kFaderControl, mFader);
    else
        mFader->Clear();
}

// Mirrors OnPlugInControlSwitch: the light shows the state that a press would act on in the
// current mode. A change to the key's layers or setup cases has to be made in both methods.
void TQV4_StripFaderSectSFPIMode::UpdateMuteLed() {
    TQV4_Controller& c = Controller();
    if (!HasPlugInTarget()) {
        mMuteKey->SetState(false);
        return;
    }
    if (!c.GetGlobalSFPISetupMode()) {
        if (!IsMapped())
            mMuteKey->SetState(false);
        else if (c.GetGlobalPIAutoEnableMode())
            c.SyncPlugInControlAutoEnableLed(mStrip, kMuteControl, mMuteKey);
        else
            c.SyncPlugInControlSwitch(mStrip, kMuteControl, mMuteKey);
        return;
    }
    std::uint32_t key = 0;
    if (!GetSFPISetupKey(Offset(), &key)) {
        mMuteKey->Clear();
        return;
    }
    const std::int16_t insert = TargetInsert();
    const std::uint32_t value = c.GetGlobalSFPISetupModeValue();
    const bool setupAutoEnable = c.GetGlobalSFPISetupModeAutoEnable();
    switch (key) {
    case kBypassKey:
        // The same test as on the press: with either automation enable mode on, the light shows
        // the automation enable state instead of the bypass.
        if (!c.GetGlobalPIAutoEnableMode() && !setupAutoEnable)
            c.SyncEffectCombinedBypassLed(mStrip, insert, mMuteKey);
        else
            c.SyncEffectMasterBypassAutoEnableLed(mStrip, insert, mMuteKey);
        break;
    case kCompareKey:
        c.SyncEffectCompareLed(mStrip, insert, TargetStream(), mMuteKey);
        break;
    case kSafeKey:
        c.SyncEffectIsRecordProtectedLed(mStrip, insert, mMuteKey);
        break;
    case kAutoEnableKey:
        mMuteKey->SetState(setupAutoEnable);
        break;
    case kLinkKey:
        c.SyncEffectIsLinkedLed(mStrip, insert, mMuteKey);
        break;
    case kStreamSelectKey:
        // The three stream keys compare with one shared value, so at most one of them is lit, and
        // none while the value is 0.
        mMuteKey->SetState(value == kStreamSelect);
        break;
    case kSetEnableSelectKey:
        mMuteKey->SetState(value == kSetEnableSelect);
        break;
    case kStreamBypassKey:
        mMuteKey->SetState(value == kStreamBypass);
        break;
    default:
        mMuteKey->Clear();
        break;
    }
}

void TQV4_StripFaderSectSFPIMode::UpdateSelectLed() {
    const TQV4_Controller& c = Controller();
    // Only the strip whose offset is being assigned flashes. The setup mode suppresses this
    // without ending the assignment.
    if (c.GetGlobalSuperfaderPlugInState()->faderMapMode == kMapOn && c.GetGlobalSuperfaderPlugInMapAssignMode() &&
        c.GetGlobalSuperfaderPlugInMapAssignIndex() == Offset() && !c.GetGlobalSFPISetupMode()) {
        // A flash that is already running is left alone, so repeated syncs do not start it anew.
        if (!mSelectKey->IsFlashing()) mSelectKey->Flash();
    } else {
        mSelectKey->SetState(false);
    }
}

// Both null lights follow the fader's control, and the modes are not checked here.
void TQV4_StripFaderSectSFPIMode::UpdateNullUpLed() {
    Controller().SyncPlugInControlNullValueUpLed(mStrip, kFaderControl, mNullUpLed);
}

void TQV4_StripFaderSectSFPIMode::UpdateNullDownLed() {
    Controller().SyncPlugInControlNullValueDownLed(mStrip, kFaderControl, mNullDownLed);
}

// This mode shows nothing on the automation lights. Clearing them on each sync keeps none lit from
// an earlier state.
void TQV4_StripFaderSectSFPIMode::UpdateAutoLeds() {
    for (TSRX_Led* led : mAutoLeds)
        led->Clear();
}
