// Vandra's view of one insert of a track: the plug-in in it, its page tables, its state. Owned by the host; valid
// during the call that handed it out.
#pragma once

#include <cstdint>

class MeterDataRecord;

class TInsertSectionDataIf {
public:
    virtual ~TInsertSectionDataIf() = default;

    // A plug-in sits in the insert.
    virtual bool HasPlugIn() const = 0;
    // The insert is switched on (not made inactive).
    virtual bool IsActive() const = 0;
    virtual std::uint32_t GetPlugInID() const = 0;
    // The plug-in offers the page table `code` with that many controls per page.
    virtual bool HasPageTable(std::uint32_t code, std::int16_t controlsPerPage) const = 0;
    // The plug-in's window for a stream: true while it is open, with its flag and the two values it was opened
    // with; the out-values are left alone while it is closed.
    virtual bool GetWindowState(std::int16_t /*stream*/, std::uint8_t& /*flag*/, std::int16_t& /*value1*/,
                                std::int16_t& /*value2*/) const {
        return false;
    }
    // Pages of that many controls in a page table; 0 for a table that the plug-in does not offer.
    virtual std::int16_t GetNumPages(std::uint32_t /*code*/, std::int16_t /*controlsPerPage*/) const { return 0; }
    // The plug-in's meters of one stream: how many, of which kind (0 a level, 1 a gain reduction), and a meter's
    // sample into sample 0 of `out`. Meter ids run from 1.
    virtual std::int16_t GetNumStreamMeters(std::int16_t stream) const = 0;
    virtual std::int16_t GetMeterKind(std::int16_t stream, std::int16_t meterId) const = 0;
    virtual void GetMeterData(std::int16_t stream, std::int16_t meterId, MeterDataRecord* out) const = 0;
};
