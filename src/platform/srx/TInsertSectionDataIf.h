// Vandra's view of one insert of a track: the plug-in in it, its page tables, its controls, its streams and its
// state. Owned by the host; valid during the call that handed it out.
#pragma once

#include "platform/srx/TInsertValues.h"

#include <cstddef>
#include <cstdint>

class MeterDataRecord;

// The queries that not every insert can answer have answers of an insert without them.
class TInsertSectionDataIf {
public:
    static constexpr std::size_t kNameBuffer = 32;

    virtual ~TInsertSectionDataIf() = default;

    // A plug-in sits in the insert.
    virtual bool HasPlugIn() const = 0;
    // A hardware insert sits in the insert instead.
    virtual bool IsHWInsert() const { return false; }
    // The insert is switched on (not made inactive): it can be opened, targeted and bypassed.
    virtual bool IsActive() const = 0;
    virtual std::uint32_t GetPlugInID() const = 0;
    virtual bool HasCategory(EPlugInCategory /*category*/) const { return false; }
    // The plug-in's or the hardware insert's name, null-terminated, in a buffer of kNameBuffer bytes.
    virtual void GetName(char* buffer) const { buffer[0] = '\0'; }
    virtual std::int32_t GetInsertValue(EInsertValue /*value*/) const { return 0; }
    // The plug-in's window shows `stream`.
    virtual bool IsWindowOpen(std::int16_t /*stream*/) const { return false; }
    // The same, with what the window was opened with: its flag and two values, handed back when it opens again.
    virtual bool GetWindowState(std::int16_t stream, std::uint8_t& /*flag*/, std::int16_t& /*value1*/,
                                std::int16_t& /*value2*/) const {
        return IsWindowOpen(stream);
    }

    // A multi-mono plug-in runs one stream per channel of its track, numbered by the track's stem format.
    virtual bool IsMultiMono() const { return false; }
    virtual bool HasStream(std::int16_t /*stream*/) const { return false; }
    virtual ESMgr_StemFormat GetStreamFormat() const { return kStemMono; }
    // The width of the signal that the plug-in takes and gives; both the streams' format unless it changes it.
    virtual ESMgr_StemFormat GetInputStemFormat() const { return GetStreamFormat(); }
    virtual ESMgr_StemFormat GetOutputStemFormat() const { return GetStreamFormat(); }

    // The plug-in offers the page table `code` with that many controls per page.
    virtual bool HasPageTable(std::uint32_t code, std::int16_t controlsPerPage) const = 0;
    virtual std::int16_t GetNumPages(std::uint32_t /*code*/, std::int16_t /*controlsPerPage*/) const { return 0; }
    // The page table has page `page` (with that many continuous controls and switches on a page).
    bool HasPage(std::uint32_t code, std::int16_t controlsPerPage, std::int16_t page,
                 std::int16_t /*switchesPerPage*/) const {
        return page >= 0 && page < GetNumPages(code, controlsPerPage);
    }
    // The control at `index` of `page` of a page table, by its number (from 1); 0 where the page has none.
    virtual std::int32_t GetPageTableControl(std::uint32_t /*code*/, std::int16_t /*controlsPerPage*/,
                                             std::int16_t /*page*/, std::int16_t /*index*/) const {
        return 0;
    }
    // A control: its name, its steps (0 for a continuous control), a value and its text of six characters.
    virtual void GetControlName(std::int32_t /*control*/, char* buffer) const { buffer[0] = '\0'; }
    virtual std::int16_t GetControlSteps(std::int32_t /*control*/) const { return 0; }
    virtual std::int32_t GetControlValue(std::int16_t /*stream*/, std::int32_t /*control*/,
                                         EPlugInControlValue /*value*/) const {
        return 0;
    }
    virtual void GetControlValueText(std::int16_t /*stream*/, std::int32_t /*control*/, char* buffer) const {
        buffer[0] = '\0';
    }
    // The controls from number 1 on, and the value each starts from.
    virtual std::int32_t GetNumPlugInControls() const { return 0; }
    virtual std::int32_t GetControlDefault(std::int32_t /*control*/) const { return 0; }
    // The plug-in has control number `control` on `stream`.
    virtual bool HasControl(std::int16_t /*stream*/, std::int32_t /*control*/) const { return false; }

    // The plug-in's meters of one stream: how many, of which kind (0 a level, 1 a gain reduction), and a meter's
    // sample into sample 0 of `out`. Meter ids run from 1.
    virtual std::int16_t GetNumStreamMeters(std::int16_t stream) const = 0;
    virtual std::int16_t GetMeterKind(std::int16_t stream, std::int16_t meterId) const = 0;
    virtual void GetMeterData(std::int16_t stream, std::int16_t meterId, MeterDataRecord* out) const = 0;
    // The meters of one stream by the channel strip's kinds (2 the plug-in's levels, 3 its gain reductions), and
    // the id of the index-th of them, 0 for none.
    virtual std::int16_t GetNumMeters(std::int16_t /*stream*/, std::int16_t /*kind*/) const { return 0; }
    virtual std::uint32_t GetMeterID(std::int16_t /*stream*/, std::int16_t /*kind*/, std::int16_t /*index*/) const {
        return 0;
    }
    // The same meters by the dedicated panels' groups, an enumeration of their own.
    enum class ESectionMeterGroup : std::int16_t { InputLevel, OutputLevel, GainReduction, SecondReduction };
    virtual std::int16_t GetNumMeters(std::int16_t /*stream*/, ESectionMeterGroup /*group*/) const { return 0; }
    virtual std::uint32_t GetMeterID(std::int16_t /*stream*/, ESectionMeterGroup /*group*/,
                                     std::int16_t /*index*/) const {
        return 0;
    }

    bool IsRecordProtected() const { return GetInsertValue(EInsertValue::RecordProtect) != 0; }
    // Stream `index` of a multi-mono plug-in is out, or edits with the set.
    bool IsStreamBypassed(std::int16_t index) const { return StreamBit(EInsertValue::StreamBypasses, index); }
    bool IsStreamSetEnabled(std::int16_t index) const { return StreamBit(EInsertValue::StreamSetEnables, index); }
    bool StreamBit(EInsertValue value, std::int16_t index) const {
        return index >= 0 && index < 32 && ((static_cast<std::uint32_t>(GetInsertValue(value)) >> index) & 1u) != 0;
    }
    std::int32_t GetCombinedBypassState() const { return GetInsertValue(EInsertValue::Bypass); }
    bool IsControlDiscrete(std::int32_t control) const { return GetControlSteps(control) > 0; }
};
