// The control rows flipped and flopped onto the faders, as the surface takes them: a row outside 0-5 is no row,
// and on the main bank's strips a channel-strip mode or a group assign of the superfader cancels the flip.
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

    // The row that a strip of the main bank shows on its fader. A group assign mode cancels it only in its own
    // superfader mode: whoever leaves the mode gets the flip back, whatever becomes of the assign mode.
    static std::int16_t MainBankFlipRow(const TQV4_Controller& unit) {
        if (unit.GetGlobalChannelStripMode() != ChannelStripMode::Normal) return GlobalLimits::kNoRow;
        const SuperfaderMode mode = unit.GetGlobalSuperfaderMode();
        if (mode == SuperfaderMode::Groups && unit.GetGlobalSuperfaderGroupAssignMode()) return GlobalLimits::kNoRow;
        if (mode == SuperfaderMode::CustomGroups && unit.GetGlobalSuperfaderCustomGroupAssignMode())
            return GlobalLimits::kNoRow;
        return FlipRow(unit);
    }
};
