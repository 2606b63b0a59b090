/*
 * Converts between control rows and send slots in both directions, working from one snapshot of
 * the strip's settings. RowToSlot alone holds the layout rule and SlotToRow searches it, so a
 * change to the rule reaches both directions.
 */
#include "strips/SendRowLayout.h"

#include "core/TQV4_Controller.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "strips/ControlSectionComponents.h"

namespace SendRowLayout {

Settings Of(const TQV4_Controller& controller, std::int16_t strip) {
    constexpr bool kMain = true;
    constexpr std::int16_t kNoSend = 0;
    const TOutputSectionDataIf* main = controller.GetOutputSectionDataIf(strip, kMain, kNoSend);
    return {controller.GetGlobalBottomJustifySendsInserts(), controller.GetGlobalPanOnBottomEncoder(),
            main != nullptr && main->GetPannerType() == kMonoPanner};
}

std::optional<std::int16_t> RowToSlot(std::int16_t row, const Settings& settings) {
    using ControlSection::kBottomRow;
    if (row < 0 || row > kBottomRow) return std::nullopt;
    const bool panRow = settings.panOnBottom && row == kBottomRow;
    if (panRow) return settings.panPossible ? std::optional<std::int16_t>(kPanSlot) : std::nullopt;
    // Without this bound row 5 would come out as 5, which is the pan slot's number.
    if (!settings.bottomJustify) return row < kNumSendSlots ? std::optional<std::int16_t>(row) : std::nullopt;
    // Justified to the bottom: send A sits on the lowest row that holds a send.
    const std::int16_t lowest = settings.panOnBottom ? kBottomRow - 1 : kBottomRow;
    // With the pan setting off, row 5 gives slot 0 and row 1 gives slot 4; row 0 gives 5, which
    // the next line must reject because that number means the pan.
    const auto slot = static_cast<std::int16_t>(lowest - row);
    return slot >= 0 && slot < kNumSendSlots ? std::optional<std::int16_t>(slot) : std::nullopt;
}

std::optional<std::int16_t> SlotToRow(std::int16_t slot, const Settings& settings) {
    // An empty cell equals no slot number, so the pan slot finds no row while the pan is not
    // possible.
    for (std::int16_t row = 0; row <= ControlSection::kBottomRow; ++row)
        if (RowToSlot(row, settings) == slot) return row;
    return std::nullopt;
}

} // namespace SendRowLayout
