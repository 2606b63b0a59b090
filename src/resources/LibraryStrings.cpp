// Embeds the library's string table (LibraryStrings.h) in the library's file, once.
#include "resources/LibraryStrings.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using LibraryStrings::kTextCount;

constexpr std::array<Sys_StringResource, kTextCount> kTable = [] {
    std::array<Sys_StringResource, kTextCount> table{};
    // Ends at kTextCount, 200 + 115 = 315, once both loops are done; a write beyond the array
    // would not be a constant expression and would stop the build.
    std::size_t next = 0;
    for (const Sys_StringResource& text : LibraryStrings::kTexts)
        table[next++] = text;
    // Both ends belong to the group, just as kCharMapTextCount counts them.
    for (const auto& [first, last] : LibraryStrings::kCharMapGroups)
        for (std::uint32_t id = first; id <= last; ++id)
            table[next++] = {id, "?"};
    return table;
}();

SYS_EMBED_STRING_TABLE(kLibraryStringTable, kTable);

} // namespace
