// The main output of a track or one of its sends, as Vandra keeps it.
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
    explicit Output(std::string name, bool assigned = true, const SDSMenuData* menu = nullptr)
        : mName(std::move(name))
        , mAssigned(assigned)
        , mMenu(menu) {}

    // The level at which a track plays at unity gain.
    static constexpr std::int32_t kUnityLevel = 0x1C000000;

    bool IsAssigned() const override { return mAssigned; }
    std::int32_t GetOutputValue(EOutputValue value) const override { return mValues[static_cast<std::size_t>(value)]; }
    bool IsWindowOpen() const override { return mWindowOpen; }
    OutputAssignInfo GetOutputAssignInfo() const override {
        OutputAssignInfo info;
        info.menu = mMenu;
        for (const MenuChoice& output : mOutputs) {
            if (info.numOutputs == OutputAssignInfo::kMaxOutputs) break;
            info.outputs[static_cast<std::size_t>(info.numOutputs++)] = output;
        }
        return info;
    }
    // Stores a value; true when it changed.
    bool StoreValue(EOutputValue value, std::int32_t number) {
        std::int32_t& stored = mValues[static_cast<std::size_t>(value)];
        if (stored == number) return false;
        stored = number;
        return true;
    }

    const std::string& GetName() const { return mName; }
    void SetAssigned(bool assigned) { mAssigned = assigned; }
    void SetWindowOpen(bool open) { mWindowOpen = open; }
    // The outputs fed, as choices of the output menu; at most OutputAssignInfo::kMaxOutputs count.
    void SetOutputs(std::vector<MenuChoice> outputs) { mOutputs = std::move(outputs); }
    const std::vector<MenuChoice>& GetOutputs() const { return mOutputs; }

private:
    std::string mName;
    bool mAssigned;
    bool mWindowOpen = false;
    const SDSMenuData* mMenu;
    std::vector<MenuChoice> mOutputs;
    std::array<std::int32_t, kNumOutputValues> mValues{kUnityLevel};
};

} // namespace vandra
