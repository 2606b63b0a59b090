/*
 * Turns the string-table section of an ELF image into an owned table that is searched by id.
 * Sys_ReadImageStringTable fetches the section and hands its bytes to Parse, which walks the
 * tables in it, gathers views of their texts, sorts them by id and then copies the texts into one
 * string. Find relies on that order for its binary search. A failure travels up as a size of 0
 * from ParseTable, as nullopt from Parse and as the Damaged status from the reader.
 */
#include "platform/system/Sys_StringTable.h"

#include "platform/cask/Cmn_Bytes.h"
#include "platform/system/Sys_ElfSections.h"
#include "platform/system/Sys_StringTableImage.h"

#include <algorithm>

namespace {

using namespace Sys_StringTableFormat;

// The text is a view into the section's bytes, so it holds only while they do; Parse copies the
// texts before it returns.
struct RawEntry {
    std::uint32_t id;
    std::span<const std::uint8_t> text;
};

// Reads the table at the start of `bytes` and appends its texts to `out`; the table's size, or 0 when it is
// damaged.
std::size_t ParseTable(std::span<const std::uint8_t> bytes, std::vector<RawEntry>& out) {
    Cmn_ByteReader header(bytes);
    std::array<std::uint8_t, kMagic.size()> magic{};
    std::uint16_t version = 0;
    std::uint16_t reserved = 0;
    std::uint32_t count = 0;
    std::uint32_t size = 0;
    if (!header.ReadBytes(magic) || !header.ReadLE(version) || !header.ReadLE(reserved) || !header.ReadLE(count) ||
        !header.ReadLE(size))
        return 0;
    if (magic != kMagic || version != kVersion || reserved != 0) return 0;
    if (size < kHeaderSize || size % kAlignment != 0 || size > bytes.size()) return 0;
    // Dividing the room that is left avoids a product that a huge count could overflow. A size of
    // 40 leaves 24 bytes after the header, so a count of 2 passes and 3 fails.
    if (count > (size - kHeaderSize) / kEntrySize) return 0;

    const std::span<const std::uint8_t> table = bytes.first(size);
    const std::size_t textsStart = kHeaderSize + kEntrySize * count;
    Cmn_ByteReader entries(table.subspan(kHeaderSize, kEntrySize * count));
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t id = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        if (!entries.ReadLE(id) || !entries.ReadLE(offset) || !entries.ReadLE(length)) return 0;
        // The offset is held against the size first, so that size - offset cannot wrap. An empty
        // text may start right at the end of the table.
        if (offset < textsStart || offset > size || length > size - offset) return 0;
        // Order is checked within this table only, as `out` may already hold entries of earlier
        // tables and i > 0 keeps them out of the comparison.
        if (i > 0 && out.back().id >= id) return 0;
        out.push_back({id, table.subspan(offset, length)});
    }
    return size;
}

// The position of the first non-zero word from `position` on (tables and their sizes keep to whole words): the
// linker may align a table by leaving zeros before it.
std::size_t SkipPadding(std::span<const std::uint8_t> section, std::size_t position) {
    Cmn_ByteReader reader(section.subspan(position));
    std::uint32_t word = 0;
    while (reader.PeekLE(reader.Position(), word) && word == 0)
        reader.Skip(sizeof word);
    return position + reader.Position();
}

} // namespace

std::optional<Sys_StringTable> Sys_StringTable::Parse(std::span<const std::uint8_t> section) {
    std::vector<RawEntry> raw;
    std::size_t position = 0;
    do {
        const std::size_t size = ParseTable(section.subspan(position), raw);
        if (size == 0) return std::nullopt;
        position += size;
        position = SkipPadding(section, position);
    } while (position < section.size());

    std::stable_sort(raw.begin(), raw.end(), [](const RawEntry& a, const RawEntry& b) { return a.id < b.id; });
    // Sorting has put equal ids side by side, even from different tables: ids 1, 5 and 3, 5 become
    // 1, 3, 5, 5, and the section is refused.
    const auto repeated =
        std::adjacent_find(raw.begin(), raw.end(), [](const RawEntry& a, const RawEntry& b) { return a.id == b.id; });
    if (repeated != raw.end()) return std::nullopt;

    Sys_StringTable table;
    table.mEntries.reserve(raw.size());
    for (const RawEntry& entry : raw) {
        // The offset is taken before the append. "Mute" and then "Pre" get offsets 0 and 4.
        table.mEntries.push_back({entry.id, table.mText.size(), entry.text.size()});
        table.mText.append(entry.text.begin(), entry.text.end());
    }
    return table;
}

std::optional<std::string_view> Sys_StringTable::Find(std::uint32_t id) const {
    const auto found = std::lower_bound(mEntries.begin(), mEntries.end(), id,
                                        [](const Entry& e, std::uint32_t v) { return e.id < v; });
    if (found == mEntries.end() || found->id != id) return std::nullopt;
    // The view points into mText, so it must not outlive this table.
    return std::string_view(mText).substr(found->offset, found->length);
}

std::vector<std::uint32_t> Sys_StringTable::Ids() const {
    std::vector<std::uint32_t> ids;
    ids.reserve(mEntries.size());
    for (const Entry& entry : mEntries)
        ids.push_back(entry.id);
    return ids;
}

Sys_ImageStringTable Sys_ReadImageStringTable(const Sys_ByteSource& image) {
    Sys_ElfSection section = Sys_ReadElfSection(image, kSectionName);
    switch (section.status) {
    case Sys_ElfSection::Status::Missing:
        return {Sys_StringTableStatus::Missing, {}};
    case Sys_ElfSection::Status::Unreadable:
        return {Sys_StringTableStatus::Damaged, {}};
    case Sys_ElfSection::Status::Found:
        break;
    }
    std::optional<Sys_StringTable> table = Sys_StringTable::Parse(section.bytes);
    if (!table) return {Sys_StringTableStatus::Damaged, {}};
    return {Sys_StringTableStatus::Present, std::move(*table)};
}
