// The listeners with which a section follows the echo of a global surface mode: each calls one member of its
// owner when the mode changed on this unit, one for each mode that echoes. The switch-down echo also carries the
// switch that changed.
#pragma once

#include "core/TQV4_GlobalTokens.h"
#include "core/TQV4_TokenListeners.h"

#define TQV4_ECHO_LISTENER(Name, ...)                                                                                  \
    template <class Owner, auto Method>                                                                                \
    using TQV4_Global##Name##HasChangedListener =                                                                      \
        TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobal##Name##HasChangedToken::kId, Method>;
#define TQV4_NO_ECHO_LISTENER(...)
TQV4_GLOBAL_MODES(TQV4_ECHO_LISTENER, TQV4_NO_ECHO_LISTENER, TQV4_ECHO_LISTENER, TQV4_ECHO_LISTENER)
#undef TQV4_ECHO_LISTENER
#undef TQV4_NO_ECHO_LISTENER

// A listener that is told which switch changed.
template <class Owner, auto Method>
using TQV4_CurGlobalSwitchDownListener = TQV4_TokenListener<Owner, SGlobalSwitchDownHasChangedToken, Method>;
