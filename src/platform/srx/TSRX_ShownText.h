// The text shapes that the framework's behaviours share: a six-character cell made of what a value's owner gives,
// and the level of the fader law in dB.
#pragma once

#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "platform/srx/TTrackDataIf.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace ShownText {

inline constexpr std::int32_t kBottom = static_cast<std::int32_t>(0xC0000000u);
inline constexpr std::int32_t kTop = 0x3FFFFFFF;
inline constexpr std::int32_t kUnity = 0x1C000000;
inline constexpr std::int16_t kCell = 6;
using Cell = std::array<char, kCell + 1>;
using Text = std::array<char, TTrackDataIf::kNameBuffer + 1>;

// The fader law: unity at 0x1C000000, +12 dB at the top, linear in dB down to -60 dB, silence at the bottom.
inline double Decibels(std::int32_t level) {
    constexpr double kTopDecibels = 12.0;
    constexpr double kBottomDecibels = -60.0;
    if (level >= kUnity)
        return kTopDecibels * (static_cast<double>(level) - kUnity) / (static_cast<double>(kTop) - kUnity);
    return kBottomDecibels * (static_cast<double>(kUnity) - level) / (static_cast<double>(kUnity) - kBottom);
}

template <class Buffer>
void FormatLevel(std::int32_t level, Buffer& text) {
    if (level <= kBottom)
        std::snprintf(text.data(), text.size(), "%6s", "-inf");
    else
        std::snprintf(text.data(), text.size(), "%6.1f", Decibels(level));
}

// A text made of what `subject` gives; a cleared display while there is nothing to show.
template <class Subject, class Format>
void ShowMadeText(TSRX_Scribble* scribble, Subject* subject, std::int16_t displayType, Format&& format) {
    if (scribble == nullptr) return;
    if (subject == nullptr) {
        scribble->Clear();
        return;
    }
    Text text{};
    format(*subject, text);
    Cell cell{};
    TSRX_StringUtils::NormalizeStringLength(text.data(), kCell, cell);
    scribble->SetString(cell.data(), displayType);
}

} // namespace ShownText
