/*
 * Runs the knobs, keys and lights of the dynamics panel for a plug-in that is shown through either
 * the compressor or the gate page table. The rows of kElements drive it: BindComponents fills
 * mParts from them, listeners carry an element's index, and handlers and Sync methods turn that
 * index into a control number with ControlOf. ElementOf goes the other way when a control reports
 * a change. Both mappings depend on mPageTable, and ControlOf also on mAlternateView, so whatever
 * changes these has to bring the lights and rings up to date afterwards.
 */
#include "plugins/TQV4_DYNSectionMainMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"

#include <algorithm>

namespace {
using Mode = TQV4_DYNSectionMainMode;
constexpr std::int16_t kCompExpKey = 24;
constexpr std::int16_t kClipLed = 65;
constexpr std::int16_t kMeterBridge = 66;
constexpr std::int16_t kNone = -1;
constexpr std::int16_t kAlternateControl = 1;
constexpr std::uint32_t kMessageTime = 120;
constexpr std::uint32_t kDisplayTime = 30;
constexpr const char* kCompressorText = "CmpLim";
constexpr const char* kGateText = "ExpGte";
constexpr const char* kAlternateText = "ExpGt2";

// What an element is, the component that operates it, the control it works on with the compressor table (the gate
// table's is one further on, but for Threshold), and its automation light or type lights.
using Kind = Mode::PartKind;
struct TypeLight {
    std::int16_t led;
    std::int32_t value;
};
struct ElementRow {
    Kind kind;
    std::int16_t component;
    std::int16_t control;
    std::int16_t autoLed;
    std::array<TypeLight, 2> typeLights;
    // The controls whose value a type light follows: the type, the Q and the frequency, by their compressor number.
    std::array<std::int16_t, 3> typeList;
};
constexpr std::array<TypeLight, 2> kNoLights = {{{kNone, 0}, {kNone, 0}}};
constexpr std::array<std::int16_t, 3> kNoList = {kNone, kNone, kNone};
// kNumElements doubles as the size of mParts and as the answer of ElementOf for a control that no
// element works. It must equal the number of rows written in kElements, as missing rows would be
// filled with zeros without an error.
enum Element : std::size_t { kThreshold = 0, kRatioRange = 1, kNumElements = 19 };
// The order of the rows matters. Threshold and Ratio / Range must stay at the indexes that Element
// names, and the Link row must stay last, because the page link methods take kElements.back() for
// it and SyncComponents leaves the last row out of its first pass.
constexpr std::array<ElementRow, kNumElements> kElements = {{
    {Kind::Knob, 36, 0, 58, kNoLights, kNoList}, // Threshold
    {Kind::Knob, 28, 1, 54, kNoLights, kNoList}, // Ratio / Range
    {Kind::Knob, 31, 2, 55, kNoLights, kNoList}, // Attack
    {Kind::Knob, 32, 3, 56, kNoLights, kNoList}, // Release
    {Kind::Knob, 25, 4, 53, kNoLights, kNoList}, // Knee / Hyst
    {Kind::Knob, 33, 5, 57, kNoLights, kNoList}, // Gain / Hold
    {Kind::InKey, 42, 6, kNone, kNoLights, kNoList},
    {Kind::TypeKey, 39, 7, kNone, {{{40, 5}, {41, 0}}}, {7, 9, 8}},
    {Kind::Knob, 37, 8, 59, kNoLights, kNoList}, // HPF Freq
    {Kind::Knob, 38, 9, 60, kNoLights, kNoList}, // HPF Q
    {Kind::InKey, 48, 10, kNone, kNoLights, kNoList},
    {Kind::TypeKey, 45, 11, kNone, {{{46, 5}, {47, 4}}}, {11, 13, 12}},
    {Kind::Knob, 43, 12, 61, kNoLights, kNoList},   // LPF Freq
    {Kind::Knob, 44, 13, 62, kNoLights, kNoList},   // LPF Q
    {Kind::Key, 51, 14, kNone, kNoLights, kNoList}, // external key
    {Kind::Key, 52, 15, kNone, kNoLights, kNoList}, // key listen
    {Kind::Knob, 49, 16, 63, kNoLights, kNoList},   // Input
    {Kind::Knob, 50, 17, 64, kNoLights, kNoList},   // Output
    {Kind::Link, kNone, 18, kNone, kNoLights, kNoList},
}};
// The Q knobs of the side chain, whose rings and lights are cleared before every refresh.
constexpr std::array<std::int16_t, 2> kClearedFirst = {38, 44};

// The dual-purpose lights: Knee, Hyst, Ratio, Range, Gain, Hold.
enum DualLight : std::size_t { kKnee, kHyst, kRatio, kRange, kGain, kHold };
// In the order of DualLight, whose values index mDualLeds after binding.
constexpr std::array<std::int16_t, 6> kDualLeds = {26, 27, 29, 30, 34, 35};

using TCompExpSwitchListener = SwitchListener<&Mode::HandleCompExpSwitch>;
using TElementRotaryListener = RowRotaryListener<&Mode::HandleElementRotary>;
using TElementSwitchListener = RowSwitchListener<&Mode::HandleElementSwitch>;

} // namespace

TQV4_DYNSectionMainMode::TQV4_DYNSectionMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set,
                                                 std::int16_t strip, std::int16_t id)
    : TQV4_DedicatedPIMainMode(controller, set, strip, PageTable::kCompressor, id)
    , mParts(kNumElements) {}

TQV4_DYNSectionMainMode::~TQV4_DYNSectionMainMode() = default;

// ---- Building -------------------------------------------------------------------------------------------------

void TQV4_DYNSectionMainMode::BindComponents(const Components& components) {
    TQV4_DedicatedPIMainMode::BindComponents(components);
    BindComponent(mCompExpKey, kCompExpKey, components);
    for (std::size_t e = 0; e < kElements.size(); ++e) {
        const ElementRow& row = kElements[e];
        Parts& parts = mParts[e];
        parts.clearedFirst =
            std::find(kClearedFirst.begin(), kClearedFirst.end(), row.component) != kClearedFirst.end();
        if (row.kind == Kind::Knob) BindComponent(parts.knob, row.component, components);
        if (row.kind == Kind::InKey || row.kind == Kind::TypeKey || row.kind == Kind::Key)
            BindComponent(parts.key, row.component, components);
        if (row.autoLed != kNone) BindComponent(parts.autoLed, row.autoLed, components);
        for (std::size_t i = 0; i < row.typeLights.size(); ++i)
            if (row.typeLights[i].led != kNone) BindComponent(parts.typeLeds[i], row.typeLights[i].led, components);
        // Keys and the Link row bind no knob, so only the knob rows are added here.
        if (parts.knob != nullptr) AddIdleComponent(parts.knob);
    }
    for (std::size_t i = 0; i < kDualLeds.size(); ++i)
        BindComponent(mDualLeds[i], kDualLeds[i], components);
    BindClipLedAndMeters(kClipLed, kMeterBridge, components);
}

// Needs the pointers that BindComponents fills in, as an element without a bound component gets no
// listener. A knob gets two listeners, one for turning and one for touch. They carry the element's
// index rather than a control number, so the same listener stays right when the table or the view
// changes.
void TQV4_DYNSectionMainMode::CreateInMessageListeners() {
    TQV4_DedicatedPIMainMode::CreateInMessageListeners();
    AddIncomingMessageListener(new TCompExpSwitchListener(mCompExpKey, this));
    for (std::size_t e = 0; e < kElements.size(); ++e) {
        const auto element = static_cast<std::int16_t>(e);
        if (TSRX_Rotary* knob = mParts[e].knob) {
            AddIncomingMessageListener(new TElementRotaryListener(knob, this, element));
            AddIncomingMessageListener(new TElementSwitchListener(knob, this, element));
        }
        if (TSRX_Switch* key = mParts[e].key)
            AddIncomingMessageListener(new TElementSwitchListener(key, this, element));
    }
}

// ---- The two tables -------------------------------------------------------------------------------------------

std::int16_t TQV4_DYNSectionMainMode::ControlOf(std::size_t element) const {
    // Attack, with 2 in its row, is control 2 with the compressor table and 3 with the gate table.
    // Ratio / Range is control 1 with the compressor table, 2 with the gate table, and 1 again in
    // the gate table's alternate view. Threshold is 0 in both tables.
    const ElementRow& row = kElements[element];
    if (element == kThreshold) return row.control;
    if (element == kRatioRange && mAlternateView && mPageTable == PageTable::kGate) return kAlternateControl;
    return static_cast<std::int16_t>(row.control + Shift());
}

// With the gate table, controls 1 and 2 both lead to the Ratio / Range knob, whichever view is on.
// ControlOf may therefore give back another number than the one asked for here.
std::size_t TQV4_DYNSectionMainMode::ElementOf(std::int16_t control) const {
    std::size_t found = kNumElements;
    if (control == 0)
        found = kThreshold;
    else if (control == kAlternateControl && mPageTable == PageTable::kGate)
        found = kRatioRange;
    else
        for (std::size_t e = kRatioRange; e < kElements.size() && found == kNumElements; ++e)
            if (kElements[e].control + Shift() == control) found = e;
    return found;
}

// Gives the control that the element works on now, not the one asked for: with the gate table in
// its plain view, asking for 1 gives 2. The pointer leads into mParts, which must not be resized
// while the result is in use. A control without an element gives an empty result.
TQV4_DedicatedPIMainMode::Shown TQV4_DYNSectionMainMode::FindShown(std::int16_t control) const {
    const std::size_t element = ElementOf(control);
    if (element == kNumElements) return {};
    return {&mParts[element], kElements[element].kind, ControlOf(element)};
}

// Searches for either table, so that a plug-in with only a gate table is found too;
// SyncPlugInControlTarget then settles which table to show.
bool TQV4_DYNSectionMainMode::FindNextSectionPlugIn(std::int16_t strip, std::int16_t& insert, bool includeStart) {
    return Controller().JumpToNextPlugInWithEitherPageTable(strip, insert, PageTable::kCompressor, PageTable::kGate,
                                                            includeStart, true);
}

// Any type other than the gate one becomes the compressor table, so the result is one of the two
// that OtherTable swaps.
std::uint32_t TQV4_DYNSectionMainMode::NormalizePageTableType(std::uint32_t type) const {
    return type == PageTable::kGate ? PageTable::kGate : PageTable::kCompressor;
}

std::uint32_t TQV4_DYNSectionMainMode::OtherTable(std::uint32_t table) {
    return table == PageTable::kCompressor ? PageTable::kGate : PageTable::kCompressor;
}

// Looks at the insert this mode is on and gives false when no plug-in is there. The table is asked
// for with the page size that belongs to its type.
bool TQV4_DYNSectionMainMode::Offers(std::uint32_t table) const {
    const TInsertSectionDataIf* plugIn = Controller().GetInsertSectionDataIf(mStrip, mInsert);
    return plugIn != nullptr && plugIn->HasPlugIn() &&
           plugIn->HasPageTable(table, TSRX_Utils::GetNumPlugInControlsPerPage(table, false));
}

// Asks the controller about the strip's current target, which is kept apart from mPageTable. A
// number of 0 or less counts as nothing mapped at that position.
bool TQV4_DYNSectionMainMode::IsMapped(std::int16_t control) const {
    return Controller().GetStripPlugInControlNum(mStrip, control) > 0;
}

// Without an insert target this returns false and leaves mPageTable as it was. Otherwise the table
// is settled before the base call: moving from a gate to a plug-in with only a compressor table
// turns the panel to that table.
bool TQV4_DYNSectionMainMode::SyncPlugInControlTarget(bool force) {
    if (!HasInsertTarget()) return false;
    // A plug-in that lacks the table shown gets its other one.
    if (!Offers(mPageTable)) mPageTable = OtherTable(mPageTable);
    return TQV4_DedicatedPIMainMode::SyncPlugInControlTarget(force);
}

void TQV4_DYNSectionMainMode::ResetLocalState() {
    mPageTable = PageTable::kCompressor;
    TQV4_DedicatedPIMainMode::ResetLocalState();
}

void TQV4_DYNSectionMainMode::StripPlugInControlTargetHasChanged(std::int16_t strip) {
    // The alternate view lasts only while the gate table is shown and its control 2, which Ratio /
    // Range works in the plain view, is mapped. It is dropped before the base call, so that what
    // the base does already finds the plain view. Changes on other strips leave the view alone.
    if (strip == mStrip && mAlternateView &&
        (mPageTable == PageTable::kCompressor || (mPageTable == PageTable::kGate && !IsMapped(2))))
        mAlternateView = false;
    TQV4_DedicatedPIMainMode::StripPlugInControlTargetHasChanged(strip);
}

// The link is control 18 with the compressor table and 19 with the gate table.
void TQV4_DYNSectionMainMode::HandlePageLinkSwitch(bool pressed) {
    HandleControlSwitch(static_cast<std::int16_t>(kElements.back().control + Shift()), pressed);
}

void TQV4_DYNSectionMainMode::SyncPageLinkLed() {
    TQV4_Controller& controller = Controller();
    const auto link = static_cast<std::int16_t>(kElements.back().control + Shift());
    // In the enable view the light tells whether the link is enabled for automation instead of
    // whether it is on.
    if (IsEnableView())
        controller.SyncPlugInControlAutoEnableLed(mStrip, link, LinkLed());
    else
        controller.SyncPlugInControlSwitch(mStrip, link, LinkLed());
}

// ---- Knobs and keys -------------------------------------------------------------------------------------------

void TQV4_DYNSectionMainMode::HandleElementRotary(std::int16_t element, std::int16_t delta) {
    // A negative index turns into a very large one, so the single comparison below refuses it as
    // well.
    const auto e = static_cast<std::size_t>(element);
    if (e < mParts.size()) HandleControlRotary(ControlOf(e), delta, mParts[e].knob);
}

void TQV4_DYNSectionMainMode::HandleElementSwitch(std::int16_t element, bool pressed) {
    const auto e = static_cast<std::size_t>(element);
    if (e >= mParts.size()) return;
    // A knob's switch is its touch, while a key's switch works the control itself.
    if (kElements[e].kind == Kind::Knob)
        HandleControlTouch(ControlOf(e), pressed);
    else
        HandleControlSwitch(ControlOf(e), pressed);
}

void TQV4_DYNSectionMainMode::ShowMessage(const char* text) {
    TSRX_Scribble* bottom = BottomDisplay();
    if (bottom == nullptr) return;
    // The longer time has to be set before the text is, and the usual one is put back at once so
    // that later texts do not stay as long. Without a bottom display there is no message.
    bottom->SetTemporaryDisplayTime(kMessageTime);
    bottom->SetString(text, TSRX_MixingBehaviours::kMessageDisplay);
    bottom->SetTemporaryDisplayTime(kDisplayTime);
}

// Reads the stored record, validates it and changes only the alternate view, so that the other
// things remembered for this insert are not overwritten with defaults. Nothing is stored without a
// track or an insert target.
void TQV4_DYNSectionMainMode::StoreView() {
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    if (track == nullptr || !HasInsertTarget()) return;
    SectionPlugInRecord record;
    GetSectionPlugInRecord(track->GetUniqueID(), TargetInsert(), record);
    ValidateSectionPlugInRecord(track, TargetInsert(), record);
    record.alternateView = mAlternateView;
    StoreSectionPlugInRecord(track->GetUniqueID(), TargetInsert(), record);
}

// The caller must have checked with Offers that the plug-in has this table. Otherwise
// SyncPlugInControlTarget would turn mPageTable to the other one after the message had already
// named this one.
void TQV4_DYNSectionMainMode::SwitchTable(std::uint32_t table) {
    mPageTable = table;
    ShowMessage(table == PageTable::kCompressor ? kCompressorText : kGateText);
    SyncPlugInControlTarget(true);
}

// With both tables and the gate's control 1 mapped, presses go from compressor to gate, to the
// gate's alternate view and back to compressor. A plug-in with only such a gate table goes back
// and forth between its two views. Where there is nowhere to go, a press does nothing, and
// releases are ignored.
void TQV4_DYNSectionMainMode::HandleCompExpSwitch(bool pressed) {
    if (!pressed || !HasInsertTarget()) return;
    // The Ratio/Range knob changes control with the view: what it holds is let go first, where it was taken.
    if (mAlternateView) {
        ReleaseAllTouchControls();
        mAlternateView = false;
        const std::uint32_t other = OtherTable(mPageTable);
        if (Offers(other)) {
            SwitchTable(other);
            return;
        }
        // The gate table stays, so only the parts that depend on the view need a refresh.
        SyncRatioRangeGroup();
        ShowMessage(kGateText);
        StoreView();
        return;
    }
    // Tested before the other table is considered; the other way round, a plug-in with both tables
    // would never reach the alternate view.
    if (mPageTable == PageTable::kGate && IsMapped(kAlternateControl)) {
        ReleaseAllTouchControls();
        mAlternateView = true;
        SyncRatioRangeGroup();
        ShowMessage(kAlternateText);
        StoreView();
        return;
    }
    if (const std::uint32_t other = OtherTable(mPageTable); Offers(other)) SwitchTable(other);
}

// ---- Lights and rings -----------------------------------------------------------------------------------------

void TQV4_DYNSectionMainMode::SyncKnob(std::size_t element) { SyncControlKnob(ControlOf(element), mParts[element]); }

void TQV4_DYNSectionMainMode::SyncKey(std::size_t element) {
    SyncControlKey(ControlOf(element), kElements[element].kind, mParts[element]);
}

// Only for rows of kind TypeKey. For the first of them the list 7, 9, 8 becomes 8, 10, 9 with the
// gate table. In other rows the entries are kNone, and the shift would turn that -1 into 0, the
// number of Threshold.
void TQV4_DYNSectionMainMode::SyncTypeLed(std::size_t element, std::size_t which) {
    const ElementRow& row = kElements[element];
    std::array<std::int16_t, 3> controls{};
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i] = static_cast<std::int16_t>(row.typeList[i] + Shift());
    SyncTypeLight(mParts[element].typeLeds[which], row.typeLights[which].value, controls);
}

void TQV4_DYNSectionMainMode::SyncAutoLed(std::size_t element) {
    SyncControlAutoLed(ControlOf(element), mParts[element]);
}

// Lit when a press of the key has somewhere to go: to the other table, or to and from the gate's
// alternate view. The null test must stay first, as the lambda uses plugIn unchecked.
void TQV4_DYNSectionMainMode::SyncCompExpLed() {
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    const auto offers = [plugIn](std::uint32_t table) {
        return plugIn->HasPageTable(table, TSRX_Utils::GetNumPlugInControlsPerPage(table, false));
    };
    Light(mCompExpKey, plugIn != nullptr && ((offers(PageTable::kCompressor) && offers(PageTable::kGate)) ||
                                             (mPageTable == PageTable::kGate && IsMapped(kAlternateControl))));
}

// The numbers given to IsMapped already include the shift. Knee and Hyst share one knob, which is
// control 4 with the compressor table and 5 with the gate table; Gain and Hold share another, at 5
// and 6. Hence a mapped control 5 lights Gain for a compressor but Hyst for a gate.
void TQV4_DYNSectionMainMode::SyncDualLeds() {
    const std::uint32_t shown = Controller().GetStripPlugInControlTarget(mStrip).GetPageTableType();
    const bool compressor = shown == PageTable::kCompressor;
    const bool gate = shown == PageTable::kGate;
    Light(mDualLeds[kKnee], compressor && IsMapped(4));
    Light(mDualLeds[kHyst], gate && IsMapped(5));
    Light(mDualLeds[kGain], compressor && IsMapped(5));
    Light(mDualLeds[kHold], gate && IsMapped(6));
    // Control 1 lights Ratio with the compressor table and in the gate's alternate view. In the
    // gate's plain view Ratio stays dark and Range follows control 2.
    Light(mDualLeds[kRatio], mAlternateView && mPageTable == PageTable::kGate
                                 ? IsMapped(1)
                                 : mPageTable == PageTable::kCompressor && IsMapped(1));
    Light(mDualLeds[kRange], !mAlternateView && gate && IsMapped(2));
}

// Refreshes what a change of mAlternateView touches while the table stays the same, which spares a
// full SyncComponents.
void TQV4_DYNSectionMainMode::SyncRatioRangeGroup() {
    SyncDualLeds();
    SyncKnob(kRatioRange);
    SyncAutoLed(kRatioRange);
}

// Leaves the automation lights out; SyncComponents and SyncRatioRangeGroup refresh those through
// SyncAutoLed.
void TQV4_DYNSectionMainMode::SyncElement(std::size_t element) {
    switch (kElements[element].kind) {
    case Kind::Knob:
        SyncKnob(element);
        break;
    case Kind::InKey:
    case Kind::Key:
        SyncKey(element);
        break;
    case Kind::TypeKey:
        SyncTypeLed(element, 0);
        SyncTypeLed(element, 1);
        break;
    case Kind::Link:
        SyncLinkLed();
        break;
    case Kind::Unused:
        break;
    }
}

void TQV4_DYNSectionMainMode::SyncComponents() {
    // The base has synced the Link light already.
    TQV4_DedicatedPIMainMode::SyncComponents();
    SyncCompExpLed();
    SyncDualLeds();
    // Stops one row short to leave out the Link row.
    for (std::size_t e = 0; e + 1 < kElements.size(); ++e)
        SyncElement(e);
    for (std::size_t e = 0; e < kElements.size(); ++e)
        SyncAutoLed(e);
    SyncClipLed();
}

// A control that no element works is ignored, displays included. The element is refreshed with the
// control it works on now, so a change of the gate's control 1 in the plain view redraws the knob
// from control 2.
void TQV4_DYNSectionMainMode::SyncControlComponents(std::int16_t /*strip*/, std::int16_t control) {
    const std::size_t element = ElementOf(control);
    if (element == kNumElements) return;
    SyncElement(element);
    SyncBottomScribble();
    if (IsSwitchPlugInControl(control)) SyncTopScribble();
}

// ---- Meters ---------------------------------------------------------------------------------------------------

// The level meters take the first scale and hold their peaks; the hanging bars neither.
std::uint32_t TQV4_DYNSectionMainMode::GetMeterSetting(std::int16_t meter) const { return meter < 2 ? 1 : 0; }

// Groups 0 and 1 feed meters 2 and 3 with their loudest; groups 2 and 3 feed meters 0 and 1 with their least.
TQV4_DedicatedPIMainMode::MeterPlace TQV4_DYNSectionMainMode::GetMeterPlace(std::size_t group) const {
    // Group 0 goes to meter 2 with its loudest and group 3 to meter 1 with its least. The group is
    // not checked here and must be below kNumMeterGroups.
    constexpr std::array<std::int16_t, kNumMeterGroups> kMeterOf = {2, 3, 0, 1};
    return {kMeterOf[group], group >= 2};
}
