/*
 * Turns joystick moves and key presses into pan and output values in Vandra, and reads output
 * sections back for lights, the joystick and a display. Handlers look up the track, the output
 * section and the host afresh on each call and do nothing when one is absent; the shows read the
 * output section and go dark or blank without it. The switch handlers and their lights meet in
 * Toggle and Show, which differ only in the EOutputValue they are given, and the combined null
 * lights meet in ShowNulls. No state is kept here between calls, so what a light shows is what the
 * output section reports at that moment.
 */
#include "platform/srx/TSRX_PannerBehaviours.h"

#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/srx/TVandraLink.h"

namespace {
// The null lights compare with these by equality, so they take the Null value as a sign of -1, 0
// or 1, not as a distance.
constexpr std::int32_t kAbove = 1;
constexpr std::int32_t kBelow = -1;
// Sends are numbered from 0 to 4; the search for the next one wraps on this count.
constexpr std::int16_t kNumSends = 5;
constexpr const char* kEditorText = "Editor";
} // namespace

// The cast has no runtime check: it holds only while the object that inherits these behaviours
// really is a TSRX_Controller.
TSRX_Controller& TSRX_PannerBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }

// ---- The joystick -----------------------------------------------------------------------------------------------

void TSRX_PannerBehaviours::HandlePanJoystick(std::int16_t strip, bool main, std::int16_t send, bool side,
                                              std::int32_t x, std::int32_t y, TSRX_Joystick* /*joystick*/) {
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    TVandraLink* host = Unit().GetHost();
    // All three are needed for a write: the output tells which controls exist, while the host is
    // addressed by track, main flag and send number.
    if (track == nullptr || output == nullptr || host == nullptr) return;
    // Each axis is tested and written on its own, so a panner with only one of the two controls
    // still follows that axis and the other is dropped.
    for (const auto& [type, value] : {std::pair{kPanPosition, x}, std::pair{kPanFrontRear, y}})
        if (output->HasPanControl(type, side))
            host->SetPanValue(*track, main, send, type, side, EPanValue::Position, value, kExtentThisTrack);
}

void TSRX_PannerBehaviours::SyncPanJoystick(std::int16_t strip, bool main, std::int16_t send, bool side,
                                            TSRX_Joystick* joystick) {
    // The joystick is the only thing this method changes, so without one there is nothing to look
    // up.
    if (joystick == nullptr) return;
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    if (output == nullptr) {
        // Without an output the joystick is cleared, so that it does not keep the position of the
        // output it showed before.
        joystick->Clear();
        return;
    }
    joystick->SetPosition(output->GetPanValue(kPanPosition, side, EPanValue::Position),
                          output->GetPanValue(kPanFrontRear, side, EPanValue::Position));
}

// ---- Null lights ------------------------------------------------------------------------------------------------

void TSRX_PannerBehaviours::ShowNulls(std::int16_t strip, bool main, std::int16_t send, bool side,
                                      EPanControlType first, EPanControlType second, std::int32_t sign, TSRX_Led* led) {
    // Both directions share this test and differ only in `sign`. With null states of 1 on the
    // first control and -1 on the second, the up light and the down light are both lit.
    if (led == nullptr) return;
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    // Starts dark, and stays dark when the output is missing or has neither control. Once one
    // control matches, the short circuit skips the reads for the other.
    bool lit = false;
    for (const EPanControlType type : {first, second})
        lit = lit || (output != nullptr && output->HasPanControl(type, side) &&
                      output->GetPanValue(type, side, EPanValue::Null) == sign);
    // Set in either case, so a light that was lit for an earlier state is also turned off.
    led->SetState(lit);
}

void TSRX_PannerBehaviours::SyncCombinedPanControlNullValueUpLed(std::int16_t strip, bool main, std::int16_t send,
                                                                 bool side, EPanControlType first,
                                                                 EPanControlType second, TSRX_Led* led) {
    ShowNulls(strip, main, send, side, first, second, kAbove, led);
}

void TSRX_PannerBehaviours::SyncCombinedPanControlNullValueDownLed(std::int16_t strip, bool main, std::int16_t send,
                                                                   bool side, EPanControlType first,
                                                                   EPanControlType second, TSRX_Led* led) {
    ShowNulls(strip, main, send, side, first, second, kBelow, led);
}

// ---- Output values with a key -------------------------------------------------------------------------------------

void TSRX_PannerBehaviours::Toggle(std::int16_t strip, bool main, std::int16_t send, EOutputValue value) {
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    // The host is checked here together with the track and output because the write below
    // dereferences it directly.
    if (track == nullptr || output == nullptr || Unit().GetHost() == nullptr) return;
    // Any nonzero value counts as on: 0 becomes 1, while 1 or any other nonzero value becomes 0.
    // The new value is worked out from the output section, not from the light.
    Unit().GetHost()->SetOutputValue(*track, main, send, value, output->GetOutputValue(value) != 0 ? 0 : 1,
                                     kExtentThisTrack);
}

void TSRX_PannerBehaviours::Show(std::int16_t strip, bool main, std::int16_t send, EOutputValue value, TSRX_Led* led) {
    if (led == nullptr) return;
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    // Uses the same nonzero test as Toggle, so the light and the next press agree on what counts
    // as on. A missing output is dark.
    led->SetState(output != nullptr && output->GetOutputValue(value) != 0);
}

void TSRX_PannerBehaviours::HandlePannerEditorModeSwitch(std::int16_t strip, bool main, std::int16_t send,
                                                         bool /*side*/, bool pressed, TSRX_Led* led) {
    // Only the press changes the value; toggling on the release as well would undo it. The light
    // is refreshed on both.
    if (pressed) Toggle(strip, main, send, EOutputValue::PannerEditor);
    Show(strip, main, send, EOutputValue::PannerEditor, led);
}

void TSRX_PannerBehaviours::SyncPannerEditorChoiceScribble(std::int16_t strip, bool main, std::int16_t send,
                                                           bool /*side*/, TSRX_Scribble* scribble,
                                                           std::int16_t displayType) {
    if (scribble == nullptr) return;
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    // The text stands only while the editor value is on; a missing output blanks the cell just as
    // a value of 0 does.
    if (output != nullptr && output->GetOutputValue(EOutputValue::PannerEditor) != 0)
        scribble->SetString(kEditorText, displayType);
    else
        scribble->Clear();
}

// This handler and the three after it take no pressed flag, so every call toggles. They must be
// called once for each press, not again on the release.
void TSRX_PannerBehaviours::HandleLinkPansSwitch(std::int16_t strip, bool main, std::int16_t send) {
    Toggle(strip, main, send, EOutputValue::PanLinked);
}
void TSRX_PannerBehaviours::HandleInvertFrontPansSwitch(std::int16_t strip, bool main, std::int16_t send) {
    Toggle(strip, main, send, EOutputValue::PanInvertFront);
}
void TSRX_PannerBehaviours::HandleInvertRearPansSwitch(std::int16_t strip, bool main, std::int16_t send) {
    Toggle(strip, main, send, EOutputValue::PanInvertRear);
}
void TSRX_PannerBehaviours::HandleInvertFrontRearPansSwitch(std::int16_t strip, bool main, std::int16_t send) {
    Toggle(strip, main, send, EOutputValue::PanInvertFrontRear);
}
// The four lights below read the same values that the four switches above toggle, one for one; a
// new linkage key needs its pair in both groups.
void TSRX_PannerBehaviours::SyncLinkPansSwitch(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led) {
    Show(strip, main, send, EOutputValue::PanLinked, led);
}
void TSRX_PannerBehaviours::SyncInvertFrontPansSwitch(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led) {
    Show(strip, main, send, EOutputValue::PanInvertFront, led);
}
void TSRX_PannerBehaviours::SyncInvertRearPansSwitch(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led) {
    Show(strip, main, send, EOutputValue::PanInvertRear, led);
}
void TSRX_PannerBehaviours::SyncInvertFrontRearPansSwitch(std::int16_t strip, bool main, std::int16_t send,
                                                          TSRX_Led* led) {
    Show(strip, main, send, EOutputValue::PanInvertFrontRear, led);
}

// ---- Sends ------------------------------------------------------------------------------------------------------

bool TSRX_PannerBehaviours::JumpToNextSend(std::int16_t strip, std::int16_t& send, bool fromCurrent) {
    const std::int16_t start = TSRX_Utils::SearchStart(send, fromCurrent);
    // One full round of the sends, each looked at once. From a start of 3 the candidates are 3, 4,
    // 0, 1 and 2. The remainder keeps the sign of its left side, so the start must not be
    // negative.
    for (std::int16_t step = 0; step < kNumSends; ++step) {
        const auto candidate = static_cast<std::int16_t>((start + step) % kNumSends);
        const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, false, candidate);
        if (output != nullptr && output->IsAssigned()) {
            // `send` is the caller's variable and is written only here, on success, which is how a
            // failed search leaves it as it was.
            send = candidate;
            return true;
        }
    }
    return false;
}
