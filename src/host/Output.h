// The main output of a track or one of its sends, as Vandra keeps it: its values, its panner with the pan
// controls it has on each side, and whether its window is open.
//
// A state field of an output is one member here; the host announces its change with the field's token.
#pragma once

#include "platform/srx/TOutputSectionDataIf.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class SDSMenuData;

namespace vandra {

class Output final : public TOutputSectionDataIf {
public:
    // The level at which a track plays at unity gain.
    static constexpr std::int32_t kUnityLevel = 0x1C000000;
    // Where a pan control stands by default: the middle of its travel.
    static constexpr std::int32_t kPanCentre = 0;

    // A panner of `panner` for a track of `channels` channels: a second side for a stereo track's second channel.
    // `menu` is the menu its outputs are chosen from.
    Output(std::string name, EPannerType panner, std::int16_t channels, const SDSMenuData* menu = nullptr);

    // In use while it feeds an output: a send or main output assigned to "none" feeds nothing.
    bool IsAssigned() const override { return !mOutputs.empty(); }
    std::int32_t GetOutputValue(EOutputValue value) const override { return mValues[static_cast<std::size_t>(value)]; }
    OutputAssignInfo GetOutputAssignInfo() const override {
        OutputAssignInfo info;
        info.menu = mMenu;
        for (const MenuChoice& output : mOutputs) {
            if (info.numOutputs == OutputAssignInfo::kMaxOutputs) break;
            info.outputs[static_cast<std::size_t>(info.numOutputs++)] = output;
        }
        return info;
    }
    void GetName(char* buffer, std::size_t size) const override;
    EPannerType GetPannerType() const override { return mPanner; }
    bool HasPanControl(EPanControlType type, bool side) const override;
    std::int32_t GetPanValue(EPanControlType type, bool side, EPanValue value) const override;
    bool IsWindowOpen(std::int32_t* x, std::int32_t* y, std::int32_t* kind) const override;

    // Stores a value; true when it changed.
    bool StoreValue(EOutputValue value, std::int32_t number) { return Store(mValues[Index(value)], number); }
    bool StorePanValue(EPanControlType type, bool side, EPanValue value, std::int32_t number);
    bool HasLFE() const override { return mPanner == kSurroundPanner; }
    // Nothing touches the level, the LFE or a pan control any more.
    void EndTouches();

    const std::string& GetName() const { return mName; }
    void SetWindowOpen(bool open) { mWindowOpen = open; }
    // What the pan window was opened with, handed back by IsWindowOpen while it is open.
    void SetWindowState(std::int32_t x, std::int32_t y, std::int32_t kind) { mWindowState = {x, y, kind}; }
    // The outputs fed, as choices of the output menu; at most OutputAssignInfo::kMaxOutputs count.
    void SetOutputs(std::vector<MenuChoice> outputs) { mOutputs = std::move(outputs); }
    const std::vector<MenuChoice>& GetOutputs() const { return mOutputs; }

private:
    struct PanControl {
        bool present = false;
        std::array<std::int32_t, kNumPanValues> values{}; // at the centre, untouched
    };
    static std::size_t Index(EOutputValue value) { return static_cast<std::size_t>(value); }
    static bool Store(std::int32_t& stored, std::int32_t number) {
        if (stored == number) return false;
        stored = number;
        return true;
    }
    const PanControl* Find(EPanControlType type, bool side) const;

    std::string mName;
    bool mWindowOpen = false;
    std::array<std::int32_t, 3> mWindowState{};
    EPannerType mPanner;
    const SDSMenuData* mMenu;
    std::vector<MenuChoice> mOutputs;
    std::array<std::int32_t, kNumOutputValues> mValues{};
    // The first side (side flag set) and the second.
    std::array<std::array<PanControl, kNumPanControlTypes>, 2> mPan{};
};

} // namespace vandra
