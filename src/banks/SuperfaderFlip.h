// The flip rows of a plug-in on the superfader bank. The bank shows six rows of pages; when fewer pages remain from
// the first page shown than the bank can hold at once, only the lowest rows are used, and flip steps from the
// lowest used row to row 5 and then leaves flip.
#pragma once

#include <cstdint>

namespace SuperfaderFlip {

inline constexpr std::int32_t kNumRows = 6;

// The lowest row that holds pages. Without pages, remaining pages or banks every row is used.
constexpr std::int16_t LowestRow(std::int32_t pages, std::int32_t firstPage, std::int32_t bankCount,
                                 std::int32_t pageStep) {
    if (pages <= 0 || bankCount <= 0) return 0;
    const std::int32_t remaining = pages - firstPage;
    if (remaining <= 0 || remaining >= pageStep) return 0;
    const std::int32_t rows = (remaining + bankCount - 1) / bankCount;
    return static_cast<std::int16_t>(rows >= kNumRows ? 0 : kNumRows - rows);
}

struct State {
    std::uint32_t mapMode; // 0 off, 1 map, 2 flip
    std::int16_t row;
    friend constexpr bool operator==(const State&, const State&) = default;
};

inline constexpr std::uint32_t kFlipOn = 2;

// One press of Flip: flip goes on at the lowest row, steps up a row, and leaves at the top back at the lowest row;
// `leave` (the modifier) leaves at once.
constexpr State Step(State state, std::int16_t lowest, bool leave) {
    if (state.mapMode == kFlipOn) {
        if (leave) return {0, state.row};
        const std::int32_t next = state.row + 1;
        if (next >= kNumRows) return {0, lowest};
        return {kFlipOn, static_cast<std::int16_t>(next < lowest ? lowest : next)};
    }
    return {kFlipOn, state.row < lowest ? lowest : state.row};
}

} // namespace SuperfaderFlip
