// What a framework behaviour does with a key that acts at once: it lights while it is held. Shared by the
// behaviours of every topic.
#pragma once

#include "platform/srx/TSRX_Led.h"

// Lights the key on its press and puts it out on its release; a release whose press this key never saw leaves its
// light alone.
inline void ShowWhileHeld(TSRX_Switch* key, bool pressed) {
    if (key == nullptr || key->IsHeld() == pressed) return;
    key->SetHeld(pressed);
    key->SetState(pressed);
}
