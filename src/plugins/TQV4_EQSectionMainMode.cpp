/*
 * Builds the EQ panel from one table in which a row's position is its control number.
 * BindComponents fills mParts from the table, and CreateInMessageListeners has to run after it,
 * because it makes listeners only for parts that were bound. Input goes from a listener, with its
 * control number, to the mode's inherited handlers. Refreshes come through SyncControlComponents
 * for one control or SyncComponents for the whole panel, and both pass through SyncControlParts.
 */
#include "plugins/TQV4_EQSectionMainMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Utils.h"

namespace {
using Mode = TQV4_EQSectionMainMode;
constexpr std::int16_t kClipLed = 85;
constexpr std::int16_t kMeterBridge = 86;
// Marks a missing component or light in a row, and the end of a short control list.
constexpr std::int16_t kNone = -1;

// What operates a control of the EQ table, and the automation light beside its knob.
using Kind = Mode::PartKind;
struct ControlRow {
    Kind kind;
    std::int16_t component;
    std::int16_t autoLed;
};
// Order matters, since the index is the control number: row 2 makes component 28 the knob of
// control 2, with light 65 beside it. Keep exactly 36 rows. A surplus row does not compile, but a
// missing one does: the last row would be zeroed, and its light number 0 would not count as kNone.
constexpr std::array<ControlRow, Mode::kNumControls> kControls = {{
    {Kind::InKey, 29, kNone},     {Kind::TypeKey, 25, kNone}, {Kind::Knob, 28, 65},
    {Kind::Knob, 24, 64}, // HPF
    {Kind::InKey, 36, kNone},     {Kind::TypeKey, 31, kNone}, {Kind::Knob, 35, 68},
    {Kind::Knob, 34, 67}, // LF
    {Kind::Knob, 30, 66},         {Kind::InKey, 40, kNone},   {Kind::Unused, kNone, kNone},
    {Kind::Knob, 39, 71}, // LMF
    {Kind::Knob, 38, 70},         {Kind::Knob, 37, 69},       {Kind::InKey, 44, kNone},
    {Kind::Unused, kNone, kNone}, {Kind::Knob, 43, 74},       {Kind::Knob, 42, 73},
    {Kind::Knob, 41, 72},         {Kind::InKey, 48, kNone}, // MF
    {Kind::Unused, kNone, kNone}, {Kind::Knob, 47, 77},       {Kind::Knob, 46, 76},
    {Kind::Knob, 45, 75}, // HMF
    {Kind::InKey, 55, kNone},     {Kind::TypeKey, 50, kNone}, {Kind::Knob, 54, 80},
    {Kind::Knob, 53, 79}, // HF
    {Kind::Knob, 49, 78},         {Kind::InKey, 61, kNone},   {Kind::TypeKey, 57, kNone},
    {Kind::Knob, 60, 82}, // LPF
    {Kind::Knob, 56, 81},         {Kind::Knob, 62, 83},       {Kind::Knob, 63, 84},
    {Kind::Link, kNone, kNone},
}};

// A band-type light: lit while the first mapped control of its list stands at the light's value.
struct TypeLedRow {
    std::int16_t led;
    std::int32_t value;
    std::array<std::int16_t, 4> controls; // kNone ends a shorter list
};
struct TypeControlRow {
    std::int16_t control;
    // The position here is also the index into Parts::typeLeds, for binding and for syncing alike.
    std::array<TypeLedRow, 2> leds; // in the order they are refreshed
};
// The controls 1, 5, 25 and 30 are the TypeKey rows of kControls, and the two tables must agree: a
// TypeKey without a row here gets no type lights. As an example, light 33 looks at controls 5, 8,
// 7 and 6 in turn. If 5 is not mapped but 8 is, the light is lit while 8 stands at 1.
constexpr std::array<TypeControlRow, 4> kTypeControls = {{
    {1, {{{26, 5, {1, 3, 2, kNone}}, {27, 0, {1, 3, 2, kNone}}}}},
    {5, {{{33, 1, {5, 8, 7, 6}}, {32, 2, {5, 8, 7, 6}}}}},
    {25, {{{51, 2, {25, 28, 27, 26}}, {52, 3, {25, 28, 27, 26}}}}},
    {30, {{{58, 5, {30, 32, 31, kNone}}, {59, 4, {30, 32, 31, kNone}}}}},
}};

const TypeControlRow* FindTypeControl(std::int16_t control) {
    for (const TypeControlRow& row : kTypeControls)
        if (row.control == control) return &row;
    return nullptr;
}

// Check this before RowOf, which indexes without a test; a negative number would become a huge
// index there.
bool InTable(std::int16_t control) { return control >= 0 && control < Mode::kNumControls; }
const ControlRow& RowOf(std::int16_t control) { return kControls[static_cast<std::size_t>(control)]; }

// A knob's turn and touch and a key's press, each to the panel control it stands for.
class TControlListener : public TQV4_InMessageListener {
public:
    TControlListener(TSRX_Component* component, Mode* mode, std::int16_t control)
        : TQV4_InMessageListener(component)
        , mMode(mode)
        , mControl(control) {}

protected:
    // A plain pointer that is not owned, so the mode must outlive its listeners.
    Mode* mMode;
    std::int16_t mControl;
};
class TControlRotaryListener : public TControlListener {
public:
    TControlRotaryListener(TSRX_Rotary* rotary, Mode* mode, std::int16_t control)
        : TControlListener(rotary, mode, control)
        , mRotary(rotary) {}
    void HandleRotary(std::int16_t delta) override { mMode->HandleControlRotary(mControl, delta, mRotary); }

private:
    // Held with its own type because HandleControlRotary is handed the rotary itself.
    TSRX_Rotary* mRotary;
};
class TControlTouchListener : public TControlListener {
public:
    using TControlListener::TControlListener;
    // A knob's touch arrives through the same callback as a key's press, so it takes a separate
    // class to send it to HandleControlTouch.
    void HandleSwitch(bool touched) override { mMode->HandleControlTouch(mControl, touched); }
};
class TControlSwitchListener : public TControlListener {
public:
    using TControlListener::TControlListener;
    void HandleSwitch(bool pressed) override { mMode->HandleControlSwitch(mControl, pressed); }
};

} // namespace

TQV4_EQSectionMainMode::TQV4_EQSectionMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set, std::int16_t strip,
                                               std::int16_t id)
    : TQV4_DedicatedPIMainMode(controller, set, strip, PageTable::kEQ, id) {}

TQV4_EQSectionMainMode::~TQV4_EQSectionMainMode() = default;

// ---- Building -------------------------------------------------------------------------------------------------

void TQV4_EQSectionMainMode::BindComponents(const Components& components) {
    TQV4_DedicatedPIMainMode::BindComponents(components);
    for (std::int16_t control = 0; control < kNumControls; ++control) {
        const ControlRow& row = RowOf(control);
        Parts& parts = mParts[static_cast<std::size_t>(control)];
        // Only the parts a row's kind calls for are bound. The others stay null, and
        // CreateInMessageListeners relies on that.
        if (row.kind == Kind::Knob) BindComponent(parts.knob, row.component, components);
        if (row.kind == Kind::InKey || row.kind == Kind::TypeKey) BindComponent(parts.key, row.component, components);
        if (row.autoLed != kNone) BindComponent(parts.autoLed, row.autoLed, components);
        if (parts.knob != nullptr) AddIdleComponent(parts.knob);
    }
    for (const TypeControlRow& row : kTypeControls)
        for (std::size_t i = 0; i < row.leds.size(); ++i)
            BindComponent(mParts[static_cast<std::size_t>(row.control)].typeLeds[i], row.leds[i].led, components);
    BindClipLedAndMeters(kClipLed, kMeterBridge, components);
}

void TQV4_EQSectionMainMode::CreateInMessageListeners() {
    TQV4_DedicatedPIMainMode::CreateInMessageListeners();
    for (std::int16_t control = 0; control < kNumControls; ++control) {
        Parts& parts = mParts[static_cast<std::size_t>(control)];
        if (parts.knob != nullptr) {
            // Each knob gets two listeners, one for turning and one for touch.
            AddIncomingMessageListener(new TControlRotaryListener(parts.knob, this, control));
            AddIncomingMessageListener(new TControlTouchListener(parts.knob, this, control));
        }
        // In keys and type keys share one listener class, as only the control number is passed on.
        // The Link row has no component, so its presses come through HandlePageLinkSwitch instead.
        if (parts.key != nullptr) AddIncomingMessageListener(new TControlSwitchListener(parts.key, this, control));
    }
}

// ---- The table ------------------------------------------------------------------------------------------------

bool TQV4_EQSectionMainMode::FindNextSectionPlugIn(std::int16_t strip, std::int16_t& insert, bool includeStart) {
    return Controller().JumpToNextPlugInWithPageTable(strip, insert, PageTable::kEQ, includeStart, true);
}

// A number outside 0 to 35 yields an empty result. An unused one such as 10 is in range and still
// yields its parts, with kind Unused. The pointer leads into mParts, so it is good only as long as
// the mode lives.
TQV4_DedicatedPIMainMode::Shown TQV4_EQSectionMainMode::FindShown(std::int16_t control) const {
    if (!InTable(control)) return {};
    return {&mParts[static_cast<std::size_t>(control)], RowOf(control).kind, control};
}

// Whatever type is asked for, this panel works with the EQ page table.
std::uint32_t TQV4_EQSectionMainMode::NormalizePageTableType(std::uint32_t /*type*/) const { return PageTable::kEQ; }

// The link key is treated as control 35, so it takes the same path as the keys in the table.
void TQV4_EQSectionMainMode::HandlePageLinkSwitch(bool pressed) { HandleControlSwitch(kLinkControl, pressed); }

void TQV4_EQSectionMainMode::SyncPageLinkLed() {
    TQV4_Controller& controller = Controller();
    // One light serves two meanings: in the enable view it shows the link control's automation
    // enable state, otherwise its switch state.
    if (IsEnableView())
        controller.SyncPlugInControlAutoEnableLed(mStrip, kLinkControl, LinkLed());
    else
        controller.SyncPlugInControlSwitch(mStrip, kLinkControl, LinkLed());
}

// ---- Lights and rings -----------------------------------------------------------------------------------------

void TQV4_EQSectionMainMode::SyncTypeLed(std::int16_t control, std::size_t which) {
    const TypeControlRow* row = FindTypeControl(control);
    if (row == nullptr) return;
    // The index must be 0 or 1; it is not checked.
    const TypeLedRow& light = row->leds[which];
    SyncTypeLight(mParts[static_cast<std::size_t>(control)].typeLeds[which], light.value, light.controls);
}

// The result tells SyncControlComponents whether to go on to the scribbles. A Link row returns
// true even when its light is skipped.
bool TQV4_EQSectionMainMode::SyncControlParts(std::int16_t control, bool link) {
    if (!InTable(control)) return false;
    const Parts& parts = mParts[static_cast<std::size_t>(control)];
    switch (RowOf(control).kind) {
    case Kind::Knob:
        SyncControlKnob(control, parts);
        return true;
    case Kind::InKey:
        SyncControlKey(control, Kind::InKey, parts);
        return true;
    case Kind::TypeKey:
        // Both lights are refreshed in table order; for control 5 that is 33, then 32.
        SyncTypeLed(control, 0);
        SyncTypeLed(control, 1);
        return true;
    case Kind::Link:
        if (link) SyncLinkLed();
        return true;
    // Control 10, for example, ends here and returns false. No row of this table has kind Key.
    case Kind::Unused:
    case Kind::Key:
        break;
    }
    return false;
}

void TQV4_EQSectionMainMode::SyncComponents() {
    // The base has synced the Link light already.
    TQV4_DedicatedPIMainMode::SyncComponents();
    for (std::int16_t control = 0; control < kNumControls; ++control)
        SyncControlParts(control, false);
    // Knob rows are exactly the rows that have an automation light, 64 to 84, so testing the kind
    // is enough.
    for (std::int16_t control = 0; control < kNumControls; ++control)
        if (RowOf(control).kind == Kind::Knob) SyncControlAutoLed(control, mParts[static_cast<std::size_t>(control)]);
    SyncClipLed();
}

void TQV4_EQSectionMainMode::SyncControlComponents(std::int16_t /*strip*/, std::int16_t control) {
    // An unused or out-of-range number changes nothing on the panel, so the scribbles are left
    // alone too.
    if (!SyncControlParts(control, true)) return;
    SyncBottomScribble();
    if (IsSwitchPlugInControl(control)) SyncTopScribble();
}
