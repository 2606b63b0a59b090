// What Vandra tells the surface of a track's assignments: the menu that offers the choices, and where in it the
// current input, outputs or plug-in lie.
//
// A choice is a position in a menu tree: the id of the sub-menu that holds it (0 for the root) and its index among
// that sub-menu's children. Item 0 of the root is "none".
#pragma once

#include <array>
#include <cstdint>

class SDSMenuData;

struct MenuChoice {
    static constexpr std::int16_t kNoChoice = -1;
    std::uint32_t menuId = 0;
    std::int16_t index = kNoChoice;

    friend bool operator==(const MenuChoice&, const MenuChoice&) = default;
};

inline constexpr MenuChoice kNoneChoice{0, 0};

struct InputAssignInfo {
    const SDSMenuData* menu = nullptr;
    // The current input; index kNoChoice when the track cannot have one.
    MenuChoice input;
};

struct OutputAssignInfo {
    static constexpr std::int16_t kMaxOutputs = 16;
    const SDSMenuData* menu = nullptr;
    std::int16_t numOutputs = 0;
    // The outputs fed, first to last; only the first numOutputs count.
    std::array<MenuChoice, kMaxOutputs> outputs{};
};

struct InsertAssignInfo {
    const SDSMenuData* menu = nullptr;
    // The plug-in in the insert; "none" when it is empty.
    MenuChoice plugIn = kNoneChoice;
    // The choice stands for no plug-in of its own, so the plug-in views do not mark its name as one.
    bool isPlaceholder = false;
};
