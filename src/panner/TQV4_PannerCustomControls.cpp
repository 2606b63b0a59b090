// The custom mode's assigned controls: how the joystick moves and touches them, where it stands, and what the null
// lights, displays and automation lights show of them, with the Vandra tokens that the mode follows.
#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "core/TQV4_TokenListeners.h"
#include "panner/TQV4_Pan.h"
#include "panner/TQV4_Panner.h"
#include "panner/TQV4_PannerCustomMode.h"
#include "platform/kova/Kova.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_Utils.h"

#include <string>

using Mode = TQV4_PannerCustomMode;

namespace {
// Sends 0 to 4. The listeners loop over them, and the display checks a send index against this
// count before it picks a letter.
constexpr std::int16_t kNumSends = 5;
constexpr std::int16_t kNormal = 0;
constexpr std::int16_t kValueDisplay = 2;
// Each axis has a strip of its own, so both use control 0 on their strip and still drive different
// controls.
constexpr std::int16_t kFirstControl = 0;

template <class Owner, auto M>
using TQV4_SetGlobalJoystickCustomAssignModeControlListener =
    TQV4_TokenListener<Owner, SSetGlobalJoystickCustomAssignModeControlToken, M>;

bool IsMain(const JoystickAxisAssignment& a) { return a.kind == JoystickAxisAssignment::kMainOutput; }
bool IsPlugIn(const JoystickAxisAssignment& a) { return a.kind == JoystickAxisAssignment::kPlugInControl; }
// Sub 0 is the first side, which is true in the pan calls. The pan handlers turn a token's side
// back with `side ? 0 : 1`, so the two conversions must stay inverse.
bool SideOf(const JoystickAxisAssignment& a) { return a.sub == 0; }
EPanControlType PanTypeOf(const JoystickAxisAssignment& a) { return static_cast<EPanControlType>(a.control); }
} // namespace

// ---- Listeners ----------------------------------------------------------------------------------------------------

void TQV4_PannerCustomMode::ListenToAxisStrip(std::int16_t strip) {
    TSRX_Controller& unit = *mController;
    // Round -1 is the main output and rounds 0 to 4 are the sends, so a strip gets six sets of
    // output listeners whatever its axis is assigned to. A new assignment therefore needs no new
    // listeners, but the handlers have to check whether a token concerns the axis.
    for (std::int16_t output = -1; output < kNumSends; ++output) {
        const bool main = output < 0;
        // The main output goes with send 0, in the names and in the values handed to the handlers.
        const auto send = static_cast<std::int16_t>(main ? 0 : output);
        const TSDSName section = TSRX_Controller::GetSDSSectionName(strip, main, send);
        Listen<TSRX_AppTrackOutputListener<Mode, &Mode::OutputHasChanged, std::int16_t, bool, std::int16_t>>(
            unit, section, this, strip, main, send);
        Listen<TSRX_AppTrackVolListener<Mode, &Mode::VolumeHasChanged, std::int16_t, bool, std::int16_t>>(
            unit, section, this, strip, main, send);
        Listen<TSRX_AppTrackVolTouchListener<Mode, &Mode::VolumeTouchHasChanged, std::int16_t, bool, std::int16_t>>(
            unit, section, this, strip, main, send);
        Listen<TSRX_AppTrackNullVolListener<Mode, &Mode::NullVolumeHasChanged, std::int16_t, bool, std::int16_t>>(
            unit, section, this, strip, main, send);
        const TSDSName pan = TSRX_Controller::GetSDSPanName(strip, main, send);
        for (const bool side : {true, false}) {
            // Pan tokens carry control type and side in their id, so each pair of these needs
            // three listeners of its own, for value, touch and null. The same type and side are
            // given to the listener and come back as the handler's last arguments.
            for (std::uint32_t t = 0; t < kNumPanControlTypes; ++t) {
                const auto type = static_cast<EPanControlType>(t);
                Listen<TSRX_AppTrackPanListener<Mode, &Mode::PanValueHasChanged, std::int16_t, bool, std::int16_t,
                                                EPanControlType, bool>>(
                    unit, pan, this, MakePanTokenID(PanTokenFamily::kPan, type, side), strip, main, send, type, side);
                Listen<TSRX_AppTrackPanTouchListener<Mode, &Mode::PanTouchHasChanged, std::int16_t, bool, std::int16_t,
                                                     EPanControlType, bool>>(
                    unit, pan, this, MakePanTokenID(PanTokenFamily::kTouch, type, side), strip, main, send, type, side);
                Listen<TSRX_AppTrackNullPanListener<Mode, &Mode::NullPanHasChanged, std::int16_t, bool, std::int16_t,
                                                    EPanControlType, bool>>(
                    unit, pan, this, MakePanTokenID(PanTokenFamily::kNull, type, side), strip, main, send, type, side);
            }
        }
        Listen<TSRX_AppTrackLFEListener<Mode, &Mode::LFEHasChanged, std::int16_t, bool, std::int16_t>>(
            unit, section, this, strip, main, send);
        Listen<TSRX_AppTrackLFETouchListener<Mode, &Mode::LFETouchHasChanged, std::int16_t, bool, std::int16_t>>(
            unit, section, this, strip, main, send);
        Listen<TSRX_AppTrackNullLFEListener<Mode, &Mode::NullLFEHasChanged, std::int16_t, bool, std::int16_t>>(
            unit, section, this, strip, main, send);
    }
    // The controls are counted here, when the listeners are made; with none the loop does not run.
    const std::int16_t controls = unit.GetStripNumPlugInControls(strip);
    for (std::int16_t i = 0; i < controls; ++i) {
        const TSDSName name = TSRX_Controller::GetSDSPlugInControlName(strip, i);
        Listen<TSRX_AppTrackPlugInAbsValueListener<Mode, &Mode::PlugInValueHasChanged>>(unit, name, this, strip, i);
        Listen<TSRX_AppTrackPlugInTouchListener<Mode, &Mode::PlugInTouchHasChanged>>(unit, name, this, strip, i);
        Listen<TSRX_AppTrackPlugInControlNullValueListener<Mode, &Mode::PlugInNullValueHasChanged>>(unit, name, this,
                                                                                                    strip, i);
        Listen<TSRX_AppTrackPlugInControlAutoStateListener<Mode, &Mode::PlugInAutoStateHasChanged>>(unit, name, this,
                                                                                                    strip, i);
    }
}

void TQV4_PannerCustomMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    // The strips of both axes are followed in full, because an output or plug-in change on either
    // can move the joystick.
    ListenToAxisStrip(GetAxisStrip(0));
    ListenToAxisStrip(GetAxisStrip(1));
    TSRX_Controller& unit = *mController;
    const TSDSName& controller = unit.GetSDSControllerName();
    Listen<TSRX_AppTrackAutomationModeListener<Mode, &Mode::SyncAutoLeds>>(
        unit, TSRX_Controller::GetSDSBaseName(GetAxisStrip(0)), this);
    Listen<TQV4_GlobalJoystickCustomAssignModeHasChangedListener<Mode, &Mode::AssignModeHasChanged>>(unit, controller,
                                                                                                     this);
    // Whichever of these automation settings changes, both automation lights are worked out again
    // from the current assignments.
    Listen<TSRX_AppStateAutoSuspendedHasChangedListener<Mode, &Mode::SyncAutoLeds>>(unit, controller, this);
    Listen<TSRX_AppStateAutoEnablesVolHasChangedListener<Mode, &Mode::SyncAutoLeds>>(unit, controller, this);
    Listen<TSRX_AppStateAutoEnablesPanHasChangedListener<Mode, &Mode::SyncAutoLeds>>(unit, controller, this);
    Listen<TSRX_AppStateAutoEnablesSendLvlHasChangedListener<Mode, &Mode::SyncAutoLeds>>(unit, controller, this);
    Listen<TSRX_AppStateAutoEnablesSendPanHasChangedListener<Mode, &Mode::SyncAutoLeds>>(unit, controller, this);
    Listen<TSRX_AppStateAutoEnablesPlugInsHasChangedListener<Mode, &Mode::SyncAutoLeds>>(unit, controller, this);
    // This token is heard under the name shared by all controllers, unlike the automation settings
    // above, which use this controller's name.
    Listen<TQV4_SetGlobalJoystickCustomAssignModeControlListener<Mode, &Mode::AssignControl>>(
        unit, unit.GetSDSAllControllersName(), this);
}

// ---- Moves and touches --------------------------------------------------------------------------------------------

void TQV4_PannerCustomMode::HandleJoystick(std::int32_t x, std::int32_t y) {
    MoveAxis(0, x);
    MoveAxis(1, y);
    if (!IsForwarding()) return;
    Mirror(x, y);
    if (TQV4_PannerMode* other = OtherPannerMode()) other->HandleLinkedJoystick(x, y);
}

// Moves this panner's axes and stops there. Since it does not forward as HandleJoystick does, two
// linked panners in the custom mode cannot send one move back and forth.
void TQV4_PannerCustomMode::HandleLinkedJoystick(std::int32_t x, std::int32_t y) {
    MoveAxis(0, x);
    MoveAxis(1, y);
}

void TQV4_PannerCustomMode::HandleJoystickTouch(bool touched) {
    TouchAxis(0, touched);
    TouchAxis(1, touched);
    // A touch sent over is also released over, even when the link was dropped meanwhile.
    const bool forward = touched ? IsForwarding() : mForwardedTouch;
    // Holds whether the current touch was sent over, and a release clears it. A touch made without
    // a link stays local up to its release, even if a link appears in between; one made with a
    // link yields true above when it ends, and so sends its release.
    mForwardedTouch = touched && forward;
    if (forward)
        if (TQV4_PannerMode* other = OtherPannerMode()) other->HandleLinkedJoystickTouch(touched);
}

void TQV4_PannerCustomMode::HandleLinkedJoystickTouch(bool touched) {
    TouchAxis(0, touched);
    TouchAxis(1, touched);
}

// Moves whatever the axis is assigned to, on the axis's own strip; an axis that is not live
// swallows the move. A plug-in control is told apart by its kind first, since the switch on
// `parameter` covers an output's volume, pan and LFE.
void TQV4_PannerCustomMode::MoveAxis(std::int16_t axis, std::int32_t value) {
    if (!IsLive(axis)) return;
    const JoystickAxisAssignment& a = GetAssignment(axis);
    const std::int16_t strip = GetAxisStrip(axis);
    if (IsPlugIn(a)) {
        mController->HandlePlugInControlFader(strip, kFirstControl, value, mJoystick);
        return;
    }
    switch (a.parameter) {
    case kVolume:
        mController->HandleVolumeFader(strip, IsMain(a), a.index, value, nullptr);
        break;
    case kPan:
        mController->HandlePanFader(strip, IsMain(a), a.index, SideOf(a), PanTypeOf(a), value, nullptr);
        break;
    case kLFE:
        mController->HandleLFEFader(strip, IsMain(a), a.index, value, nullptr);
        break;
    default:
        break;
    }
}

void TQV4_PannerCustomMode::TouchAxis(std::int16_t axis, bool touched) {
    const auto i = static_cast<std::size_t>(axis);
    const std::int16_t strip = GetAxisStrip(axis);
    // Touch and release share this selection, so both address a control in the same way. It
    // returns false for a parameter it does not know, and then nothing counts as held.
    const auto touch = [&](const JoystickAxisAssignment& a, bool on) {
        if (IsPlugIn(a)) return mController->HandlePlugInControlTouch(strip, kFirstControl, on);
        switch (a.parameter) {
        case kVolume:
            return mController->HandleVolumeTouch(strip, IsMain(a), a.index, on, mJoystick);
        case kPan:
            return mController->HandlePanTouch(strip, IsMain(a), a.index, SideOf(a), PanTypeOf(a), on, mJoystick);
        case kLFE:
            return mController->HandleLFETouch(strip, IsMain(a), a.index, on, mJoystick);
        default:
            return false;
        }
    };
    if (touched) {
        // Only a new touch needs a live axis; a release skips this test, so a control does not
        // stay held because the axis went dead meanwhile.
        if (!IsLive(axis)) return;
        // Kept for the release: touch a volume, reassign the axis to a pan, let go, and the volume
        // is still the one released. If the touch call returns false, mTouchHeld is false as well
        // and no release is sent.
        mTouched[i] = GetAssignment(axis);
        mTouchHeld[i] = touch(mTouched[i], true);
        return;
    }
    // The release goes to the control that was touched, whatever the axis drives now.
    if (!mTouchHeld[i]) return;
    touch(mTouched[i], false);
    mTouchHeld[i] = false;
}

// ---- Where the joystick stands ------------------------------------------------------------------------------------

std::int32_t TQV4_PannerCustomMode::GetAxisValue(std::int16_t axis) {
    // An axis that is not live stands at 0, as does one whose control or output cannot be found.
    if (!IsLive(axis)) return 0;
    const JoystickAxisAssignment& a = GetAssignment(axis);
    const std::int16_t strip = GetAxisStrip(axis);
    if (IsPlugIn(a)) {
        const ZunControl* control = mController->GetStripPlugInControl(strip, kFirstControl);
        if (control == nullptr) return 0;
        const std::int32_t value = ZunGetValue(control);
        // A continuous control's value is halved, 1000 giving 500; a discrete one is placed by its
        // step number instead.
        if (!TSRX_Utils::GetZunPlugInControlIsDiscrete(control)) return value >> 1;
        std::int32_t steps = 0;
        ZunGetPlexaControlSteps(control, steps);
        // Controls with one or two steps, or with a count left at 0, stand at 0. For the others
        // step numbers run from 0 to steps - 1, so with 5 steps the source range is 0 to 4.
        if (steps <= 2) return 0;
        std::int32_t step = 0;
        ZunPlexaControlConvertToStepNum(control, value, step);
        return TSRX_Utils::InterpolateValue(0, steps - 1, step, TSRX_Utils::kMinExtValue, TSRX_Utils::kMaxExtValue);
    }
    const TOutputSectionDataIf* output = mController->GetOutputSectionDataIf(strip, IsMain(a), a.index);
    if (output == nullptr) return 0;
    switch (a.parameter) {
    case kVolume:
        return output->GetVolume();
    case kPan:
        return output->GetPanValue(PanTypeOf(a), SideOf(a), EPanValue::Position);
    case kLFE:
        return output->GetLFEValue();
    default:
        return 0;
    }
}

// The joystick takes both axes in one call, so a change on one axis re-reads the other as well.
void TQV4_PannerCustomMode::SyncJoystick() {
    if (mJoystick != nullptr) mJoystick->SetPosition(GetAxisValue(0), GetAxisValue(1));
}

// ---- Lights and displays ------------------------------------------------------------------------------------------

void TQV4_PannerCustomMode::SyncAxisNullLed(std::int16_t axis, bool up) {
    // Axis 0 shows on lights 6 (up) and 5 (down), axis 1 on 3 (up) and 4 (down); an axis that drives nothing
    // leaves them as they are.
    TSRX_Led* led = axis == 0 ? (up ? mLed6 : mLed5) : (up ? mLed3 : mLed4);
    if (!IsLive(axis)) return;
    const JoystickAxisAssignment& a = GetAssignment(axis);
    const std::int16_t strip = GetAxisStrip(axis);
    if (IsPlugIn(a)) {
        if (up)
            mController->SyncPlugInControlNullValueUpLed(strip, kFirstControl, led);
        else
            mController->SyncPlugInControlNullValueDownLed(strip, kFirstControl, led);
        return;
    }
    switch (a.parameter) {
    case kVolume:
        if (up)
            mController->SyncNullVolumeUpLed(strip, IsMain(a), a.index, led);
        else
            mController->SyncNullVolumeDownLed(strip, IsMain(a), a.index, led);
        break;
    case kPan:
        if (up)
            mController->SyncPanControlNullValueUpLed(strip, IsMain(a), a.index, SideOf(a), PanTypeOf(a), led);
        else
            mController->SyncPanControlNullValueDownLed(strip, IsMain(a), a.index, SideOf(a), PanTypeOf(a), led);
        break;
    case kLFE:
        if (up)
            mController->SyncLFENullValueUpLed(strip, IsMain(a), a.index, led);
        else
            mController->SyncLFENullValueDownLed(strip, IsMain(a), a.index, led);
        break;
    default:
        break;
    }
}

// A new null value can put one direction out and the other on, so both lights of the axis are
// redrawn.
void TQV4_PannerCustomMode::SyncAxisNullLeds(std::int16_t axis) {
    if (axis == 0) {
        SyncNullLed5();
        SyncNullLed6();
    } else {
        SyncNullLed3();
        SyncNullLed4();
    }
}

// These pairs have to agree with the light picked in SyncAxisNullLed: axis 1 with `up` true picks
// light 3 there, so SyncNullLed3 passes exactly that. With a pair changed, the method would redraw
// a different light.
void TQV4_PannerCustomMode::SyncNullLed3() { SyncAxisNullLed(1, true); }
void TQV4_PannerCustomMode::SyncNullLed4() { SyncAxisNullLed(1, false); }
void TQV4_PannerCustomMode::SyncNullLed5() { SyncAxisNullLed(0, false); }
void TQV4_PannerCustomMode::SyncNullLed6() { SyncAxisNullLed(0, true); }

// The window key's light is dark in this mode, whatever the axes are assigned to.
void TQV4_PannerCustomMode::SyncWindowLed() {
    if (mWindowKey != nullptr) mWindowKey->Clear();
}

void TQV4_PannerCustomMode::SyncAxisScribble(std::int16_t axis) {
    TSRX_Scribble* scribble = axis == 0 ? mScribble1 : mScribble2;
    if (scribble == nullptr) return;
    // Both properties are reset before the returns below, so this happens even to a display that
    // then gets no new text.
    scribble->SetProperty(0, 0);
    scribble->SetProperty(1, 0);
    const JoystickAxisAssignment& a = GetAssignment(axis);
    // Unassigned and not live are different cases: an unassigned axis gets the fixed text, while
    // an assigned one that is not live keeps the text it had.
    if (a.parameter == kUnassigned) {
        scribble->SetString(sNoControl.c_str(), kNormal);
        return;
    }
    if (!IsLive(axis)) return;
    const std::int16_t strip = GetAxisStrip(axis);
    if (IsPlugIn(a)) {
        // Any touch bit of control 0 shows the value, none shows the name. The bits come from
        // PlugInTouchHasChanged, since plug-in touches are tracked in this mode, while outputs are
        // asked for theirs.
        if (mTouchMasks[0][static_cast<std::size_t>(axis)] != 0)
            mController->SyncPlugInControlValueScribbleStrip(strip, kFirstControl, scribble, kValueDisplay);
        else
            mController->SyncPlugInControlNameScribbleStrip(strip, kFirstControl, scribble, kNormal,
                                                            PageTable::kGeneric);
        return;
    }
    const TOutputSectionDataIf* output = mController->GetOutputSectionDataIf(strip, IsMain(a), a.index);
    if (output == nullptr) return;
    switch (a.parameter) {
    case kVolume:
        if (output->IsVolumeTouched(-1)) {
            mController->SyncVolumeScribbleStrip(strip, IsMain(a), a.index, scribble, kValueDisplay);
        } else {
            // The resting text of a volume is put together here: send 2 gives sSend followed by
            // sSendLetters[2]. An index outside 0 to 4 gets no letter, which keeps it away from
            // the array.
            std::string text = IsMain(a) ? sMain : sSend;
            if (!IsMain(a) && a.index >= 0 && a.index < kNumSends) text += sSendLetters[a.index];
            scribble->SetString(text.c_str(), kNormal);
        }
        break;
    case kPan:
        if (output->IsPanControlTouched(PanTypeOf(a), SideOf(a), -1))
            mController->SyncPanControlValueScribbleStrip(strip, IsMain(a), a.index, SideOf(a), PanTypeOf(a),
                                                          output->GetPannerType(), scribble, kValueDisplay);
        else
            mController->SyncPanControlNameScribbleStrip(strip, IsMain(a), a.index, SideOf(a), PanTypeOf(a),
                                                         output->GetPannerType(), scribble, kNormal);
        break;
    case kLFE:
        if (output->IsLFETouched(-1))
            mController->SyncLFEControlValueScribbleStrip(strip, IsMain(a), a.index, scribble, kValueDisplay);
        else
            mController->SyncLFEControlNameScribbleStrip(strip, IsMain(a), a.index, scribble, kNormal);
        break;
    default:
        break;
    }
}

void TQV4_PannerCustomMode::SyncAxisAutoLed(std::int16_t axis) {
    TSRX_Led* led = mAutoLeds[static_cast<std::size_t>(axis)];
    if (led == nullptr) return;
    const JoystickAxisAssignment& a = GetAssignment(axis);
    // No assignment puts the light out; an assigned axis that is not live leaves it unchanged.
    if (a.parameter == kUnassigned) {
        led->Clear();
        return;
    }
    if (!IsLive(axis)) return;
    const std::int16_t strip = GetAxisStrip(axis);
    // For the main output 0 is passed in place of the stored index, so the light does not depend
    // on what that index holds.
    const std::int16_t send = IsMain(a) ? std::int16_t{0} : a.index;
    if (IsPlugIn(a)) {
        mController->SyncPlugInControlAutoLed(strip, kFirstControl, led);
        return;
    }
    switch (a.parameter) {
    case kVolume:
        mController->SyncVolumeAutoLed(strip, IsMain(a), send, led);
        break;
    case kPan:
        mController->SyncPanAutoLed(strip, IsMain(a), send, SideOf(a), PanTypeOf(a), led);
        break;
    case kLFE:
        mController->SyncLFEAutoLed(strip, IsMain(a), send, led);
        break;
    default:
        break;
    }
}

void TQV4_PannerCustomMode::SyncAutoLeds() {
    SyncAxisAutoLed(0);
    SyncAxisAutoLed(1);
}

// ---- Vandra's tokens ----------------------------------------------------------------------------------------------

bool TQV4_PannerCustomMode::IsOutputCurrent(std::int16_t strip, bool main, std::int16_t send, std::int16_t sub) const {
    // The strip is tested first, so tokens of other strips stop here. The main flag is translated
    // into the assignment's kind; `sub` is the side for pan, while volume and LFE pass 0.
    return IsAxisStrip(strip) &&
           IsAxisTargetCurrent(strip, main ? JoystickAxisAssignment::kMainOutput : JoystickAxisAssignment::kSend, send,
                               sub);
}

// Which output changed is ignored: an output change anywhere on the strip has the axis's
// assignment checked again.
void TQV4_PannerCustomMode::OutputHasChanged(std::int16_t strip, bool /*main*/, std::int16_t /*send*/) {
    if (IsAxisStrip(strip)) ValidateAxis(GetStripAxis(strip));
}

// The joystick is set to the current value, so it also follows changes that it did not make
// itself. The display is redrawn only if volume is what the axis drives.
void TQV4_PannerCustomMode::VolumeHasChanged(std::int16_t strip, bool main, std::int16_t send) {
    if (!IsOutputCurrent(strip, main, send, 0)) return;
    const std::int16_t axis = GetStripAxis(strip);
    SyncJoystick();
    if (GetAssignment(axis).parameter == kVolume) SyncAxisScribble(axis);
}

// A touch changes no value, so only the display is redrawn: SyncAxisScribble then switches between
// name and value.
void TQV4_PannerCustomMode::VolumeTouchHasChanged(std::int16_t strip, bool main, std::int16_t send) {
    if (!IsOutputCurrent(strip, main, send, 0)) return;
    const std::int16_t axis = GetStripAxis(strip);
    if (GetAssignment(axis).parameter == kVolume) SyncAxisScribble(axis);
}

// Null tokens concern the direction lights alone; joystick and display are left as they are.
void TQV4_PannerCustomMode::NullVolumeHasChanged(std::int16_t strip, bool main, std::int16_t send) {
    if (!IsOutputCurrent(strip, main, send, 0)) return;
    const std::int16_t axis = GetStripAxis(strip);
    if (GetAssignment(axis).parameter == kVolume) SyncAxisNullLeds(axis);
}

void TQV4_PannerCustomMode::PanValueHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type,
                                               bool side) {
    if (!IsOutputCurrent(strip, main, send, side ? 0 : 1)) return;
    const std::int16_t axis = GetStripAxis(strip);
    const JoystickAxisAssignment& a = GetAssignment(axis);
    // One side of an output can have several pan controls, so a token for another type than the
    // assigned one is dropped before the joystick is moved.
    if (a.parameter != kPan || PanTypeOf(a) != type) return;
    SyncJoystick();
    SyncAxisScribble(axis);
}

void TQV4_PannerCustomMode::PanTouchHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type,
                                               bool side) {
    if (!IsOutputCurrent(strip, main, send, side ? 0 : 1)) return;
    const std::int16_t axis = GetStripAxis(strip);
    const JoystickAxisAssignment& a = GetAssignment(axis);
    if (a.parameter == kPan && PanTypeOf(a) == type) SyncAxisScribble(axis);
}

void TQV4_PannerCustomMode::NullPanHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type,
                                              bool side) {
    if (!IsOutputCurrent(strip, main, send, side ? 0 : 1)) return;
    const std::int16_t axis = GetStripAxis(strip);
    const JoystickAxisAssignment& a = GetAssignment(axis);
    if (a.parameter == kPan && PanTypeOf(a) == type) SyncAxisNullLeds(axis);
}

void TQV4_PannerCustomMode::LFEHasChanged(std::int16_t strip, bool main, std::int16_t send) {
    if (!IsOutputCurrent(strip, main, send, 0)) return;
    const std::int16_t axis = GetStripAxis(strip);
    // The parameter is tested before anything is redrawn, since an axis on this output may drive
    // its volume or pan instead.
    if (GetAssignment(axis).parameter != kLFE) return;
    SyncJoystick();
    SyncAxisScribble(axis);
}

void TQV4_PannerCustomMode::LFETouchHasChanged(std::int16_t strip, bool main, std::int16_t send) {
    if (!IsOutputCurrent(strip, main, send, 0)) return;
    const std::int16_t axis = GetStripAxis(strip);
    if (GetAssignment(axis).parameter == kLFE) SyncAxisScribble(axis);
}

void TQV4_PannerCustomMode::NullLFEHasChanged(std::int16_t strip, bool main, std::int16_t send) {
    if (!IsOutputCurrent(strip, main, send, 0)) return;
    const std::int16_t axis = GetStripAxis(strip);
    if (GetAssignment(axis).parameter == kLFE) SyncAxisNullLeds(axis);
}

void TQV4_PannerCustomMode::PlugInValueHasChanged(std::int16_t strip, std::int16_t /*control*/) {
    // Plug-in tokens are matched by the strip's target, which has to be an insert, rather than by
    // the assignment. Which control changed is ignored; GetAxisValue reads control 0 afresh.
    if (!IsAxisStrip(strip) || mController->GetStripTarget(strip).GetTargetType() != FloatingStripTarget::kInsert)
        return;
    SyncJoystick();
    SyncAxisScribble(GetStripAxis(strip));
}

void TQV4_PannerCustomMode::PlugInTouchHasChanged(std::int16_t strip, std::int16_t control, std::uint32_t mask,
                                                  bool touched) {
    if (!IsAxisStrip(strip) || mController->GetStripTarget(strip).GetTargetType() != FloatingStripTarget::kInsert)
        return;
    // The control number indexes mTouchMasks, so numbers outside the table are dropped.
    if (control < 0 || static_cast<std::size_t>(control) >= kNumTouchMasks) return;
    const std::int16_t axis = GetStripAxis(strip);
    std::uint32_t& bits = mTouchMasks[static_cast<std::size_t>(control)][static_cast<std::size_t>(axis)];
    // Touches are kept as bits, so that several can overlap on one control. With 1 held, a touch
    // with mask 2 gives 3, and releasing mask 1 leaves 2: for control 0 that is still not zero, so
    // the display goes on showing the value until the last bit is gone.
    bits = touched ? (bits | mask) : (bits & ~mask);
    SyncAxisScribble(axis);
}

void TQV4_PannerCustomMode::PlugInNullValueHasChanged(std::int16_t strip, std::int16_t /*control*/) {
    if (!IsAxisStrip(strip) || mController->GetStripTarget(strip).GetTargetType() != FloatingStripTarget::kInsert)
        return;
    SyncAxisNullLeds(GetStripAxis(strip));
}

// Here the target type is not tested; SyncAxisAutoLed decides from the assignment what the light
// shows.
void TQV4_PannerCustomMode::PlugInAutoStateHasChanged(std::int16_t strip, std::int16_t /*control*/) {
    if (IsAxisStrip(strip)) SyncAxisAutoLed(GetStripAxis(strip));
}
