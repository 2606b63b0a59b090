/*
 * Looks through the five insert slots of a strip's track by way of the controller that this class
 * is a base of. Both jumps run the same loop, Search, and differ in the starting slot and in the
 * test that rejects a plug-in. Nothing is kept between calls, so the caller's `insert` carries the
 * position from one search to the next.
 */
#include "platform/srx/TSRX_PlugInSearchBehaviours.h"

#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Utils.h"

namespace {
constexpr std::int16_t kNumInserts = 5;
} // namespace

// The downcast holds only while each object of this class is the base part of a TSRX_Controller.
TSRX_Controller& TSRX_PlugInSearchBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }

template <class Skip>
bool TSRX_PlugInSearchBehaviours::Search(std::int16_t strip, std::int16_t& insert, std::int16_t from, bool wrap,
                                         Skip&& skip) {
    if (!TSRX_Utils::ValidEffectIndex(from)) from = 0;
    // With `from` 3, wrapping visits 3, 4, 0, 1, 2 and not wrapping just 3 and 4. The starting
    // slot is itself the first candidate, so a caller that wants to move on passes a later slot
    // than the current one.
    const std::int16_t steps = wrap ? kNumInserts : static_cast<std::int16_t>(kNumInserts - from);
    for (std::int16_t step = 0; step < steps; ++step) {
        const auto candidate = static_cast<std::int16_t>((from + step) % kNumInserts);
        const TInsertSectionDataIf* data = Unit().GetInsertSectionDataIf(strip, candidate);
        // The first two tests guard the third: `skip` sees only slots that hold a plug-in.
        if (data == nullptr || !data->HasPlugIn() || skip(*data)) continue;
        insert = candidate;
        return true;
    }
    return false;
}

bool TSRX_PlugInSearchBehaviours::JumpToNextPlugIn(std::int16_t strip, std::int16_t& insert, bool first, bool wrap) {
    return Search(strip, insert, first ? std::int16_t{0} : insert, wrap,
                  [](const TInsertSectionDataIf&) { return false; });
}

bool TSRX_PlugInSearchBehaviours::JumpToNextPlugInWithoutPageTable(std::int16_t strip, std::int16_t& insert,
                                                                   std::uint32_t table1, std::uint32_t table2,
                                                                   std::uint32_t table3, bool wrap) {
    const auto hasOne = [&](const TInsertSectionDataIf& data) {
        for (const std::uint32_t table : {table1, table2, table3})
            if (data.HasPageTable(table, TSRX_Utils::GetNumPlugInControlsPerPage(table, false))) return true;
        return false;
    };
    return Search(strip, insert, insert, wrap, hasOne);
}

std::int16_t TSRX_PlugInSearchBehaviours::GetStripNumPlugInPages(std::int16_t strip, std::uint32_t pageTable,
                                                                 std::int16_t controlsPerPage) {
    const FloatingStripTarget& target = Unit().GetStripTarget(strip);
    if (target.GetTargetType() != FloatingStripTarget::kInsert || controlsPerPage <= 0) return 0;
    const TInsertSectionDataIf* data =
        Unit().GetInsertSectionDataIf(strip, static_cast<std::int16_t>(target.GetEffectTarget().GetEffectIndex()));
    return data != nullptr && data->HasPlugIn() ? data->GetNumPages(pageTable, controlsPerPage) : 0;
}
