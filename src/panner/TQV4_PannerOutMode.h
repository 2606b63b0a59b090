// A panner's output mode: the joystick pans one output of the pan strip's track, its main output or a send, on one
// side. Moves and touches go to the framework's pan behaviours; the joystick, the null lights and the two displays
// follow Vandra's pan tokens; the window key opens and closes the output's pan window; with the pan section's link
// on, the joystick drives the other panner too, mirrored on the axes whose invert flag is set. The target (main or
// send, the send, the side) is the mode's local state.
#pragma once

#include "panner/TQV4_PannerMode.h"
#include "platform/srx/TPanValues.h"

#include <cstdint>
#include <string>

class TOutputSectionDataIf;

class TQV4_PannerOutMode : public TQV4_PannerMode {
public:
    static constexpr std::int16_t kLocalStateVersion = 1;
    static constexpr std::int16_t kStreamID = 300;

    TQV4_PannerOutMode(TQV4_Controller* controller, TQV4_Panner* panner, std::int16_t strip, TQV4_Pan* pan);

    void CreateSDSListeners() override;
    bool SelectTargetInsert() override;
    void ResetLocalState() override;
    void ReleaseAllTouchControls() override;
    void StripTargetHasChanged(std::int16_t strip, bool flag) override;
    void LoadL10NStrings() override;
    void StreamInLocalState(Sys_TypedInStream& stream) override;
    void StreamOutLocalState(Sys_TypedOutStream& stream) override;

    void HandleJoystick(std::int32_t x, std::int32_t y) override;
    void HandleJoystickTouch(bool touched) override;
    void HandleWindowSwitch(bool pressed) override;
    void HandleLinkedJoystick(std::int32_t x, std::int32_t y) override;
    void HandleLinkedJoystickTouch(bool touched) override;
    void SyncJoystick() override;
    void SyncNullLed3() override;
    void SyncNullLed4() override;
    void SyncNullLed5() override;
    void SyncNullLed6() override;
    void SyncScribble1() override;
    void SyncScribble2() override;
    void SyncWindowLed() override;

    // Stores the target and tells the pan strip.
    void SetTarget(bool main, std::int16_t send, bool firstSide);
    bool IsMain() const { return mMain; }
    std::int16_t GetSendIndex() const { return mSend; }
    bool IsFirstSide() const { return mSide; }

    // Vandra's tokens.
    void PanValueHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);
    void NullPanHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);
    void PanTouchHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);
    // Any pan window of the track: the mode shows its own output's.
    void PanWindowStateHasChanged(std::uint8_t main, std::uint16_t send);
    void PannerEditorChoiceHasChanged(std::int16_t strip, bool main, std::int16_t send, bool side);
    void OpenOrCloseTargetWindow(std::uint8_t open);
    void PanBullseyeHasChanged();

private:
    bool IsThisOutput(bool main, std::int16_t send, bool side) const;
    // The output that strip s targets, null when it targets neither the main output nor a send.
    const TOutputSectionDataIf* TargetOutput() const;
    void Touch(bool touched, bool& reported);
    void ClearWindow();
    std::int16_t DisplayType() const;

    bool mMain = true;
    std::int16_t mSend = 0;
    bool mSide = true;
    bool mTouched = false;
    bool mLinkedTouched = false;
    bool mWindowOpen = false;
    std::uint8_t mWindowFlag = 0;
    std::int16_t mWindowValue1 = 0;
    std::int16_t mWindowValue2 = 0;

    // "M", then "A" to "E" for the sends.
    static inline std::string sOutputLetters[6];
};
