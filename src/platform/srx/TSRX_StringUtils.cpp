/*
 * Fits text and numbers into caller-owned character buffers for fixed-width displays. The
 * functions that write to an output buffer stay inside its span and terminate the result unless
 * the span is empty, while the in-place ones measure the text up to its terminator or the end of
 * the span. Cell-shaped results go through CopyCell, which does the cutting, padding and
 * termination in one place. No state is kept between calls.
 */
#include "platform/srx/TSRX_StringUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string_view>

namespace {
// Copies `count` characters of `text` from `start` into `out`, blank-padded and terminated, never past `out`.
void CopyCell(const char* text, std::size_t start, std::int16_t width, std::span<char> out) {
    // An empty span has no byte even for the terminator, and its size minus one would wrap to a
    // huge number.
    if (out.empty()) return;
    const std::size_t cell = width > 0 ? static_cast<std::size_t>(width) : 0;
    const std::size_t room = std::min(cell, out.size() - 1);
    // A null text counts as length 0, so the cell comes out as blanks.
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
    // Two free bytes are needed, so in a buffer of 8 a text of 6 grows to 7 and a text of 7 stays
    // as it is. An unterminated buffer stops here too.
    if (length + 1 >= text.size()) return;
    text[length] = c;
    text[length + 1] = '\0';
}

void TSRX_StringUtils::PrependChar(std::span<char> text, char c) {
    std::size_t length = 0;
    while (length < text.size() && text[length] != '\0')
        ++length;
    if (length + 1 >= text.size()) return;
    // Runs from the terminator down to the first character; going upwards would copy the first
    // character over all the others.
    for (std::size_t i = length + 1; i > 0; --i)
        text[i] = text[i - 1];
    text[0] = c;
}

void TSRX_StringUtils::GetFixedStringSection(const char* text, std::int16_t section, std::int16_t width,
                                             std::span<char> out) {
    // Section 2 of width 6 starts at character 12.
    const std::size_t start =
        section > 0 && width > 0 ? static_cast<std::size_t>(section) * static_cast<std::size_t>(width) : 0;
    CopyCell(section < 0 ? nullptr : text, start, width, out);
}

void TSRX_StringUtils::GetNumStr(std::int32_t number, std::int16_t width, std::span<char> out) {
    if (out.empty()) return;
    const std::size_t figures = std::min(width > 0 ? static_cast<std::size_t>(width) : 0, out.size() - 1);
    // The magnitude in 64 bits, so that the most negative number has one.
    auto rest = static_cast<std::uint64_t>(number < 0 ? -static_cast<std::int64_t>(number) : number);
    // The lowest figure comes first, so the number fills from the right: 1234 gives "234" in width
    // 3 and "001234" in width 6.
    for (std::size_t i = figures; i > 0; --i) {
        out[i - 1] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    out[figures] = '\0';
}

namespace {
// The length of the terminated text in `text`, never past its end.
std::size_t Length(std::span<const char> text) {
    const auto end = std::find(text.begin(), text.end(), '\0');
    return static_cast<std::size_t>(end - text.begin());
}
// A length equal to the span's size, which Length returns for unterminated text, leaves the text
// alone.
void Cut(std::span<char> text, std::size_t length) {
    if (length < text.size()) text[length] = '\0';
}
constexpr std::size_t kCell = 6;
// Indexed by the value of the stem format, so both tables must keep the order of that enum.
constexpr std::array<std::string_view, 11> kLongWidths = {"Mono", "Stereo", "LCR", "Quad", "LCRS", "5.0",
                                                          "5.1",  "6.0",    "6.1", "7.0",  "7.1"};
constexpr std::array<std::string_view, 11> kShortWidths = {"M",   "S",   "LCR", "Q",   "LCRS", "5.0",
                                                           "5.1", "6.0", "6.1", "7.0", "7.1"};
std::string_view WidthName(const std::array<std::string_view, 11>& names, ESMgr_StemFormat format) {
    return static_cast<std::size_t>(format) < names.size() ? names[static_cast<std::size_t>(format)] : "";
}
} // namespace

void TSRX_StringUtils::ToUpper(std::span<char> text) {
    const std::size_t length = Length(text);
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
}

// Goes by the last " (" alone and does not compare the bracketed word with the width names: "EQ (7
// band) (stereo)" becomes "EQ (7 band)".
void TSRX_StringUtils::StripEffectWidthSuffix(std::span<char> text) {
    std::size_t length = Length(text);
    while (length > 0 && text[length - 1] == ' ')
        --length;
    if (length == 0 || text[length - 1] != ')') return;
    const std::string_view name(text.data(), length);
    const std::size_t open = name.rfind(" (");
    if (open != std::string_view::npos) Cut(text, open);
}

void TSRX_StringUtils::StripTrailingWhiteSpaceByMultiple(std::span<char> text, std::int16_t multiple) {
    // With a multiple of 0 the loop below would never end, since an empty run counts as all blank.
    if (multiple <= 0) return;
    const auto run = static_cast<std::size_t>(multiple);
    std::size_t length = Length(text);
    // With a multiple of 6, "Gain" and eight blanks shrinks from 12 characters to 6 and keeps its
    // last two blanks.
    while (length >= run &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(length - run),
                       text.begin() + static_cast<std::ptrdiff_t>(length), [](char ch) { return ch == ' '; }))
        length -= run;
    Cut(text, length);
}

void TSRX_StringUtils::GetEffectWidthLongSuffixRightJ(ESMgr_StemFormat input, ESMgr_StemFormat output, bool multiMono,
                                                      std::span<char> out) {
    std::array<char, 2 * kCell + 2> width{};
    std::size_t used = 0;
    const auto put = [&](std::string_view part) {
        for (const char ch : part)
            if (used < kCell) width[used++] = ch;
    };
    // Multi-mono is tested first, so the input format plays no part in it: an LCR output gives "
    // mLCR".
    if (multiMono) {
        put("m");
        put(WidthName(kLongWidths, output));
    } else if (input == output) {
        put(WidthName(kLongWidths, output));
    } else {
        put(WidthName(kShortWidths, input));
        put(">");
        put(WidthName(kShortWidths, output));
    }
    // Right-justified: the blanks go first.
    std::array<char, kCell + 1> cell{};
    // The lambda stops at kCell characters, so this difference cannot wrap.
    std::fill_n(cell.begin(), kCell - used, ' ');
    std::copy_n(width.begin(), used, cell.begin() + static_cast<std::ptrdiff_t>(kCell - used));
    NormalizeStringLength(cell.data(), static_cast<std::int16_t>(kCell), out);
}
