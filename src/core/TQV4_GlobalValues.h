// The named values of the global surface modes.
#pragma once

#include <cstdint>

enum class SuperfaderMode : std::uint32_t {
    Normal = 0,
    Masters = 1,
    PlugIn = 2,
    Groups = 3,
    CustomGroups = 4,
    TrackArm = 5,
};

// The Inactive values repeat the order of the Assign values, four higher: OutputAssign is 2 and
// OutputsInactive is 6.
enum class ChannelStripMode : std::uint32_t {
    Normal = 0,
    InputAssign = 1,
    OutputAssign = 2,
    SendAssign = 3,
    InsertAssign = 4,
    InputsInactive = 5,
    OutputsInactive = 6,
    SendsInactive = 7,
    InsertsInactive = 8,
};

// The keys whose state the switch-down mask holds.
enum class GlobalSwitch : std::int16_t { SwitchInfo = 0, Default = 1, DoToAll = 2, DoToSelected = 3 };

// Counts from 1, so a zeroed value names no justification.
enum class Justification : std::uint32_t { Left = 1, Center = 2, Right = 3 };

enum class RotaryMode : std::uint32_t { Fixed = 0, VelocitySensitive = 1, Fine = 2 };

// SuperfaderPlugInMapBlock::faderMapMode holds these same numbers as a plain integer, so a
// renumbering here must be carried over there.
enum class MapMode : std::uint32_t { Off = 0, Map = 1, Flip = 2 };

namespace GlobalLimits {
inline constexpr std::int16_t kGroups = 27;
inline constexpr std::int16_t kCustomGroups = 12;
inline constexpr std::int16_t kSwitches = 64;
// Negative, so that it cannot coincide with a row index counted from 0.
inline constexpr std::int16_t kNoRow = -1;
inline constexpr std::int16_t kRows = 6;
} // namespace GlobalLimits
