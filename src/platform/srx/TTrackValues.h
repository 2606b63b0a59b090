// What the surface can show and change of a track and of its outputs, one name per value.
//
// Vandra keeps each as a number and announces each change with the value's token under the track's name
// (track values) or its section's name (output values). The framework's behaviours read and change them by name,
// so that a key with its light, a fader with its position or an encoder with its ring is one shape written once.
#pragma once

#include <cstdint>

enum class ETrackValue : std::uint8_t {
    Solo,
    Selected,
    RecordEnable,
    InputMonitor,
    AutomationMode, // 0 off, 1 read, 2 touch, 3 latch, 4 write
    AutomationTrim,
    AutomationRecording,
    PunchReady,
    MixGroup, // the mix group's letter, 0 none
    ClearHeadroom,
    Inactive,
    MachineArmed,
    InputInactive,
    // The mic preamp's parameters, each a step number (see TMicPreParams.h).
    MicPreGain,
    MicPreSource,
    MicPreImpedance,
    MicPrePad,
    MicPrePolarity,
    MicPrePhantom,
    MicPreHighPass,
    MicPreInsert,
    Count
};

enum class EOutputValue : std::uint8_t {
    Level, // extended range: the fader's travel
    LevelTouched,
    Mute,
    NullLevel,      // where the level stands against its automation: -1 below, 0 on it, 1 above
    LevelAutoState, // the level's automation state: 0 off, 1 read, 2 write
    Clip,
    RecordProtect,
    Headroom,        // dB below full scale, in tenths
    InactiveOutputs, // bit n set: output n of the assigned outputs is inactive
    PostFader,       // a send taps the track after its fader
    LFELevel,        // extended range, as the level
    LFETouched,
    NullLFE,
    LFEAutoState,
    // A stereo output's two panners: moved together, and mirrored front to back, rear and front to rear.
    PanLinked,
    PanInvertFront,
    PanInvertRear,
    PanInvertFrontRear,
    PannerEditor, // the output's panner editor is shown on the surface
    Count
};

inline constexpr std::size_t kNumTrackValues = static_cast<std::size_t>(ETrackValue::Count);
inline constexpr std::size_t kNumOutputValues = static_cast<std::size_t>(EOutputValue::Count);

// Automation modes of a track.
enum EAutoMode : std::int32_t { kAutoOff = 0, kAutoRead = 1, kAutoTouch = 2, kAutoLatch = 3, kAutoWrite = 4 };
inline constexpr std::int32_t kNumAutomationModes = 5;
