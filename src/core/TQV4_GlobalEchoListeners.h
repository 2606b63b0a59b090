// The listeners with which a section follows the echo of a global surface mode, one for each mode that echoes.
// Each calls one member of its owner when the mode changed on this unit: with the echo's fields when the member
// takes them (the switch-down echo carries the switch that changed), else only to tell it that the mode changed.
#pragma once

#include "core/TQV4_GlobalTokens.h"
#include "core/TQV4_TokenListeners.h"

#include <type_traits>

template <class Owner, class Echo, auto Method>
using TQV4_EchoListener = std::conditional_t<std::is_invocable_v<decltype(Method), Owner&>,
                                             TQV4_NotifyListener<Owner, Echo::kClass, Echo::kId, Method>,
                                             TQV4_TokenListener<Owner, Echo, Method>>;

#define TQV4_ECHO_LISTENER(Name, ...)                                                                                  \
    template <class Owner, auto Method>                                                                                \
    using TQV4_Global##Name##HasChangedListener = TQV4_EchoListener<Owner, SGlobal##Name##HasChangedToken, Method>;
#define TQV4_NO_ECHO_LISTENER(...)
TQV4_GLOBAL_MODES(TQV4_ECHO_LISTENER, TQV4_NO_ECHO_LISTENER, TQV4_ECHO_LISTENER, TQV4_ECHO_LISTENER)
#undef TQV4_ECHO_LISTENER
#undef TQV4_NO_ECHO_LISTENER

// The switch-down echo's listener, under the name by which the sections that want the switch know it.
template <class Owner, auto Method>
using TQV4_CurGlobalSwitchDownListener = TQV4_GlobalSwitchDownHasChangedListener<Owner, Method>;
