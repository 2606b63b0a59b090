// What the Escape key of the fader-global panels says to Vandra: a key down and up of the computer key that
// dismisses what Vandra has open. A dialog that takes Return gets 0x33, everything else 0x38.
#pragma once

#include "platform/srx/SRX_Types.h"

class TSRX_Controller;

class TQV4_EscapeKey {
public:
    static constexpr ESys_VirtualKey kReturnKey = 0x33;
    static constexpr ESys_VirtualKey kEscapeKey = 0x38;

    // Dismisses Vandra's modal dialog; false, sending nothing, when none is up.
    static bool DismissDialog(TSRX_Controller& controller);
    // Ends a time entry, or a scrub or shuttle of Vandra's own transport; false, sending nothing, when there is none.
    static bool EndHostAction(TSRX_Controller& controller);
    // A dialog, a time entry or a scrub or shuttle that Escape would end.
    static bool HostHasSomethingToEscape(const TSRX_Controller& controller);

private:
    static void Send(TSRX_Controller& controller, ESys_VirtualKey key);
};
