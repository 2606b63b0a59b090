// The names of the values that Vandra keeps for a track, its outputs, their pan controls, its inserts and their
// plug-ins' controls: each value's name in lower case, in the order of its table, as a script writes it.
#pragma once

#include "platform/srx/TInsertValues.h"
#include "platform/srx/TPanValues.h"
#include "platform/srx/TTrackValues.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vandra {

inline constexpr std::array<std::string_view, kNumTrackValues> kTrackValueNames = {
    "solo",
    "selected",
    "recordenable",
    "inputmonitor",
    "automationmode",
    "automationtrim",
    "automationrecording",
    "punchready",
    "mixgroup",
    "clearheadroom",
    "inactive",
    "machinearmed",
    "inputinactive",
    "micpregain",
    "micpresource",
    "micpreimpedance",
    "micprepad",
    "micprepolarity",
    "micprephantom",
    "micprehighpass",
    "micpreinsert",
};

inline constexpr std::array<std::string_view, kNumOutputValues> kOutputValueNames = {
    "level",     "leveltouched",    "mute",          "nulllevel",          "levelautostate", "clip",    "recordprotect",
    "headroom",  "inactiveoutputs", "postfader",     "lfelevel",           "lfetouched",     "nulllfe", "lfeautostate",
    "panlinked", "paninvertfront",  "paninvertrear", "paninvertfrontrear", "pannereditor",
};

inline constexpr std::array<std::string_view, kNumPanValues> kPanValueNames = {"position", "touched", "null",
                                                                               "autostate"};

// A pan control by its type, 0 to 6.
inline constexpr std::array<std::string_view, kNumPanControlTypes> kPanControlNames = {
    "position", "frontrear", "frontdivergence", "rotation", "reardivergence", "center", "width"};

inline constexpr std::array<std::string_view, kNumInsertValues> kInsertValueNames = {
    "bypass", "bypassautostate",  "masterbypassautoenable", "recordprotect", "clip",
    "link",   "streamsetenables", "streambypasses",         "streamcompares"};

inline constexpr std::array<std::string_view, kNumPlugInControlValues> kPlugInControlValueNames = {
    "value", "autostate", "autoenable", "nullvalue", "touch"};

// The value of that name, or none.
template <class Value, std::size_t N>
std::optional<Value> FindValueName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<Value>(i);
    return std::nullopt;
}

// The names, one blank between them, for an error that lists what would do.
template <std::size_t N>
std::string JoinValueNames(const std::array<std::string_view, N>& names) {
    std::string text;
    for (const std::string_view name : names)
        text.append(text.empty() ? "" : " ").append(name);
    return text;
}

} // namespace vandra
