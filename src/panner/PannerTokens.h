// The tokens of the surround pan section: a panner tells its pan strip that its mode, target or lock changed, and
// the window keys that a panner mode was shown; the window keys ask a strip to open or close its target's window.
#pragma once

#include "core/TQV4_TokenKinds.h"
#include "platform/srx/FourCC.h"

#include <cstdint>

using SPannerStateHasChangedToken = CurrentToken<FourCC("QNPT")>;
using SWindowSwitchStateHasChangedToken = CurrentToken<FourCC("QNWS")>;
using SOpenOrCloseTargetWindowToken = SetToken<FourCC("OPNC"), std::uint8_t>;
