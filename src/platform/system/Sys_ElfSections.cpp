/*
 * Finds a section by walking the image's section headers and comparing each one's name in the
 * section-name table. The file header gives the place of the header table, and one entry of that
 * table leads to the names. ReadHeaders must succeed before the rest of Image is used, since it
 * sets the offset, entry size and count the other methods rely on. A failed step comes back as
 * false or an empty optional and ends the lookup as Unreadable; Missing is returned only once the
 * walk has reached the last header.
 */
#include "platform/system/Sys_ElfSections.h"

#include "platform/cask/Cmn_Bytes.h"
#include "platform/system/Sys_ByteSource.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The fields of the image that the reader follows; offsets as the 64-bit format lays them out.
constexpr std::array<std::uint8_t, 4> kElfMagic = {0x7F, 'E', 'L', 'F'};
constexpr std::size_t kIdentClass = 4;
constexpr std::size_t kIdentData = 5;
constexpr std::uint8_t kClass64 = 2;
constexpr std::uint8_t kDataLittleEndian = 1;
constexpr std::size_t kFileHeaderSize = 64;
constexpr std::size_t kSectionTableOffsetField = 0x28;
constexpr std::size_t kSectionEntrySizeField = 0x3A;
constexpr std::size_t kSectionCountField = 0x3C;
constexpr std::size_t kSectionNamesIndexField = 0x3E;

constexpr std::size_t kSectionHeaderSize = 64;
constexpr std::size_t kSectionNameField = 0;
constexpr std::size_t kSectionTypeField = 4;
constexpr std::size_t kSectionOffsetField = 24;
constexpr std::size_t kSectionSizeField = 32;
constexpr std::size_t kSectionLinkField = 40;

constexpr std::uint32_t kSectionTypeNoBits = 8;
// A count or index too large for its 16-bit field is kept in section 0 instead.
constexpr std::uint16_t kSectionIndexInSectionZero = 0xFFFF;
constexpr std::uint64_t kMaxSectionHeaders = std::uint64_t{1} << 20; // far beyond any real image

struct SectionHeader {
    std::uint32_t name = 0;
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t link = 0;
};

class Image {
public:
    explicit Image(const Sys_ByteSource& source)
        : mSource(source) {}

    // The section headers; false when the image is not one to read.
    bool ReadHeaders() {
        std::array<std::uint8_t, kFileHeaderSize> header{};
        if (!mSource.Read(0, header)) return false;
        if (!std::equal(kElfMagic.begin(), kElfMagic.end(), header.begin()) || header[kIdentClass] != kClass64 ||
            header[kIdentData] != kDataLittleEndian)
            return false;
        const Cmn_ByteReader fields(header);
        std::uint64_t tableOffset = 0;
        std::uint16_t entrySize = 0;
        std::uint16_t count = 0;
        std::uint16_t namesIndex = 0;
        if (!fields.PeekLE(kSectionTableOffsetField, tableOffset) ||
            !fields.PeekLE(kSectionEntrySizeField, entrySize) || !fields.PeekLE(kSectionCountField, count) ||
            !fields.PeekLE(kSectionNamesIndexField, namesIndex))
            return false;
        // Entries larger than 64 bytes are accepted: the size serves as the stride and only the
        // first 64 bytes are decoded. With 80-byte entries, header 2 starts 160 bytes into the
        // table.
        if (tableOffset == 0 || tableOffset > mSource.Size() || entrySize < kSectionHeaderSize) return false;
        // Both must be set before section 0 is read, because ReadSectionHeader works out its
        // position from them.
        mTableOffset = tableOffset;
        mEntrySize = entrySize;

        // Section 0 is all zeros unless it carries the real count or names index.
        const std::optional<SectionHeader> zero = ReadSectionHeader(0);
        if (!zero) return false;
        // A count field of 0 with a size of 70000 in section 0 gives 70000 sections; if that size
        // is 0 too, the image is refused below.
        mCount = count != 0 ? count : zero->size;
        mNamesIndex = namesIndex != kSectionIndexInSectionZero ? namesIndex : zero->link;
        // A names index of 0 passes. When section 0 is all zeros the name table is then empty, no
        // name matches, and the lookup ends as Missing.
        if (mCount == 0 || mCount > kMaxSectionHeaders || mNamesIndex >= mCount) return false;
        // The whole table must lie in the image, not only the headers that are looked at.
        return mCount <= (mSource.Size() - mTableOffset) / mEntrySize;
    }

    std::uint64_t Count() const { return mCount; }
    std::uint64_t NamesIndex() const { return mNamesIndex; }

    std::optional<SectionHeader> ReadSectionHeader(std::uint64_t index) const {
        std::array<std::uint8_t, kSectionHeaderSize> bytes{};
        // The index stays below 2^20 and the stride came from a 16-bit field, so the product is
        // under 2^36 and cannot overflow. A header beyond the end of the image makes the read
        // fail.
        if (index >= kMaxSectionHeaders || !mSource.Read(mTableOffset + index * mEntrySize, bytes)) return std::nullopt;
        const Cmn_ByteReader fields(bytes);
        SectionHeader header;
        if (!fields.PeekLE(kSectionNameField, header.name) || !fields.PeekLE(kSectionTypeField, header.type) ||
            !fields.PeekLE(kSectionOffsetField, header.offset) || !fields.PeekLE(kSectionSizeField, header.size) ||
            !fields.PeekLE(kSectionLinkField, header.link))
            return std::nullopt;
        return header;
    }

    std::optional<std::vector<std::uint8_t>> ReadContents(const SectionHeader& header) const {
        // A NoBits section occupies no bytes in the image, so its size describes nothing that
        // could be read. The size limit is tested before the vector is allocated, so a damaged
        // size cannot demand a huge block.
        if (header.type == kSectionTypeNoBits || header.size > kSysElfMaxSectionSize) return std::nullopt;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(header.size));
        if (!mSource.Read(header.offset, bytes)) return std::nullopt;
        return bytes;
    }

private:
    // Held by reference: the source must outlive the Image.
    const Sys_ByteSource& mSource;
    std::uint64_t mTableOffset = 0;
    std::uint64_t mEntrySize = kSectionHeaderSize;
    std::uint64_t mCount = 0;
    std::uint64_t mNamesIndex = 0;
};

// Whether the name at `offset` of the section-name table is `name`, terminated within the table.
bool NameIs(const std::vector<std::uint8_t>& names, std::uint32_t offset, std::string_view name) {
    // Leaves room for the terminating zero: in a table of 10 bytes, offset 4 leaves 6, so a name
    // of 5 characters can match and one of 6 cannot.
    if (offset >= names.size() || name.size() >= names.size() - offset) return false;
    const auto first = names.begin() + offset;
    // The zero after the last character rules out a mere prefix: ".text" does not match an entry
    // ".text.hot".
    return std::equal(name.begin(), name.end(), first,
                      [](char c, std::uint8_t byte) { return static_cast<std::uint8_t>(c) == byte; }) &&
           first[static_cast<std::ptrdiff_t>(name.size())] == 0;
}

} // namespace

Sys_ElfSection Sys_ReadElfSection(const Sys_ByteSource& source, std::string_view name) {
    using Status = Sys_ElfSection::Status;
    Image image(source);
    if (!image.ReadHeaders()) return {Status::Unreadable, {}};
    const std::optional<SectionHeader> namesHeader = image.ReadSectionHeader(image.NamesIndex());
    if (!namesHeader) return {Status::Unreadable, {}};
    const std::optional<std::vector<std::uint8_t>> names = image.ReadContents(*namesHeader);
    if (!names) return {Status::Unreadable, {}};

    // Section 0 is the reserved entry, not a real section, so the walk starts at 1. The first
    // section with the name wins.
    for (std::uint64_t index = 1; index < image.Count(); ++index) {
        const std::optional<SectionHeader> header = image.ReadSectionHeader(index);
        if (!header) return {Status::Unreadable, {}};
        if (!NameIs(*names, header->name, name)) continue;
        std::optional<std::vector<std::uint8_t>> contents = image.ReadContents(*header);
        // The section exists but its bytes cannot be had, which is reported as Unreadable and not
        // as Missing.
        if (!contents) return {Status::Unreadable, {}};
        return {Status::Found, std::move(*contents)};
    }
    return {Status::Missing, {}};
}
