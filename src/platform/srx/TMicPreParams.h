// The eight parameters of a remote mic preamp as the framework shows them: each a step number from 0 to its last
// step, with its default, its name and the text of each step.
//
// The mic-preamp view numbers them 0 to 7 as below; Vandra keeps each as a track value.
#pragma once

#include "platform/srx/TTrackValues.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace MicPre {

enum Param : std::int32_t {
    kGain = 0,
    kSource = 1,
    kImpedance = 2,
    kPad = 3,
    kPolarity = 4,
    kPhantom = 5,
    kHighPass = 6,
    kInsert = 7,
    kNumParams = 8,
};

struct ParamInfo {
    ETrackValue value;
    const char* name;
    std::int16_t steps;
    std::int32_t defaultStep;
    // The text of each step; null for a number in dB.
    std::array<const char*, 3> stepNames;
};

inline constexpr std::int16_t kGainSteps = 61; // 0 to 60 dB

inline constexpr std::array<ParamInfo, kNumParams> kParams = {{
    {ETrackValue::MicPreGain, "Gain", kGainSteps, 0, {}},
    {ETrackValue::MicPreSource, "Source", 3, 0, {"Mic", "Line", "Inst"}},
    {ETrackValue::MicPreImpedance, "Imped", 2, 0, {"Low", "High"}},
    {ETrackValue::MicPrePad, "Pad", 2, 0, {"Off", "-20dB"}},
    {ETrackValue::MicPrePolarity, "Phase", 2, 0, {"Norm", "Invert"}},
    {ETrackValue::MicPrePhantom, "48V", 2, 0, {"Off", "On"}},
    {ETrackValue::MicPreHighPass, "HPF", 2, 0, {"Off", "On"}},
    {ETrackValue::MicPreInsert, "Insert", 2, 0, {"Out", "In"}},
}};

// The text of step `step` of `param`, into `text`.
template <std::size_t N>
void FormatStep(Param param, std::int32_t step, std::array<char, N>& text) {
    const ParamInfo& info = kParams[static_cast<std::size_t>(param)];
    const bool named = step >= 0 && static_cast<std::size_t>(step) < info.stepNames.size() &&
                       info.stepNames[static_cast<std::size_t>(step)] != nullptr;
    if (info.stepNames[0] == nullptr)
        std::snprintf(text.data(), text.size(), "%4ddB", static_cast<int>(step));
    else
        std::snprintf(text.data(), text.size(), "%s", named ? info.stepNames[static_cast<std::size_t>(step)] : "");
}

} // namespace MicPre
