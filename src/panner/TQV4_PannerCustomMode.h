// A panner's custom mode: each joystick axis drives a control that the user chose, the volume, a pan control or
// the LFE of the main output or a send, or a plug-in control.
//
// Assign X or Y arms the global joystick assign mode for one axis of this panner; the next control touched
// elsewhere on the surface arrives as 'SETV' 'QNGK' and becomes that axis's assignment. Axis 0 (X) works through
// strip s-1 and axis 1 (Y) through s-2: the mode points each axis strip's target at its control, and the framework
// then reports that control on the strip. The assignments are kept per track, and in the session.
#pragma once

#include "core/TQV4_Records.h"
#include "panner/TQV4_PannerMode.h"
#include "platform/cask/Sys_Umid.h"
#include "platform/srx/TPanValues.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

class TQV4_PannerCustomMode : public TQV4_PannerMode {
public:
    using StoredAssignments = std::map<Sys_Umid, LocalStateBlock>;
    static constexpr std::int16_t kLocalStateVersion = 1;
    static constexpr std::int16_t kStreamID = 301;
    static constexpr std::int16_t kNumAxes = 2;
    // What an output assignment drives.
    enum Parameter : std::uint32_t { kUnassigned = 0, kVolume = 1, kPan = 2, kLFE = 3, kPlugInControl = 4 };

    TQV4_PannerCustomMode(TQV4_Controller* controller, TQV4_Panner* panner, std::int16_t strip, TQV4_Pan* pan);

    // ---- The framework ---------------------------------------------------------------------------------------
    void CreateSDSListeners() override;
    void Deactivate() override;
    void Idle() override;
    void OpenSession(bool open) override;
    void SyncComponents() override;
    bool SelectTargetInsert() override;
    bool SyncPlugInControlTarget(bool force) override;
    void ResetLocalState() override;
    void ReleaseAllTouchControls() override;
    void StripTargetHasChanged(std::int16_t strip, bool flag) override;
    void StripPlugInControlTargetAboutToChange(std::int16_t strip) override;
    void StripPlugInControlTargetHasChanged(std::int16_t strip) override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void LoadL10NStrings() override;
    void StreamInLocalState(Sys_TypedInStream& stream) override;
    void StreamOutLocalState(Sys_TypedOutStream& stream) override;

    // ---- The joystick and what it shows -----------------------------------------------------------------------
    void HandleJoystick(std::int32_t x, std::int32_t y) override;
    void HandleJoystickTouch(bool touched) override;
    void HandleWindowSwitch(bool /*pressed*/) override {}
    void HandleLinkedJoystick(std::int32_t x, std::int32_t y) override;
    void HandleLinkedJoystickTouch(bool touched) override;
    void SyncJoystick() override;
    void SyncNullLed3() override;
    void SyncNullLed4() override;
    void SyncNullLed5() override;
    void SyncNullLed6() override;
    void SyncScribble1() override { SyncAxisScribble(0); }
    void SyncScribble2() override { SyncAxisScribble(1); }
    void SyncWindowLed() override;

    // ---- Assignments --------------------------------------------------------------------------------------------
    void HandleAssignXSwitch(bool pressed) { HandleAssignSwitch(0, pressed); }
    void HandleAssignYSwitch(bool pressed) { HandleAssignSwitch(1, pressed); }
    void AssignControl(const JoystickAxisAssignment& assignment);
    const JoystickAxisAssignment& GetAssignment(std::int16_t axis) const;
    StoredAssignments& GetStoredAssignments() { return mStored; }
    const StoredAssignments& GetStoredAssignments() const { return mStored; }

    std::int16_t GetAxisStrip(std::int16_t axis) const { return static_cast<std::int16_t>(mStrip - 1 - axis); }
    std::int16_t GetStripAxis(std::int16_t strip) const { return strip == mStrip - 2 ? 1 : 0; }
    bool IsAxisStrip(std::int16_t strip) const { return strip == mStrip - 1 || strip == mStrip - 2; }
    bool IsAxisTargetCurrent(std::int16_t strip, std::uint32_t kind, std::int16_t index, std::int16_t sub) const;
    // Each answers whether it asked the framework for a change of the axis strip's target.
    bool ValidateAxis(std::int16_t axis);
    bool SyncAxisPlugInControlTarget(std::int16_t axis);

    void MoveAxis(std::int16_t axis, std::int32_t value);
    void TouchAxis(std::int16_t axis, bool touched);
    std::int32_t GetAxisValue(std::int16_t axis);
    void SyncAxisScribble(std::int16_t axis);
    void SyncAxisAutoLed(std::int16_t axis);
    void SyncAutoLeds();

    // ---- Vandra's tokens ----------------------------------------------------------------------------------------
    void OutputHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void VolumeHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void VolumeTouchHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void NullVolumeHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void PanValueHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);
    void PanTouchHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);
    void NullPanHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);
    void LFEHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void LFETouchHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void NullLFEHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void PlugInValueHasChanged(std::int16_t strip, std::int16_t control);
    void PlugInTouchHasChanged(std::int16_t strip, std::int16_t control, std::uint32_t mask, bool touched);
    void PlugInNullValueHasChanged(std::int16_t strip, std::int16_t control);
    void PlugInAutoStateHasChanged(std::int16_t strip, std::int16_t control);
    void AssignModeHasChanged();

    using TAssignXSwitchListener = SwitchListener<&TQV4_PannerCustomMode::HandleAssignXSwitch>;
    using TAssignYSwitchListener = SwitchListener<&TQV4_PannerCustomMode::HandleAssignYSwitch>;

private:
    static constexpr std::size_t kNumTouchMasks = 52;

    void HandleAssignSwitch(std::int16_t axis, bool pressed);
    bool ShowsFocusTrack() const;
    bool IsFirstPanner() const;
    // The axis is assigned, and its strip's target is the assignment.
    bool IsLive(std::int16_t axis) const;
    void SaveForTrack(const Sys_Umid& track);
    void ArmResync();
    void SyncAxisNullLed(std::int16_t axis, bool up);
    void SyncAxisNullLeds(std::int16_t axis);
    void SyncAssignLed(std::int16_t axis);
    void ClearTouchMasks();
    // The axis strip's output reaction applies: its target is the output, on the side.
    bool IsOutputCurrent(std::int16_t strip, bool main, std::int16_t send, std::int16_t sub) const;
    void ListenToAxisStrip(std::int16_t strip);

    std::array<JoystickAxisAssignment, kNumAxes> mAssignments{};
    std::array<std::array<std::uint32_t, kNumAxes>, kNumTouchMasks> mTouchMasks{};
    bool mResyncPending = false;
    std::uint32_t mResyncStamp = 0;
    StoredAssignments mStored;
    std::array<bool, kNumAxes> mTouchHeld{};
    std::array<JoystickAxisAssignment, kNumAxes> mTouched{};
    bool mForwardedTouch = false;
    TSRX_Switch* mAssignX = nullptr;
    TSRX_Switch* mAssignY = nullptr;
    std::array<TSRX_Led*, kNumAxes> mAutoLeds{};

    // "No Cnt", "Main", "Send", and the sends' letters "A" to "E".
    static inline std::string sNoControl;
    static inline std::string sMain;
    static inline std::string sSend;
    static inline std::string sSendLetters[5];
};
