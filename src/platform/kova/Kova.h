// The audio engine's side of a plug-in control: its value over the engine's full signed 32-bit range, and for a
// stepped control its number of steps and the step that a value falls on.
//
// The engine reaches a control through a handle that the controller framework hands out; whoever holds the
// control's state implements `ZunControl`. The surface's own extended range is half the engine's: an engine value
// shifted right by one bit is its extended value, and the engine value of an extended one is that doubled, its
// lowest bit copied from the sign so that the top of one range meets the top of the other.
#pragma once

#include <cstdint>

class ZunControl {
public:
    ZunControl() = default;
    ZunControl(const ZunControl&) = delete;
    ZunControl& operator=(const ZunControl&) = delete;
    virtual ~ZunControl() = default;

    // The control's value in the extended range, 0xC0000000 to 0x3FFFFFFF.
    virtual std::int32_t GetExtendedValue() const = 0;
    // 0 for a continuous control, else its number of steps.
    virtual std::int32_t GetNumSteps() const = 0;
};

// The control's value over the whole 32-bit range; 0 without a control.
std::int32_t ZunGetValue(const ZunControl* control);
// The control's number of steps, 0 for a continuous control or none.
void ZunGetPlexaControlSteps(const ZunControl* control, std::int32_t& steps);
// The step, from 0, that an engine value of the control stands on: the steps spread evenly over the full range,
// the first at the bottom and the last at the top. 0 for a continuous control or none.
void ZunPlexaControlConvertToStepNum(const ZunControl* control, std::int32_t value, std::int32_t& step);
