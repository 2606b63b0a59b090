/*
 * Turns key, touch, fader and encoder events on a strip into value requests to Vandra, and paints
 * lights, faders, rings and scribble texts from the values that the track data holds. Input goes
 * through ToggleOnPress or SetOutput, or straight to the host link, and no handler touches a
 * light; a sync reads the data again and sets its component. Output() decides for both directions
 * whether a strip's output can be used: on its null answer a handler sends nothing and a light
 * goes dark. The class keeps no state of its own, so strip, output and host are looked up in each
 * call.
 */
#include "platform/srx/TSRX_MixingBehaviours.h"

#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_ShownText.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/srx/TVandraLink.h"

#include <array>
#include <cstdio>

namespace {
using ShownText::FormatLevel;
using ShownText::kBottom;
using ShownText::kTop;
using ShownText::kUnity;
using ShownText::ShowMadeText;

// A text about `output` in the clip colour while the output clips.
void ShowClip(TSRX_Scribble* scribble, const TOutputSectionDataIf* output) {
    // Sets the colour only while the output clips and does nothing otherwise, so nothing here
    // takes the clip colour back. The cell's section has to give it its own colour again, or the
    // text would stay in the clip colour after the clip has ended.
    if (scribble != nullptr && output != nullptr && output->GetOutputValue(EOutputValue::Clip) != 0)
        scribble->SetProperty(0, TSRX_MixingBehaviours::kClipColour);
}

// Headroom arrives in tenths and is shown with one decimal, right-aligned to six characters: -123
// becomes " -12.3" and 5 becomes "   0.5".
template <class Text>
void FormatHeadroom(std::int32_t tenths, Text& text) {
    // Dividing by 10.0 keeps the tenth that an integer division would drop. The size passed here
    // makes snprintf cut a long text instead of writing past the buffer.
    std::snprintf(text.data(), text.size(), "%6.1f", static_cast<double>(tenths) / 10.0);
}
} // namespace

// The downcast holds because this class is a base of the controller and its protected constructor
// keeps it from being created by itself. It needs the full definition of TSRX_Controller, which
// the header only declares.
TSRX_Controller& TSRX_MixingBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }

// ---- The shapes ---------------------------------------------------------------------------------------------

const TOutputSectionDataIf* TSRX_MixingBehaviours::Output(std::int16_t strip, bool main, std::int16_t send) {
    // The result may be null for the main output too, when the strip has none, so each caller has
    // to test it.
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    // The main output passes without the question whether it is assigned; only a send has to be in
    // use.
    return main || (output != nullptr && output->IsAssigned()) ? output : nullptr;
}

// The new value is the opposite of what the track data holds now, not of what the light shows. Any
// value other than 0 counts as on, so 1 and 3 both go to 0, and 0 goes to 1. A release sends
// nothing, which is why a key may pass both its edges here.
void TSRX_MixingBehaviours::ToggleOnPress(std::int16_t strip, ETrackValue value, bool pressed, ETrackExtent extent) {
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    if (pressed && track != nullptr && Unit().GetHost() != nullptr)
        Unit().GetHost()->SetTrackValue(*track, value, track->GetTrackValue(value) != 0 ? 0 : 1, extent);
}

// The same flip for a value of an output. It leaves the track and host tests to SetOutput and uses
// that method's default extent, so only the strip's own track changes.
void TSRX_MixingBehaviours::ToggleOnPress(std::int16_t strip, bool main, std::int16_t send, EOutputValue value,
                                          bool pressed) {
    // The current value has to be read before the new one can be chosen, so the output is looked
    // up here and once more in SetOutput.
    const TOutputSectionDataIf* output = Output(strip, main, send);
    if (pressed && output != nullptr) SetOutput(strip, main, send, value, output->GetOutputValue(value) != 0 ? 0 : 1);
}

// The one place in this class that writes an output value. The host is addressed by track, main
// and send; the output itself is looked up only as a gate, so that an unused send takes no change
// from any handler.
void TSRX_MixingBehaviours::SetOutput(std::int16_t strip, bool main, std::int16_t send, EOutputValue value,
                                      std::int32_t number, ETrackExtent extent) {
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    if (track != nullptr && Output(strip, main, send) != nullptr && Unit().GetHost() != nullptr)
        Unit().GetHost()->SetOutputValue(*track, main, send, value, number, extent);
}

void TSRX_MixingBehaviours::ShowTrackValue(std::int16_t strip, ETrackValue value, TSRX_Led* led) {
    // Components are optional: a null light ends the sync before anything is looked up.
    if (led == nullptr) return;
    const TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    // A strip without a track sets the light to off instead of leaving it, so the state of a track
    // shown earlier does not stay on the key.
    led->SetState(track != nullptr && track->GetTrackValue(value) != 0);
}

void TSRX_MixingBehaviours::ShowOutputValue(std::int16_t strip, bool main, std::int16_t send, EOutputValue value,
                                            TSRX_Led* led) {
    if (led == nullptr) return;
    const TOutputSectionDataIf* output = Output(strip, main, send);
    // An unused send comes back from Output() as null and therefore reads as off, even if its data
    // still holds a mute.
    led->SetState(output != nullptr && output->GetOutputValue(value) != 0);
}

// ---- Keys, faders and encoders ------------------------------------------------------------------------------

bool TSRX_MixingBehaviours::HandleVolumeTouch(std::int16_t strip, bool main, std::int16_t send, bool touched,
                                              TSRX_Component* /*component*/) {
    // The output is tested first so that a strip without one, or with an unused send, refuses the
    // touch.
    if (Output(strip, main, send) == nullptr) return false;
    // Touch and release both go out, as 1 and 0. Dropping the release would leave the level marked
    // as touched.
    SetOutput(strip, main, send, EOutputValue::LevelTouched, touched ? 1 : 0);
    return true;
}

void TSRX_MixingBehaviours::HandleVolumeFader(std::int16_t strip, bool main, std::int16_t send, std::int32_t position,
                                              TSRX_Fader* /*fader*/) {
    // The position goes out as it came, without scaling, so the fader has to deliver it in the
    // units of Level. SyncVolumeFader relies on the same units on the way back.
    SetOutput(strip, main, send, EOutputValue::Level, position);
}

void TSRX_MixingBehaviours::HandleVolumeRotary(std::int16_t strip, bool main, std::int16_t send, std::int16_t delta,
                                               TSRX_Rotary* rotary) {
    // The step starts from the level in the track data, so a turn continues from where Vandra has
    // the level, whatever the ring shows.
    const TOutputSectionDataIf* output = Output(strip, main, send);
    // Unlike the fader, the encoder itself is needed here: StepValue makes the new level out of
    // the old one and the delta.
    if (output != nullptr && rotary != nullptr)
        SetOutput(strip, main, send, EOutputValue::Level, rotary->StepValue(output->GetLevel(), delta));
}

bool TSRX_MixingBehaviours::HandleMuteSwitch(std::int16_t strip, bool main, std::int16_t send, bool pressed) {
    if (Output(strip, main, send) == nullptr) return false;
    // A release gets this far too and changes nothing, but it is still answered with true, since
    // the strip has an output.
    ToggleOnPress(strip, main, send, EOutputValue::Mute, pressed);
    return true;
}

void TSRX_MixingBehaviours::HandleSoloSwitch(std::int16_t strip, bool pressed) {
    ToggleOnPress(strip, ETrackValue::Solo, pressed);
}
void TSRX_MixingBehaviours::HandleSelectSwitch(std::int16_t strip, bool pressed) {
    // With latching selects the key is a plain toggle, and the selection of other tracks stays as
    // it is.
    if (Unit().GetLatchChannelSelects()) {
        ToggleOnPress(strip, ETrackValue::Selected, pressed);
        return;
    }
    // Exclusive selects: a press selects the strip's track and no other.
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    // All conditions are tested before the selection is cleared. A release, or a press on a strip
    // without a track, therefore leaves the current selection alone.
    TVandraLink* host = Unit().GetHost();
    if (!pressed || track == nullptr || host == nullptr) return;
    // The order matters: clearing every track after selecting this one would deselect it again.
    // With tracks 1, 2 and 3 selected, a press on 2 clears all three and then selects 2; pressing
    // it again leaves it selected.
    host->SetTracksValue(kExtentAllTracks, ETrackValue::Selected, 0);
    host->SetTrackValue(*track, ETrackValue::Selected, 1, kExtentThisTrack);
}
void TSRX_MixingBehaviours::HandleRecordSwitch(std::int16_t strip, bool pressed) {
    ToggleOnPress(strip, ETrackValue::RecordEnable, pressed);
}
void TSRX_MixingBehaviours::HandleAutoTrimSwitch(std::int16_t strip, bool pressed) {
    ToggleOnPress(strip, ETrackValue::AutomationTrim, pressed);
}
void TSRX_MixingBehaviours::HandleTrackInputSwitch(std::int16_t strip) {
    // There is no pressed argument, so each call counts as a press and flips the value. The caller
    // has to call once per press and not on the release, or the second call would undo the first.
    ToggleOnPress(strip, ETrackValue::InputMonitor, true);
}
void TSRX_MixingBehaviours::HandleTrackInactiveSwitch(std::int16_t strip, bool pressed) {
    ToggleOnPress(strip, ETrackValue::Inactive, pressed);
}
void TSRX_MixingBehaviours::HandleOutSectionAutoRecordProtectSwitch(std::int16_t strip, bool main, std::int16_t send) {
    // As with the input key, each call flips the value, so it must come once per press.
    ToggleOnPress(strip, main, send, EOutputValue::RecordProtect, true);
}

void TSRX_MixingBehaviours::HandleAutoModeSwitch(std::int16_t strip, bool pressed) {
    // Each press steps to the next automation mode: off, read, touch, latch, write, and round again.
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    // The track is tested here because its present mode is the start of the step.
    if (!pressed || track == nullptr || Unit().GetHost() == nullptr) return;
    // The remainder closes the circle: from the last mode the sum equals kNumAutomationModes,
    // which gives 0, the first mode. A new mode has to be counted in that constant or the key
    // would never reach it.
    const std::int32_t next = (track->GetTrackValue(ETrackValue::AutomationMode) + 1) % kNumAutomationModes;
    Unit().GetHost()->SetTrackValue(*track, ETrackValue::AutomationMode, next, kExtentThisTrack);
}

void TSRX_MixingBehaviours::HandleAutoModeSwitch(std::int16_t strip, EAutoMode mode, bool pressed) {
    // The mode is set without reading the present one, so a second press changes nothing. Here the
    // unit chooses the extent, while the stepping key above changes the strip's track only.
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    if (pressed && track != nullptr && Unit().GetHost() != nullptr)
        Unit().GetHost()->SetTrackValue(*track, ETrackValue::AutomationMode, mode, Unit().GetTrackExtent(false));
}

void TSRX_MixingBehaviours::HandleDefaultVolumeSwitch(std::int16_t strip, bool main, std::int16_t send,
                                                      ETrackExtent extent) {
    // Each call sets the level to unity, with no press to test. The extent comes from the caller,
    // but SetOutput still needs a usable output on this strip before it sends anything.
    SetOutput(strip, main, send, EOutputValue::Level, kUnity, extent);
}

void TSRX_MixingBehaviours::HandleMuteAllSendsSwitch(std::int16_t strip, bool pressed, ETrackExtent extent,
                                                     TSRX_Switch* /*key*/) {
    // Only the press acts; a release that ran through the loops would turn the sends back.
    if (!pressed) return;
    constexpr std::int16_t kSends = TTrackDataIf::kNumSends;
    bool anyPlaying = false;
    // The first pass only looks. One decision for all sends is needed because flipping each alone
    // would merely swap a mixed state: with send 0 playing and send 1 muted, the first press mutes
    // both and the next one opens both.
    for (std::int16_t send = 0; send < kSends; ++send) {
        const TOutputSectionDataIf* output = Output(strip, false, send);
        anyPlaying = anyPlaying || (output != nullptr && output->IsAssigned() && !output->IsMuted());
    }
    // The second pass writes the same value to each send in use. As anyPlaying is fixed by now,
    // the writes cannot change the decision halfway. A strip with no send in use gets no request
    // at all.
    for (std::int16_t send = 0; send < kSends; ++send) {
        const TOutputSectionDataIf* output = Output(strip, false, send);
        if (output != nullptr && output->IsAssigned())
            SetOutput(strip, false, send, EOutputValue::Mute, anyPlaying ? 1 : 0, extent);
    }
}

// ---- Lights, faders, rings and displays ---------------------------------------------------------------------

void TSRX_MixingBehaviours::SyncSoloSwitch(std::int16_t strip, TSRX_Led* key) {
    ShowTrackValue(strip, ETrackValue::Solo, key);
}
void TSRX_MixingBehaviours::SyncSelectSwitch(std::int16_t strip, TSRX_Led* key) {
    ShowTrackValue(strip, ETrackValue::Selected, key);
}
void TSRX_MixingBehaviours::SyncAutoTrimSwitch(std::int16_t strip, TSRX_Led* key) {
    ShowTrackValue(strip, ETrackValue::AutomationTrim, key);
}
void TSRX_MixingBehaviours::SyncAutoModeSwitch(std::int16_t strip, EAutoMode mode, TSRX_Led* key) {
    if (key == nullptr) return;
    const TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    // The mode is compared exactly, so of several keys with different modes at most one is lit for
    // a strip.
    key->SetState(track != nullptr && track->GetTrackValue(ETrackValue::AutomationMode) == mode);
}
void TSRX_MixingBehaviours::SyncTrackInputLed(std::int16_t strip, TSRX_Led* key) {
    ShowTrackValue(strip, ETrackValue::InputMonitor, key);
}
void TSRX_MixingBehaviours::SyncMixGroupLed(std::int16_t strip, TSRX_Led* led) {
    ShowTrackValue(strip, ETrackValue::MixGroup, led);
}
void TSRX_MixingBehaviours::SyncMuteLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* key) {
    ShowOutputValue(strip, main, send, EOutputValue::Mute, key);
}
void TSRX_MixingBehaviours::SyncOutSectionAutoRecordProtectedLed(std::int16_t strip, bool main, std::int16_t send,
                                                                 TSRX_Led* key) {
    ShowOutputValue(strip, main, send, EOutputValue::RecordProtect, key);
}

void TSRX_MixingBehaviours::SyncTrackRecordSwitch(std::int16_t strip, TSRX_Led* key) {
    // An armed track flashes until the transport runs, then shows steady; one ready to punch flashes quickly.
    if (key == nullptr) return;
    // The tests run in order of rank: a track that is not armed is dark whatever else holds, and
    // readiness to punch comes before the transport, so such a track flashes quickly even during
    // playback.
    const TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    if (track == nullptr || track->GetTrackValue(ETrackValue::RecordEnable) == 0) {
        key->SetState(false);
    } else if (track->GetTrackValue(ETrackValue::PunchReady) != 0) {
        key->QuickFlash();
    } else if (Unit().GetAppStateRecord()->GetTransportState() == AppStateRecord::kPlaying) {
        key->SetState(true);
    } else if (!key->IsFlashing()) {
        key->Flash();
    }
}

void TSRX_MixingBehaviours::SyncTrackAutoLeds(std::int16_t strip, TSRX_Led* write, TSRX_Led* touch, TSRX_Led* latch,
                                              TSRX_Led* read, TSRX_Led* trim) {
    // The light of the track's mode; while the mode writes automation its light flashes. While Vandra's automation
    // is suspended no mode plays or writes anything, and every light of the strip's automation is dark.
    const bool suspended = Unit().GetAppStateRecord()->IsAutoSuspended();
    // Suspension is handled by acting as if there were no track. The mode then falls to kAutoOff,
    // which has no light in the table below, recording becomes false, and the trim light goes dark
    // by the same null test.
    const TTrackDataIf* track = suspended ? nullptr : Unit().GetTrackDataIf(strip);
    const std::int32_t mode = track != nullptr ? track->GetTrackValue(ETrackValue::AutomationMode) : kAutoOff;
    const bool recording = track != nullptr && track->GetTrackValue(ETrackValue::AutomationRecording) != 0;
    // Each light is paired with the mode it stands for. The parameters come in another order, from
    // write to read, so the pairs go by name and not by position.
    const std::array<std::pair<TSRX_Led*, std::int32_t>, 4> lights = {
        {{read, kAutoRead}, {touch, kAutoTouch}, {latch, kAutoLatch}, {write, kAutoWrite}}};
    for (const auto& [led, lightMode] : lights) {
        // A unit may lack some of these lights; a missing one is skipped and the others are still
        // set.
        if (led == nullptr) continue;
        // Lights of the other modes are switched off in the same pass, so a change from touch to
        // latch leaves no old light on. The read light stays steady even if the recording value is
        // set.
        if (mode != lightMode)
            led->SetState(false);
        else if (recording && lightMode != kAutoRead) {
            if (!led->IsFlashing()) // a flash already running keeps its phase
                led->Flash();
        } else
            led->SetState(true);
    }
    if (trim != nullptr) trim->SetState(track != nullptr && track->GetTrackValue(ETrackValue::AutomationTrim) != 0);
}

void TSRX_MixingBehaviours::SyncNullVolumeUpLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led) {
    // The up and down lights share one signed value: above 0 lights up, below 0 lights down, and 0
    // or a missing output leaves both dark. A value of -5 lights only the down light.
    const TOutputSectionDataIf* output = Output(strip, main, send);
    if (led != nullptr) led->SetState(output != nullptr && output->GetOutputValue(EOutputValue::NullLevel) > 0);
}

void TSRX_MixingBehaviours::SyncNullVolumeDownLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led) {
    const TOutputSectionDataIf* output = Output(strip, main, send);
    if (led != nullptr) led->SetState(output != nullptr && output->GetOutputValue(EOutputValue::NullLevel) < 0);
}

void TSRX_MixingBehaviours::SyncVolumeAutoLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led) {
    // Lit while the level plays automation, flashing while it writes it.
    if (led == nullptr) return;
    const TOutputSectionDataIf* output = Output(strip, main, send);
    // A missing output counts as state 0, which gives a dark light; 1 is steady, and 2 or more
    // flashes.
    const std::int32_t state = output != nullptr ? output->GetOutputValue(EOutputValue::LevelAutoState) : 0;
    if (state < 2)
        led->SetState(state == 1);
    else if (!led->IsFlashing()) // a flash already running keeps its phase
        led->Flash();
}

void TSRX_MixingBehaviours::SyncVolumeFader(std::int16_t strip, bool main, std::int16_t send, TSRX_Fader* fader) {
    if (fader == nullptr) return;
    const TOutputSectionDataIf* output = Output(strip, main, send);
    // Without an output there is no level to move to, so the fader is cleared and not sent to some
    // default position.
    if (output == nullptr)
        fader->Clear();
    else
        fader->SetPosition(output->GetLevel(), false);
}

void TSRX_MixingBehaviours::SyncVolumeRotary(std::int16_t strip, bool main, std::int16_t send, TSRX_Rotary* rotary) {
    if (rotary == nullptr) return;
    const TOutputSectionDataIf* output = Output(strip, main, send);
    // The range is set before the value, because the level is given in the units of that range.
    rotary->SetContinuousRange(kBottom, kTop);
    rotary->SetProperty(0, 0);
    // Without an output no value is set; the ring is only taken offline, so no made-up level is
    // shown.
    if (output != nullptr) rotary->SetValue(output->GetLevel());
    rotary->SetOnline(output != nullptr);
}

void TSRX_MixingBehaviours::SyncVolumeScribbleStrip(std::int16_t strip, bool main, std::int16_t send,
                                                    TSRX_Scribble* scribble, std::int16_t displayType) {
    ShowClip(scribble, Output(strip, main, send));
    // The output is passed on even when it is null. The function that makes the text takes a
    // reference, so it must run only when there is an output.
    ShowMadeText(scribble, Output(strip, main, send), displayType,
                 [](const TOutputSectionDataIf& output, auto& text) { FormatLevel(output.GetLevel(), text); });
}

void TSRX_MixingBehaviours::SyncHeadroomLevelScribbleStrip(std::int16_t strip, bool main, std::int16_t send,
                                                           TSRX_Scribble* scribble, std::int16_t displayType) {
    ShowClip(scribble, Output(strip, main, send));
    ShowMadeText(scribble, Output(strip, main, send), displayType, [](const TOutputSectionDataIf& output, auto& text) {
        FormatHeadroom(output.GetOutputValue(EOutputValue::Headroom), text);
    });
}

void TSRX_MixingBehaviours::SyncTrackNameScribbleStrip(std::int16_t strip, TSRX_Scribble* scribble,
                                                       std::int16_t displayType) {
    // A track text has no output of its own, so the strip's main output decides the clip colour,
    // even if a send is clipping.
    ShowClip(scribble, Output(strip, true, 0));
    ShowMadeText(scribble, Unit().GetTrackDataIf(strip), displayType,
                 [](const TTrackDataIf& track, auto& text) { track.GetName(text.data()); });
}

void TSRX_MixingBehaviours::SyncGroupName_TrackNameScribbleStrip(std::int16_t strip, TSRX_Scribble* scribble,
                                                                 std::int16_t displayType) {
    ShowClip(scribble, Output(strip, true, 0));
    // The mix group's letter before the name, when the track is in a mix group.
    ShowMadeText(scribble, Unit().GetTrackDataIf(strip), displayType, [](const TTrackDataIf& track, auto& text) {
        // The group value doubles as the character to show. A value of 65 puts "A" before the
        // name, so "Bass" reads "ABass"; 0 and values from 0x7F up add nothing, and the name
        // starts at the first character.
        const std::int32_t group = track.GetTrackValue(ETrackValue::MixGroup);
        const bool lettered = group > 0 && group < 0x7F;
        if (lettered) text[0] = static_cast<char>(group);
        track.GetName(text.data() + (lettered ? 1 : 0));
    });
}

void TSRX_MixingBehaviours::SyncTrackAbsNumScribbleStrip(std::int16_t strip, TSRX_Scribble* scribble,
                                                         std::int16_t displayType) {
    ShowClip(scribble, Output(strip, true, 0));
    ShowMadeText(scribble, Unit().GetTrackDataIf(strip), displayType, [](const TTrackDataIf& track, auto& text) {
        // The number is right-aligned to six characters, so track 12 gets four spaces before it.
        std::snprintf(text.data(), text.size(), "%6d", static_cast<int>(track.GetTrackNumber()));
    });
}
