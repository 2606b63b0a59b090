// The framework's mic-preamp behaviours: what the encoders, a flipped fader and the keys of the mic-preamp view do
// to the eight parameters of a track's remote preamp, and how rings, faders, lights and displays show them.
//
// Every operation is one of three shapes on a parameter: a step on an encoder or a fader, a key that flips an
// on-off parameter, and a return to the default on the tracks of an extent. A track without a preamp takes no
// change and shows nothing.
#pragma once

#include "platform/srx/SRX_Types.h"
#include "platform/srx/TMicPreParams.h"

#include <cstdint>

// Declared rather than included because this header uses them through pointers and references
// alone; TSRX_Controller derives from the class below, so its full definition could not come first
// here.
class TSRX_Controller;
class TSRX_Fader;
class TSRX_Led;
class TSRX_Rotary;
class TSRX_Scribble;

// A base without data that TSRX_Controller inherits to gain these methods. Handle methods take a
// control's input and change the track through the host; Sync methods read the track and set one
// control. Neither kind calls the other, so the caller has to run the Sync methods after a change.
// Null controls are accepted: a Sync method then does nothing.
class TSRX_MicPreBehaviours {
public:
    // ---- Encoders, faders and keys ------------------------------------------------------------------------------
    void HandleMicPreInputGainRotary(std::int16_t strip, std::int16_t delta, TSRX_Rotary* rotary);
    // The rotary should be the knob that was turned: its discrete range is set, and it works out
    // the new step from the delta. With a null rotary nothing happens.
    void HandleMicPreSourceRotary(std::int16_t strip, std::int16_t delta, TSRX_Rotary* rotary);
    void HandleMicPreZRotary(std::int16_t strip, std::int16_t delta, TSRX_Rotary* rotary);
    void HandleMicPrePadRotary(std::int16_t strip, std::int16_t delta, TSRX_Rotary* rotary);
    void HandleMicPrePolarityRotary(std::int16_t strip, std::int16_t delta, TSRX_Rotary* rotary);
    // Position runs from TSRX_Utils::kMinExtValue to kMaxExtValue. The fader pointer may be null,
    // as it is not used.
    void HandleMicPreInputGainFader(std::int16_t strip, std::int32_t position, TSRX_Fader* fader);
    void HandleMicPreSourceFader(std::int16_t strip, std::int32_t position, TSRX_Fader* fader);
    void HandleMicPreZFader(std::int16_t strip, std::int32_t position, TSRX_Fader* fader);
    void HandleMicPrePadFader(std::int16_t strip, std::int32_t position, TSRX_Fader* fader);
    void HandleMicPrePolarityFader(std::int16_t strip, std::int32_t position, TSRX_Fader* fader);
    void HandleMicPrePadSwitch(std::int16_t strip);
    void HandleMicPrePolaritySwitch(std::int16_t strip);
    void HandleMicPrePhantomSwitch(std::int16_t strip);
    void HandleMicPreHPFSwitch(std::int16_t strip);
    void HandleMicPreInsertSwitch(std::int16_t strip);
    // The default step comes from the parameter's table row, so a change to that row changes what
    // these keys send.
    void HandleDefaultMicPreInputGainSwitch(std::int16_t strip, ETrackExtent extent);
    void HandleDefaultMicPreSourceSwitch(std::int16_t strip, ETrackExtent extent);
    void HandleDefaultMicPreZSwitch(std::int16_t strip, ETrackExtent extent);
    void HandleDefaultMicPrePadSwitch(std::int16_t strip, ETrackExtent extent);
    void HandleDefaultMicPrePolaritySwitch(std::int16_t strip, ETrackExtent extent);
    void HandleDefaultMicPrePhantomSwitch(std::int16_t strip, ETrackExtent extent);
    void HandleDefaultMicPreHPFSwitch(std::int16_t strip, ETrackExtent extent);
    void HandleDefaultMicPreInsertSwitch(std::int16_t strip, ETrackExtent extent);

    // ---- Rings, faders, lights and displays ---------------------------------------------------------------------
    void SyncMicPreInputGainRotary(std::int16_t strip, TSRX_Rotary* rotary);
    // Rings and faders serve five parameters; phantom, high-pass and insert have just keys, lights
    // and displays.
    void SyncMicPreSourceRotary(std::int16_t strip, TSRX_Rotary* rotary);
    void SyncMicPreZRotary(std::int16_t strip, TSRX_Rotary* rotary);
    void SyncMicPrePadRotary(std::int16_t strip, TSRX_Rotary* rotary);
    void SyncMicPrePolarityRotary(std::int16_t strip, TSRX_Rotary* rotary);
    void SyncMicPreInputGainFader(std::int16_t strip, TSRX_Fader* fader);
    void SyncMicPreSourceFader(std::int16_t strip, TSRX_Fader* fader);
    void SyncMicPreZFader(std::int16_t strip, TSRX_Fader* fader);
    void SyncMicPrePadFader(std::int16_t strip, TSRX_Fader* fader);
    void SyncMicPrePolarityFader(std::int16_t strip, TSRX_Fader* fader);
    // These five are the parameters that a key toggles; any step other than 0 lights the key.
    void SyncMicPrePadLed(std::int16_t strip, TSRX_Led* led);
    void SyncMicPrePolarityLed(std::int16_t strip, TSRX_Led* led);
    void SyncMicPrePhantomLed(std::int16_t strip, TSRX_Led* led);
    void SyncMicPreHPFLed(std::int16_t strip, TSRX_Led* led);
    void SyncMicPreInsertLed(std::int16_t strip, TSRX_Led* led);
    // The type is handed to the scribble as it comes. The unnamed text argument is ignored.
    void SyncMicPreInputGainNameScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type, const char*);
    void SyncMicPreSourceNameScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type, const char*);
    void SyncMicPreZNameScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type, const char*);
    void SyncMicPrePadNameScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type, const char*);
    void SyncMicPrePolarityNameScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type, const char*);
    void SyncMicPrePhantomNameScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type, const char*);
    void SyncMicPreHPFNameScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type, const char*);
    void SyncMicPreInsrtNameScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type, const char*);
    // The text is made from the track's current step on each call, so these must run again
    // whenever the value changes.
    void SyncMicPreInputGainValueScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type);
    void SyncMicPreSourceValueScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type);
    void SyncMicPreZValueScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type);
    void SyncMicPrePadValueScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type);
    void SyncMicPrePolarityValueScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type);
    void SyncMicPrePhantomValueScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type);
    void SyncMicPreHPFValueScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type);
    void SyncMicPreInsrtValueScribble(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t type);

protected:
    // Protected and not virtual: the class can only serve as a base, and outside code cannot
    // delete an object through a pointer to it.
    TSRX_MicPreBehaviours() = default;
    ~TSRX_MicPreBehaviours() = default;

private:
    // Gives the controller that this object is part of, through which the shapes reach the tracks
    // and the host.
    TSRX_Controller& Unit();
    // The shapes.
    void SetStep(std::int16_t strip, MicPre::Param param, std::int32_t step, ETrackExtent extent = kExtentThisTrack);
    void StepOnRotary(std::int16_t strip, MicPre::Param param, std::int16_t delta, TSRX_Rotary* rotary);
    void StepOnFader(std::int16_t strip, MicPre::Param param, std::int32_t position);
    // Works between steps 0 and 1, so it suits parameters of two steps; with more, a value of 3
    // would go to 0.
    void Toggle(std::int16_t strip, MicPre::Param param);
    // The Show methods change nothing on the track. Each treats a missing preamp in its control's
    // own way: an offline ring, a cleared fader or cell, a dark light.
    void ShowOnRotary(std::int16_t strip, MicPre::Param param, TSRX_Rotary* rotary);
    void ShowOnFader(std::int16_t strip, MicPre::Param param, TSRX_Fader* fader);
    void ShowOnLed(std::int16_t strip, MicPre::Param param, TSRX_Led* led);
    void ShowName(std::int16_t strip, MicPre::Param param, TSRX_Scribble* scribble, std::int16_t type);
    void ShowValue(std::int16_t strip, MicPre::Param param, TSRX_Scribble* scribble, std::int16_t type);
};
