/*
 * Converts a control's half-range value to the engine's full range, and an engine value to a step
 * index; a null control gives 0.
 */
#include "platform/kova/Kova.h"

#include <cmath>
#include <cstdint>

namespace {
constexpr double kEngineBottom = -2147483648.0;
constexpr double kEngineTop = 2147483647.0;
} // namespace

std::int32_t ZunGetValue(const ZunControl* control) {
    if (control == nullptr) return 0;
    const std::int64_t extended = control->GetExtendedValue();
    // Doubling in 64 bits cannot overflow. 0x3FFFFFFF becomes 2147483647, 0 becomes 1 and -1
    // becomes -2.
    const std::int64_t engine = extended * 2 + (extended >= 0 ? 1 : 0);
    return static_cast<std::int32_t>(engine);
}

void ZunGetPlexaControlSteps(const ZunControl* control, std::int32_t& steps) {
    steps = control != nullptr ? control->GetNumSteps() : 0;
}

void ZunPlexaControlConvertToStepNum(const ZunControl* control, std::int32_t value, std::int32_t& step) {
    std::int32_t steps = 0;
    ZunGetPlexaControlSteps(control, steps);
    if (steps <= 1) {
        step = 0;
        return;
    }
    // Doubles hold the full 32-bit span, which an int32_t subtraction would overflow. With 5
    // steps, value 0 lies just above 0.5, and times 4 it rounds to step 2.
    const double fraction = (static_cast<double>(value) - kEngineBottom) / (kEngineTop - kEngineBottom);
    step = static_cast<std::int32_t>(std::lround(fraction * (steps - 1)));
}
