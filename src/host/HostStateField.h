// The fields of Vandra's application state that the host lets a script or a test set, each with the token that
// announces its change to the units.
//
// The units change a second set of fields through the framework, and the host sums up a few from its tracks. Of
// those, the automation panel's (the enables, write-to and the suspensions) Vandra also changes from its own windows,
// and a script may set them; the sums are not for scripts. A field is one line of a table in the source: its name, its
// token and how it lies in the application-state record. Setting one brings every unit's copy of the record up to date
// first and then sends the token, so that a listener of the token reads the new value.
#pragma once

#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TAppStateValues.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace vandra {

struct HostStateField {
    std::string_view name;
    std::uint32_t tokenClass;
    std::uint32_t tokenId;
    // Values from 0 to this one are accepted.
    std::uint32_t maxValue;
    void (*set)(AppStateRecord& record, std::uint32_t value);
    std::uint32_t (*get)(const AppStateRecord& record);
};

std::span<const HostStateField> HostStateFields();
// Null for a name that is not in the table.
const HostStateField* FindHostStateField(std::string_view name);

// The field that the units change through the framework, or that the host sums up from its tracks.
const HostStateField& AppStateValueField(EAppStateValue value);

} // namespace vandra
