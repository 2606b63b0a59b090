// A localised resource library for the tests, in code page 932.
//
// Groups 3 and 4 name double-byte characters for the scribble character map: 4001 to 4057 the hiragana from
// 0x82 0x9F on, 3001 to 3058 the katakana from 0x83 0x40 on, except that 3001 repeats the character of 4001.
// A few texts of groups 0 to 2 carry placeholders, an empty text and one longer than a text buffer.
#include "platform/system/Sys_StringTableImage.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kHiraganaCount = 57; // texts 4001 to 4057
constexpr std::size_t kKatakanaCount = 58; // texts 3001 to 3058

constexpr char Byte(unsigned value) { return static_cast<char>(static_cast<unsigned char>(value)); }

constexpr auto kCharacters = [] {
    std::array<char, 2 * (kHiraganaCount + kKatakanaCount)> bytes{};
    for (std::size_t i = 0; i < kHiraganaCount; ++i) {
        bytes[2 * i] = Byte(0x82);
        bytes[2 * i + 1] = Byte(0x9F + static_cast<unsigned>(i));
    }
    for (std::size_t i = 0; i < kKatakanaCount; ++i) {
        bytes[2 * (kHiraganaCount + i)] = Byte(0x83);
        bytes[2 * (kHiraganaCount + i) + 1] = Byte(0x40 + static_cast<unsigned>(i));
    }
    return bytes;
}();

constexpr std::string_view Hiragana(std::size_t i) { return {kCharacters.data() + 2 * i, 2}; }
constexpr std::string_view Katakana(std::size_t i) { return {kCharacters.data() + 2 * (kHiraganaCount + i), 2}; }

constexpr std::array<char, 1500> kLongText = [] {
    std::array<char, 1500> text{};
    text.fill('x');
    return text;
}();

constexpr Sys_StringResource kTexts[] = {
    {1, "Stumm"},      {1091, "  Fein"}, {2001, "%1 / %2"}, {2002, ""}, {2003, {kLongText.data(), kLongText.size()}},
    {2004, "%10 %11"},
};

constexpr std::size_t kTextCount = std::size(kTexts) + kKatakanaCount + kHiraganaCount;

constexpr std::array<Sys_StringResource, kTextCount> kTable = [] {
    std::array<Sys_StringResource, kTextCount> table{};
    std::size_t next = 0;
    for (const Sys_StringResource& text : kTexts)
        table[next++] = text;
    for (std::size_t i = 0; i < kKatakanaCount; ++i)
        table[next++] = {static_cast<std::uint32_t>(3001 + i), i == 0 ? Hiragana(0) : Katakana(i)};
    for (std::size_t i = 0; i < kHiraganaCount; ++i)
        table[next++] = {static_cast<std::uint32_t>(4001 + i), Hiragana(i)};
    return table;
}();

SYS_EMBED_STRING_TABLE(kResourceTable, kTable);

} // namespace
