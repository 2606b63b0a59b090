// The dedicated panels' shared keys, the handling of their control knobs and keys, and their displays and lights.
#include "plugins/TQV4_DedicatedPIMainMode.h"

#include "core/LocalizedStrings.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TTrackDataIf.h"
#include "plugins/TQV4_DedicatedPISection.h"

namespace {
using Mode = TQV4_DedicatedPIMainMode;
constexpr std::uint32_t kNameTable = FourCC("PgTL");
constexpr std::uint32_t kShowLastTouched = 1;
constexpr std::uint32_t kMarkChanged = FourCC("INCC");
constexpr std::uint32_t kSaveSettings = FourCC("PSVA");
constexpr std::int16_t kNumInsertsShown = 5;
constexpr std::int16_t kLabelGroup = 0;
constexpr std::int16_t kTextGroup = 1;
constexpr std::int16_t kAutoTextIndex = 3;
constexpr std::int16_t kNoInsertTextIndex = 85;

using TCycleSwitchListener = SwitchListener<&Mode::HandleCycleSwitch>;
using TSafeSwitchListener = SwitchListener<&Mode::HandleSafeSwitch>;
using TAutoSwitchListener = SwitchListener<&Mode::HandleAutoSwitch>;
using TMasterBypassSwitchListener = SwitchListener<&Mode::HandleMasterBypassSwitch>;
using TLinkSwitchListener = SwitchListener<&Mode::HandleLinkSwitch>;
using TLockSwitchListener = SwitchListener<&Mode::HandleLockSwitch>;
using TSaveSettingsSwitchListener = SwitchListener<&Mode::HandleSaveSettingsSwitch>;

void Clear(TSRX_Led* led) {
    if (led != nullptr) led->Clear();
}
void Light(TSRX_Led* led, bool lit) {
    if (led != nullptr) led->SetState(lit);
}
} // namespace

std::string TQV4_DedicatedPIMainMode::sNoInsertText;
std::string TQV4_DedicatedPIMainMode::sAutoText;
bool TQV4_DedicatedPIMainMode::sTextsLoaded = false;

// ---- Building -------------------------------------------------------------------------------------------------

void TQV4_DedicatedPIMainMode::BindComponents(const Components& components) {
    BindComponent(mKeys.top, kTopDisplay, components);
    BindComponent(mKeys.bottom, kBottomDisplay, components);
    BindComponent(mKeys.cycle, kCycleKey, components);
    BindComponent(mKeys.safe, kSafeKey, components);
    BindComponent(mKeys.autoView, kAutoKey, components);
    BindComponent(mKeys.masterBypass, kMasterBypassKey, components);
    BindComponent(mKeys.link, kLinkKey, components);
    BindComponent(mKeys.lock, kLockKey, components);
    BindComponent(mKeys.saveSettings, kSaveSettingsKey, components);
    AddIdleComponent(mKeys.top);
    AddIdleComponent(mKeys.bottom);
    AddFlashComponent(mKeys.masterBypass);
    AddFlashComponent(mKeys.autoView);
}

void TQV4_DedicatedPIMainMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TCycleSwitchListener(mKeys.cycle, this));
    AddIncomingMessageListener(new TSafeSwitchListener(mKeys.safe, this));
    AddIncomingMessageListener(new TAutoSwitchListener(mKeys.autoView, this));
    AddIncomingMessageListener(new TMasterBypassSwitchListener(mKeys.masterBypass, this));
    AddIncomingMessageListener(new TLinkSwitchListener(mKeys.link, this));
    AddIncomingMessageListener(new TLockSwitchListener(mKeys.lock, this));
    AddIncomingMessageListener(new TSaveSettingsSwitchListener(mKeys.saveSettings, this));
}

void TQV4_DedicatedPIMainMode::CreateSDSListeners() {
    TQV4_Controller& c = Controller();
    const TSDSName& controller = c.GetSDSControllerName();
    Listen<TQV4_GlobalPIAutoEnableModeHasChangedListener<Mode, &Mode::PIAutoEnableModeHasChanged>>(c, controller, this);
    Listen<TQV4_GlobalControlScribbleDisplayModeHasChangedListener<Mode, &Mode::DisplayModeHasChanged>>(c, controller,
                                                                                                        this);
    Listen<TSRX_AppTrackNameListener<Mode, &Mode::TrackNameHasChanged>>(c, TSRX_Controller::GetSDSBaseName(mStrip),
                                                                        this);
    const std::int16_t controls = std::min(c.GetStripNumPlugInControls(mStrip), kMaxControls);
    for (std::int16_t control = 0; control < controls; ++control) {
        const TSDSName name = TSRX_Controller::GetSDSPlugInControlName(mStrip, control);
        Listen<TSRX_AppTrackPlugInAbsValueListener<Mode, &Mode::PlugInControlValueHasChanged>>(c, name, this, mStrip,
                                                                                               control);
        Listen<TSRX_AppTrackPlugInTouchListener<Mode, &Mode::PlugInControlTouchHasChanged>>(c, name, this, mStrip,
                                                                                            control);
        Listen<TSRX_AppTrackPlugInControlAutoStateListener<Mode, &Mode::PlugInControlAutoStateHasChanged>>(
            c, name, this, mStrip, control);
    }
    for (std::int16_t insert = 0; insert < kNumInsertsShown; ++insert) {
        const TSDSName name = TSRX_Controller::GetSDSEffectName(mStrip, insert);
        Listen<TSRX_AppTrackEffectBypassListener<Mode, &Mode::EffectBypassHasChanged>>(c, name, this, mStrip, insert);
        Listen<TSRX_AppTrackEffectBypassAutoStateListener<Mode, &Mode::EffectBypassAutoStateHasChanged>>(
            c, name, this, mStrip, insert);
        Listen<TSRX_AppTrackEffectAutoRecordProtectStateListener<Mode, &Mode::EffectSafeStateHasChanged>>(
            c, name, this, mStrip, insert);
    }
}

void TQV4_DedicatedPIMainMode::LoadL10NStrings() {
    if (sTextsLoaded) return;
    sNoInsertText = LoadLocalizedString(kTextGroup, kNoInsertTextIndex);
    sAutoText = LoadLocalizedString(kLabelGroup, kAutoTextIndex);
    sTextsLoaded = true;
}

void TQV4_DedicatedPIMainMode::Deactivate() {
    ClearControlTouches();
    TSRX_ComponentInterpreter::Deactivate();
}

// ---- Keys -----------------------------------------------------------------------------------------------------

bool TQV4_DedicatedPIMainMode::IsEnableView() const { return mAutoView || Controller().GetGlobalPIAutoEnableMode(); }

void TQV4_DedicatedPIMainMode::HandleSafeSwitch(bool pressed) {
    if (pressed && HasInsertTarget()) Controller().HandleEffectRecordProtectSwitch(mStrip, TargetInsert());
}

void TQV4_DedicatedPIMainMode::HandleAutoSwitch(bool pressed) {
    if (!pressed || !HasInsertTarget()) return;
    mAutoView = !mAutoView;
    SyncComponents();
}

void TQV4_DedicatedPIMainMode::HandleMasterBypassSwitch(bool pressed) {
    TQV4_Controller& controller = Controller();
    if (!pressed) {
        // The release goes where the press went, whatever the panel shows now.
        if (mBypassPress.accepted)
            controller.HandleEffectBypassSwitch(mStrip, mBypassPress.insert, false, mKeys.masterBypass,
                                                mBypassPress.extent);
        mBypassPress.accepted = false;
        return;
    }
    if (!HasInsertTarget()) return;
    if (IsEnableView()) {
        controller.HandlePlugInMasterBypassAutoEnableSwitch(mStrip, TargetInsert());
        return;
    }
    const ETrackExtent extent = controller.GetTrackExtent(false);
    mBypassPress = {controller.HandleEffectBypassSwitch(mStrip, TargetInsert(), true, mKeys.masterBypass, extent),
                    extent, TargetInsert()};
}

void TQV4_DedicatedPIMainMode::HandleLinkSwitch(bool pressed) {
    // A multi-mono plug-in's streams are linked by the framework; the panel's link control needs no such plug-in.
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    if (HasInsertTarget() && (plugIn == nullptr || !plugIn->IsMultiMono())) HandlePageLinkSwitch(pressed);
}

void TQV4_DedicatedPIMainMode::HandleLockSwitch(bool pressed) {
    if (!pressed) return;
    Section().SetLocked(!Section().IsLocked());
    SyncLockLed();
    Controller().SendCommandToken(kMarkChanged);
}

void TQV4_DedicatedPIMainMode::HandleSaveSettingsSwitch(bool pressed) {
    TQV4_Controller& controller = Controller();
    if (!pressed) {
        Clear(mKeys.saveSettings);
        return;
    }
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    if (track == nullptr || !HasInsertTarget()) return;
    Light(mKeys.saveSettings, true);
    controller.SendCommandToken(kSaveSettings, 0, static_cast<std::int32_t>(track->GetTrackID()), TargetInsert(),
                                TargetStream());
}

// ---- Control knobs and keys -----------------------------------------------------------------------------------

void TQV4_DedicatedPIMainMode::HandleControlRotary(std::int16_t control, std::int16_t delta, TSRX_Rotary* rotary) {
    TQV4_Controller& controller = Controller();
    const AppStateRecord& state = *controller.GetAppStateRecord();
    if (IsEnableView() || (state.IsModifier4Down() && state.IsModifier2Down() && state.IsModifier3Down())) return;
    controller.HandlePlugInControlRotary(mStrip, control, delta, rotary);
}

void TQV4_DedicatedPIMainMode::HandleControlTouch(std::int16_t control, bool touched) {
    if (control < 0 || control >= kMaxControls) return;
    TQV4_Controller& controller = Controller();
    Held& held = mHeld[static_cast<std::size_t>(control)];
    if (!touched) {
        // Only a touch is let go here; a key held on the same control is released as a key.
        if (held == Held::Touch) controller.HandlePlugInControlTouch(mStrip, control, false);
        if (held == Held::Touch) held = Held::None;
        return;
    }
    if (IsEnableView()) {
        controller.HandlePlugInControlAutoEnableSwitch(mStrip, control);
        return;
    }
    if (held == Held::None && controller.HandlePlugInControlTouch(mStrip, control, true)) held = Held::Touch;
}

void TQV4_DedicatedPIMainMode::HandleControlSwitch(std::int16_t control, bool pressed) {
    if (control < 0 || control >= kMaxControls) return;
    TQV4_Controller& controller = Controller();
    Held& held = mHeld[static_cast<std::size_t>(control)];
    if (!pressed) {
        if (held == Held::Key) controller.HandlePlugInControlSwitch(mStrip, control, false);
        if (held == Held::Key) held = Held::None;
        return;
    }
    if (IsEnableView()) {
        controller.HandlePlugInControlAutoEnableSwitch(mStrip, control);
        return;
    }
    if (held != Held::None) return;
    controller.HandlePlugInControlSwitch(mStrip, control, true);
    held = Held::Key;
}

void TQV4_DedicatedPIMainMode::ReleaseAllTouchControls() {
    HandleMasterBypassSwitch(false);
    for (std::int16_t control = 0; control < GetSectionControlCount(); ++control) {
        HandleControlTouch(control, false);
        HandleControlSwitch(control, false);
    }
}

// ---- Vandra's state -------------------------------------------------------------------------------------------

void TQV4_DedicatedPIMainMode::ClearControlTouches() {
    mTouchMasks.fill(0);
    mLastTouched = -1;
    mLastShown = -1;
}

void TQV4_DedicatedPIMainMode::PlugInControlValueHasChanged(std::int16_t strip, std::int16_t control) {
    SyncControlComponents(strip, control);
}

void TQV4_DedicatedPIMainMode::PlugInControlAutoStateHasChanged(std::int16_t strip, std::int16_t control) {
    SyncControlAutoLeds(strip, control);
}

void TQV4_DedicatedPIMainMode::PlugInControlTouchHasChanged(std::int16_t /*strip*/, std::int16_t control,
                                                            std::uint32_t mask, bool touched) {
    if (control < 0 || control >= kMaxControls) return;
    std::uint32_t& bits = mTouchMasks[static_cast<std::size_t>(control)];
    bits = touched ? bits | mask : bits & ~mask;
    if (bits != 0) {
        mLastTouched = control;
        mLastShown = control;
        if (IsSwitchPlugInControl(control)) return;
    } else {
        if (control != mLastTouched) return;
        mLastTouched = -1;
        const std::int16_t controls = std::min(Controller().GetStripNumPlugInControls(mStrip), kMaxControls);
        for (std::int16_t other = 0; other < controls && mLastTouched < 0; ++other)
            if (mTouchMasks[static_cast<std::size_t>(other)] != 0) mLastTouched = mLastShown = other;
    }
    SyncBottomScribble();
    SyncTopScribble();
}

void TQV4_DedicatedPIMainMode::PIAutoEnableModeHasChanged() {
    ReleaseAllTouchControls();
    SyncComponents();
}

void TQV4_DedicatedPIMainMode::DisplayModeHasChanged() {
    SyncTopScribble();
    SyncBottomScribble();
}

void TQV4_DedicatedPIMainMode::TrackNameHasChanged() { SyncBottomScribble(); }

void TQV4_DedicatedPIMainMode::EffectBypassHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    if (!HasInsertTarget() || TargetInsert() != insert) return;
    SyncMasterBypassLed();
    SyncTopScribble();
}

void TQV4_DedicatedPIMainMode::EffectBypassAutoStateHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    // The light shows the bypass's automation enable in either enable view, the panel's own or the surface's.
    if (HasInsertTarget() && TargetInsert() == insert && IsEnableView()) SyncMasterBypassLed();
}

void TQV4_DedicatedPIMainMode::EffectSafeStateHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    if (HasInsertTarget() && TargetInsert() == insert) SyncSafeLed();
}

// ---- Displays and lights --------------------------------------------------------------------------------------

void TQV4_DedicatedPIMainMode::SyncComponents() {
    SyncTopScribble();
    SyncBottomScribble();
    SyncMasterBypassLed();
    SyncSafeLed();
    SyncAutoLed();
    SyncLinkLed();
    SyncLockLed();
}

void TQV4_DedicatedPIMainMode::SyncTopScribble() {
    TSRX_Scribble* top = mKeys.top;
    if (top == nullptr) return;
    TQV4_Controller& controller = Controller();
    top->SetProperty(0, 0);
    top->SetProperty(1, 0);
    if (!HasInsertTarget()) {
        if (controller.GetTrackDataIf(mStrip) != nullptr)
            top->SetString(sNoInsertText.c_str(), TSRX_MixingBehaviours::kNormalDisplay);
        else
            top->Clear();
        return;
    }
    const bool showLast = controller.GetGlobalControlScribbleDisplayMode() == kShowLastTouched;
    if (!mAutoView && mLastTouched >= 0)
        controller.SyncPlugInControlNameScribbleStrip(mStrip, static_cast<std::int16_t>(mLastTouched), top,
                                                      TSRX_MixingBehaviours::kValueDisplay, kNameTable);
    else if (!mAutoView && showLast && mLastShown >= 0)
        controller.SyncPlugInControlNameScribbleStrip(mStrip, static_cast<std::int16_t>(mLastShown), top,
                                                      TSRX_MixingBehaviours::kNormalDisplay, kNameTable);
    else
        controller.SyncInsertNameScribbleStrip(mStrip, mInsert, top, TSRX_MixingBehaviours::kNormalDisplay);
}

void TQV4_DedicatedPIMainMode::SyncBottomScribble() {
    TSRX_Scribble* bottom = mKeys.bottom;
    if (bottom == nullptr) return;
    TQV4_Controller& controller = Controller();
    bottom->SetProperty(0, 0);
    bottom->SetProperty(1, 0);
    const bool showLast = controller.GetGlobalControlScribbleDisplayMode() == kShowLastTouched;
    if (HasInsertTarget() && mAutoView) {
        bottom->SetProperty(0, 1);
        bottom->SetString(sAutoText.c_str(), TSRX_MixingBehaviours::kNormalDisplay);
    } else if (HasInsertTarget() && mLastTouched >= 0) {
        controller.SyncPlugInControlValueScribbleStrip(mStrip, static_cast<std::int16_t>(mLastTouched), bottom,
                                                       showLast ? TSRX_MixingBehaviours::kNormalDisplay
                                                                : TSRX_MixingBehaviours::kValueDisplay);
    } else if (HasInsertTarget() && showLast && mLastShown >= 0) {
        controller.SyncPlugInControlValueScribbleStrip(mStrip, static_cast<std::int16_t>(mLastShown), bottom,
                                                       TSRX_MixingBehaviours::kNormalDisplay);
    } else {
        controller.SyncTrackNameScribbleStrip(mStrip, bottom, TSRX_MixingBehaviours::kNormalDisplay);
    }
}

void TQV4_DedicatedPIMainMode::SyncMasterBypassLed() {
    TQV4_Controller& controller = Controller();
    if (!HasInsertTarget())
        Clear(mKeys.masterBypass);
    else if (IsEnableView())
        controller.SyncEffectMasterBypassAutoEnableLed(mStrip, TargetInsert(), mKeys.masterBypass);
    else
        controller.SyncEffectCombinedBypassLed(mStrip, TargetInsert(), mKeys.masterBypass);
}

void TQV4_DedicatedPIMainMode::SyncSafeLed() {
    if (HasInsertTarget())
        Controller().SyncEffectIsRecordProtectedLed(mStrip, TargetInsert(), mKeys.safe);
    else
        Light(mKeys.safe, false);
}

void TQV4_DedicatedPIMainMode::SyncAutoLed() {
    if (mAutoView)
        Light(mKeys.autoView, true);
    else
        Clear(mKeys.autoView);
}

void TQV4_DedicatedPIMainMode::SyncLinkLed() {
    if (HasInsertTarget())
        SyncPageLinkLed();
    else
        Light(mKeys.link, false);
}

void TQV4_DedicatedPIMainMode::SyncPageLinkLed() { Clear(mKeys.link); }

void TQV4_DedicatedPIMainMode::SyncLockLed() { Light(mKeys.lock, Section().IsLocked()); }
