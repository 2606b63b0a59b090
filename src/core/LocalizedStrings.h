// The library's texts, loaded from the resource module by group and index, with their placeholders filled.
//
// A text's id is group * kTextsPerGroup + index. A text may hold the placeholders %1 to %10, which the arguments of a
// call replace; a placeholder without an argument becomes "?". Classes load what they need once and keep it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

inline constexpr std::int32_t kMaxLocalizedArguments = 10;
inline constexpr std::int16_t kTextsPerGroup = 1000;

// The text with the id of (group, index) from the resource module, placeholders left as they are. A text the
// module lacks throws Sys_OSError with the system's error.
std::string LoadResourceString(std::int16_t group, std::int16_t index);

// `text` with each "%n" replaced by argument n (1 to `count`) of `arguments`, and by "?" for any other number,
// the number read as strtoul reads it in base 10. A '%' without a number is kept.
std::string SubstituteArguments(const std::string& text, std::int32_t count, const std::string* const* arguments);

// The text of (group, index) with the arguments before the first null pointer, at most ten, in its placeholders.
std::string GetLocalizedString(std::int16_t group, std::int16_t index,
                               std::initializer_list<const std::string*> arguments);

// The text of (group, index) with every placeholder given as "?".
std::string LoadLocalizedString(std::int16_t group, std::int16_t index);

// The text with id `id` (a constant of LibraryText), every placeholder given as "?": the text of its group and index.
inline std::string LoadLocalizedText(std::int16_t id) {
    return LoadLocalizedString(static_cast<std::int16_t>(id / kTextsPerGroup),
                               static_cast<std::int16_t>(id % kTextsPerGroup));
}
