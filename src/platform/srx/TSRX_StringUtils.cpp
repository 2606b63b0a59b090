#include "platform/srx/TSRX_StringUtils.h"

#include <algorithm>
#include <cstring>

namespace {
// Copies `count` characters of `text` from `start` into `out`, blank-padded and terminated, never past `out`.
void CopyCell(const char* text, std::size_t start, std::int16_t width, std::span<char> out) {
    if (out.empty()) return;
    const std::size_t cell = width > 0 ? static_cast<std::size_t>(width) : 0;
    const std::size_t room = std::min(cell, out.size() - 1);
    const std::size_t length = text == nullptr ? 0 : std::strlen(text);
    for (std::size_t i = 0; i < room; ++i)
        out[i] = start + i < length ? text[start + i] : ' ';
    out[room] = '\0';
}
} // namespace

void TSRX_StringUtils::NormalizeStringLength(const char* text, std::int16_t width, std::span<char> out) {
    CopyCell(text, 0, width, out);
}

void TSRX_StringUtils::AppendChar(std::span<char> text, char c) {
    std::size_t length = 0;
    while (length < text.size() && text[length] != '\0')
        ++length;
    if (length + 1 >= text.size()) return;
    text[length] = c;
    text[length + 1] = '\0';
}

void TSRX_StringUtils::GetFixedStringSection(const char* text, std::int16_t section, std::int16_t width,
                                             std::span<char> out) {
    const std::size_t start =
        section > 0 && width > 0 ? static_cast<std::size_t>(section) * static_cast<std::size_t>(width) : 0;
    CopyCell(section < 0 ? nullptr : text, start, width, out);
}

void TSRX_StringUtils::GetNumStr(std::int32_t number, std::int16_t width, std::span<char> out) {
    if (out.empty()) return;
    const std::size_t figures = std::min(width > 0 ? static_cast<std::size_t>(width) : 0, out.size() - 1);
    // The magnitude in 64 bits, so that the most negative number has one.
    auto rest = static_cast<std::uint64_t>(number < 0 ? -static_cast<std::int64_t>(number) : number);
    for (std::size_t i = figures; i > 0; --i) {
        out[i - 1] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    out[figures] = '\0';
}
