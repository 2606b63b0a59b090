/*
 * Hands the unit to the framework's interpreter and casts it back on request.
 */
#include "core/TQV4_Mode.h"

#include "core/TQV4_Controller.h"

TQV4_Mode::TQV4_Mode(TQV4_Controller* unit, TSRX_ComponentSet* set, std::int16_t id)
    : TSRX_ComponentInterpreter(unit, set, id) {}

// The cast is unchecked at run time and needs the full controller type included above.
TQV4_Controller& TQV4_Mode::Controller() const { return static_cast<TQV4_Controller&>(*mController); }
