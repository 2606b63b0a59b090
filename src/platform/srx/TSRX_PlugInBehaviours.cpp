/*
 * Lets encoders, keys, faders and touches work the plug-in control that a strip's mapping points
 * to, and shows that control on rings, lights, faders and displays. Nearly everything starts in
 * FindMappedControl, which turns a strip and a control position into a track, insert, stream and
 * control number, or into nothing. Values are then read from the plug-in section and written
 * through SetControl to the host. Two pieces of state outlive a call: mTouched, which lets a
 * release find the control that was touched even after the mapping has moved on, and
 * mEngineControl, which backs the pointer that GetStripPlugInControl hands out.
 */
#include "platform/srx/TSRX_PlugInBehaviours.h"

#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/srx/TVandraLink.h"

#include <algorithm>
#include <array>

namespace {
// Names and values are fitted to this many characters before they reach a display.
constexpr std::int16_t kCell = 6;
constexpr std::int32_t kBottom = TSRX_Utils::kMinExtValue;
constexpr std::int32_t kTop = TSRX_Utils::kMaxExtValue;
// The automation light is steady at exactly this state, flashes above it and is dark below it.
constexpr std::int32_t kPlaysAutomation = 1;

// A discrete control's steps spread over the whole range, the first at the bottom and the last at the top.
std::int32_t StepOf(std::int32_t value, std::int16_t steps) {
    // With 5 steps, kBottom gives step 0 and kTop gives step 4. Callers make sure that there are
    // at least two steps, since a single step leaves no range to spread over.
    return TSRX_Utils::InterpolateValue(kBottom, kTop, value, 0, steps - 1);
}
// The inverse of StepOf: step 0 gives kBottom and step `steps - 1` gives kTop. With one step the
// source range would be 0 to 0, so the same minimum of two applies.
std::int32_t ValueOf(std::int32_t step, std::int16_t steps) {
    return TSRX_Utils::InterpolateValue(0, steps - 1, step, kBottom, kTop);
}
} // namespace

TSRX_Controller& TSRX_PlugInBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }

// Reads the plug-in on each call and does not test the pointer; both places that fill a
// MappedControl from a lookup reject a null plug-in first.
std::int32_t TSRX_PlugInBehaviours::MappedControl::Get(EPlugInControlValue value) const {
    return plugIn->GetControlValue(stream, number, value);
}

// ---- The shapes ---------------------------------------------------------------------------------------------

std::optional<TSRX_PlugInBehaviours::MappedControl> TSRX_PlugInBehaviours::FindMappedControl(std::int16_t strip,
                                                                                             std::int32_t control) {
    const FloatingStripTarget& target = Unit().GetStripTarget(strip);
    const StripPlugInControlTarget& mapping = Unit().GetStripPlugInControlTarget(strip);
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    // The strip must be aimed at an insert and must also have a valid control mapping; either one
    // alone names no control.
    if (track == nullptr || target.GetTargetType() != FloatingStripTarget::kInsert || !mapping.IsValid()) return {};
    const EffectStripTarget effect = target.GetEffectTarget();
    const TInsertSectionDataIf* plugIn = track->GetInsert(effect.GetEffectIndex());
    const std::int16_t page = mapping.GetPage(control);
    // An insert slot can exist without a plug-in in it, and a negative page means that this
    // position has no place in the mapping.
    if (plugIn == nullptr || !plugIn->HasPlugIn() || page < 0) return {};
    std::int32_t number = 0;
    if (mapping.GetPageTableType() == StripPlugInControlTarget::kControlNumberTable) {
        // The page goes in the upper 16 bits and the index in the lower 16: page 2, index 3 gives
        // 0x20003, or 131075. The step through uint16_t stops a negative index from spreading its
        // sign bits over the page.
        const std::int32_t packed = (static_cast<std::int32_t>(page) << 16) |
                                    static_cast<std::int32_t>(static_cast<std::uint16_t>(mapping.GetIndex(control)));
        // The packed number is computed, not looked up, so the plug-in is asked whether it exists.
        // If not, `number` stays 0 and the test below rejects it.
        if (plugIn->HasControl(effect.GetEffectStream(), packed)) number = packed;
    } else {
        // Here the plug-in's own page table translates the position, which depends on the table
        // type and the controls per page as well as on page and index.
        number = plugIn->GetPageTableControl(mapping.GetPageTableType(), mapping.GetNumControlsPerPage(), page,
                                             mapping.GetIndex(control));
    }
    // Zero and below stand for no control in both branches, so a mapped control has a positive
    // number everywhere else in this code.
    if (number <= 0) return {};
    // The track and plug-in are held as pointers, which is why handlers look the control up anew
    // on each call instead of keeping the result.
    return MappedControl{track, plugIn, effect.GetEffectIndex(), effect.GetEffectStream(), number};
}

// Every write to a control passes through here; without a host it is dropped silently. `value`
// selects which property is written and `number` is what it is set to.
void TSRX_PlugInBehaviours::SetControl(const MappedControl& mapped, EPlugInControlValue value, std::int32_t number) {
    if (Unit().GetHost() != nullptr)
        Unit().GetHost()->SetPlugInControlValue(*mapped.track, mapped.insert, mapped.stream, mapped.number, value,
                                                number);
}

// `lit` is a plain function pointer, so the lambdas passed to it cannot capture; all they need has
// to come from the mapped control.
void TSRX_PlugInBehaviours::ShowControl(std::int16_t strip, std::int32_t control, TSRX_Led* led,
                                        bool (*lit)(const MappedControl&)) {
    if (led == nullptr) return;
    const auto mapped = FindMappedControl(strip, control);
    // The order matters: `lit` runs only when a control was found, and an unmapped position turns
    // the light off.
    led->SetState(mapped.has_value() && lit(*mapped));
}

void TSRX_PlugInBehaviours::ShowControlText(std::int16_t strip, std::int32_t control, TSRX_Scribble* scribble,
                                            std::int16_t displayType, bool discreteOnly, bool value) {
    if (scribble == nullptr) return;
    const auto mapped = FindMappedControl(strip, control);
    // With `discreteOnly` a continuous control is blanked as if it were unmapped.
    if (!mapped || (discreteOnly && !mapped->plugIn->IsControlDiscrete(mapped->number))) {
        scribble->Clear();
        return;
    }
    // The buffer has the size that the section interface declares for names, and serves for both
    // names and value texts.
    std::array<char, TInsertSectionDataIf::kNameBuffer> text{};
    if (value)
        mapped->plugIn->GetControlValueText(mapped->stream, mapped->number, text.data());
    else
        mapped->plugIn->GetControlName(mapped->number, text.data());
    // One character more than the cell leaves room for the terminating zero.
    std::array<char, kCell + 1> cell{};
    TSRX_StringUtils::NormalizeStringLength(text.data(), kCell, cell);
    scribble->SetString(cell.data(), displayType);
}

// ---- Pages ----------------------------------------------------------------------------------------------------

std::int16_t TSRX_PlugInBehaviours::GetStripNumPlugInPages(std::int16_t strip, std::uint32_t pageTable,
                                                           std::int16_t controlsPerPage) {
    // Needs only the insert target, not a valid control mapping, so the page count is available
    // before any control is mapped.
    const FloatingStripTarget& target = Unit().GetStripTarget(strip);
    if (target.GetTargetType() != FloatingStripTarget::kInsert) return 0;
    const TInsertSectionDataIf* plugIn =
        Unit().GetInsertSectionDataIf(strip, target.GetEffectTarget().GetEffectIndex());
    return plugIn != nullptr && plugIn->HasPlugIn() ? plugIn->GetNumPages(pageTable, controlsPerPage) : std::int16_t{0};
}

std::int16_t TSRX_PlugInBehaviours::GetPlugInControlPage(std::int16_t strip, std::int32_t control) {
    const StripPlugInControlTarget& mapping = Unit().GetStripPlugInControlTarget(strip);
    // Answers from the mapping alone: a page here does not prove that the plug-in has a control at
    // that position. GetStripPlugInControlNum does tell that.
    return mapping.IsValid() ? mapping.GetPage(control) : StripPlugInControlTarget::kNoPage;
}

std::int16_t TSRX_PlugInBehaviours::GetPlugInControlPageIndex(std::int16_t strip, std::int32_t control) {
    return Unit().GetStripPlugInControlTarget(strip).GetIndex(control);
}

std::int32_t TSRX_PlugInBehaviours::GetStripPlugInControlNum(std::int16_t strip, std::int32_t control) {
    const auto mapped = FindMappedControl(strip, control);
    // 0 cannot be mistaken for a control, because FindMappedControl lets only positive numbers
    // through.
    return mapped ? mapped->number : 0;
}

const ZunControl* TSRX_PlugInBehaviours::GetStripPlugInControl(std::int16_t strip, std::int32_t control) {
    // There is one such object for all strips. The next call overwrites it, so a caller must
    // finish reading one control before asking for another and must not keep the pointer.
    mEngineControl.mapped = FindMappedControl(strip, control);
    return mEngineControl.mapped ? &mEngineControl : nullptr;
}

std::int32_t TSRX_PlugInBehaviours::EngineControl::GetExtendedValue() const {
    // The value is read when asked for, not when the control was looked up.
    return mapped ? mapped->Get(EPlugInControlValue::Value) : 0;
}

std::int32_t TSRX_PlugInBehaviours::EngineControl::GetNumSteps() const {
    return mapped ? mapped->plugIn->GetControlSteps(mapped->number) : 0;
}

// ---- Encoders, keys and faders --------------------------------------------------------------------------------

void TSRX_PlugInBehaviours::HandlePlugInControlRotary(std::int16_t strip, std::int32_t control, std::int16_t delta,
                                                      TSRX_Rotary* rotary) {
    const auto mapped = FindMappedControl(strip, control);
    // The ring is required even for a discrete control, although only the continuous branch uses
    // it.
    if (!mapped || rotary == nullptr) return;
    const std::int32_t value = mapped->Get(EPlugInControlValue::Value);
    const std::int16_t steps = mapped->plugIn->GetControlSteps(mapped->number);
    if (steps > 1) {
        // A discrete control moves a step for each detent, and stops at its ends.
        const std::int32_t step = std::clamp<std::int32_t>(StepOf(value, steps) + delta, 0, steps - 1);
        // The move is made in steps and then turned back into a value. With 4 steps, step 2 and a
        // delta of 3 give 5, which is clamped to 3 and written as kTop.
        SetControl(*mapped, EPlugInControlValue::Value, ValueOf(step, steps));
    } else {
        // For a continuous control the rotary decides how far a delta moves the value.
        SetControl(*mapped, EPlugInControlValue::Value, rotary->StepValue(value, delta));
    }
}

void TSRX_PlugInBehaviours::HandlePlugInControlSwitch(std::int16_t strip, std::int32_t control, bool pressed) {
    const auto mapped = FindMappedControl(strip, control);
    if (!pressed || !mapped) return;
    const std::int16_t steps = mapped->plugIn->GetControlSteps(mapped->number);
    // A continuous control has no next step for a key to go to; leaving here also keeps the
    // remainder and the interpolation below away from a step count under two.
    if (steps < 2) return;
    // Unlike the encoder, the key wraps round: with 3 steps it goes 0, 1, 2 and back to 0.
    const std::int32_t step = (StepOf(mapped->Get(EPlugInControlValue::Value), steps) + 1) % steps;
    SetControl(*mapped, EPlugInControlValue::Value, ValueOf(step, steps));
}

// The position is passed on unscaled, so the caller must give it in the control's own value range.
void TSRX_PlugInBehaviours::HandlePlugInControlFader(std::int16_t strip, std::int32_t control, std::int32_t position,
                                                     TSRX_Component* /*component*/) {
    if (const auto mapped = FindMappedControl(strip, control))
        SetControl(*mapped, EPlugInControlValue::Value, position);
}

bool TSRX_PlugInBehaviours::HandlePlugInControlTouch(std::int16_t strip, std::int32_t control, bool touched) {
    // A release goes first to the control remembered at the touch. The current mapping may point
    // elsewhere by now, and clearing the flag there would leave the first control touched. Only a
    // release with no remembered touch falls through to the mapping.
    if (!touched && ReleaseTouched(strip, control)) return true;
    const auto mapped = FindMappedControl(strip, control);
    if (!mapped) return false;
    const auto mask = static_cast<std::uint32_t>(mapped->Get(EPlugInControlValue::Touch));
    // Touch is a set of bits. Only the surface's bit is set or cleared, so the other bits that
    // were read are written back unchanged.
    const std::uint32_t next = touched ? mask | kSurfaceTouch : mask & ~kSurfaceTouch;
    SetControl(*mapped, EPlugInControlValue::Touch, static_cast<std::int32_t>(next));
    if (touched)
        mTouched[{strip, control}] = {mapped->track->GetTrackID(), mapped->insert, mapped->stream, mapped->number};
    return true;
}

bool TSRX_PlugInBehaviours::ReleaseTouched(std::int16_t strip, std::int32_t control) {
    const auto found = mTouched.find({strip, control});
    if (found == mTouched.end()) return false;
    const Touched touched = found->second;
    mTouched.erase(found);
    TVandraLink* host = Unit().GetHost();
    TTrackDataIf* track = host != nullptr ? host->FindTrack(touched.track) : nullptr;
    const TInsertSectionDataIf* plugIn = track != nullptr ? track->GetInsert(touched.insert) : nullptr;
    // A track or plug-in that went away in between holds no touch any more.
    if (plugIn == nullptr) return true;
    const MappedControl held{track, plugIn, touched.insert, touched.stream, touched.number};
    const auto mask = static_cast<std::uint32_t>(held.Get(EPlugInControlValue::Touch));
    SetControl(held, EPlugInControlValue::Touch, static_cast<std::int32_t>(mask & ~kSurfaceTouch));
    return true;
}

void TSRX_PlugInBehaviours::HandlePlugInControlAutoEnableSwitch(std::int16_t strip, std::int32_t control) {
    if (const auto mapped = FindMappedControl(strip, control))
        SetControl(*mapped, EPlugInControlValue::AutoEnable, mapped->Get(EPlugInControlValue::AutoEnable) != 0 ? 0 : 1);
}

// ---- Rings, lights, faders and displays -----------------------------------------------------------------------

void TSRX_PlugInBehaviours::SyncPlugInControlRotary(std::int16_t strip, std::int32_t control, TSRX_Rotary* rotary) {
    if (rotary == nullptr) return;
    const auto mapped = FindMappedControl(strip, control);
    const std::int16_t steps = mapped ? mapped->plugIn->GetControlSteps(mapped->number) : std::int16_t{0};
    if (steps > 1)
        rotary->SetDiscreteRange(steps);
    else
        rotary->SetContinuousRange(kBottom, kTop);
    rotary->SetProperty(0, 0);
    if (mapped) {
        const std::int32_t value = mapped->Get(EPlugInControlValue::Value);
        rotary->SetValue(steps > 1 ? StepOf(value, steps) : value);
    }
    rotary->SetOnline(mapped.has_value());
}

void TSRX_PlugInBehaviours::SyncPlugInControlFader(std::int16_t strip, std::int32_t control, TSRX_Fader* fader) {
    if (fader == nullptr) return;
    if (const auto mapped = FindMappedControl(strip, control))
        fader->SetPosition(mapped->Get(EPlugInControlValue::Value), false);
    else
        fader->Clear();
}

void TSRX_PlugInBehaviours::SyncPlugInControlSwitch(std::int16_t strip, std::int32_t control, TSRX_Led* led) {
    ShowControl(strip, control, led, [](const MappedControl& m) {
        return m.plugIn->IsControlDiscrete(m.number) && m.Get(EPlugInControlValue::Value) > kBottom;
    });
}

bool TSRX_PlugInBehaviours::SyncPlugInControlIsSpecificValueLed(std::int16_t strip, std::int32_t control,
                                                                std::int32_t invert, std::int32_t value,
                                                                TSRX_Led* led) {
    const auto mapped = FindMappedControl(strip, control);
    if (!mapped) return false;
    // A discrete control is compared by its step, a continuous one by its value.
    const std::int16_t steps = mapped->plugIn->GetControlSteps(mapped->number);
    const std::int32_t now = mapped->Get(EPlugInControlValue::Value);
    const std::int32_t at = steps > 1 ? StepOf(now, steps) : now;
    if (led != nullptr) led->SetState((at == value) == (invert == 0));
    return true;
}

void TSRX_PlugInBehaviours::SyncPlugInControlNameScribbleStrip(std::int16_t strip, std::int32_t control,
                                                               TSRX_Scribble* scribble, std::int16_t displayType,
                                                               std::uint32_t /*pageTable*/) {
    ShowControlText(strip, control, scribble, displayType, false, false);
}

void TSRX_PlugInBehaviours::SyncDiscretePlugInControlNameScribbleStrip(std::int16_t strip, std::int32_t control,
                                                                       TSRX_Scribble* scribble,
                                                                       std::int16_t displayType,
                                                                       std::uint32_t /*pageTable*/) {
    ShowControlText(strip, control, scribble, displayType, true, false);
}

void TSRX_PlugInBehaviours::SyncPlugInControlValueScribbleStrip(std::int16_t strip, std::int32_t control,
                                                                TSRX_Scribble* scribble, std::int16_t displayType) {
    ShowControlText(strip, control, scribble, displayType, false, true);
}

void TSRX_PlugInBehaviours::SyncPlugInControlAutoLed(std::int16_t strip, std::int32_t control, TSRX_Led* led) {
    if (led == nullptr) return;
    const auto mapped = FindMappedControl(strip, control);
    const std::int32_t state = mapped ? mapped->Get(EPlugInControlValue::AutoState) : 0;
    if (state <= kPlaysAutomation)
        led->SetState(state == kPlaysAutomation);
    else if (!led->IsFlashing()) // a flash already running keeps its phase
        led->Flash();
}

void TSRX_PlugInBehaviours::SyncPlugInControlAutoEnableLed(std::int16_t strip, std::int32_t control, TSRX_Led* led) {
    ShowControl(strip, control, led,
                [](const MappedControl& m) { return m.Get(EPlugInControlValue::AutoEnable) != 0; });
}

void TSRX_PlugInBehaviours::SyncPlugInControlIsPresentLed(std::int16_t strip, std::int32_t control, TSRX_Led* led) {
    ShowControl(strip, control, led, [](const MappedControl&) { return true; });
}

void TSRX_PlugInBehaviours::SyncPlugInControlNullValueUpLed(std::int16_t strip, std::int32_t control, TSRX_Led* led) {
    ShowControl(strip, control, led, [](const MappedControl& m) { return m.Get(EPlugInControlValue::NullValue) > 0; });
}

void TSRX_PlugInBehaviours::SyncPlugInControlNullValueDownLed(std::int16_t strip, std::int32_t control, TSRX_Led* led) {
    ShowControl(strip, control, led, [](const MappedControl& m) { return m.Get(EPlugInControlValue::NullValue) < 0; });
}
