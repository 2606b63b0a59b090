/*
 * Checks how a control's extended value becomes a full-range engine value, and how an engine value
 * becomes a step number. FakeControl hands fixed answers to the functions under test through the
 * ZunControl interface.
 */
#include "platform/kova/Kova.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class FakeControl : public ZunControl {
public:
    FakeControl(std::int32_t value, std::int32_t steps)
        : mValue(value)
        , mSteps(steps) {}
    std::int32_t GetExtendedValue() const override { return mValue; }
    std::int32_t GetNumSteps() const override { return mSteps; }

private:
    std::int32_t mValue;
    std::int32_t mSteps;
};

constexpr std::int32_t kExtBottom = -1073741824;
constexpr std::int32_t kExtTop = 1073741823;

TEST(Kova, AnEngineValueSpansTheFullRangeAndShiftsBackToTheExtendedOne) {
    struct Case {
        std::int32_t extended;
        std::int32_t engine;
    };
    // An extended value is doubled, and one is added when it is not negative, so both ends of the
    // 32-bit range are reached: 1073741823 gives 2147483647, while -1 gives -2.
    const Case cases[] = {{kExtTop, INT32_MAX}, {kExtBottom, INT32_MIN}, {0, 1}, {-1, -2}};
    for (const Case& c : cases) {
        const FakeControl control(c.extended, 0);
        EXPECT_EQ(ZunGetValue(&control), c.engine) << c.extended;
        EXPECT_EQ(ZunGetValue(&control) >> 1, c.extended);
    }
    EXPECT_EQ(ZunGetValue(nullptr), 0);
}

TEST(Kova, AStepIsTheNearestOfStepsSpreadOverTheRange) {
    const FakeControl five(0, 5);
    std::int32_t steps = 0;
    ZunGetPlexaControlSteps(&five, steps);
    EXPECT_EQ(steps, 5);
    struct Case {
        std::int32_t value;
        std::int32_t step;
    };
    // Five steps leave four intervals, so a quarter of the way up the range is step 1 and the
    // middle is step 2.
    for (const Case& c : {Case{INT32_MIN, 0}, Case{0, 2}, Case{INT32_MAX, 4}, Case{INT32_MIN / 2, 1}}) {
        // Starts at a value that no case expects, so a call that leaves it unwritten fails.
        std::int32_t step = -1;
        ZunPlexaControlConvertToStepNum(&five, c.value, step);
        EXPECT_EQ(step, c.step) << c.value;
    }
    // A continuous control, or none, stands on no step.
    const FakeControl continuous(0, 0);
    std::int32_t step = -1;
    ZunPlexaControlConvertToStepNum(&continuous, INT32_MAX, step);
    EXPECT_EQ(step, 0);
    ZunGetPlexaControlSteps(nullptr, steps);
    EXPECT_EQ(steps, 0);
}

} // namespace
