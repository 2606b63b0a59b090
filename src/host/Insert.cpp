#include "host/Insert.h"

#include "platform/srx/FourCC.h"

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

bool Insert::GetWindowState(std::int16_t stream, std::uint8_t& flag, std::int16_t& value1, std::int16_t& value2) const {
    if (!mWindow.open || stream < 0 || stream >= mNumStreams) return false;
    flag = mWindow.flag;
    value1 = mWindow.value1;
    value2 = mWindow.value2;
    return true;
}

bool Insert::SetWindow(bool open, std::uint8_t flag, std::int16_t value1, std::int16_t value2) {
    if (mWindow.open == open &&
        (!open || (mWindow.flag == flag && mWindow.value1 == value1 && mWindow.value2 == value2)))
        return false;
    mWindow = {open, flag, value1, value2};
    return true;
}

std::int16_t Insert::GetNumPages(std::uint32_t code, std::int16_t controlsPerPage) const {
    constexpr std::uint32_t kGenericTable = FourCC("PgTL");
    if (controlsPerPage <= 0) return 0;
    std::int16_t controls = code == kGenericTable ? mNumControls : 0;
    for (const PageTable& table : mPageTables)
        if (table.code == code) controls = table.numControls;
    return static_cast<std::int16_t>((controls + controlsPerPage - 1) / controlsPerPage);
}

std::int16_t Insert::GetNumStreamMeters(std::int16_t stream) const {
    return stream >= 0 && stream < mNumStreams ? static_cast<std::int16_t>(mMeterKinds.size()) : 0;
}

std::int16_t Insert::GetMeterKind(std::int16_t stream, std::int16_t meterId) const {
    if (meterId < 1 || meterId > GetNumStreamMeters(stream)) return -1;
    return mMeterKinds[static_cast<std::size_t>(meterId - 1)];
}

void Insert::GetMeterData(std::int16_t stream, std::int16_t meterId, MeterDataRecord* out) const {
    if (out == nullptr) return;
    MeterDataRecord::Sample sample;
    switch (GetMeterKind(stream, meterId)) {
    case kLevelMeter:
        sample = mLevel;
        break;
    case kReductionMeter:
        // The louder the track, the more a dynamics plug-in takes away: a quarter of the level.
        sample.value1 = sample.value2 = mLevel.value1 / 4;
        break;
    default:
        break;
    }
    out->SetSample(0, sample);
}

} // namespace vandra
