#include "plugins/TQV4_EQSectionMainMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_EQMeterBridge.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Utils.h"

namespace {
using Mode = TQV4_EQSectionMainMode;
constexpr std::int16_t kNumInsertsShown = 5;
constexpr std::int16_t kClipLed = 85;
constexpr std::int16_t kMeterBridge = 86;
constexpr std::int16_t kNone = -1;
constexpr std::int16_t kInOffStep = 0;

// What operates a control of the EQ table, and the automation light beside its knob.
enum class Kind : std::uint8_t { Unused, Knob, InKey, TypeKey, Link };
struct ControlRow {
    Kind kind;
    std::int16_t component;
    std::int16_t autoLed;
};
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
    std::array<TypeLedRow, 2> leds; // in the order they are refreshed
};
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
    TSRX_Rotary* mRotary;
};
class TControlTouchListener : public TControlListener {
public:
    using TControlListener::TControlListener;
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
        ControlParts& parts = mParts[static_cast<std::size_t>(control)];
        if (row.kind == Kind::Knob) BindComponent(parts.knob, row.component, components);
        if (row.kind == Kind::InKey || row.kind == Kind::TypeKey) BindComponent(parts.key, row.component, components);
        if (row.autoLed != kNone) BindComponent(parts.autoLed, row.autoLed, components);
        if (parts.knob != nullptr) AddIdleComponent(parts.knob);
    }
    for (const TypeControlRow& row : kTypeControls)
        for (std::size_t i = 0; i < row.leds.size(); ++i)
            BindComponent(mParts[static_cast<std::size_t>(row.control)].typeLeds[i], row.leds[i].led, components);
    BindComponent(mClipLed, kClipLed, components);
    BindComponent(mMeters, kMeterBridge, components);
}

void TQV4_EQSectionMainMode::CreateInMessageListeners() {
    TQV4_DedicatedPIMainMode::CreateInMessageListeners();
    for (std::int16_t control = 0; control < kNumControls; ++control) {
        ControlParts& parts = mParts[static_cast<std::size_t>(control)];
        if (parts.knob != nullptr) {
            AddIncomingMessageListener(new TControlRotaryListener(parts.knob, this, control));
            AddIncomingMessageListener(new TControlTouchListener(parts.knob, this, control));
        }
        if (parts.key != nullptr) AddIncomingMessageListener(new TControlSwitchListener(parts.key, this, control));
    }
}

void TQV4_EQSectionMainMode::CreateSDSListeners() {
    TQV4_DedicatedPIMainMode::CreateSDSListeners();
    TQV4_Controller& c = Controller();
    for (std::int16_t insert = 0; insert < kNumInsertsShown; ++insert)
        Listen<TSRX_AppEffectClipListener<Mode, &Mode::SyncInsertClipLed>>(
            c, TSRX_Controller::GetSDSEffectName(mStrip, insert), this, mStrip, insert);
}

// ---- The table ------------------------------------------------------------------------------------------------

bool TQV4_EQSectionMainMode::FindNextSectionPlugIn(std::int16_t strip, std::int16_t& insert, bool includeStart) {
    return Controller().JumpToNextPlugInWithPageTable(strip, insert, PageTable::kEQ, includeStart, true);
}

bool TQV4_EQSectionMainMode::IsSwitchPlugInControl(std::int16_t control) const {
    if (!InTable(control)) return false;
    const Kind kind = RowOf(control).kind;
    return kind == Kind::InKey || kind == Kind::TypeKey || kind == Kind::Link;
}

std::uint32_t TQV4_EQSectionMainMode::NormalizePageTableType(std::uint32_t /*type*/) const { return PageTable::kEQ; }

void TQV4_EQSectionMainMode::HandlePageLinkSwitch(bool pressed) { HandleControlSwitch(kLinkControl, pressed); }

void TQV4_EQSectionMainMode::SyncPageLinkLed() {
    TQV4_Controller& controller = Controller();
    if (IsEnableView())
        controller.SyncPlugInControlAutoEnableLed(mStrip, kLinkControl, LinkLed());
    else
        controller.SyncPlugInControlSwitch(mStrip, kLinkControl, LinkLed());
}

// ---- Lights and rings -----------------------------------------------------------------------------------------

void TQV4_EQSectionMainMode::SyncKnob(std::int16_t control) {
    TSRX_Rotary* knob = mParts[static_cast<std::size_t>(control)].knob;
    if (IsEnableView())
        Clear(knob);
    else
        Controller().SyncPlugInControlRotary(mStrip, control, knob);
}

void TQV4_EQSectionMainMode::SyncKey(std::int16_t control) {
    TQV4_Controller& controller = Controller();
    TSRX_Switch* key = mParts[static_cast<std::size_t>(control)].key;
    if (IsEnableView())
        controller.SyncPlugInControlAutoEnableLed(mStrip, control, key);
    else if (!controller.SyncPlugInControlIsSpecificValueLed(mStrip, control, 1, kInOffStep, key))
        controller.SyncPlugInControlSwitch(mStrip, control, key);
}

void TQV4_EQSectionMainMode::SyncTypeLed(std::int16_t control, std::size_t which) {
    const TypeControlRow* row = FindTypeControl(control);
    if (row == nullptr) return;
    const TypeLedRow& light = row->leds[which];
    TSRX_Led* led = mParts[static_cast<std::size_t>(control)].typeLeds[which];
    if (!IsEnableView())
        for (const std::int16_t c : light.controls)
            if (c != kNone && Controller().SyncPlugInControlIsSpecificValueLed(mStrip, c, 0, light.value, led)) return;
    Clear(led);
}

void TQV4_EQSectionMainMode::SyncAutoLed(std::int16_t control) {
    TQV4_Controller& controller = Controller();
    TSRX_Led* led = mParts[static_cast<std::size_t>(control)].autoLed;
    if (!IsEnableView()) {
        controller.SyncPlugInControlAutoLed(mStrip, control, led);
        return;
    }
    if (led != nullptr) led->SetProperty(0, 0);
    controller.SyncPlugInControlAutoEnableLed(mStrip, control, led);
}

void TQV4_EQSectionMainMode::SyncClipLed() {
    if (HasInsertTarget())
        Controller().SyncEffectClipLed(mStrip, TargetInsert(), mClipLed);
    else
        Clear(mClipLed);
}

bool TQV4_EQSectionMainMode::SyncControlParts(std::int16_t control, bool link) {
    if (!InTable(control)) return false;
    switch (RowOf(control).kind) {
    case Kind::Knob:
        SyncKnob(control);
        return true;
    case Kind::InKey:
        SyncKey(control);
        return true;
    case Kind::TypeKey:
        SyncTypeLed(control, 0);
        SyncTypeLed(control, 1);
        return true;
    case Kind::Link:
        if (link) SyncLinkLed();
        return true;
    case Kind::Unused:
        break;
    }
    return false;
}

void TQV4_EQSectionMainMode::SyncComponents() {
    // The base has synced the Link light already.
    TQV4_DedicatedPIMainMode::SyncComponents();
    for (std::int16_t control = 0; control < kNumControls; ++control)
        SyncControlParts(control, false);
    for (std::int16_t control = 0; control < kNumControls; ++control)
        if (RowOf(control).kind == Kind::Knob) SyncAutoLed(control);
    SyncClipLed();
}

void TQV4_EQSectionMainMode::SyncControlComponents(std::int16_t /*strip*/, std::int16_t control) {
    if (!SyncControlParts(control, true)) return;
    SyncBottomScribble();
    if (IsSwitchPlugInControl(control)) SyncTopScribble();
}

void TQV4_EQSectionMainMode::SyncControlAutoLeds(std::int16_t /*strip*/, std::int16_t control) {
    if (!InTable(control)) return;
    switch (RowOf(control).kind) {
    case Kind::Knob:
        SyncAutoLed(control);
        break;
    case Kind::InKey:
        SyncKey(control);
        break;
    case Kind::Link:
        SyncLinkLed();
        break;
    default:
        break;
    }
}

void TQV4_EQSectionMainMode::SyncInsertClipLed(std::int16_t /*strip*/, std::int16_t insert) {
    if (HasInsertTarget() && TargetInsert() == insert) SyncClipLed();
}

// ---- Meters ---------------------------------------------------------------------------------------------------

void TQV4_EQSectionMainMode::Activate() {
    TSRX_ComponentInterpreter::Activate();
    if (mMeters == nullptr) return;
    for (std::int16_t meter = 0; meter < kNumMeterGroups; ++meter)
        mMeters->SetProperty(meter, TSRX_MeterBridge::kScale, 0);
    for (std::int16_t meter = 0; meter < kNumMeterGroups; ++meter)
        mMeters->SetProperty(meter, TSRX_MeterBridge::kPeakHold, 0);
}

void TQV4_EQSectionMainMode::StripTargetAboutToChange(std::int16_t strip) {
    TQV4_DedicatedPIMainMode::StripTargetAboutToChange(strip);
    if (strip == mStrip && HasInsertTarget()) SubscribeMeters(false);
}

void TQV4_EQSectionMainMode::StripTargetHasChanged(std::int16_t strip, bool flag) {
    TQV4_DedicatedPIMainMode::StripTargetHasChanged(strip, flag);
    if (strip != mStrip) return;
    if (HasInsertTarget()) SubscribeMeters(true);
    Clear(mMeters);
}

void TQV4_EQSectionMainMode::UpdateMeters(const MeterDataRecord& /*meters*/, const double& time) {
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    if (mMeters == nullptr || plugIn == nullptr) return;
    const std::int16_t stream = TargetStream();
    for (std::int16_t group = 0; group < kNumMeterGroups; ++group) {
        const std::vector<std::uint32_t>& ids = GetMeterIds(static_cast<std::size_t>(group));
        if (ids.empty()) {
            mMeters->ClearMeterSample(group);
            continue;
        }
        std::int32_t value1 = 0;
        std::int32_t value2 = 0;
        bool clip = false;
        for (const std::uint32_t id : ids) {
            MeterDataRecord data;
            plugIn->GetMeterData(stream, static_cast<std::int16_t>(id), &data);
            value1 = std::max(value1, static_cast<std::int32_t>(data.GetValue1(0)));
            value2 = std::max(value2, static_cast<std::int32_t>(data.GetValue2(0)));
            clip = clip || data.GetClip(0) != 0;
        }
        mMeters->SetMeterSample(group, value1, value2, clip, time);
    }
    mMeters->SyncMeters();
}
