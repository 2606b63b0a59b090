// Where the desk's unit objects come from: the module's two exports, or units that a test builds itself, with the
// layout of each kind of unit, which names the elements.
#pragma once

#include "platform/cask/Sys_FileLoc.h"
#include "platform/srx/SRX_Types.h"
#include "platform/srx/TSRX_ResourceMap.h"

class TSRX_Controller;

namespace desk {

class UnitFactory {
public:
    UnitFactory() = default;
    UnitFactory(const UnitFactory&) = delete;
    UnitFactory& operator=(const UnitFactory&) = delete;
    virtual ~UnitFactory() = default;

    // A new unit object of this kind, or null when none is made.
    virtual TSRX_Controller* Create(ESRX_UnitType kind) = 0;
    virtual void Destroy(ESRX_UnitType kind, TSRX_Controller* unit) = 0;
    // The file the units come from, which each unit is told when it starts.
    virtual Sys_FileLoc GetLocation() const = 0;
    virtual const TSRX_ResourceMap& GetLayout(ESRX_UnitType kind) const { return TSRX_ResourceMap::ForUnit(kind); }
};

} // namespace desk
