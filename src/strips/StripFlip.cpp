/*
 * Works out the flip and flop rows from the controller's global state each time it is asked, and
 * keeps nothing itself. A flip row passes through AsRow whether it comes from the global setting,
 * a group's map or the strip, so callers get a usable row or kNoRow.
 */
#include "strips/StripFlip.h"

#include "core/TQV4_Controller.h"
#include "strips/StripModeChoice.h"
#include "strips/TQV4_ChannelStrip.h"

namespace StripFlip {
namespace {
// The range is checked at 32 bits before narrowing; a value such as 65536 would otherwise wrap to
// row 0.
std::int16_t AsRow(std::int32_t row) {
    return row >= 0 && row < GlobalLimits::kRows ? static_cast<std::int16_t>(row) : kNoRow;
}

std::int16_t MapRow(std::uint32_t mapMode, std::int16_t mapFlipRow, const TSRX_ComponentSet* set) {
    switch (static_cast<MapMode>(mapMode)) {
    case MapMode::Flip:
        return AsRow(mapFlipRow);
    case MapMode::Map: {
        // The cast also yields null for a null set or one of another type, and both then mean no
        // flip.
        const auto* channelStrip = dynamic_cast<const TQV4_ChannelStrip*>(set);
        return channelStrip != nullptr ? AsRow(channelStrip->GetFaderFlipRow()) : kNoRow;
    }
    default:
        return kNoRow;
    }
}
} // namespace

std::int16_t EffectiveFaderFlipRow(const TQV4_Controller& controller, std::int16_t strip,
                                   const TSRX_ComponentSet* channelStrip) {
    if (controller.GetGlobalChannelStripMode() != ChannelStripMode::Normal) return kNoRow;
    if (StripModeChoice::IsSuperfaderBankStrip(controller, strip)) {
        // The group number comes from the filter parameter of bank state 1 and selects both the
        // map mode and the map's flip row.
        const auto group = static_cast<std::int16_t>(controller.GetBankState(1).GetFilterParam());
        switch (controller.GetGlobalSuperfaderMode()) {
        case SuperfaderMode::Groups:
            if (controller.GetGlobalSuperfaderGroupAssignMode()) return kNoRow;
            return MapRow(controller.GetGlobalSuperfaderGroupMapMode(group),
                          controller.GetGlobalSuperfaderGroupMapFlipRow(group), channelStrip);
        case SuperfaderMode::CustomGroups:
            if (controller.GetGlobalSuperfaderCustomGroupAssignMode()) return kNoRow;
            return MapRow(controller.GetGlobalSuperfaderCustomGroupMapMode(group),
                          controller.GetGlobalSuperfaderCustomGroupMapFlipRow(group), channelStrip);
        default:
            return kNoRow;
        }
    }
    // Either assignment blocks the flip here, whichever mode the superfader is in.
    if (controller.GetGlobalSuperfaderGroupAssignMode() || controller.GetGlobalSuperfaderCustomGroupAssignMode())
        return kNoRow;
    return AsRow(controller.GetGlobalFaderFlipRow());
}

// Unlike the flip, the flop ignores the channel-strip mode and running assignments.
std::int16_t EffectiveFaderFlopRow(const TQV4_Controller& controller, std::int16_t strip) {
    if (StripModeChoice::IsSuperfaderBankStrip(controller, strip)) return kNoRow;
    return AsRow(controller.GetGlobalFaderFlopRow());
}

} // namespace StripFlip
