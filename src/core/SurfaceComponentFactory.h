// The component factory of the surface: the one library object for each component of a unit's resource map, by
// the component's type code.
#pragma once

#include "platform/srx/TSRX_ComponentID.h"

#include <cstdint>

class TSRX_Component;
class TSRX_Controller;

// A new component of type `type` (0 to 14, the codes of the surface layout) with the id `id`, sending through
// the controller's I/O manager; the caller owns it. Null for any other type.
TSRX_Component* CreateSurfaceComponent(TSRX_Controller& controller, TSRX_ComponentID id, std::int16_t type);
