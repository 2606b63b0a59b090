/*
 * Moves and shows two kinds of control of a strip's output, the pan controls and the LFE level,
 * through one set of shared methods. Pan() and LFE() resolve the strip into a Control, whose
 * output is null when the control does not exist. Handlers pass it to Set or Turn, which send the
 * change to the host link; syncs pass it to the Show methods or to a scribble text. The lfe flag
 * in the Control selects the kind of value read or written, so the shared methods need no second
 * version. A Control is made anew in each call.
 */
#include "platform/srx/TSRX_PanBehaviours.h"

#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_ShownText.h"
#include "platform/srx/TVandraLink.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {
using ShownText::kBottom;
using ShownText::kTop;
using ShownText::kUnity;

// Ring display patterns (the encoders' property 0).
enum RingPattern : std::int16_t { kBarFromLeft = 0, kDot = 1, kSpread = 3 };
// The middle of the pan position's travel; the value text shows it as "<C>".
constexpr std::int32_t kCentre = 0;
constexpr std::int32_t kAutoStateWrite = 2; // the control writes automation
// Being a double, it makes the products in Percent floating-point, so a position near the ends of
// the 32-bit range cannot overflow when multiplied by 100.
constexpr double kPercent = 100.0;

// The LFE's values are output values of their own.
constexpr std::array<EOutputValue, kNumPanValues> kLFEValues = {EOutputValue::LFELevel, EOutputValue::LFETouched,
                                                                EOutputValue::NullLFE, EOutputValue::LFEAutoState};

// Four characters of each control's name, so that a side mark fits before it.
constexpr std::array<const char*, kNumPanControlTypes> kControlNames = {"Pan",  "F/R",  "FDiv", "Rot",
                                                                        "RDiv", "Cntr", "Wdth"};

// The position from hard left (-100) to hard right (100); the other controls from 0 to 100 over their travel.
std::int32_t Percent(std::int32_t value, bool centred) {
    // Scaled against the top alone, so 0 stays 0 and the sign tells the side: half of kTop gives
    // 50, and the same distance to the left gives -50. lround takes the nearest whole number, with
    // halves going away from zero.
    if (centred) return static_cast<std::int32_t>(std::lround(kPercent * value / kTop));
    // Measured from the bottom of the travel: kBottom gives 0, the midpoint 50 and kTop 100. Each
    // term is widened to double before the subtraction, since the span between the two ends may
    // not fit in 32 bits.
    return static_cast<std::int32_t>(
        std::lround(kPercent * (static_cast<double>(value) - kBottom) / (static_cast<double>(kTop) - kBottom)));
}
} // namespace

// The same downcast as in the mixing behaviours: it holds only for an object that is the base of a
// controller.
TSRX_Controller& TSRX_PanBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }

// Reads one value of the control, whichever kind it is. A missing control reads as 0, which the
// automation and null lights show as dark. For a position 0 is a real value, so the ring and fader
// methods test the output themselves.
std::int32_t TSRX_PanBehaviours::Control::Get(EPanValue value) const {
    if (output == nullptr) return 0;
    // The table is indexed by the number of the EPanValue, so its entries have to stay in the
    // order of that enum; otherwise a touch could be written as a level.
    return lfe ? output->GetOutputValue(kLFEValues[static_cast<std::size_t>(value)])
               : output->GetPanValue(type, side, value);
}

TSRX_PanBehaviours::Control TSRX_PanBehaviours::Pan(std::int16_t strip, bool main, std::int16_t send, bool side,
                                                    EPanControlType type) {
    // The output must have this very control on this side. If it does not, the Control carries
    // null, and that single null stops every later read and write.
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    return {output != nullptr && output->HasPanControl(type, side) ? output : nullptr, false, side, type};
}

TSRX_PanBehaviours::Control TSRX_PanBehaviours::LFE(std::int16_t strip, bool main, std::int16_t send) {
    // Side and type are mere fillers in this Control: with the lfe flag set, neither Get nor Set
    // looks at them.
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    return {output != nullptr && output->HasLFE() ? output : nullptr, true, true, kPanPosition};
}

// ---- The shapes ---------------------------------------------------------------------------------------------

bool TSRX_PanBehaviours::Set(std::int16_t strip, bool main, std::int16_t send, const Control& control, EPanValue value,
                             std::int32_t number, ETrackExtent extent) {
    // The control must have been resolved from the same strip, main and send that are passed here;
    // the host is addressed by these, and the control gives only the kind, side and type.
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    TVandraLink* host = Unit().GetHost();
    // False means that nothing was sent. The touch handlers hand this answer to their caller, so a
    // touch on a control that does not exist is refused.
    if (control.output == nullptr || track == nullptr || host == nullptr) return false;
    if (control.lfe)
        host->SetOutputValue(*track, main, send, kLFEValues[static_cast<std::size_t>(value)], number, extent);
    else
        host->SetPanValue(*track, main, send, control.type, control.side, value, number, extent);
    // True says that the request went to the host; the new value is not read back here.
    return true;
}

void TSRX_PanBehaviours::Turn(std::int16_t strip, bool main, std::int16_t send, const Control& control,
                              std::int16_t delta, TSRX_Rotary* rotary) {
    // The step starts from the position in the output's data, not from the ring. For a missing
    // control the position reads as 0 and StepValue still runs, but Set then drops the result.
    if (rotary != nullptr)
        Set(strip, main, send, control, EPanValue::Position,
            rotary->StepValue(control.Get(EPanValue::Position), delta));
}

void TSRX_PanBehaviours::ShowOnRing(const Control& control, std::int16_t pattern, TSRX_Rotary* rotary) {
    if (rotary == nullptr) return;
    // Range and pattern are set even without a control. They come before the value, which is given
    // in the units of that range.
    rotary->SetContinuousRange(kBottom, kTop);
    rotary->SetProperty(0, pattern);
    // The output is tested here because Get would answer 0 for a missing control, and the ring
    // would take that for a real position.
    if (control.output != nullptr) rotary->SetValue(control.Get(EPanValue::Position));
    rotary->SetOnline(control.output != nullptr);
}

void TSRX_PanBehaviours::ShowOnFader(const Control& control, TSRX_Fader* fader) {
    if (fader == nullptr) return;
    // As on the ring, a missing control must not be shown as position 0, so the fader is cleared.
    if (control.output == nullptr)
        fader->Clear();
    else
        fader->SetPosition(control.Get(EPanValue::Position), false);
}

void TSRX_PanBehaviours::ShowAutoState(const Control& control, TSRX_Led* led) {
    // Lit while the control plays automation, flashing while it writes it.
    if (led == nullptr) return;
    // A missing control reads as state 0 and leaves the light dark without a test of its own.
    const std::int32_t state = control.Get(EPanValue::AutoState);
    if (state < kAutoStateWrite)
        led->SetState(state != 0);
    else if (!led->IsFlashing()) // a flash already running keeps its phase
        led->Flash();
}

void TSRX_PanBehaviours::ShowNull(const Control& control, std::int32_t sign, TSRX_Led* led) {
    // Only the sign of the sign argument counts: 1 asks for the up light, -1 for the down light.
    if (led == nullptr) return;
    // The null's sign is compared, not negated: Vandra may send the lowest value its type holds.
    const std::int32_t null = control.Get(EPanValue::Null);
    // For -2147483648 the negated value would not fit in 32 bits, while the comparison with 0
    // lights the down light correctly. A null of 0 lights neither.
    led->SetState(sign > 0 ? null > 0 : null < 0);
}

// ---- Pan controls -------------------------------------------------------------------------------------------

void TSRX_PanBehaviours::HandlePanRotary(std::int16_t strip, bool main, std::int16_t send, bool side,
                                         EPanControlType type, std::int16_t delta, TSRX_Rotary* rotary) {
    // The control is resolved once, and Turn uses it both for reading the present position and for
    // the write.
    Turn(strip, main, send, Pan(strip, main, send, side, type), delta, rotary);
}

bool TSRX_PanBehaviours::HandlePanTouch(std::int16_t strip, bool main, std::int16_t send, bool side,
                                        EPanControlType type, bool touched, TSRX_Component* /*component*/) {
    // Press and release both go out, as 1 and 0, and the answer tells whether there was a control
    // to send them to.
    return Set(strip, main, send, Pan(strip, main, send, side, type), EPanValue::Touched, touched ? 1 : 0);
}

void TSRX_PanBehaviours::HandlePanFader(std::int16_t strip, bool main, std::int16_t send, bool side,
                                        EPanControlType type, std::int32_t position, TSRX_Fader* /*fader*/) {
    // The position is passed on unscaled, so the fader has to work in the units that SyncPanFader
    // gives back to it.
    Set(strip, main, send, Pan(strip, main, send, side, type), EPanValue::Position, position);
}

void TSRX_PanBehaviours::HandleDefaultPanSwitch(std::int16_t strip, bool main, std::int16_t send, bool side,
                                                EPanControlType type, ETrackExtent extent) {
    // Each call resets the control; there is no press to test. The control has to exist on this
    // strip, even when the extent takes in more tracks.
    Set(strip, main, send, Pan(strip, main, send, side, type), EPanValue::Position, kCentre, extent);
}

void TSRX_PanBehaviours::SyncPanRotary(std::int16_t strip, bool main, std::int16_t send, bool side,
                                       EPanControlType type, TSRX_Rotary* rotary) {
    // Width is drawn as a spread; each other pan control is a single position and is drawn as a
    // dot.
    ShowOnRing(Pan(strip, main, send, side, type), type == kPanWidth ? kSpread : kDot, rotary);
}

void TSRX_PanBehaviours::SyncPanFader(std::int16_t strip, bool main, std::int16_t send, bool side, EPanControlType type,
                                      TSRX_Fader* fader) {
    ShowOnFader(Pan(strip, main, send, side, type), fader);
}

void TSRX_PanBehaviours::SyncPanAutoLed(std::int16_t strip, bool main, std::int16_t send, bool side,
                                        EPanControlType type, TSRX_Led* led) {
    ShowAutoState(Pan(strip, main, send, side, type), led);
}

void TSRX_PanBehaviours::SyncPanControlNullValueUpLed(std::int16_t strip, bool main, std::int16_t send, bool side,
                                                      EPanControlType type, TSRX_Led* led) {
    // The up and down lights differ only in this sign, so at most one of the two is lit for the
    // same control.
    ShowNull(Pan(strip, main, send, side, type), 1, led);
}

void TSRX_PanBehaviours::SyncPanControlNullValueDownLed(std::int16_t strip, bool main, std::int16_t send, bool side,
                                                        EPanControlType type, TSRX_Led* led) {
    ShowNull(Pan(strip, main, send, side, type), -1, led);
}

void TSRX_PanBehaviours::SyncPanControlNameScribbleStrip(std::int16_t strip, bool main, std::int16_t send, bool side,
                                                         EPanControlType type, EPannerType /*panner*/,
                                                         TSRX_Scribble* scribble, std::int16_t displayType) {
    // The text function below captures this Control by reference, so it has to run before this
    // method returns.
    const Control control = Pan(strip, main, send, side, type);
    ShownText::ShowMadeText(scribble, control.output, displayType,
                            [&control](const TOutputSectionDataIf& output, ShownText::Text& text) {
                                // A panner with two sides marks which one the control moves.
                                const bool sided = output.HasPanControl(control.type, !control.side);
                                // The type is the index into kControlNames, so that table has to
                                // follow the order of EPanControlType. With both sides present,
                                // "Cntr" on the left reads "L Cntr", six characters in all; a
                                // control without a counterpart shows the bare name.
                                std::snprintf(text.data(), text.size(), "%s%s",
                                              sided ? (control.side ? "L " : "R ") : "", kControlNames[control.type]);
                            });
}

void TSRX_PanBehaviours::SyncPanControlValueScribbleStrip(std::int16_t strip, bool main, std::int16_t send, bool side,
                                                          EPanControlType type, EPannerType /*panner*/,
                                                          TSRX_Scribble* scribble, std::int16_t displayType) {
    const Control control = Pan(strip, main, send, side, type);
    ShownText::ShowMadeText(scribble, control.output, displayType,
                            [&control](const TOutputSectionDataIf&, ShownText::Text& text) {
                                // Only the pan position has a left and a right; the other controls
                                // are shown as a plain percentage.
                                const bool position = control.type == kPanPosition;
                                // The choice of text rests on the rounded percentage, so a
                                // position less than half a percent off the middle still reads
                                // "<C>".
                                const std::int32_t percent = Percent(control.Get(EPanValue::Position), position);
                                // Each form is six characters wide, which keeps the text in place
                                // while the value changes: 75 gives "   75%", the middle "  <C> ",
                                // and -30 gives "L   30". The letter carries the side, so the
                                // number is printed without its sign.
                                if (!position)
                                    std::snprintf(text.data(), text.size(), "%5d%%", static_cast<int>(percent));
                                else if (percent == 0)
                                    std::snprintf(text.data(), text.size(), "%s", "  <C> ");
                                else
                                    std::snprintf(text.data(), text.size(), "%c%5d", percent < 0 ? 'L' : 'R',
                                                  static_cast<int>(std::abs(percent)));
                            });
}

// ---- The LFE level ------------------------------------------------------------------------------------------

void TSRX_PanBehaviours::HandleLFERotary(std::int16_t strip, bool main, std::int16_t send, std::int16_t delta,
                                         TSRX_Rotary* rotary) {
    // From here on the handlers differ from the pan ones only in resolving with LFE(), which gives
    // a null output when the output has no LFE.
    Turn(strip, main, send, LFE(strip, main, send), delta, rotary);
}

bool TSRX_PanBehaviours::HandleLFETouch(std::int16_t strip, bool main, std::int16_t send, bool touched,
                                        TSRX_Component* /*component*/) {
    // Refused with false when the output has no LFE, just as for a pan control.
    return Set(strip, main, send, LFE(strip, main, send), EPanValue::Touched, touched ? 1 : 0);
}

void TSRX_PanBehaviours::HandleLFEFader(std::int16_t strip, bool main, std::int16_t send, std::int32_t position,
                                        TSRX_Fader* /*fader*/) {
    Set(strip, main, send, LFE(strip, main, send), EPanValue::Position, position);
}

void TSRX_PanBehaviours::HandleDefaultLFESwitch(std::int16_t strip, bool main, std::int16_t send, ETrackExtent extent) {
    // The LFE is a level, so its default is unity and not the centre that the pan controls go to.
    Set(strip, main, send, LFE(strip, main, send), EPanValue::Position, kUnity, extent);
}

void TSRX_PanBehaviours::SyncLFERotary(std::int16_t strip, bool main, std::int16_t send, TSRX_Rotary* rotary) {
    // A level fills the ring from the left, in contrast to the dot of a position.
    ShowOnRing(LFE(strip, main, send), kBarFromLeft, rotary);
}
void TSRX_PanBehaviours::SyncLFEFader(std::int16_t strip, bool main, std::int16_t send, TSRX_Fader* fader) {
    ShowOnFader(LFE(strip, main, send), fader);
}
void TSRX_PanBehaviours::SyncLFEAutoLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led) {
    ShowAutoState(LFE(strip, main, send), led);
}
void TSRX_PanBehaviours::SyncLFENullValueUpLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led) {
    // The null comes from NullLFE through the value table, and its sign is read as for a pan
    // control.
    ShowNull(LFE(strip, main, send), 1, led);
}
void TSRX_PanBehaviours::SyncLFENullValueDownLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led) {
    ShowNull(LFE(strip, main, send), -1, led);
}

void TSRX_PanBehaviours::SyncLFEControlNameScribbleStrip(std::int16_t strip, bool main, std::int16_t send,
                                                         TSRX_Scribble* scribble, std::int16_t displayType) {
    // The Control is a temporary, but only its output pointer is passed on, and that does not
    // depend on the temporary. The output serves here as the sign that the LFE exists; the text
    // does not read it.
    ShownText::ShowMadeText(scribble, LFE(strip, main, send).output, displayType,
                            [](const TOutputSectionDataIf&, ShownText::Text& text) {
                                std::snprintf(text.data(), text.size(), "%s", "LFE");
                            });
}

void TSRX_PanBehaviours::SyncLFEControlValueScribbleStrip(std::int16_t strip, bool main, std::int16_t send,
                                                          TSRX_Scribble* scribble, std::int16_t displayType) {
    const Control control = LFE(strip, main, send);
    ShownText::ShowMadeText(scribble, control.output, displayType,
                            [&control](const TOutputSectionDataIf&, ShownText::Text& text) {
                                // The value is formatted as a level, as in the volume text, and
                                // not as a percentage.
                                ShownText::FormatLevel(control.Get(EPanValue::Position), text);
                            });
}
