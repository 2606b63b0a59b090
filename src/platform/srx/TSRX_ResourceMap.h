// The layout of a surface unit: for each component set, by its set id, the components the hardware has, each with
// its id, its type code and its name.
//
// A relative set (a strip, a panel) lists its components once with first id fields from 0; each copy offsets the
// first field by its relative index. The names are what a person calls an element (`transport.play`); the framework
// does not use them, the desk does.
#pragma once

#include "platform/srx/SRX_Types.h"
#include "platform/srx/TSRX_ComponentID.h"

#include <cstdint>
#include <map>
#include <vector>

struct ComponentSetResourceEntry {
    TSRX_ComponentID id;
    std::int16_t type;
    const char* name;
    // The element whose frames this component sends as its own, when not itself (a ring meter on its encoder).
    TSRX_ComponentID shownOn = TSRX_ComponentID();
};

class TSRX_ResourceMap {
public:
    using Entries = std::vector<ComponentSetResourceEntry>;
    struct SetLayout {
        const char* name = "";
        bool relative = false;
        Entries entries;
    };

    void AddSet(std::int16_t setId, const char* name, bool relative, Entries entries);
    const Entries& GetEntries(std::int16_t setId) const;
    const std::map<std::int16_t, SetLayout>& GetSets() const { return mSets; }

    // The layout of each kind of unit.
    static const TSRX_ResourceMap& ForUnit(ESRX_UnitType unitType);

private:
    std::map<std::int16_t, SetLayout> mSets;
};
