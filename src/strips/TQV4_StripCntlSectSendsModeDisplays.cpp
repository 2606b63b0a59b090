// The sends view's displays, lights, rings and flip elements, and the send meters on the rings.
#include "strips/TQV4_StripCntlSectSendsMode.h"

#include "core/LocalizedStrings.h"
#include "core/TQV4_ChannelStripLedRingMeter.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "platform/srx/StripRecords.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TTrackDataIf.h"
#include "resources/LibraryStrings.h"
#include "strips/StripFlip.h"

#include <algorithm>

using namespace ControlSection;

namespace {
// These two name the bool that tells the controller whether a call means the main output or a
// send. With kMain the send argument has no meaning, so kNoSend is passed beside it.
constexpr bool kMain = true;
constexpr bool kSend = false;
constexpr std::int16_t kNoSend = 0;
constexpr std::int16_t kAnyChannel = -1;
constexpr std::int32_t kPlainColour = 0;
constexpr std::int32_t kClipColour = 1;
constexpr std::int32_t kFlopColour = 2;
constexpr std::uint32_t kAllFirstColour = 0xFFFFFFFF;
constexpr std::uint32_t kLevelDisplay = 1; // the control displays show values rather than names
// The global mode that picks the function keys' job. SyncSendFuncLed tests for both values, so any
// other value would leave the light as it was, while SyncSendScribble treats whatever is not
// kMuteKeys as pre/post.
enum MutePrePostMode : std::uint32_t { kMuteKeys = 0, kPrePostKeys = 1 };
constexpr std::uint32_t kRingBarFromLeft = 0;
constexpr std::uint32_t kRingBarColour = 0xFFFE;
constexpr std::uint16_t kAllSendChannels = 0xFFFF;
constexpr std::uint8_t kStart = 1;
constexpr std::uint8_t kStop = 0;
constexpr std::uint8_t kNotMain = 0;
// The function key's state while Switch Info shows it.
constexpr const char* kOn = "On";
constexpr const char* kOff = "Off";
constexpr const char* kPost = "Post";
constexpr const char* kPre = "Pre";

// The function keys' labels, loaded once for every strip.
struct Texts {
    std::string mute;
    std::string pre;
    std::string safe;
    // Set after the first load; until then the three labels are empty strings.
    bool loaded = false;
};
// The static local is built on the first call and shared by every instance of the mode.
Texts& ClassTexts() {
    static Texts texts;
    return texts;
}
} // namespace

void TQV4_StripCntlSectSendsMode::LoadL10NStrings() {
    TQV4_StripCntlSectCmnMode::LoadL10NStrings();
    Texts& texts = ClassTexts();
    // The base call above runs every time, but the three labels are looked up only once. A later
    // call keeps the first texts.
    if (texts.loaded) return;
    texts.mute = LoadLocalizedText(LibraryText::kMuteText);
    texts.pre = LoadLocalizedText(LibraryText::kPreText);
    texts.safe = LoadLocalizedText(LibraryText::kSafeText);
    texts.loaded = true;
}

// ---- Displays -----------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectSendsMode::SyncRowScribble(std::int16_t row) {
    // The flipped row is shown by SyncFlipScribble on the flip display, so this row's own display
    // is left untouched here.
    if (IsFlipRow(row)) return;
    TSRX_Scribble* display = mDisplays[static_cast<std::size_t>(row)];
    // The colour must be set before SyncSendScribble, which may replace it with the clip colour.
    // Setting it on every sync is also what removes the clip colour later: a clipped send on a
    // flop row goes from 2 to 1, and back to 2 on the first sync after the clip is gone.
    display->SetProperty(0, IsFlopRow(row) ? kFlopColour : kPlainColour);
    display->SetProperty(1, 0);
    SyncSendScribble(row, display);
}

void TQV4_StripCntlSectSendsMode::SyncFlipScribble() {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    // The flip display starts from the plain colour even when the flipped row is a flop row; only
    // a clipped send changes it.
    mFlipDisplay->SetProperty(0, kPlainColour);
    mFlipDisplay->SetProperty(1, 0);
    SyncSendScribble(flip, mFlipDisplay);
}

// Writes a row's text to whichever display the caller hands over, the row's own or the flip one.
// The cases are tried in a fixed order: empty row, pan, send without an output, touched level,
// then the combination of Switch Info and the value display. The caller sets the colour first,
// since only the clip case sets one here.
void TQV4_StripCntlSectSendsMode::SyncSendScribble(std::int16_t row, TSRX_Scribble* display) {
    TQV4_Controller& controller = Controller();
    const bool levels = controller.GetGlobalControlScribbleDisplayMode() == kLevelDisplay;
    const bool info = controller.IsGlobalSwitchDown(GlobalSwitch::SwitchInfo);
    // A touched value lies over the normal text for a while, but for the levels that the rows show anyway.
    const std::int16_t touchedType =
        levels && !info ? TSRX_MixingBehaviours::kNormalDisplay : TSRX_MixingBehaviours::kValueDisplay;
    // An empty row clears the display, whereas a pan or send row whose output is missing writes an
    // empty normal text.
    const Row content = Content(row);
    if (!content.Holds()) {
        display->Clear();
        return;
    }
    if (content.pan) {
        const TOutputSectionDataIf* main = controller.GetOutputSectionDataIf(mStrip, kMain, kNoSend);
        if (main == nullptr) {
            display->SetString("", TSRX_MixingBehaviours::kNormalDisplay);
            return;
        }
        const bool side = GetPanView();
        const EPannerType panner = main->GetPannerType();
        // The touch is tested first, so a pan being moved shows its value even while Switch Info
        // is down. It is asked for the side in view only, so a touch on the other side leaves the
        // text alone. Without a touch, Switch Info blanks the row, as the pan has no function key
        // state to show.
        if (main->IsPanControlTouched(kPanPosition, side, kAnyChannel))
            controller.SyncPanControlValueScribbleStrip(mStrip, kMain, kNoSend, side, kPanPosition, panner, display,
                                                        touchedType);
        else if (info)
            display->SetString("", TSRX_MixingBehaviours::kNormalDisplay);
        else if (levels)
            controller.SyncPanControlValueScribbleStrip(mStrip, kMain, kNoSend, side, kPanPosition, panner, display,
                                                        TSRX_MixingBehaviours::kNormalDisplay);
        else
            controller.SyncPanControlNameScribbleStrip(mStrip, kMain, kNoSend, side, kPanPosition, panner, display,
                                                       TSRX_MixingBehaviours::kNormalDisplay);
        return;
    }
    // The send has a value here: Holds() was true and the pan case has already returned.
    const std::int16_t send = *content.send;
    const TOutputSectionDataIf* output = AssignedSend(send);
    if (output == nullptr) {
        display->SetString("", TSRX_MixingBehaviours::kNormalDisplay);
        return;
    }
    const Texts& texts = ClassTexts();
    // Safe mode goes before mute and pre/post, in the same order as SyncSendFuncLed, so that the
    // text and the key's light speak of the same function. Keep the two in step.
    const bool safe = controller.GetGlobalSafeEnableMode();
    const bool mutes = controller.GetGlobalMutePrePostMode() == kMuteKeys;
    const auto show = [display](const char* text) { display->SetString(text, TSRX_MixingBehaviours::kNormalDisplay); };
    // A touched level wins over Switch Info too. With values shown and Switch Info up, touchedType
    // is the normal display, so this call equals the untouched one below; in the other cases the
    // level goes to the value display.
    if (output->IsLevelTouched(kAnyChannel)) {
        controller.SyncVolumeScribbleStrip(mStrip, kSend, send, display, touchedType);
    } else if (levels && info) {
        // The function key's state.
        if (safe)
            show(output->IsRecordProtected() ? kOn : kOff);
        else if (mutes)
            show(output->IsMuted() ? kOn : kOff);
        else
            show(output->IsPostFader() ? kPost : kPre);
    } else if (levels) {
        controller.SyncVolumeScribbleStrip(mStrip, kSend, send, display, TSRX_MixingBehaviours::kNormalDisplay);
    } else if (!info) {
        const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
        // The clip colour goes with the send's name only; the level and Switch Info texts keep the
        // colour the caller set.
        if (track != nullptr && track->IsOutputClipped(kSend, send)) display->SetProperty(0, kClipColour);
        controller.SyncCombinedOutputNameScribbleStrip(mStrip, kSend, send, display,
                                                       TSRX_MixingBehaviours::kNormalDisplay, nullptr);
    } else {
        // The function key's label.
        show((safe ? texts.safe : mutes ? texts.mute : texts.pre).c_str());
    }
}

// ---- Lights and rings ---------------------------------------------------------------------------------------------

void TQV4_StripCntlSectSendsMode::SyncSendFuncLed(std::int16_t send, TSRX_Led* key) {
    TQV4_Controller& controller = Controller();
    // Safe mode hides the mute or pre/post state on the key, whatever the global mode says.
    if (controller.GetGlobalSafeEnableMode())
        controller.SyncOutSectionAutoRecordProtectedLed(mStrip, kSend, send, key);
    else if (controller.GetGlobalMutePrePostMode() == kMuteKeys)
        controller.SyncMuteLed(mStrip, kSend, send, key);
    else if (controller.GetGlobalMutePrePostMode() == kPrePostKeys)
        controller.SyncPrePostLed(mStrip, kSend, send, key);
}

void TQV4_StripCntlSectSendsMode::SyncRowFuncLed(std::int16_t row) {
    if (IsFlipRow(row)) return;
    const Row content = Content(row);
    TSRX_Led* key = mFunctionKeys[static_cast<std::size_t>(row)];
    // Only a send lights the function key; on the pan row and on empty rows it is switched off.
    if (content.send)
        SyncSendFuncLed(*content.send, key);
    else
        key->SetState(false);
}

void TQV4_StripCntlSectSendsMode::SyncRowRotary(std::int16_t row) {
    if (IsFlipRow(row)) return;
    TQV4_Controller& controller = Controller();
    const auto r = static_cast<std::size_t>(row);
    TSRX_Rotary* rotary = mRotaries[r];
    const Row content = Content(row);
    // The pan and send cases below rely on this return: past it, a row that is not the pan has a
    // send to dereference.
    if (!content.Holds()) {
        rotary->Clear();
        return;
    }
    if (content.pan) {
        controller.SyncPanRotary(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, rotary);
        return;
    }
    // The cast keeps all 32 bits, so the signed property receives -1. Both properties are set
    // ahead of the ring meter test, so they apply to the plain level ring as well as to the meter
    // ring.
    rotary->SetProperty(1, static_cast<std::int32_t>(kAllFirstColour));
    rotary->SetProperty(2, 0);
    if (!RingMetersOn()) {
        controller.SyncVolumeRotary(mStrip, kSend, *content.send, rotary);
        return;
    }
    // The ring meter shows the send's meter and lays the level over it as a dot.
    std::int32_t value = 0;
    // Without an assigned output the ring goes offline with value 0 and its range is left as it
    // was.
    const TOutputSectionDataIf* output = AssignedSend(*content.send);
    if (output != nullptr) {
        value = output->GetLevel();
        rotary->SetContinuousRange(TSRX_Rotary::kBottom, TSRX_Rotary::kTop);
    }
    rotary->SetOnline(output != nullptr);
    rotary->SetValue(value);
    // The ring meter's dot gets the same value as the rotary, so both stand at the send's level.
    // UpdateMeters feeds only the bar and never moves the dot.
    mRingMeters[r]->SetPointerValue(value);
}

void TQV4_StripCntlSectSendsMode::SyncRowAutoLed(std::int16_t row) {
    if (IsFlipRow(row)) return;
    TSRX_Led* led = mAutoLeds[static_cast<std::size_t>(row)];
    const Row content = Content(row);
    // The pan's automation light follows the side in view, so it has to be synced again when
    // GetPanView() changes.
    if (content.pan)
        Controller().SyncPanAutoLed(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, led);
    else if (content.send)
        Controller().SyncVolumeAutoLed(mStrip, kSend, *content.send, led);
    else
        led->SetState(false);
}

void TQV4_StripCntlSectSendsMode::SyncRowMuteLed(std::int16_t row) {
    TSRX_Led* led = mMuteLeds[static_cast<std::size_t>(row)];
    const Row content = Content(row);
    // Unlike the displays, rings and function keys, which are skipped on the flipped row, this
    // light is actively cleared there, so no state from before the flip stays lit.
    if (IsFlipRow(row))
        led->Clear();
    else if (content.send)
        Controller().SyncMuteLed(mStrip, kSend, *content.send, led);
    else
        led->SetState(false);
}

void TQV4_StripCntlSectSendsMode::SyncRowPreLed(std::int16_t row) {
    TSRX_Led* led = mPreLeds[static_cast<std::size_t>(row)];
    const Row content = Content(row);
    // Cleared on the flipped row for the same reason as the mute light, and off for the pan and
    // empty rows.
    if (IsFlipRow(row))
        led->Clear();
    else if (content.send)
        Controller().SyncPrePostLed(mStrip, kSend, *content.send, led);
    else
        led->SetState(false);
}

// ---- The flip elements --------------------------------------------------------------------------------------------

void TQV4_StripCntlSectSendsMode::SyncFlipFader() {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    const Row content = Content(flip);
    // The global faders-off mode comes first and clears the fader whatever the row holds. The last
    // branch may dereference the send because an empty row has been caught here.
    if (Controller().GetGlobalFadersOffMode() || !content.Holds())
        mFlipFader->Clear();
    else if (content.pan)
        Controller().SyncPanFader(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, mFlipFader);
    else
        Controller().SyncVolumeFader(mStrip, kSend, *content.send, mFlipFader);
}

// Follows the flipped row's content: the pan's null state for the side in view, or the send
// level's. An empty row clears the light, and with no row flipped it is left alone.
void TQV4_StripCntlSectSendsMode::SyncNullUpLed() {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    const Row content = Content(flip);
    if (content.pan)
        Controller().SyncPanControlNullValueUpLed(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, mNullUpLed);
    else if (content.send)
        Controller().SyncNullVolumeUpLed(mStrip, kSend, *content.send, mNullUpLed);
    else
        mNullUpLed->Clear();
}

void TQV4_StripCntlSectSendsMode::SyncNullDownLed() {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    const Row content = Content(flip);
    if (content.pan)
        Controller().SyncPanControlNullValueDownLed(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, mNullDownLed);
    else if (content.send)
        Controller().SyncNullVolumeDownLed(mStrip, kSend, *content.send, mNullDownLed);
    else
        mNullDownLed->Clear();
}

void TQV4_StripCntlSectSendsMode::SyncFlipSelectLed() {
    // This view shows nothing on the flip select key, so while a row is flipped the light is just
    // cleared.
    if (GetFaderFlipRow() != StripFlip::kNoRow) mFlipSelectKey->Clear();
}

void TQV4_StripCntlSectSendsMode::SyncFlipFuncLed() {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    const Row content = Content(flip);
    // The flipped send uses the same function light rules as a row, and a flipped pan leaves the
    // key dark.
    if (content.send)
        SyncSendFuncLed(*content.send, mFlipFunctionKey);
    else
        mFlipFunctionKey->SetState(false);
}

// ---- Send meters --------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectSendsMode::RequestSendMeters(bool on) {
    // Sends one start or stop token per send slot for this strip. The loop covers every slot, not
    // just the sends now on a row, so a change of rows needs no new request. The slot number
    // serves directly as the send number, as in SendToSendSlot.
    for (std::int16_t send = 0; send < SendRowLayout::kNumSendSlots; ++send)
        Controller().SendStripToken(
            SStripMeterRequestToken(on ? kStart : kStop, kNotMain, static_cast<std::uint16_t>(send), kAllSendChannels),
            mStrip);
    // Records what was last requested, so that SyncSendMeterSubscriptions sends stop tokens only
    // after a start.
    mSendMetersSubscribed = on;
}

void TQV4_StripCntlSectSendsMode::SetUpRingMeters() {
    for (TQV4_ChannelStripLedRingMeter* meter : mRingMeters) {
        // The pointer first, so that the colours set next are kept for the bar under the dot.
        meter->SetPointerEnabled(true);
        meter->SetProperty(kRingMeter, TSRX_MeterBridge::kScale, kRingBarFromLeft);
        meter->SetProperty(kRingMeter, TSRX_MeterBridge::kColourMask1, kRingBarColour);
        meter->SetProperty(kRingMeter, TSRX_MeterBridge::kColourMask2, 0);
        meter->SetProperty(kRingMeter, TSRX_MeterBridge::kPeakHold, 0);
        meter->Invalidate();
        // Drops the last sample, so that the bar does not begin with a level from earlier use;
        // UpdateMeters supplies the next one.
        meter->ClearMeterSample(kRingMeter);
    }
}

bool TQV4_StripCntlSectSendsMode::RingMetersOn() const { return Controller().GetGlobalChannelStripSendMeters(); }

// Brings the requests and the rings in line with the global setting. It is to be called when that
// setting changes, since RingMetersOn() reads it afresh each time and the rings must then change
// their way of drawing.
void TQV4_StripCntlSectSendsMode::SyncSendMeterSubscriptions() {
    if (!RingMetersOn()) {
        if (mSendMetersSubscribed) RequestSendMeters(false);
        mSendMetersSubscribed = false;
        for (std::int16_t row = 0; row < kRows; ++row) {
            // The ring has been showing a meter, so it is invalidated before the sync puts the
            // plain level or pan back on it.
            mRotaries[static_cast<std::size_t>(row)]->Invalidate();
            SyncRowRotary(row);
        }
        return;
    }
    // The order matters: the pointer is enabled first, then SyncRowRotary gives the dot its value,
    // and only then are the meters requested.
    SetUpRingMeters();
    for (std::int16_t row = 0; row < kRows; ++row)
        SyncRowRotary(row);
    RequestSendMeters(true);
}

// The record passed in is not used; the values are read from the track for each send on a row.
// Only the time is handed on to the ring meters.
void TQV4_StripCntlSectSendsMode::UpdateMeters(const MeterDataRecord& /*meters*/, const double& time) {
    TQV4_Controller& controller = Controller();
    if (!RingMetersOn()) return;
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    for (std::int16_t row = 0; row < kRows; ++row) {
        const Row content = Content(row);
        // The pan row, empty rows and the flipped row have no send meter on their ring.
        if (IsFlipRow(row) || !content.send) continue;
        TQV4_ChannelStripLedRingMeter* meter = mRingMeters[static_cast<std::size_t>(row)];
        if (track != nullptr && AssignedSend(*content.send) != nullptr) {
            // The loudest of the track's channels on each of the two values.
            std::int32_t first = 0;
            std::int32_t second = 0;
            bool clip = false;
            MeterDataRecord record;
            for (std::int16_t channel = 0; channel < track->GetNumChannels(); ++channel) {
                track->GetOutputMeterData(kSend, *content.send, channel, &record);
                // The two maxima are taken separately and may come from different channels:
                // channels with 100 and 40, then 60 and 90, give 100 and 90. One clipped channel
                // is enough to set the clip. A track with no channels gives 0, 0 and no clip.
                first = std::max(first, static_cast<std::int32_t>(record.GetValue1(0)));
                second = std::max(second, static_cast<std::int32_t>(record.GetValue2(0)));
                clip = clip || record.GetClip(0) != 0;
            }
            meter->SetMeterSample(kRingMeter, first, second, clip, time);
        } else {
            // With no track or no assigned output the old sample is removed, so the bar does not
            // freeze at its last level.
            meter->ClearMeterSample(kRingMeter);
        }
        // Runs after both branches, so that a cleared meter reaches the ring as well as a new
        // sample.
        meter->SyncMeters();
    }
}
