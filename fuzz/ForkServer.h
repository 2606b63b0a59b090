// What the fork-server program does to its process once every start is built and before the first fork.
//
// A fork copies the page-table entry of every page of private memory that the process has written, and the child's
// end takes every one of them down again: with the surface built under AddressSanitizer that is some ten thousand
// entries, and on a virtual machine it costs more than many inputs do. So each 2 MiB span of private memory that is
// mostly in use becomes one huge page first, which a fork copies as one entry; a child that writes into such a span
// splits it and copies the 4 KiB page it writes, as it would have anyway. A huge page holds the same bytes, so no
// input sees a difference. (The sanitizer's allocator keeps its quarantine of the blocks freed while the starts were
// built: handing them back would save pages, but a child could then be given one of them anew, and a use of it after
// its free would go unseen.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzz {

namespace fork_server {

inline constexpr std::uintptr_t kPage = 4096;
inline constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
inline constexpr std::size_t kPagesPerHugePage = kHugePage / kPage;
// A span with fewer pages in use than this stays as it is: made huge, its empty pages would be memory too.
inline constexpr std::size_t kMinPagesInUse = kPagesPerHugePage / 8;
// Mappings larger than this are address space that a runtime reserved (the sanitizer's shadow), nearly all empty.
inline constexpr std::uintptr_t kMaxMapping = std::uintptr_t{1} << 30;
#if defined(MADV_COLLAPSE)
inline constexpr int kCollapse = MADV_COLLAPSE;
#else
inline constexpr int kCollapse = 25;
#endif

// Whether the page-map entry says the page is in memory.
inline bool InUse(std::uint64_t entry) { return (entry >> 63 & 1) != 0; }

inline void CollapseSpans(std::uintptr_t begin, std::uintptr_t end, int pageMap) {
    for (std::uintptr_t span = (begin + kHugePage - 1) & ~(kHugePage - 1); span + kHugePage <= end; span += kHugePage) {
        std::uint64_t entries[kPagesPerHugePage];
        const auto offset = static_cast<off_t>(span / kPage * sizeof(std::uint64_t));
        if (pread(pageMap, entries, sizeof entries, offset) != static_cast<ssize_t>(sizeof entries)) return;
        std::size_t inUse = 0;
        for (const std::uint64_t entry : entries)
            inUse += InUse(entry) ? 1 : 0;
        // A span that the kernel cannot make huge (memory too fragmented, say) simply stays as it is.
        if (inUse >= kMinPagesInUse) madvise(reinterpret_cast<void*>(span), kHugePage, kCollapse);
    }
}

// Every private, anonymous, writable mapping of the process, as /proc/self/maps lists it.
template <class Visit>
void ForEachPrivateMapping(Visit visit) {
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (maps == nullptr) return;
    char line[512];
    while (std::fgets(line, sizeof line, maps) != nullptr) {
        unsigned long begin = 0;
        unsigned long end = 0;
        char permissions[5] = {};
        unsigned long inode = 0;
        char name[2] = {};
        const int fields = std::sscanf(line, "%lx-%lx %4s %*x %*s %lu %1s", &begin, &end, permissions, &inode, name);
        const bool named = fields == 5;
        if (fields < 4 || inode != 0 || named || permissions[0] != 'r' || permissions[1] != 'w' ||
            permissions[3] != 'p')
            continue;
        visit(static_cast<std::uintptr_t>(begin), static_cast<std::uintptr_t>(end));
    }
    std::fclose(maps);
}

} // namespace fork_server

inline void PrepareForForking() {
    const int pageMap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pageMap < 0) return;
    // The list is read whole before any span changes: a collapse may split or join the mappings it names.
    struct Range {
        std::uintptr_t begin;
        std::uintptr_t end;
    };
    Range ranges[1024];
    std::size_t count = 0;
    fork_server::ForEachPrivateMapping([&](std::uintptr_t begin, std::uintptr_t end) {
        if (end - begin <= fork_server::kMaxMapping && count < std::size(ranges)) ranges[count++] = {begin, end};
    });
    for (std::size_t i = 0; i < count; ++i)
        fork_server::CollapseSpans(ranges[i].begin, ranges[i].end, pageMap);
    close(pageMap);
}

} // namespace fuzz
