// The base of a section's mode whose keys mostly go straight to the framework: a key listener names the framework
// behaviour, and the mode hands it the press and the release.
//
//     using TCutSwitchListener = SwitchListener<&Mode::PassKey<&TSRX_EditingBehaviours::HandleCutSwitch>>;
//
// It also keeps a light flashing in its phase.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Led.h"

class TQV4_KeyMode : public TQV4_Mode {
public:
    using TQV4_Mode::TQV4_Mode;

    // A key that a framework behaviour handles, press and release alike.
    template <auto Behaviour>
    void PassKey(bool pressed) {
        using Behaviours = typename ListenerDetail::MemberOf<decltype(Behaviour)>::Type;
        Behaviours& behaviours = *mController;
        (behaviours.*Behaviour)(pressed);
    }

protected:
    static void KeepFlashing(TSRX_Led* led) {
        if (led != nullptr && !led->IsFlashing()) led->Flash(); // a flash already running keeps its phase
    }
};
