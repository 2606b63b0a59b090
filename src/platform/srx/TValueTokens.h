// The token with which Vandra announces the change of each value of a track, an output, a pan control, an insert
// and a plug-in control, and with which the framework's listeners hear it: one table a kind of value, in the
// order of its names.
#pragma once

#include "platform/srx/FourCC.h"
#include "platform/srx/TInsertValues.h"
#include "platform/srx/TPanValues.h"
#include "platform/srx/TTrackValues.h"

#include <array>
#include <cstdint>

// A track value is announced under the track's name, an output value under its section's name, but for the
// headroom, which is the track's and goes under the track's name, and the panner editor, under the output's pan name.
inline constexpr std::array<std::uint32_t, kNumTrackValues> kTrackValueTokens = {
    FourCC("TSOL"), // Solo
    FourCC("TSEL"), // Selected
    FourCC("TREC"), // RecordEnable
    FourCC("TTIM"), // InputMonitor
    FourCC("TAUM"), // AutomationMode
    FourCC("TAUT"), // AutomationTrim
    FourCC("TAUR"), // AutomationRecording
    FourCC("TTPR"), // PunchReady
    FourCC("TMGI"), // MixGroup
    FourCC("HRCR"), // ClearHeadroom
    FourCC("TINA"), // Inactive
    FourCC("STRK"), // MachineArmed: the machine's state, 'STAT' under the controller's name
    FourCC("TINP"), // InputInactive
    FourCC("TMPG"), // MicPreGain
    FourCC("TMPS"), // MicPreSource
    FourCC("TMPZ"), // MicPreImpedance
    FourCC("TMPL"), // MicPrePad
    FourCC("TMPP"), // MicPrePolarity
    FourCC("TMPO"), // MicPrePhantom
    FourCC("TMPH"), // MicPreHighPass
    FourCC("TMPI"), // MicPreInsert
};

inline constexpr std::array<std::uint32_t, kNumOutputValues> kOutputValueTokens = {
    FourCC("TAVL"), // Level
    FourCC("TTVL"), // LevelTouched
    FourCC("TMTE"), // Mute
    FourCC("TNVL"), // NullLevel
    FourCC("EAST"), // LevelAutoState
    FourCC("TCMC"), // Clip
    FourCC("TSRP"), // RecordProtect
    FourCC("HRCR"), // Headroom
    FourCC("TOUT"), // InactiveOutputs
    FourCC("TSPR"), // PostFader
    FourCC("TALF"), // LFELevel
    FourCC("TTLF"), // LFETouched
    FourCC("TNLF"), // NullLFE
    FourCC("GAST"), // LFEAutoState
    FourCC("TPLN"), // PanLinked
    FourCC("TPLN"), // PanInvertFront
    FourCC("TPLN"), // PanInvertRear
    FourCC("TPLN"), // PanInvertFrontRear
    FourCC("TPEC"), // PannerEditor
};

// A pan value is announced under its output's pan name, one id per control and side.
inline constexpr std::array<std::uint32_t, kNumPanValues> kPanValueFamilies = {
    PanTokenFamily::kPan,             // Position
    PanTokenFamily::kTouch,           // Touched
    PanTokenFamily::kNull,            // Null
    PanTokenFamily::kAutomationState, // AutoState
};

// An insert value is announced under the insert's effect name; the bypass's automation enable shows with its
// automation state.
inline constexpr std::array<std::uint32_t, kNumInsertValues> kInsertValueTokens = {
    FourCC("TEBY"), // Bypass
    FourCC("DAST"), // BypassAutoState
    FourCC("DAST"), // MasterBypassAutoEnable
    FourCC("TERP"), // RecordProtect
    FourCC("TCMC"), // Clip
    FourCC("TELK"), // Link
    FourCC("TESE"), // StreamSetEnables
    FourCC("TEBY"), // StreamBypasses
    FourCC("TECS"), // StreamCompares
};

// A control value is announced under the name of every strip control that maps it; the automation enable shows
// with the automation state, and a touch is a setting with the touched flag and the sources' mask.
inline constexpr std::array<std::uint32_t, kNumPlugInControlValues> kPlugInControlValueTokens = {
    FourCC("CAVL"), // Value
    FourCC("CAST"), // AutoState
    FourCC("CAST"), // AutoEnable
    FourCC("CANV"), // NullValue
    FourCC("CTCH"), // Touch
};
// A track's new name, announced under the track's name.
inline constexpr std::uint32_t kTrackNameToken = FourCC("TNME");
// The assignments, announced under the track's name (input), its section's name (outputs) or its insert's name.
inline constexpr std::uint32_t kInputToken = FourCC("TINP");
inline constexpr std::uint32_t kOutputsToken = FourCC("TOUT");
inline constexpr std::uint32_t kEffectTypeToken = FourCC("TETY");
inline constexpr std::uint32_t kMicPreConnectedToken = FourCC("TMPC");

// The token of one value.
constexpr std::uint32_t TokenOf(ETrackValue value) { return kTrackValueTokens[static_cast<std::size_t>(value)]; }
constexpr std::uint32_t TokenOf(EOutputValue value) { return kOutputValueTokens[static_cast<std::size_t>(value)]; }
constexpr std::uint32_t TokenOf(EInsertValue value) { return kInsertValueTokens[static_cast<std::size_t>(value)]; }
constexpr std::uint32_t TokenOf(EPlugInControlValue value) {
    return kPlugInControlValueTokens[static_cast<std::size_t>(value)];
}
