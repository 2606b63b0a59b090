// How the five sends (slots 0 to 4) and the main output's pan (slot 5) lie over the six control rows, by the
// bottom-justify and pan-on-bottom-encoder settings; the flop swap is the mode's, before and after this.
//
//   bottom-justify  pan on bottom   rows 0 .. 5
//   off             off             A B C D E -
//   off             on              A B C D E pan
//   on              off             - E D C B A
//   on              on              E D C B A pan
//
// The pan cell is empty while the pan is not possible.
#pragma once

#include <cstdint>
#include <optional>

class TQV4_Controller;

namespace SendRowLayout {

inline constexpr std::int16_t kNumSendSlots = 5;
inline constexpr std::int16_t kPanSlot = 5;

struct Settings {
    bool bottomJustify = false;
    bool panOnBottom = false;
    bool panPossible = false;
};

// The settings by which a strip lays its rows: the two global settings, and whether its main output's panner is the
// mono one that the pan row drives.
Settings Of(const TQV4_Controller& controller, std::int16_t strip);

// The slot that a row holds, or nothing.
std::optional<std::int16_t> RowToSlot(std::int16_t row, const Settings& settings);
// The row that holds a slot, or nothing.
std::optional<std::int16_t> SlotToRow(std::int16_t slot, const Settings& settings);

} // namespace SendRowLayout
