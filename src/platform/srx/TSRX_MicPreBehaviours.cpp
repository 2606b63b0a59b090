/*
 * Reads and writes the steps of a track's preamp parameters for the surface's controls. The public
 * handlers are thin: each names its parameter and passes it to a shared shape, which takes the
 * step count, default and host value from the kParams row. Input goes through SetStep, the one
 * place here that calls the host, and the Show methods read the track again rather than
 * remembering what was sent. No state is kept between calls, so a display follows a change when
 * its Sync method next runs.
 */
#include "platform/srx/TSRX_MicPreBehaviours.h"

#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/srx/TVandraLink.h"

#include <array>

using namespace MicPre;

namespace {
constexpr std::int16_t kCell = 6;
constexpr std::int16_t kBarPattern = 0;

// The enumerator is the row index, so the rows of kParams must stand in the order of Param.
const ParamInfo& Info(Param param) { return kParams[static_cast<std::size_t>(param)]; }
// Steps count from 0: a parameter with 2 steps ends at step 1.
std::int32_t LastStep(Param param) { return Info(param).steps - 1; }

// The preamp of the strip's track, or null when there is none.
const TTrackDataIf* Preamp(const TSRX_Controller& unit, std::int16_t strip) {
    // A missing track and a track without a connected preamp both come back as null, so callers
    // need one test for the two.
    const TTrackDataIf* track = unit.GetTrackDataIf(strip);
    return track != nullptr && track->IsMicPreConnected() ? track : nullptr;
}

void ShowText(TSRX_Scribble* scribble, const char* text, std::int16_t type) {
    std::array<char, kCell + 1> cell{};
    TSRX_StringUtils::NormalizeStringLength(text, kCell, cell);
    scribble->SetString(cell.data(), type);
}
} // namespace

// The cast holds only because TSRX_Controller derives from this class; on an object of another
// derived type it would be undefined behaviour.
TSRX_Controller& TSRX_MicPreBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }

// ---- The shapes ---------------------------------------------------------------------------------------------

void TSRX_MicPreBehaviours::SetStep(std::int16_t strip, Param param, std::int32_t step, ETrackExtent extent) {
    // Preamp returns a const track, so the writable pointer is fetched separately. A step outside
    // the range is dropped, not clamped: with 2 steps, 0 and 1 go to the host while 2 or -1 do
    // nothing. Only the strip's own track is tested for a preamp here, whatever the extent; which
    // other tracks take the step is left to the host.
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    if (Preamp(Unit(), strip) != nullptr && Unit().GetHost() != nullptr && step >= 0 && step <= LastStep(param))
        Unit().GetHost()->SetTrackValue(*track, Info(param).value, step, extent);
}

void TSRX_MicPreBehaviours::StepOnRotary(std::int16_t strip, Param param, std::int16_t delta, TSRX_Rotary* rotary) {
    const TTrackDataIf* track = Preamp(Unit(), strip);
    if (track == nullptr || rotary == nullptr) return;
    // One detent is one step, whatever the knob's speed.
    rotary->SetDiscreteRange(Info(param).steps);
    // The knob is handed the track's current value, not one kept from the last turn, so a change
    // made elsewhere is picked up.
    SetStep(strip, param, rotary->StepValue(track->GetTrackValue(Info(param).value), delta));
}

// Spreads the fader's whole travel over the steps from 0 to the last, so a parameter with 2 steps
// maps it onto 0 to 1. Where the value changes along the way depends on how InterpolateValue
// rounds.
void TSRX_MicPreBehaviours::StepOnFader(std::int16_t strip, Param param, std::int32_t position) {
    SetStep(
        strip, param,
        TSRX_Utils::InterpolateValue(TSRX_Utils::kMinExtValue, TSRX_Utils::kMaxExtValue, position, 0, LastStep(param)));
}

// Anything but 0 counts as on and goes to 0, and 0 goes to 1. The current value comes from the
// track, so without a preamp there is nothing to flip.
void TSRX_MicPreBehaviours::Toggle(std::int16_t strip, Param param) {
    if (const TTrackDataIf* track = Preamp(Unit(), strip))
        SetStep(strip, param, track->GetTrackValue(Info(param).value) != 0 ? 0 : 1);
}

void TSRX_MicPreBehaviours::ShowOnRotary(std::int16_t strip, Param param, TSRX_Rotary* rotary) {
    if (rotary == nullptr) return;
    const TTrackDataIf* track = Preamp(Unit(), strip);
    // The range goes first because the value that follows is a step number within it. Without a
    // preamp the ring still gets its range and pattern, but no new value, and is then set offline.
    rotary->SetDiscreteRange(Info(param).steps);
    rotary->SetProperty(0, kBarPattern);
    if (track != nullptr) rotary->SetValue(track->GetTrackValue(Info(param).value));
    rotary->SetOnline(track != nullptr);
}

void TSRX_MicPreBehaviours::ShowOnFader(std::int16_t strip, Param param, TSRX_Fader* fader) {
    if (fader == nullptr) return;
    const TTrackDataIf* track = Preamp(Unit(), strip);
    // The reverse of StepOnFader: step 0 maps to the low end of the travel and the last step to
    // the high end.
    if (track == nullptr)
        fader->Clear();
    else
        fader->SetPosition(TSRX_Utils::InterpolateValue(0, LastStep(param), track->GetTrackValue(Info(param).value),
                                                        TSRX_Utils::kMinExtValue, TSRX_Utils::kMaxExtValue),
                           false);
}

// A missing preamp gives a dark light, the same as a parameter that is off.
void TSRX_MicPreBehaviours::ShowOnLed(std::int16_t strip, Param param, TSRX_Led* led) {
    const TTrackDataIf* track = Preamp(Unit(), strip);
    if (led != nullptr) led->SetState(track != nullptr && track->GetTrackValue(Info(param).value) != 0);
}

// A name is fixed text, yet it still depends on the preamp: without one the cell is cleared, so
// that it does not label a control that does nothing.
void TSRX_MicPreBehaviours::ShowName(std::int16_t strip, Param param, TSRX_Scribble* scribble, std::int16_t type) {
    if (scribble == nullptr) return;
    if (Preamp(Unit(), strip) == nullptr)
        scribble->Clear();
    else
        ShowText(scribble, Info(param).name, type);
}

void TSRX_MicPreBehaviours::ShowValue(std::int16_t strip, Param param, TSRX_Scribble* scribble, std::int16_t type) {
    if (scribble == nullptr) return;
    const TTrackDataIf* track = Preamp(Unit(), strip);
    if (track == nullptr) {
        scribble->Clear();
        return;
    }
    std::array<char, kCell + 1> text{};
    FormatStep(param, track->GetTrackValue(Info(param).value), text);
    ShowText(scribble, text.data(), type);
}

// ---- Encoders, faders and keys --------------------------------------------------------------------------------

void TSRX_MicPreBehaviours::HandleMicPreInputGainRotary(std::int16_t s, std::int16_t d, TSRX_Rotary* r) {
    StepOnRotary(s, kGain, d, r);
}
void TSRX_MicPreBehaviours::HandleMicPreSourceRotary(std::int16_t s, std::int16_t d, TSRX_Rotary* r) {
    StepOnRotary(s, kSource, d, r);
}
void TSRX_MicPreBehaviours::HandleMicPreZRotary(std::int16_t s, std::int16_t d, TSRX_Rotary* r) {
    StepOnRotary(s, kImpedance, d, r);
}
void TSRX_MicPreBehaviours::HandleMicPrePadRotary(std::int16_t s, std::int16_t d, TSRX_Rotary* r) {
    StepOnRotary(s, kPad, d, r);
}
void TSRX_MicPreBehaviours::HandleMicPrePolarityRotary(std::int16_t s, std::int16_t d, TSRX_Rotary* r) {
    StepOnRotary(s, kPolarity, d, r);
}
// The fader itself is unused: its position is absolute, whereas a knob's delta needs the rotary to
// become a step.
void TSRX_MicPreBehaviours::HandleMicPreInputGainFader(std::int16_t s, std::int32_t p, TSRX_Fader*) {
    StepOnFader(s, kGain, p);
}
void TSRX_MicPreBehaviours::HandleMicPreSourceFader(std::int16_t s, std::int32_t p, TSRX_Fader*) {
    StepOnFader(s, kSource, p);
}
void TSRX_MicPreBehaviours::HandleMicPreZFader(std::int16_t s, std::int32_t p, TSRX_Fader*) {
    StepOnFader(s, kImpedance, p);
}
void TSRX_MicPreBehaviours::HandleMicPrePadFader(std::int16_t s, std::int32_t p, TSRX_Fader*) {
    StepOnFader(s, kPad, p);
}
void TSRX_MicPreBehaviours::HandleMicPrePolarityFader(std::int16_t s, std::int32_t p, TSRX_Fader*) {
    StepOnFader(s, kPolarity, p);
}
// A key handler gets no pressed flag and flips on every call, so it must be called once per press
// and not again on the release.
void TSRX_MicPreBehaviours::HandleMicPrePadSwitch(std::int16_t s) { Toggle(s, kPad); }
void TSRX_MicPreBehaviours::HandleMicPrePolaritySwitch(std::int16_t s) { Toggle(s, kPolarity); }
void TSRX_MicPreBehaviours::HandleMicPrePhantomSwitch(std::int16_t s) { Toggle(s, kPhantom); }
void TSRX_MicPreBehaviours::HandleMicPreHPFSwitch(std::int16_t s) { Toggle(s, kHighPass); }
void TSRX_MicPreBehaviours::HandleMicPreInsertSwitch(std::int16_t s) { Toggle(s, kInsert); }
// The extent is passed on to the host, while the strip's own preamp still decides whether anything
// is sent.
void TSRX_MicPreBehaviours::HandleDefaultMicPreInputGainSwitch(std::int16_t s, ETrackExtent e) {
    SetStep(s, kGain, Info(kGain).defaultStep, e);
}
void TSRX_MicPreBehaviours::HandleDefaultMicPreSourceSwitch(std::int16_t s, ETrackExtent e) {
    SetStep(s, kSource, Info(kSource).defaultStep, e);
}
void TSRX_MicPreBehaviours::HandleDefaultMicPreZSwitch(std::int16_t s, ETrackExtent e) {
    SetStep(s, kImpedance, Info(kImpedance).defaultStep, e);
}
void TSRX_MicPreBehaviours::HandleDefaultMicPrePadSwitch(std::int16_t s, ETrackExtent e) {
    SetStep(s, kPad, Info(kPad).defaultStep, e);
}
void TSRX_MicPreBehaviours::HandleDefaultMicPrePolaritySwitch(std::int16_t s, ETrackExtent e) {
    SetStep(s, kPolarity, Info(kPolarity).defaultStep, e);
}
void TSRX_MicPreBehaviours::HandleDefaultMicPrePhantomSwitch(std::int16_t s, ETrackExtent e) {
    SetStep(s, kPhantom, Info(kPhantom).defaultStep, e);
}
void TSRX_MicPreBehaviours::HandleDefaultMicPreHPFSwitch(std::int16_t s, ETrackExtent e) {
    SetStep(s, kHighPass, Info(kHighPass).defaultStep, e);
}
void TSRX_MicPreBehaviours::HandleDefaultMicPreInsertSwitch(std::int16_t s, ETrackExtent e) {
    SetStep(s, kInsert, Info(kInsert).defaultStep, e);
}

// ---- Rings, faders, lights and displays -----------------------------------------------------------------------

void TSRX_MicPreBehaviours::SyncMicPreInputGainRotary(std::int16_t s, TSRX_Rotary* r) { ShowOnRotary(s, kGain, r); }
void TSRX_MicPreBehaviours::SyncMicPreSourceRotary(std::int16_t s, TSRX_Rotary* r) { ShowOnRotary(s, kSource, r); }
void TSRX_MicPreBehaviours::SyncMicPreZRotary(std::int16_t s, TSRX_Rotary* r) { ShowOnRotary(s, kImpedance, r); }
void TSRX_MicPreBehaviours::SyncMicPrePadRotary(std::int16_t s, TSRX_Rotary* r) { ShowOnRotary(s, kPad, r); }
void TSRX_MicPreBehaviours::SyncMicPrePolarityRotary(std::int16_t s, TSRX_Rotary* r) { ShowOnRotary(s, kPolarity, r); }
void TSRX_MicPreBehaviours::SyncMicPreInputGainFader(std::int16_t s, TSRX_Fader* f) { ShowOnFader(s, kGain, f); }
void TSRX_MicPreBehaviours::SyncMicPreSourceFader(std::int16_t s, TSRX_Fader* f) { ShowOnFader(s, kSource, f); }
void TSRX_MicPreBehaviours::SyncMicPreZFader(std::int16_t s, TSRX_Fader* f) { ShowOnFader(s, kImpedance, f); }
void TSRX_MicPreBehaviours::SyncMicPrePadFader(std::int16_t s, TSRX_Fader* f) { ShowOnFader(s, kPad, f); }
void TSRX_MicPreBehaviours::SyncMicPrePolarityFader(std::int16_t s, TSRX_Fader* f) { ShowOnFader(s, kPolarity, f); }
void TSRX_MicPreBehaviours::SyncMicPrePadLed(std::int16_t s, TSRX_Led* l) { ShowOnLed(s, kPad, l); }
void TSRX_MicPreBehaviours::SyncMicPrePolarityLed(std::int16_t s, TSRX_Led* l) { ShowOnLed(s, kPolarity, l); }
void TSRX_MicPreBehaviours::SyncMicPrePhantomLed(std::int16_t s, TSRX_Led* l) { ShowOnLed(s, kPhantom, l); }
void TSRX_MicPreBehaviours::SyncMicPreHPFLed(std::int16_t s, TSRX_Led* l) { ShowOnLed(s, kHighPass, l); }
void TSRX_MicPreBehaviours::SyncMicPreInsertLed(std::int16_t s, TSRX_Led* l) { ShowOnLed(s, kInsert, l); }

// The two cells of each parameter, one row each: its name (SyncMicPre<Name>NameScribble) and its value
// (SyncMicPre<Name>ValueScribble).
#define TSRX_MIC_PRE_CELLS(Name, param)                                                                                \
    void TSRX_MicPreBehaviours::SyncMicPre##Name##NameScribble(std::int16_t s, TSRX_Scribble* c, std::int16_t t,       \
                                                               const char*) {                                          \
        ShowName(s, param, c, t);                                                                                      \
    }                                                                                                                  \
    void TSRX_MicPreBehaviours::SyncMicPre##Name##ValueScribble(std::int16_t s, TSRX_Scribble* c, std::int16_t t) {    \
        ShowValue(s, param, c, t);                                                                                     \
    }
// The first argument is pasted into the method names and must match the header letter for letter,
// as Insrt does; the second picks the row of the table. The name cells ignore the caller's text
// and show the one in the table.
TSRX_MIC_PRE_CELLS(InputGain, kGain)
TSRX_MIC_PRE_CELLS(Source, kSource)
TSRX_MIC_PRE_CELLS(Z, kImpedance)
TSRX_MIC_PRE_CELLS(Pad, kPad)
TSRX_MIC_PRE_CELLS(Polarity, kPolarity)
TSRX_MIC_PRE_CELLS(Phantom, kPhantom)
TSRX_MIC_PRE_CELLS(HPF, kHighPass)
TSRX_MIC_PRE_CELLS(Insrt, kInsert)
#undef TSRX_MIC_PRE_CELLS
