// Vandra's view of one insert of a track: the plug-in in it, its page tables, its state. Owned by the host; valid
// during the call that handed it out.
#pragma once

#include <cstdint>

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
};
