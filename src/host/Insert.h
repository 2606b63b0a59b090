// One insert of a track with the plug-in in it: its id, its controls, the page tables it offers and whether the
// insert is switched on.
//
// A page table is known by its four-character code and holds a number of controls; any number of controls per
// page can be asked of it. A multi-mono plug-in has one stream per channel of its track.
#pragma once

#include "platform/srx/StripRecords.h"
#include "platform/srx/TInsertSectionDataIf.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vandra {

class Insert final : public TInsertSectionDataIf {
public:
    struct PageTable {
        std::uint32_t code = 0;
        std::int16_t numControls = 0;
    };

    Insert(std::string name, std::uint32_t plugInId, std::int16_t numControls, std::vector<PageTable> pageTables,
           std::int16_t numStreams = 1);

    bool HasPlugIn() const override { return mPlugInId != 0; }
    bool IsActive() const override { return mActive; }
    std::uint32_t GetPlugInID() const override { return mPlugInId; }
    bool HasPageTable(std::uint32_t code, std::int16_t controlsPerPage) const override;
    // Every plug-in offers the generic table of all its controls in order, besides its own tables.
    std::int16_t GetNumPages(std::uint32_t code, std::int16_t controlsPerPage) const override;
    std::int16_t GetNumStreamMeters(std::int16_t stream) const override;
    std::int16_t GetMeterKind(std::int16_t stream, std::int16_t meterId) const override;
    void GetMeterData(std::int16_t stream, std::int16_t meterId, MeterDataRecord* out) const override;

    // Kinds of meter, from meter id 1 on: a level, or the gain the plug-in takes away.
    enum MeterKind : std::int16_t { kLevelMeter = 0, kReductionMeter = 1 };
    void SetMeters(std::vector<MeterKind> kinds) { mMeterKinds = std::move(kinds); }
    // The plug-in's meters follow the level of its track's first channel.
    void UpdateMeters(const MeterDataRecord::Sample& trackLevel) { mLevel = trackLevel; }

    bool GetWindowState(std::int16_t stream, std::uint8_t& flag, std::int16_t& value1,
                        std::int16_t& value2) const override;
    // Opens or closes the plug-in's window; false when nothing changed.
    bool SetWindow(bool open, std::uint8_t flag, std::int16_t value1, std::int16_t value2);

    const std::string& GetName() const { return mName; }
    std::int16_t GetNumControls() const { return mNumControls; }
    std::int16_t GetNumStreams() const { return mNumStreams; }
    bool IsMultiMono() const { return mNumStreams > 1; }
    const std::vector<PageTable>& GetPageTables() const { return mPageTables; }
    void SetActive(bool active) { mActive = active; }

private:
    std::string mName;
    std::uint32_t mPlugInId;
    std::int16_t mNumControls;
    std::vector<PageTable> mPageTables;
    std::int16_t mNumStreams;
    bool mActive = true;
    struct Window {
        bool open = false;
        std::uint8_t flag = 0;
        std::int16_t value1 = 0;
        std::int16_t value2 = 0;
    } mWindow;
    std::vector<MeterKind> mMeterKinds{kLevelMeter, kLevelMeter};
    MeterDataRecord::Sample mLevel;
};

} // namespace vandra
