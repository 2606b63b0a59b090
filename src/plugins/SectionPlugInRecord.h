// What a dedicated plug-in panel remembers of one insert of one track: the plug-in it was chosen for (0: none yet),
// the stream, the page and the page table it showed, and the derived panel's alternate view.
#pragma once

#include <cstdint>

struct SectionPlugInRecord {
    std::uint32_t plugInId = 0;
    std::uint16_t stream = 0;
    std::uint16_t page = 0;
    std::uint32_t pageTable = 0;
    bool alternateView = false;

    void Clear() { *this = SectionPlugInRecord(); }
};
