// The framework's mixing behaviours: what a strip's keys, fader and encoders do to a track's values, and how its
// lights, fader, ring and display show them.
//
// Every operation is one of a few shapes written once below it: a key that flips a value, a touch that Vandra
// takes or refuses, a value on a fader or an encoder, a light that shows a value, a text made of a value. An
// operation on a strip without a track does nothing, and a sync then darkens or clears its component.
#pragma once

#include "platform/srx/SRX_Types.h"
#include "platform/srx/TTrackValues.h"

#include <cstdint>

class TOutputSectionDataIf;
class TSRX_Controller;
class TSRX_Component;
class TSRX_Fader;
class TSRX_Led;
class TSRX_Rotary;
class TSRX_Scribble;
class TSRX_Switch;

class TSRX_MixingBehaviours {
public:
    // Display types of a scribble text: the normal text, and two kinds that lie over it for a while.
    enum EDisplayType : std::int16_t { kNormalDisplay = 0, kMessageDisplay = 1, kValueDisplay = 2 };
    // The colour (scribble property 0) of a text about an output that clips; the level, headroom and track texts
    // show it while their output clips, over the colour that the section gave the cell.
    static constexpr std::int32_t kClipColour = 1;

    // ---- Keys, faders and encoders ------------------------------------------------------------------------------
    // Whether Vandra took the touch; a release follows only a touch that it took.
    bool HandleVolumeTouch(std::int16_t strip, bool main, std::int16_t send, bool touched, TSRX_Component* component);
    void HandleVolumeFader(std::int16_t strip, bool main, std::int16_t send, std::int32_t position, TSRX_Fader* fader);
    void HandleVolumeRotary(std::int16_t strip, bool main, std::int16_t send, std::int16_t delta, TSRX_Rotary* rotary);
    bool HandleMuteSwitch(std::int16_t strip, bool main, std::int16_t send, bool pressed);
    void HandleSoloSwitch(std::int16_t strip, bool pressed);
    // With latching selects a press adds the track to the selection or takes it out; otherwise the track alone
    // is selected.
    void HandleSelectSwitch(std::int16_t strip, bool pressed);
    void HandleRecordSwitch(std::int16_t strip, bool pressed);
    void HandleAutoModeSwitch(std::int16_t strip, bool pressed);
    // Puts the strip's track, and the tracks that the unit's track extent adds, into one automation mode.
    void HandleAutoModeSwitch(std::int16_t strip, EAutoMode mode, bool pressed);
    void HandleAutoTrimSwitch(std::int16_t strip, bool pressed);
    void HandleTrackInputSwitch(std::int16_t strip);
    void HandleTrackInactiveSwitch(std::int16_t strip, bool pressed);
    void HandleOutSectionAutoRecordProtectSwitch(std::int16_t strip, bool main, std::int16_t send);
    void HandleDefaultVolumeSwitch(std::int16_t strip, bool main, std::int16_t send, ETrackExtent extent);
    // Every send in use: muted while any of them plays, else all back on.
    void HandleMuteAllSendsSwitch(std::int16_t strip, bool pressed, ETrackExtent extent, TSRX_Switch* key);

    // ---- Lights, faders, rings and displays ---------------------------------------------------------------------
    void SyncSoloSwitch(std::int16_t strip, TSRX_Led* key);
    void SyncSelectSwitch(std::int16_t strip, TSRX_Led* key);
    void SyncAutoTrimSwitch(std::int16_t strip, TSRX_Led* key);
    // Lit while the strip's track is in this automation mode.
    void SyncAutoModeSwitch(std::int16_t strip, EAutoMode mode, TSRX_Led* key);
    void SyncTrackRecordSwitch(std::int16_t strip, TSRX_Led* key);
    void SyncTrackInputLed(std::int16_t strip, TSRX_Led* key);
    void SyncMixGroupLed(std::int16_t strip, TSRX_Led* led);
    // One light per automation mode from write to read, and the trim light; all dark while automation is
    // suspended.
    void SyncTrackAutoLeds(std::int16_t strip, TSRX_Led* write, TSRX_Led* touch, TSRX_Led* latch, TSRX_Led* read,
                           TSRX_Led* trim);
    void SyncMuteLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* key);
    void SyncNullVolumeUpLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led);
    void SyncNullVolumeDownLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led);
    void SyncVolumeAutoLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led);
    void SyncOutSectionAutoRecordProtectedLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* key);
    void SyncVolumeFader(std::int16_t strip, bool main, std::int16_t send, TSRX_Fader* fader);
    void SyncVolumeRotary(std::int16_t strip, bool main, std::int16_t send, TSRX_Rotary* rotary);
    void SyncVolumeScribbleStrip(std::int16_t strip, bool main, std::int16_t send, TSRX_Scribble* scribble,
                                 std::int16_t displayType);
    void SyncHeadroomLevelScribbleStrip(std::int16_t strip, bool main, std::int16_t send, TSRX_Scribble* scribble,
                                        std::int16_t displayType);
    void SyncTrackNameScribbleStrip(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t displayType);
    void SyncGroupName_TrackNameScribbleStrip(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t displayType);
    void SyncTrackAbsNumScribbleStrip(std::int16_t strip, TSRX_Scribble* scribble, std::int16_t displayType);

protected:
    TSRX_MixingBehaviours() = default;
    ~TSRX_MixingBehaviours() = default;

private:
    TSRX_Controller& Unit();
    // The output that a level, mute or light of the strip acts on: the main output, or a send while it is in use.
    // A send that feeds nothing takes no change and shows nothing, as an absent one.
    const TOutputSectionDataIf* Output(std::int16_t strip, bool main, std::int16_t send);
    // The shapes.
    void ToggleOnPress(std::int16_t strip, ETrackValue value, bool pressed, ETrackExtent extent = kExtentThisTrack);
    void ToggleOnPress(std::int16_t strip, bool main, std::int16_t send, EOutputValue value, bool pressed);
    void SetOutput(std::int16_t strip, bool main, std::int16_t send, EOutputValue value, std::int32_t number,
                   ETrackExtent extent = kExtentThisTrack);
    void ShowTrackValue(std::int16_t strip, ETrackValue value, TSRX_Led* led);
    void ShowOutputValue(std::int16_t strip, bool main, std::int16_t send, EOutputValue value, TSRX_Led* led);
};
