#include "host/Insert.h"

#include <algorithm>
#include <utility>

namespace vandra {

Insert::Insert(std::string name, std::uint32_t plugInId, std::int16_t numControls, std::vector<PageTable> pageTables,
               std::int16_t numStreams)
    : mName(std::move(name))
    , mPlugInId(plugInId)
    , mNumControls(numControls)
    , mPageTables(std::move(pageTables))
    , mNumStreams(numStreams) {}

bool Insert::HasPageTable(std::uint32_t code, std::int16_t controlsPerPage) const {
    return controlsPerPage > 0 &&
           std::any_of(mPageTables.begin(), mPageTables.end(), [&](const PageTable& t) { return t.code == code; });
}

} // namespace vandra
