// A module's string table as read from its file: texts by id.
//
// The bytes come from outside and may be damaged. Reading checks every count, offset and length against the bytes
// at hand and takes the section whole or not at all: a section with anything out of place gives no table, never a
// partial one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Sys_ByteSource;

class Sys_StringTable {
public:
    Sys_StringTable() = default;

    // The tables of one string-table section (see Sys_StringTableImage.h); nothing when any of it is damaged.
    static std::optional<Sys_StringTable> Parse(std::span<const std::uint8_t> section);

    // The text with `id`, nothing when the table has none.
    std::optional<std::string_view> Find(std::uint32_t id) const;

    std::size_t Size() const { return mEntries.size(); }
    // Every id of the table, ascending.
    std::vector<std::uint32_t> Ids() const;

private:
    struct Entry {
        std::uint32_t id;
        std::size_t offset; // into mText
        std::size_t length;
    };

    std::vector<Entry> mEntries; // ascending by id
    std::string mText;
};

// What a module's file says about its string table.
enum class Sys_StringTableStatus {
    Present,
    Missing, // a readable file with no string-table section
    Damaged, // not a file this layer can read, or a damaged section
};

struct Sys_ImageStringTable {
    Sys_StringTableStatus status = Sys_StringTableStatus::Missing;
    Sys_StringTable table; // empty unless Present
};

// The string table in the string-table section of an ELF image.
Sys_ImageStringTable Sys_ReadImageStringTable(const Sys_ByteSource& image);
