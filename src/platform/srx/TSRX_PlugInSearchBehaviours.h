// The framework's plug-in search on a strip's track: the next insert that holds a plug-in, optionally skipping
// plug-ins that a dedicated section shows by their page tables, and the number of pages of the strip's plug-in.
// The searches only look and update their insert argument; retargeting the strip is the caller's.
#pragma once

#include <cstdint>

class TSRX_Controller;

class TSRX_PlugInSearchBehaviours {
public:
    // From `insert` on (from 0 when `first`), the first insert of the strip's track with a plug-in; with `wrap` the
    // search goes on from insert 0 up to where it began. True with `insert` set when one is found; otherwise
    // `insert` is left alone.
    bool JumpToNextPlugIn(std::int16_t strip, std::int16_t& insert, bool first, bool wrap);
    // The same from `insert` on, passing by plug-ins that have one of the three page tables.
    bool JumpToNextPlugInWithoutPageTable(std::int16_t strip, std::int16_t& insert, std::uint32_t table1,
                                          std::uint32_t table2, std::uint32_t table3, bool wrap);
    // Pages of the plug-in that the strip targets in one of its page tables; 0 without a target or a plug-in.
    std::int16_t GetStripNumPlugInPages(std::int16_t strip, std::uint32_t pageTable, std::int16_t controlsPerPage);

protected:
    TSRX_PlugInSearchBehaviours() = default;
    ~TSRX_PlugInSearchBehaviours() = default;

private:
    TSRX_Controller& Unit();
    template <class Skip>
    bool Search(std::int16_t strip, std::int16_t& insert, std::int16_t from, bool wrap, Skip&& skip);
};
