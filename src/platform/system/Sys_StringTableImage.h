// The string table that a module carries in its own file, and the builder with which a module embeds one.
//
// A module's texts live in a section of its ELF file named SYS_STRING_TABLE_SECTION, much as resources live in
// an image, so that they cost no exported symbol. The section holds one or more tables laid end to end; every
// value is little-endian:
//
//   table header, 16 bytes   "STBL", u16 version (1), u16 reserved (0), u32 entry count, u32 table size
//   entries, 12 bytes each   u32 id, u32 offset of the text from the table's start, u32 text length
//   texts                    the bytes of each text, unterminated, then zeros up to a multiple of 4
//
// Ids ascend strictly within a table and appear once in a section. The table size covers the header, the entries,
// the texts and the padding, and is a multiple of 4. Where the linker places two tables in one section it may
// leave zeros between them to align the second; a reader skips zero words between tables.
//
// A module embeds a table with
//
//   constexpr Sys_StringResource kTexts[] = {{1, "Mute"}, {2, "Pre"}};
//   SYS_EMBED_STRING_TABLE(kTextTable, kTexts);
//
// at namespace scope, in one source file of the module (a table in a header would be embedded once for each
// source that includes it, and its ids would repeat). Ids that do not ascend fail to compile.
#pragma once

#include "platform/cask/Cmn_Bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#define SYS_STRING_TABLE_SECTION ".sys.strings"

namespace Sys_StringTableFormat {

inline constexpr std::string_view kSectionName = SYS_STRING_TABLE_SECTION;
inline constexpr std::array<std::uint8_t, 4> kMagic = {'S', 'T', 'B', 'L'};
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 16;
inline constexpr std::size_t kEntrySize = 12;
inline constexpr std::size_t kAlignment = 4;

constexpr std::size_t Aligned(std::size_t size) { return (size + kAlignment - 1) / kAlignment * kAlignment; }

} // namespace Sys_StringTableFormat

// One text of a table as a module's source gives it.
struct Sys_StringResource {
    std::uint32_t id;
    std::string_view text;
};

// The bytes of one table, aligned so that tables in one section stay aligned.
template <std::size_t Size>
struct alignas(Sys_StringTableFormat::kAlignment) Sys_StringTableImage {
    std::array<std::uint8_t, Size> bytes{};
};

namespace Sys_StringTableBuild {

// Not constexpr on purpose: reaching one of these while building a table stops the compilation, and the
// compiler's message names the fault.
inline void StringIdsMustAscend() {}
inline void StringTableTooLarge() {}

} // namespace Sys_StringTableBuild

// The size in bytes of the table that holds `texts`.
consteval std::size_t Sys_StringTableSize(std::span<const Sys_StringResource> texts) {
    using namespace Sys_StringTableFormat;
    std::size_t size = kHeaderSize + kEntrySize * texts.size();
    for (const Sys_StringResource& text : texts)
        size += text.text.size();
    size = Aligned(size);
    if (size > std::numeric_limits<std::uint32_t>::max()) Sys_StringTableBuild::StringTableTooLarge();
    return size;
}

// The table that holds `texts`; `Size` is Sys_StringTableSize(texts).
template <std::size_t Size>
consteval Sys_StringTableImage<Size> Sys_MakeStringTable(std::span<const Sys_StringResource> texts) {
    using namespace Sys_StringTableFormat;
    static_assert(Size % kAlignment == 0 && Size <= std::numeric_limits<std::uint32_t>::max());
    Sys_StringTableImage<Size> image;
    if (Sys_StringTableSize(texts) != Size) Sys_StringTableBuild::StringTableTooLarge();

    std::uint8_t* const table = image.bytes.data();
    for (std::size_t i = 0; i < kMagic.size(); ++i)
        table[i] = kMagic[i];
    Cmn_Bytes::StoreLE<std::uint16_t>(table + 4, kVersion);
    Cmn_Bytes::StoreLE<std::uint16_t>(table + 6, 0);
    Cmn_Bytes::StoreLE<std::uint32_t>(table + 8, static_cast<std::uint32_t>(texts.size()));
    Cmn_Bytes::StoreLE<std::uint32_t>(table + 12, static_cast<std::uint32_t>(Size));

    std::size_t textOffset = kHeaderSize + kEntrySize * texts.size();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Sys_StringResource& text = texts[i];
        if (i > 0 && texts[i - 1].id >= text.id) Sys_StringTableBuild::StringIdsMustAscend();
        std::uint8_t* const entry = table + kHeaderSize + kEntrySize * i;
        Cmn_Bytes::StoreLE<std::uint32_t>(entry, text.id);
        Cmn_Bytes::StoreLE<std::uint32_t>(entry + 4, static_cast<std::uint32_t>(textOffset));
        Cmn_Bytes::StoreLE<std::uint32_t>(entry + 8, static_cast<std::uint32_t>(text.text.size()));
        for (const char c : text.text)
            table[textOffset++] = static_cast<std::uint8_t>(c);
    }
    return image;
}

// Declares `name`, the table of the constexpr array `texts`, in the string-table section of the module being
// built. The table is kept although nothing refers to it. (`name` is a declarator and cannot be parenthesised.)
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SYS_EMBED_STRING_TABLE(name, texts)                                                                            \
    [[gnu::used, gnu::section(SYS_STRING_TABLE_SECTION)]] constexpr auto name =                                        \
        Sys_MakeStringTable<Sys_StringTableSize((texts))>((texts))
// NOLINTEND(bugprone-macro-parentheses)
