// The framework's send behaviours: what a strip's keys do to a send beyond its level and mute (which the mixing
// behaviours serve for every output), and how its lights and displays show it.
//
// A send taps the track before or after its fader; the pre light is lit while it taps before. An operation on a
// strip without a track, or on a send the track does not have, does nothing, and a sync darkens or clears.
#pragma once

#include <cstdint>

class TSRX_Controller;
class TSRX_Led;
class TSRX_Scribble;

class TSRX_SendBehaviours {
public:
    // ---- Keys ---------------------------------------------------------------------------------------------------
    void HandlePrePostSwitch(std::int16_t strip, bool main, std::int16_t send);

    // ---- Lights and displays ------------------------------------------------------------------------------------
    void SyncPrePostLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led);
    // The name of what the output feeds, after `prefix` when one is given.
    void SyncCombinedOutputNameScribbleStrip(std::int16_t strip, bool main, std::int16_t send, TSRX_Scribble* scribble,
                                             std::int16_t displayType, const char* prefix);

protected:
    TSRX_SendBehaviours() = default;
    ~TSRX_SendBehaviours() = default;

private:
    TSRX_Controller& Unit();
};
