// A desk for the soft keys' tests: the editing desk, with what a person reads off the six soft keys (their lights
// and their two cells each) and the page keys.
#pragma once

#include "EditingDesk.h"

#include <string>
#include <string_view>
#include <vector>

namespace transporttest {

class SoftKeysDesk : public EditingDesk {
protected:
    static constexpr int kNumKeys = 6;

    static std::string SoftKey(int key) { return "softkeys.key" + std::to_string(key + 1); }
    void ShowPage(std::string_view page) { desk.Tap("pages." + std::string(page)); }
    void TapKey(int key) { desk.Tap(SoftKey(key)); }
    void PressKey(int key) { desk.Press(SoftKey(key)); }
    void ReleaseKey(int key) { desk.Release(SoftKey(key)); }

    // The six characters of a cell.
    std::string Cell(std::string_view cell) const {
        const std::string value = desk.Value("softkeys." + std::string(cell));
        return value.substr(1, value.size() - 2);
    }
    std::string Top(int key) const { return Cell("top" + std::to_string(key + 1)); }
    std::string Bottom(int key) const { return Cell("bottom" + std::to_string(key + 1)); }
    // The twelve cells in reading order: each key's top cell, then its bottom cell.
    std::vector<std::string> Cells() const {
        std::vector<std::string> cells;
        for (int key = 0; key < kNumKeys; ++key) {
            cells.push_back(Top(key));
            cells.push_back(Bottom(key));
        }
        return cells;
    }
    // The six lights as a row of marks: '*' lit, '.' dark.
    std::string Lights() const {
        std::string lights;
        for (int key = 0; key < kNumKeys; ++key)
            lights += desk.IsLit(SoftKey(key)) ? '*' : '.';
        return lights;
    }
    bool IsPageLit(std::string_view page) const { return desk.IsLit("pages." + std::string(page)); }
    // The commands Vandra got, by their lines.
    Trace Commands() { return Lines(Take(), {"command "}); }
};

} // namespace transporttest
