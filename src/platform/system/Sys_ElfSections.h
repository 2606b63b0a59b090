// Finds a section of an ELF image by its name and reads its bytes.
//
// Reads 64-bit little-endian images, through their section headers and the section-name string table, the way
// a resource reader walks an image's resource directory. Every offset, size and index is checked against the image
// before it is followed: a truncated or damaged image gives Unreadable, never a read outside the image. Sections
// are expected to be small (names and string tables); one larger than kSysElfMaxSectionSize is taken for damage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class Sys_ByteSource;

inline constexpr std::size_t kSysElfMaxSectionSize = std::size_t{16} << 20;

struct Sys_ElfSection {
    enum class Status {
        Found,
        Missing,    // a readable image without a section of that name
        Unreadable, // not an image of this kind, or damaged
    };
    Status status = Status::Missing;
    std::vector<std::uint8_t> bytes; // the section's contents when Found
};

Sys_ElfSection Sys_ReadElfSection(const Sys_ByteSource& image, std::string_view name);
