// The control rows flipped and flopped onto the faders, as the surface takes them: a row outside 0-5 is no row.
#pragma once

#include "core/TQV4_Controller.h"

#include <cstdint>

class TQV4_FaderRows {
public:
    static constexpr std::int16_t Effective(std::int16_t row) {
        return row >= 0 && row < GlobalLimits::kRows ? row : GlobalLimits::kNoRow;
    }
    static std::int16_t FlipRow(const TQV4_Controller& unit) { return Effective(unit.GetGlobalFaderFlipRow()); }
    static std::int16_t FlopRow(const TQV4_Controller& unit) { return Effective(unit.GetGlobalFaderFlopRow()); }
};
