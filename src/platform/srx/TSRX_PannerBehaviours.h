// The framework's behaviours of a surround panner section: a joystick on two pan controls of an output's panner,
// lights that join the null states of two controls, the output's panner editor, the linkage of a stereo output's
// two panners, and the step from one send of a strip's track to the next.
//
// Like the other pan behaviours, every operation names the output (main, or send) and, where it matters, the side
// flag; what it changes is the output's state in Vandra, which announces it.
#pragma once

#include "platform/srx/TPanValues.h"
#include "platform/srx/TTrackValues.h"

#include <cstdint>

class TSRX_Controller;
class TSRX_Joystick;
class TSRX_Led;
class TSRX_Scribble;

class TSRX_PannerBehaviours {
public:
    // ---- The joystick: left to right on pan control 0, front to rear on 1 ------------------------------------
    void HandlePanJoystick(std::int16_t strip, bool main, std::int16_t send, bool side, std::int32_t x, std::int32_t y,
                           TSRX_Joystick* joystick);
    void SyncPanJoystick(std::int16_t strip, bool main, std::int16_t send, bool side, TSRX_Joystick* joystick);

    // ---- Null lights over two controls: lit while either control stands above (below) its automation --------
    void SyncCombinedPanControlNullValueUpLed(std::int16_t strip, bool main, std::int16_t send, bool side,
                                              EPanControlType first, EPanControlType second, TSRX_Led* led);
    void SyncCombinedPanControlNullValueDownLed(std::int16_t strip, bool main, std::int16_t send, bool side,
                                                EPanControlType first, EPanControlType second, TSRX_Led* led);

    // ---- The panner editor: a press shows or hides it; the light shows it --------------------------------------
    void HandlePannerEditorModeSwitch(std::int16_t strip, bool main, std::int16_t send, bool side, bool pressed,
                                      TSRX_Led* led);
    void SyncPannerEditorChoiceScribble(std::int16_t strip, bool main, std::int16_t send, bool side,
                                        TSRX_Scribble* scribble, std::int16_t displayType);

    // ---- A stereo output's two panners: a press turns the linkage on or off ------------------------------------
    void HandleLinkPansSwitch(std::int16_t strip, bool main, std::int16_t send);
    void HandleInvertFrontPansSwitch(std::int16_t strip, bool main, std::int16_t send);
    void HandleInvertRearPansSwitch(std::int16_t strip, bool main, std::int16_t send);
    void HandleInvertFrontRearPansSwitch(std::int16_t strip, bool main, std::int16_t send);
    void SyncLinkPansSwitch(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led);
    void SyncInvertFrontPansSwitch(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led);
    void SyncInvertRearPansSwitch(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led);
    void SyncInvertFrontRearPansSwitch(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led);

    // ---- Sends ---------------------------------------------------------------------------------------------------
    // The next assigned send of the strip's track after `send` (from `send` itself with `fromCurrent`), round
    // again past the last. False, and `send` left, when the track has none.
    bool JumpToNextSend(std::int16_t strip, std::int16_t& send, bool fromCurrent);

protected:
    TSRX_PannerBehaviours() = default;
    ~TSRX_PannerBehaviours() = default;

private:
    TSRX_Controller& Unit();
    void Toggle(std::int16_t strip, bool main, std::int16_t send, EOutputValue value);
    void Show(std::int16_t strip, bool main, std::int16_t send, EOutputValue value, TSRX_Led* led);
    void ShowNulls(std::int16_t strip, bool main, std::int16_t send, bool side, EPanControlType first,
                   EPanControlType second, std::int32_t sign, TSRX_Led* led);
};
