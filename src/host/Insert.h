// One insert of a track with the plug-in in it: its id, category and controls, the page tables it offers, its
// streams, its state, and whether the insert is switched on and its window open.
//
// A page table is known by its four-character code and holds the plug-in's controls in order; any number of
// controls per page can be asked of it. The channel strip's table lays six continuous controls on a page's encoders
// and six discrete ones on its keys. A multi-mono plug-in has one stream per channel of its track, each with its own
// control values. A state field is one member here; the host announces its change with the field's token.
#pragma once

#include "platform/srx/FourCC.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/StripRecords.h"
#include "platform/srx/TInsertSectionDataIf.h"

#include <array>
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
    struct Control {
        std::string name;
        std::int16_t steps = 0; // 0 continuous, 2 a switch
    };
    struct Description {
        std::string name;
        std::uint32_t plugInId = 0;
        EPlugInCategory category = kCategoryNone;
        std::vector<Control> controls;
        std::vector<PageTable> pageTables;
    };
    // Every plug-in offers the channel strip's page table (encoders on slots 0 to 5 of a page, keys on slots 6 to
    // 11) and its controls in order, a page at a time, to the superfader bank. A plug-in without a superfader table
    // of its own is served one from the generic order: on each page, slot i of the eight rotaries and slot 8 + i of
    // the eight keys hold the page's i-th generic control.
    static constexpr std::int16_t kSuperfaderStrips = 8;
    static constexpr std::int16_t kStripEncoders = 6;
    static constexpr std::int16_t kStripKeys = 6;

    explicit Insert(Description plugIn, std::int16_t numStreams = 1, ESMgr_StemFormat format = kStemMono);
    bool HasPlugIn() const override { return mPlugIn.plugInId != 0; }
    bool IsActive() const override { return mActive; }
    std::uint32_t GetPlugInID() const override { return mPlugIn.plugInId; }
    bool HasCategory(EPlugInCategory category) const override {
        return category != kCategoryNone && mPlugIn.category == category;
    }
    void GetName(char* buffer) const override;
    std::int32_t GetInsertValue(EInsertValue value) const override { return mValues[static_cast<std::size_t>(value)]; }
    bool IsWindowOpen(std::int16_t stream) const override { return mWindowStream >= 0 && mWindowStream == stream; }
    bool GetWindowState(std::int16_t stream, std::uint8_t& flag, std::int16_t& value1,
                        std::int16_t& value2) const override;
    bool IsMultiMono() const override { return mNumStreams > 1; }
    bool HasStream(std::int16_t stream) const override { return stream >= 0 && stream < mNumStreams; }
    ESMgr_StemFormat GetStreamFormat() const override { return mFormat; }

    bool HasPageTable(std::uint32_t code, std::int16_t controlsPerPage) const override;
    std::int16_t GetNumPages(std::uint32_t code, std::int16_t controlsPerPage) const override;
    std::int32_t GetPageTableControl(std::uint32_t code, std::int16_t controlsPerPage, std::int16_t page,
                                     std::int16_t index) const override;
    void GetControlName(std::int32_t control, char* buffer) const override;
    std::int16_t GetControlSteps(std::int32_t control) const override;
    std::int32_t GetControlValue(std::int16_t stream, std::int32_t control, EPlugInControlValue value) const override;
    void GetControlValueText(std::int16_t stream, std::int32_t control, char* buffer) const override;
    std::int32_t GetNumPlugInControls() const override { return GetNumControls(); }
    std::int32_t GetControlDefault(std::int32_t control) const override;
    bool HasControl(std::int16_t stream, std::int32_t control) const override {
        return HasStream(stream) && FindControl(control) != nullptr;
    }

    std::int16_t GetNumStreamMeters(std::int16_t stream) const override;
    std::int16_t GetMeterKind(std::int16_t stream, std::int16_t meterId) const override;
    void GetMeterData(std::int16_t stream, std::int16_t meterId, MeterDataRecord* out) const override;
    std::int16_t GetNumMeters(std::int16_t stream, std::int16_t kind) const override;
    std::uint32_t GetMeterID(std::int16_t stream, std::int16_t kind, std::int16_t index) const override;
    // A panel's groups: the first level meter is the input, the others the output; the first reduction meter is
    // the gain reduction, the others the second one.
    std::int16_t GetNumMeters(std::int16_t stream, ESectionMeterGroup group) const override;
    std::uint32_t GetMeterID(std::int16_t stream, ESectionMeterGroup group, std::int16_t index) const override;

    // Kinds of meter, from meter id 1 on: a level, or the gain the plug-in takes away.
    enum MeterKind : std::int16_t { kLevelMeter = 0, kReductionMeter = 1 };
    // The channel strip's kinds of the same meters.
    static constexpr std::int16_t kStripLevelKind = 2;
    static constexpr std::int16_t kStripReductionKind = 3;
    void SetMeters(std::vector<MeterKind> kinds) { mMeterKinds = std::move(kinds); }
    // The plug-in's meters follow the level of its track's first channel.
    void UpdateMeters(const MeterDataRecord::Sample& trackLevel) { mLevel = trackLevel; }

    const std::string& GetName() const { return mPlugIn.name; }
    std::int16_t GetNumControls() const { return static_cast<std::int16_t>(mPlugIn.controls.size()); }
    std::int16_t GetNumStreams() const { return mNumStreams; }
    void SetActive(bool active) { mActive = active; }

    // Stores a value; true when it changed.
    bool StoreValue(EInsertValue value, std::int32_t number);
    bool StoreControlValue(std::int16_t stream, std::int32_t control, EPlugInControlValue value, std::int32_t number);
    // Nothing touches a control of any stream any more.
    void EndTouches();
    // The window shows `stream`, or is closed with -1.
    void SetWindow(std::int16_t stream) { mWindowStream = stream; }
    // What the window was opened with, handed back by GetWindowState while it is open.
    void SetWindowState(std::uint8_t flag, std::int16_t value1, std::int16_t value2);
    std::int16_t GetWindowStream() const { return mWindowStream; }

private:
    using ControlValues = std::array<std::int32_t, kNumPlugInControlValues>;
    const Control* FindControl(std::int32_t control) const;
    // The group of meter `meterId`, or none.
    bool IsInGroup(std::int16_t stream, std::int16_t meterId, ESectionMeterGroup group) const;
    // The controls of the channel strip's table in its order: each page's encoders, then its keys.
    void BuildStripTable();
    void ResetValues();

    Description mPlugIn;
    std::vector<PageTable> mPageTables;
    std::int16_t mNumStreams;
    ESMgr_StemFormat mFormat;
    bool mActive = true;
    std::int16_t mWindowStream = -1;
    std::uint8_t mWindowFlag = 0;
    std::array<std::int16_t, 2> mWindowValues{};
    std::array<std::int32_t, kNumInsertValues> mValues{};
    std::vector<std::vector<ControlValues>> mControlValues; // by stream, then by control
    std::vector<std::int32_t> mStripTable;                  // control numbers, 0 for an empty slot
    std::vector<MeterKind> mMeterKinds{kLevelMeter, kLevelMeter};
    MeterDataRecord::Sample mLevel;
};

} // namespace vandra
