// The standard fader mode's lights and displays, and the tokens on which it re-syncs them.
#include "strips/TQV4_StripFaderSectStdMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TTrackDataIf.h"
#include "strips/TQV4_ChannelStrip.h"

using namespace FaderSection;

namespace {
constexpr bool kMain = true;
constexpr std::int16_t kNoSend = 0;
constexpr std::int16_t kFocusStrip = -1;
// Passed to IsLevelTouched in place of a channel number, so a touch on one channel of the output
// is enough to bring up the volume text.
constexpr std::int16_t kAnyChannel = -1;
// The two colour values differ so that the main text can be told apart when it appears on a
// control row's display.
constexpr std::int32_t kMainScribbleColour = 0;
constexpr std::int32_t kFlipScribbleColour = 2;
// All 32 bits are set; the cast to a signed value where it is used turns it into -1 with the same
// bits.
constexpr std::uint32_t kAllFirstColour = 0xFFFFFFFF;
// These numbers are compared directly with the value of the global display mode, so they must keep
// their values and not just their order.
enum FaderDisplay : std::uint32_t { kTrackName = 0, kGroupAndName = 1, kVolume = 2, kTrackNumber = 3, kHeadroom = 4 };
enum SelectMode : std::uint32_t { kSelectByTrack = 0, kSelectFocus = 1 };
using Mode = TQV4_StripFaderSectStdMode;

// The same range test is used by the input side for the select key. The two must stay alike, or
// the key would act for one view while its light shows another.
bool IsInactiveView(ChannelStripMode mode) {
    return mode >= ChannelStripMode::InputsInactive && mode <= ChannelStripMode::InsertsInactive;
}
} // namespace

// Reads the flip row once and runs exactly one of the two callables, handing the row to the first.
// Row 0 is a valid flip row, so the test is for zero or more. The template body is in this source
// file, so only code here can instantiate it.
template <class Flipped, class Plain>
void TQV4_StripFaderSectStdMode::Either(Flipped flipped, Plain plain) {
    const std::int16_t row = GetFaderFlipRow();
    if (row >= 0)
        flipped(row);
    else
        plain();
}

// ---- Syncs ----------------------------------------------------------------------------------------------------

void TQV4_StripFaderSectStdMode::SyncComponents() {
    // A full redraw, with the base class first. It can be called at any time, and it is also
    // registered directly as the reaction to a change of the channel strip mode.
    TQV4_StripFaderSectBaseMode::SyncComponents();
    UpdateSoloLed();
    UpdateAutoTrimLed();
    UpdateRecordLed();
    UpdateAutoLeds();
    UpdateSelectLed();
    UpdateMixGroupLed();
    // The updates for the display, fader, mute, null and select lights return by themselves when a
    // row is flipped, so they can be called here without a test.
    UpdateScribble();
    UpdateFader();
    UpdateMuteLed();
    UpdateNullUpLed();
    UpdateNullDownLed();
    UpdateInputLed();
    // Of the rows, only the one flipped onto the fader shows anything of this section.
    const std::int16_t flipRow = GetFaderFlipRow();
    // Covers the other half: exactly the elements that took over the volume when the row was
    // flipped.
    if (flipRow >= 0) {
        UpdateFlipRotary(flipRow);
        UpdateFlipScribble(flipRow);
        UpdateFlipSelectLed(flipRow);
        UpdateFlipMuteLed(flipRow);
        UpdateFlipAutoLed(flipRow);
    }
}

// Redraws only what moves between fader and row. Solo, record, trim, input, mix group and the
// automation mode lights stay where they are and are left out.
void TQV4_StripFaderSectStdMode::ResyncFlip() {
    Either(
        [this](std::int16_t row) {
            UpdateFlipRotary(row);
            UpdateFlipScribble(row);
            UpdateFlipSelectLed(row);
            UpdateFlipMuteLed(row);
            UpdateFlipAutoLed(row);
        },
        [this] {
            // The fader side has two null lights that have no counterpart in the row, while the
            // row has an automation light that the fader side lacks, so the two lists differ.
            UpdateFader();
            UpdateScribble();
            UpdateSelectLed();
            UpdateMuteLed();
            UpdateNullUpLed();
            UpdateNullDownLed();
        });
}

// The release comes first so that no touch or mute press taken at the old place stays open once
// the volume is shown elsewhere. The release handlers go by their accepted flags and not by the
// flip row, which may already have changed.
void TQV4_StripFaderSectStdMode::ReleaseAndResyncFlip() {
    ReleaseAllTouchControls();
    ResyncFlip();
}

void TQV4_StripFaderSectStdMode::UpdateSoloLed() { Controller().SyncSoloSwitch(mStrip, mSoloKey); }
void TQV4_StripFaderSectStdMode::UpdateAutoTrimLed() { Controller().SyncAutoTrimSwitch(mStrip, mAutoTrimKey); }
void TQV4_StripFaderSectStdMode::UpdateRecordLed() { Controller().SyncTrackRecordSwitch(mStrip, mRecordKey); }
// The five lights are passed by position, so the order in which their component ids were bound
// decides which automation mode each one shows.
void TQV4_StripFaderSectStdMode::UpdateAutoLeds() {
    Controller().SyncTrackAutoLeds(mStrip, mAutoLeds[0], mAutoLeds[1], mAutoLeds[2], mAutoLeds[3], mAutoLeds[4]);
}
void TQV4_StripFaderSectStdMode::UpdateMixGroupLed() { Controller().SyncMixGroupLed(mStrip, mMixGroupLed); }
void TQV4_StripFaderSectStdMode::UpdateInputLed() { Controller().SyncTrackInputLed(mStrip, mInputKey); }

// While a row is flipped the main display is left alone, since the control section writes the
// row's function there; drawing here would overwrite it.
void TQV4_StripFaderSectStdMode::UpdateScribble() {
    if (!IsFlipped()) SyncMainScribble(mMainScribble, false);
}

void TQV4_StripFaderSectStdMode::UpdateFader() {
    // The flip is tested before faders-off mode: a flipped fader shows the control section's value
    // and must not be cleared from here.
    if (IsFlipped()) return;
    if (Controller().GetGlobalFadersOffMode())
        mFader->Clear();
    else
        Controller().SyncVolumeFader(mStrip, kMain, kNoSend, mFader);
}

// The mute key and the null lights below follow the same rule as the fader: when flipped they are
// not touched, and TrackMuteChanged goes to the row's function key instead.
void TQV4_StripFaderSectStdMode::UpdateMuteLed() {
    if (!IsFlipped()) Controller().SyncMuteLed(mStrip, kMain, kNoSend, mMuteKey);
}
void TQV4_StripFaderSectStdMode::UpdateNullUpLed() {
    if (!IsFlipped()) Controller().SyncNullVolumeUpLed(mStrip, kMain, kNoSend, mNullUpLed);
}
void TQV4_StripFaderSectStdMode::UpdateNullDownLed() {
    if (!IsFlipped()) Controller().SyncNullVolumeDownLed(mStrip, kMain, kNoSend, mNullDownLed);
}

// The light follows the order in which the select key acts: group assignment first, then the
// inactive view, then safe mode and the select mode.
void TQV4_StripFaderSectStdMode::UpdateSelectLed() {
    if (IsFlipped()) return;
    TQV4_Controller& controller = Controller();
    const SuperfaderMode mode = controller.GetGlobalSuperfaderMode();
    // Each assign flag counts only together with its own superfader mode, so a custom-group flag
    // that is on while the mode is Groups has no effect on the light.
    const bool assigning =
        (mode == SuperfaderMode::Groups && controller.GetGlobalSuperfaderGroupAssignMode()) ||
        (mode == SuperfaderMode::CustomGroups && controller.GetGlobalSuperfaderCustomGroupAssignMode());
    if (assigning) {
        // While a group is assigned, a lit key marks a member.
        const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
        // An empty strip has no track that could be a member, so its key goes dark and does not
        // keep its last state.
        mSelectKey->SetState(track != nullptr && track->IsInBank(TSRX_Controller::kSuperfaderBank));
    } else if (IsInactiveView(controller.GetGlobalChannelStripMode())) {
        // Bypasses safe mode and focus selection, just as the key's action puts the inactive view
        // before both.
        controller.SyncSelectSwitch(mStrip, mSelectKey);
    } else {
        UpdateSelectLedState(mSelectKey);
    }
}

// Draws into whichever key it is given, so the main key and the flipped row's key get the same
// light from one place.
void TQV4_StripFaderSectStdMode::UpdateSelectLedState(TSRX_Led* key) {
    TQV4_Controller& controller = Controller();
    // Safe mode outranks the select mode: the key shows the record protection of the main output,
    // which is also what a press on it toggles then.
    if (controller.GetGlobalSafeEnableMode()) {
        controller.SyncOutSectionAutoRecordProtectedLed(mStrip, kMain, kNoSend, key);
        return;
    }
    switch (controller.GetGlobalSelectMode()) {
    case kSelectByTrack:
        controller.SyncSelectSwitch(mStrip, key);
        break;
    case kSelectFocus: {
        const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
        const TTrackDataIf* focus = controller.GetTrackDataIf(kFocusStrip);
        // Compares ids and needs both tracks. With track 7 in focus, the strip holding 7 is lit
        // and the one holding 9 is dark; with no focus track or an empty strip the key is dark.
        key->SetState(track != nullptr && focus != nullptr && track->GetTrackID() == focus->GetTrackID());
        break;
    }
    // A select mode with no case here leaves the light as it was.
    default:
        break;
    }
}

void TQV4_StripFaderSectStdMode::UpdateFlipRotary(std::int16_t row) {
    // The test also protects the array access below: a row that equals the current flip row is the
    // one shown, and other rows belong to the control section.
    if (GetFaderFlipRow() != row) return;
    TSRX_Rotary* rotary = mRowRotary[static_cast<std::size_t>(row)];
    // Both properties are set on every call and before the sync, so the encoder's look does not
    // depend on what its row was used for earlier.
    rotary->SetProperty(1, static_cast<std::int32_t>(kAllFirstColour));
    rotary->SetProperty(2, 0);
    Controller().SyncVolumeRotary(mStrip, kMain, kNoSend, rotary);
}

// Uses the same drawing code as the main display; the flag changes nothing but the colour.
void TQV4_StripFaderSectStdMode::UpdateFlipScribble(std::int16_t row) {
    if (GetFaderFlipRow() == row) SyncMainScribble(mRowScribble[static_cast<std::size_t>(row)], true);
}

// Goes straight to the shared light state. The member light of an assign mode is shown only on the
// main select key, where assigning is done.
void TQV4_StripFaderSectStdMode::UpdateFlipSelectLed(std::int16_t row) {
    if (GetFaderFlipRow() == row) UpdateSelectLedState(mRowSelectKey[static_cast<std::size_t>(row)]);
}

void TQV4_StripFaderSectStdMode::UpdateFlipMuteLed(std::int16_t row) {
    if (GetFaderFlipRow() == row)
        Controller().SyncMuteLed(mStrip, kMain, kNoSend, mRowFunctionKey[static_cast<std::size_t>(row)]);
}

// The fader side has no light for the volume's automation state, so only the flipped row shows it.
void TQV4_StripFaderSectStdMode::UpdateFlipAutoLed(std::int16_t row) {
    if (GetFaderFlipRow() == row)
        Controller().SyncVolumeAutoLed(mStrip, kMain, kNoSend, mRowLed[static_cast<std::size_t>(row)]);
}

void TQV4_StripFaderSectStdMode::SyncMainScribble(TSRX_Scribble* scribble, bool isFlipRow) {
    TQV4_Controller& controller = Controller();
    // The colour is set before the text and on every path, so even a display mode without a case
    // below gets the right colour.
    scribble->SetProperty(0, isFlipRow ? kFlipScribbleColour : kMainScribbleColour);
    scribble->SetProperty(1, 0);
    // A strip without an output gives null here and simply counts as not touched; the sync calls
    // further down work from the strip number.
    const TOutputSectionDataIf* output = controller.GetOutputSectionDataIf(mStrip, kMain, kNoSend);
    const bool touched = output != nullptr && output->IsLevelTouched(kAnyChannel);
    const std::uint32_t display = controller.GetGlobalFaderScribbleDisplayMode();
    // Volume and headroom displays are exempt. In mode 0 (track name) a touch brings up the volume
    // as a value display; in mode 2 the same touch falls through and the volume stays as normal
    // text; in mode 4 the headroom stays readable while the fader moves.
    if (touched && display != kVolume && display != kHeadroom) {
        // While the fader is held, the display shows the volume for a while over its normal text.
        controller.SyncVolumeScribbleStrip(mStrip, kMain, kNoSend, scribble, TSRX_MixingBehaviours::kValueDisplay);
        return;
    }
    switch (display) {
    case kTrackName:
        controller.SyncTrackNameScribbleStrip(mStrip, scribble, TSRX_MixingBehaviours::kNormalDisplay);
        break;
    case kGroupAndName:
        controller.SyncGroupName_TrackNameScribbleStrip(mStrip, scribble, TSRX_MixingBehaviours::kNormalDisplay);
        break;
    case kVolume:
        controller.SyncVolumeScribbleStrip(mStrip, kMain, kNoSend, scribble, TSRX_MixingBehaviours::kNormalDisplay);
        break;
    case kTrackNumber:
        controller.SyncTrackAbsNumScribbleStrip(mStrip, scribble, TSRX_MixingBehaviours::kNormalDisplay);
        break;
    case kHeadroom:
        controller.SyncHeadroomLevelScribbleStrip(mStrip, kMain, kNoSend, scribble,
                                                  TSRX_MixingBehaviours::kNormalDisplay);
        break;
    // An unknown display mode leaves the text that is already there.
    default:
        break;
    }
}

void TQV4_StripFaderSectStdMode::StripTrackHasChanged(std::int16_t strip, bool /*flag*/) {
    // The focus moved: in focus select mode every strip's select light says whether it is the focus.
    if (strip != kFocusStrip) return;
    // The strip's own track has not changed, only the one it is compared with, so the select light
    // is the only thing to redraw.
    Either([this](std::int16_t row) { UpdateFlipSelectLed(row); }, [this] { UpdateSelectLed(); });
}

// ---- Token reactions ------------------------------------------------------------------------------------------

void TQV4_StripFaderSectStdMode::FaderScribbleDisplayModeChanged() {
    // Also serves as the general redraw of the display: the mix group symbol, headroom, touch and
    // clip reactions below all call it.
    Either([this](std::int16_t row) { UpdateFlipScribble(row); }, [this] { UpdateScribble(); });
}
void TQV4_StripFaderSectStdMode::SelectModeChanged() {
    // The general redraw of the select light, on the row's key when flipped and otherwise on the
    // main key. Safe mode, selection and record protection all use it.
    Either([this](std::int16_t row) { UpdateFlipSelectLed(row); }, [this] { UpdateSelectLed(); });
}
void TQV4_StripFaderSectStdMode::SafeEnableModeChanged() { SelectModeChanged(); }
void TQV4_StripFaderSectStdMode::TrackSelectionChanged() { SelectModeChanged(); }
void TQV4_StripFaderSectStdMode::TrackRecordProtectChanged() {
    // Outside safe mode the select light does not depend on the protection, so a redraw would
    // change nothing.
    if (Controller().GetGlobalSafeEnableMode()) SelectModeChanged();
}

// Strips of the superfader bank do not react to the global flip row. In the two group modes they
// react to their own strip's row through ChannelStripFaderFlipRowChanged.
void TQV4_StripFaderSectStdMode::FaderFlipRowChanged() {
    if (!IsSuperfaderBankStrip()) ReleaseAndResyncFlip();
}
// A group map concerns only the superfader bank strips, and only while the superfaders show
// groups; the custom-group version below is the same for its own mode.
void TQV4_StripFaderSectStdMode::GroupMapModeChanged() {
    if (IsSuperfaderBankStrip() && Controller().GetGlobalSuperfaderMode() == SuperfaderMode::Groups)
        ReleaseAndResyncFlip();
}
void TQV4_StripFaderSectStdMode::CustomGroupMapModeChanged() {
    if (IsSuperfaderBankStrip() && Controller().GetGlobalSuperfaderMode() == SuperfaderMode::CustomGroups)
        ReleaseAndResyncFlip();
}
// Unlike the map reactions this one is not limited to the superfader bank, because assigning
// changes the select key on every strip: it then marks members and adds or removes them.
void TQV4_StripFaderSectStdMode::GroupAssignModeChanged() {
    if (Controller().GetGlobalSuperfaderMode() == SuperfaderMode::Groups) ReleaseAndResyncFlip();
}
void TQV4_StripFaderSectStdMode::CustomGroupAssignModeChanged() {
    if (Controller().GetGlobalSuperfaderMode() == SuperfaderMode::CustomGroups) ReleaseAndResyncFlip();
}
void TQV4_StripFaderSectStdMode::ChannelStripFaderFlipRowChanged() {
    const SuperfaderMode mode = Controller().GetGlobalSuperfaderMode();
    // The strip's own flip row matters only in the two group modes, so in other superfader modes
    // the change is ignored.
    if (IsSuperfaderBankStrip() && (mode == SuperfaderMode::Groups || mode == SuperfaderMode::CustomGroups))
        ReleaseAndResyncFlip();
}

void TQV4_StripFaderSectStdMode::FadersOffModeChanged() {
    // Releasing first matters when the mode is switched on with a finger on the fader: the open
    // touch is ended, since later positions are dropped, and only then is the fader cleared. The
    // release handlers do not ask for the faders-off mode.
    ReleaseAllTouchControls();
    UpdateFader();
}

void TQV4_StripFaderSectStdMode::BankStateChanged() {
    // Done for every strip, because a different bank content can change whether this strip's track
    // is a member. When a row is flipped the call returns without drawing.
    UpdateSelectLed();
    // A group's or custom group's own flip row is known once the bank's state has come, after its tracks.
    const SuperfaderMode mode = Controller().GetGlobalSuperfaderMode();
    // Only the superfader bank strips can get a new flip row from this, so other strips keep their
    // held touches.
    if (IsSuperfaderBankStrip() && (mode == SuperfaderMode::Groups || mode == SuperfaderMode::CustomGroups))
        ReleaseAndResyncFlip();
}
void TQV4_StripFaderSectStdMode::TransportChanged() { UpdateRecordLed(); }
void TQV4_StripFaderSectStdMode::AutoSuspendedChanged() { UpdateAutoLeds(); }

void TQV4_StripFaderSectStdMode::TrackNameChanged() {
    // The select light is redrawn along with the name, on whichever side shows the volume now.
    Either(
        [this](std::int16_t row) {
            UpdateFlipScribble(row);
            UpdateFlipSelectLed(row);
        },
        [this] {
            UpdateScribble();
            UpdateSelectLed();
        });
}
void TQV4_StripFaderSectStdMode::TrackSoloChanged() { UpdateSoloLed(); }
void TQV4_StripFaderSectStdMode::TrackAutomationModeChanged() {
    // The mode lights stay at the fader whether or not a row is flipped, so they are always
    // redrawn; the row's own automation light is added only when there is one.
    UpdateAutoLeds();
    Either([this](std::int16_t row) { UpdateFlipAutoLed(row); }, [] {});
}
void TQV4_StripFaderSectStdMode::TrackAutomationTrimChanged() {
    // Trim shows in two places, the automation lights and the trim key, and both must follow.
    UpdateAutoLeds();
    UpdateAutoTrimLed();
}
void TQV4_StripFaderSectStdMode::TrackAutomationRecordingChanged() { UpdateAutoLeds(); }
void TQV4_StripFaderSectStdMode::TrackRecordEnableChanged() {
    // Record enable and punch ready both end up here, and both redraw the automation lights as
    // well as the record key.
    UpdateRecordLed();
    UpdateAutoLeds();
}
void TQV4_StripFaderSectStdMode::TrackPunchReadyChanged() { TrackRecordEnableChanged(); }
void TQV4_StripFaderSectStdMode::TrackMixGroupSymbolChanged() {
    FaderScribbleDisplayModeChanged();
    UpdateMixGroupLed();
}
void TQV4_StripFaderSectStdMode::TrackClearHeadRoomChanged() { FaderScribbleDisplayModeChanged(); }
void TQV4_StripFaderSectStdMode::TrackInputMonitorChanged() {
    UpdateInputLed();
    UpdateAutoLeds();
}
// The display goes along with the fader or encoder because it may be showing the volume, either as
// its normal text or because the output is touched.
void TQV4_StripFaderSectStdMode::TrackVolChanged() {
    Either(
        [this](std::int16_t row) {
            UpdateFlipRotary(row);
            UpdateFlipScribble(row);
        },
        [this] {
            UpdateFader();
            UpdateScribble();
        });
}
// Both the start and the end of a touch must redraw the display, since SyncMainScribble decides
// from the touch state whether the volume replaces the normal text.
void TQV4_StripFaderSectStdMode::TrackVolTouchChanged() { FaderScribbleDisplayModeChanged(); }
void TQV4_StripFaderSectStdMode::TrackNullVolChanged() {
    // The flipped row has nothing to show the null direction, so the change is dropped there;
    // ResyncFlip redraws the two lights when the volume returns to the fader.
    Either([](std::int16_t) {},
           [this] {
               UpdateNullUpLed();
               UpdateNullDownLed();
           });
}
void TQV4_StripFaderSectStdMode::TrackVolAutoStateChanged() {
    // The reverse case: with nothing flipped there is no light for this state, and ResyncFlip
    // draws it when a row takes the volume.
    Either([this](std::int16_t row) { UpdateFlipAutoLed(row); }, [] {});
}
void TQV4_StripFaderSectStdMode::TrackMuteChanged() {
    Either([this](std::int16_t row) { UpdateFlipMuteLed(row); }, [this] { UpdateMuteLed(); });
}
void TQV4_StripFaderSectStdMode::TrackClipChanged() { FaderScribbleDisplayModeChanged(); }

// ---- Listeners ------------------------------------------------------------------------------------------------

void TQV4_StripFaderSectStdMode::CreateSDSListeners() {
    // Four names decide which changes reach this mode: the controller for global modes and
    // application state, the base name for the strip's track, the section name for its main
    // output, and the strip name for its own flip row. A listener under the wrong name would not
    // hear its change.
    TQV4_Controller& c = Controller();
    const TSDSName& controller = c.GetSDSControllerName();
    const TSDSName base = TSRX_Controller::GetSDSBaseName(mStrip);
    const TSDSName section = TSRX_Controller::GetSDSSectionName(mStrip, kMain, kNoSend);
    const TSDSName strip = TSRX_Controller::GetSDSControllerStripName(mStrip);
    Listen<TQV4_GlobalFaderScribbleDisplayModeHasChangedListener<Mode, &Mode::FaderScribbleDisplayModeChanged>>(
        c, controller, this);
    Listen<TQV4_GlobalSelectModeHasChangedListener<Mode, &Mode::SelectModeChanged>>(c, controller, this);
    Listen<TQV4_GlobalFaderFlipRowHasChangedListener<Mode, &Mode::FaderFlipRowChanged>>(c, controller, this);
    Listen<TQV4_GlobalSuperfaderGroupMapModeHasChangedListener<Mode, &Mode::GroupMapModeChanged>>(c, controller, this);
    Listen<TQV4_GlobalSuperfaderCustomGroupMapModeHasChangedListener<Mode, &Mode::CustomGroupMapModeChanged>>(
        c, controller, this);
    Listen<TSRX_BankStateHasChangedListener<Mode, &Mode::BankStateChanged>>(c, controller, this);
    Listen<TQV4_GlobalSuperfaderGroupAssignModeHasChangedListener<Mode, &Mode::GroupAssignModeChanged>>(c, controller,
                                                                                                        this);
    Listen<TQV4_GlobalSuperfaderCustomGroupAssignModeHasChangedListener<Mode, &Mode::CustomGroupAssignModeChanged>>(
        c, controller, this);
    Listen<TQV4_GlobalFadersOffModeHasChangedListener<Mode, &Mode::FadersOffModeChanged>>(c, controller, this);
    Listen<TQV4_GlobalSafeEnableModeHasChangedListener<Mode, &Mode::SafeEnableModeChanged>>(c, controller, this);
    // The only listener that calls SyncComponents itself: a new channel strip mode can change the
    // flip row and the inactive view, so everything is redrawn.
    Listen<TQV4_GlobalChannelStripModeHasChangedListener<Mode, &Mode::SyncComponents>>(c, controller, this);
    Listen<TSRX_AppStateTransportHasChangedListener<Mode, &Mode::TransportChanged>>(c, controller, this);
    Listen<TSRX_AppStateAutoSuspendedHasChangedListener<Mode, &Mode::AutoSuspendedChanged>>(c, controller, this);
    Listen<TSRX_AppTrackNameListener<Mode, &Mode::TrackNameChanged>>(c, base, this);
    Listen<TSRX_AppTrackSoloListener<Mode, &Mode::TrackSoloChanged>>(c, base, this);
    Listen<TSRX_AppTrackSelectionListener<Mode, &Mode::TrackSelectionChanged>>(c, base, this);
    Listen<TSRX_AppTrackAutomationModeListener<Mode, &Mode::TrackAutomationModeChanged>>(c, base, this);
    Listen<TSRX_AppTrackAutomationTrimListener<Mode, &Mode::TrackAutomationTrimChanged>>(c, base, this);
    Listen<TSRX_AppTrackAutomationRecordingListener<Mode, &Mode::TrackAutomationRecordingChanged>>(c, base, this);
    Listen<TSRX_AppTrackRecordEnableListener<Mode, &Mode::TrackRecordEnableChanged>>(c, base, this);
    Listen<TSRX_AppTrackPunchReadyListener<Mode, &Mode::TrackPunchReadyChanged>>(c, base, this);
    Listen<TSRX_AppTrackMixGroupSymbolListener<Mode, &Mode::TrackMixGroupSymbolChanged>>(c, base, this);
    Listen<TSRX_AppTrackClearHeadRoomListener<Mode, &Mode::TrackClearHeadRoomChanged>>(c, base, this);
    Listen<TSRX_AppTrackInputMonitorListener<Mode, &Mode::TrackInputMonitorChanged>>(c, base, this);
    // From here on the changes belong to the main output and not to the track as a whole, so they
    // use the section name; the same kinds of change on a send do not arrive here.
    Listen<TSRX_AppTrackVolListener<Mode, &Mode::TrackVolChanged>>(c, section, this);
    Listen<TSRX_AppTrackVolTouchListener<Mode, &Mode::TrackVolTouchChanged>>(c, section, this);
    Listen<TSRX_AppTrackNullVolListener<Mode, &Mode::TrackNullVolChanged>>(c, section, this);
    Listen<TSRX_AppTrackVolAutoStateListener<Mode, &Mode::TrackVolAutoStateChanged>>(c, section, this);
    Listen<TSRX_AppTrackMuteListener<Mode, &Mode::TrackMuteChanged>>(c, section, this);
    Listen<TSRX_AppTrackClipListener<Mode, &Mode::TrackClipChanged>>(c, section, this);
    Listen<TSRX_AppOutSectionAutoRecordProtectedListener<Mode, &Mode::TrackRecordProtectChanged>>(c, section, this);
    // The per-strip counterpart of the global flip row listener above; its reaction acts only for
    // superfader bank strips in a group mode.
    Listen<TQV4_ChannelStripFaderFlipRowHasChangedListener<Mode, &Mode::ChannelStripFaderFlipRowChanged>>(c, strip,
                                                                                                          this);
}
