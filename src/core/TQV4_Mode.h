// The base of every mode of the library's sections: the framework's interpreter, with its unit as the library's
// controller, and the two ways in which a mode sets a light or a component of its own.
//
// A mode reaches Vandra and the unit's global modes through `Controller()`; a light that no framework `Sync...`
// operation follows is set with `Light` or `Clear`, which pass an unbound component by.
//
// The controller is only declared here, and the constructor that takes it and `Controller()` are not inline: a mode's
// header does not bring the controller's, and with it the table of global modes, to every file that names the mode.
#pragma once

#include "platform/srx/TSRX_Component.h"
#include "platform/srx/TSRX_ComponentInterpreter.h"
#include "platform/srx/TSRX_Led.h"

class TQV4_Controller;

class TQV4_Mode : public TSRX_ComponentInterpreter {
public:
    using TSRX_ComponentInterpreter::TSRX_ComponentInterpreter;
    TQV4_Mode(TQV4_Controller* unit, TSRX_ComponentSet* set, std::int16_t id);

    // The unit that built the mode: a mode is built by its unit only, so the framework's controller is ours.
    TQV4_Controller& Controller() const;

protected:
    static void Light(TSRX_Led* led, bool lit) {
        if (led != nullptr) led->SetState(lit);
    }
    static void Clear(TSRX_Component* component) {
        if (component != nullptr) component->Clear();
    }
};
