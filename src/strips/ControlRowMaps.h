// Which send or insert each control row shows in the views that list them, following the global bottom-justify
// and pan-on-bottom-encoder settings; and the inverse maps. A row that shows none gives kNone.
//
//   bottom justify off:          rows 0-4 are sends A-E and inserts 1-5, row 5 none
//   on, pan not on the bottom:   row 0 none, rows 1-5 are E-A and 5-1
//   on, pan on the bottom:       inserts only: rows 0-4 are inserts 5-1, row 5 none
#pragma once

#include "strips/ControlSectionComponents.h"

#include <cstdint>

namespace ControlRows {

inline constexpr std::int16_t kNone = -1;
inline constexpr std::int16_t kSlots = 5;

constexpr std::int16_t RowToSend(std::int16_t row, bool bottomJustify) {
    if (row < 0 || row >= ControlSection::kRows) return kNone;
    if (!bottomJustify) return row < kSlots ? row : kNone;
    return row == 0 ? kNone : static_cast<std::int16_t>(ControlSection::kBottomRow - row);
}

constexpr std::int16_t SendToRow(std::int16_t send, bool bottomJustify) {
    if (send < 0 || send >= kSlots) return kNone;
    return bottomJustify ? static_cast<std::int16_t>(ControlSection::kBottomRow - send) : send;
}

constexpr std::int16_t RowToInsert(std::int16_t row, bool bottomJustify, bool panOnBottom) {
    if (!bottomJustify || !panOnBottom) return RowToSend(row, bottomJustify);
    return row >= 0 && row < kSlots ? static_cast<std::int16_t>(kSlots - 1 - row) : kNone;
}

constexpr std::int16_t InsertToRow(std::int16_t insert, bool bottomJustify, bool panOnBottom) {
    if (!bottomJustify || !panOnBottom) return SendToRow(insert, bottomJustify);
    return insert >= 0 && insert < kSlots ? static_cast<std::int16_t>(kSlots - 1 - insert) : kNone;
}

} // namespace ControlRows
