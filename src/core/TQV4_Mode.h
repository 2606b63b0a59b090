// The base of every mode of the library's sections: the framework's interpreter, with its unit as the library's
// controller, and the two ways in which a mode sets a light or a component of its own.
//
// A mode reaches Vandra and the unit's global modes through `Controller()`; a light that no framework `Sync...`
// operation follows is set with `Light` or `Clear`, which pass an unbound component by.
#pragma once

#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_Component.h"
#include "platform/srx/TSRX_ComponentInterpreter.h"
#include "platform/srx/TSRX_Led.h"

class TQV4_Mode : public TSRX_ComponentInterpreter {
public:
    using TSRX_ComponentInterpreter::TSRX_ComponentInterpreter;

    // The unit that built the mode: a mode is built by its unit only, so the framework's controller is ours.
    TQV4_Controller& Controller() const { return static_cast<TQV4_Controller&>(*mController); }

protected:
    static void Light(TSRX_Led* led, bool lit) {
        if (led != nullptr) led->SetState(lit);
    }
    static void Clear(TSRX_Component* component) {
        if (component != nullptr) component->Clear();
    }
};
