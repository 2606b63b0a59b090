// The framework's inactive behaviours: the keys that make a track's input, the outputs of its main output or a
// send, one of those outputs, or an insert inactive or active again, the lights that show it and the displays
// that name what each key stands for.
//
// A light is lit while its object is inactive; the light of all outputs together flashes while only some of them
// are. An operation on an absent track, send, output or insert does nothing, and its light and name go dark.
#pragma once

#include <cstdint>

class TSRX_Controller;
class TSRX_Led;
class TSRX_Scribble;

class TSRX_InactiveBehaviours {
public:
    // ---- Keys ---------------------------------------------------------------------------------------------------
    void HandleInputInactiveSwitch(std::int16_t strip);
    // Every output inactive, or, when they all are, every one active again.
    void HandleCombinedOutputInactiveSwitch(std::int16_t strip, bool main, std::int16_t send);
    void HandleNthOutputInactiveSwitch(std::int16_t strip, bool main, std::int16_t send, std::int16_t output);
    void HandleInsertInactiveSwitch(std::int16_t strip, std::int16_t insert);

    // ---- Lights and displays ------------------------------------------------------------------------------------
    void SyncInputInactiveLed(std::int16_t strip, TSRX_Led* led);
    void SyncCombinedOutputInactiveLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led);
    void SyncNthOutputInactiveLed(std::int16_t strip, bool main, std::int16_t send, std::int16_t output, TSRX_Led* led);
    void SyncInsertInactiveLed(std::int16_t strip, std::int16_t insert, TSRX_Led* led);
    void SyncInputNameScribbleStrip(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t displayType,
                                    const char* text);
    void SyncNthOutputNameScribbleStrip(std::int16_t strip, bool main, std::int16_t send, std::int16_t output,
                                        TSRX_Scribble* scribble, std::int16_t displayType, const char* text);
    void SyncInsertNameScribbleStrip(std::int16_t strip, std::int16_t insert, TSRX_Scribble* scribble,
                                     std::int16_t displayType);

protected:
    TSRX_InactiveBehaviours() = default;
    ~TSRX_InactiveBehaviours() = default;

private:
    TSRX_Controller& Unit();
    // The shapes: the outputs' inactive mask with the mask of all of them, a new mask, a named output.
    bool ReadOutputs(std::int16_t strip, bool main, std::int16_t send, std::uint32_t& inactive, std::uint32_t& all);
    void SetInactiveOutputs(std::int16_t strip, bool main, std::int16_t send, std::uint32_t inactive);
    void ShowOutputName(std::int16_t strip, bool main, std::int16_t send, std::int16_t output, TSRX_Scribble* scribble,
                        std::int16_t displayType);
};
