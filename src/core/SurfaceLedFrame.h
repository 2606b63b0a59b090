// The LED frame that every light of the surface sends, and the code in which two-colour lights and scribble
// cells send their colour.
#pragma once

#include "platform/srx/TSRX_ComponentID.h"

#include <cstdint>

class TSRX_IOMgr;

// The code of colour property 0: colour 0 is sent as 1, colour 1 (the initial one) as 2, colour 2 as 3, and any
// other value as 0, which shows nothing.
constexpr std::uint8_t SurfaceColourCode(std::uint32_t colour) {
    return colour <= 2 ? static_cast<std::uint8_t>(colour + 1) : 0;
}

// Sends one LED frame with `state` (0 dark, 1 lit, or a colour code) to the light `id`, with send flags 0.
void SendLedFrame(TSRX_IOMgr* ioMgr, TSRX_ComponentID id, std::uint8_t state);
