// The common base of a panner's three session modes: it binds the panner's joystick, two scribble strips, four
// null lights and window key, forwards the joystick, its touch and the window key to the mode, fixes the order in
// which a mode shows its components, and announces each activation to the pan strip and the window keys.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"

#include <cstdint>

class TQV4_Controller;
class TQV4_Pan;
class TQV4_Panner;
class TSRX_Joystick;
class TSRX_Led;
class TSRX_Scribble;
class TSRX_Switch;

class TQV4_PannerMode : public TQV4_Mode {
public:
    enum Id : std::int16_t { kOutModeId = 300, kCustomModeId = 301, kNoTargetId = 302 };

    TQV4_PannerMode(TQV4_Controller* controller, TQV4_Panner* panner, std::int16_t strip, TQV4_Pan* pan,
                    std::int16_t id);

    void Activate() override;
    void SyncComponents() override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;

    virtual void HandleJoystick(std::int32_t /*x*/, std::int32_t /*y*/) {}
    virtual void HandleJoystickTouch(bool /*touched*/) {}
    virtual void HandleWindowSwitch(bool /*pressed*/) {}
    // Sent over by the other panner while the two are linked.
    virtual void HandleLinkedJoystick(std::int32_t /*x*/, std::int32_t /*y*/) {}
    virtual void HandleLinkedJoystickTouch(bool /*touched*/) {}
    virtual void SyncJoystick();
    virtual void SyncNullLed3();
    virtual void SyncNullLed4();
    virtual void SyncNullLed5();
    virtual void SyncNullLed6();
    virtual void SyncScribble1();
    virtual void SyncScribble2();
    virtual void SyncWindowLed() {}

    using TJoystickListener = JoystickListener<&TQV4_PannerMode::HandleJoystick>;
    using TJoystickTouchListener = SwitchListener<&TQV4_PannerMode::HandleJoystickTouch>;
    using TWindowSwitchListener = SwitchListener<&TQV4_PannerMode::HandleWindowSwitch>;

protected:
    TQV4_Panner& Panner() const;
    // The other panner's mode while it is shown; null unless it is a panner mode.
    TQV4_PannerMode* OtherPannerMode() const;
    // The joystick's moves and touches go to the other panner too: linked, and not a stereo pair.
    bool IsForwarding() const;
    // The other panner's mirror of a position: -x - 1 on each axis whose invert flag is set.
    void Mirror(std::int32_t& x, std::int32_t& y) const;

    std::int16_t mStrip;
    TQV4_Pan* mPan;
    TSRX_Joystick* mJoystick = nullptr;
    TSRX_Led* mLed3 = nullptr;
    TSRX_Led* mLed4 = nullptr;
    TSRX_Led* mLed5 = nullptr;
    TSRX_Led* mLed6 = nullptr;
    TSRX_Scribble* mScribble1 = nullptr;
    TSRX_Scribble* mScribble2 = nullptr;
    TSRX_Switch* mWindowKey = nullptr;
};
