// The fields of Vandra's application state that the surface changes or that Vandra sums up from its tracks, one
// name per field, with the `'STAT'` token that announces each change.
//
// The framework's behaviours change the first ones by name (an automation enable, the write-to target, the
// suspensions); Vandra keeps the counts and the selected tracks' automation summary itself. Either way the units'
// copies of the record hold the new value before the token arrives.
#pragma once

#include "platform/srx/FourCC.h"

#include <array>
#include <cstdint>

enum class EAppStateValue : std::uint8_t {
    // One per automation enable, in the order of EControlAutoRecEnablesType.
    AutoEnableVolume,
    AutoEnablePan,
    AutoEnableMute,
    AutoEnableSendLevel,
    AutoEnableSendMute,
    AutoEnableSendPan,
    AutoEnablePlugIn,
    AutoWriteTo,
    AutoSuspended,
    MixGroupsSuspended,
    EditGroupsSuspended,
    // Kept by Vandra from its tracks.
    SoloCount,
    MuteCount,
    AutoModesOnSelectedTracks,
    Count
};

inline constexpr std::size_t kNumAppStateValues = static_cast<std::size_t>(EAppStateValue::Count);

inline constexpr std::array<std::uint32_t, kNumAppStateValues> kAppStateValueTokens = {
    FourCC("VLAR"), // AutoEnableVolume
    FourCC("PNAR"), // AutoEnablePan
    FourCC("MTAR"), // AutoEnableMute
    FourCC("SLAR"), // AutoEnableSendLevel
    FourCC("SMAR"), // AutoEnableSendMute
    FourCC("SPAR"), // AutoEnableSendPan
    FourCC("FXAR"), // AutoEnablePlugIn
    FourCC("ATWT"), // AutoWriteTo
    FourCC("AUTS"), // AutoSuspended
    FourCC("MGRS"), // MixGroupsSuspended
    FourCC("EGRS"), // EditGroupsSuspended
    FourCC("SOLC"), // SoloCount
    FourCC("MUTC"), // MuteCount
    FourCC("AMTM"), // AutoModesOnSelectedTracks
};

constexpr std::uint32_t AppStateToken(EAppStateValue value) {
    return kAppStateValueTokens[static_cast<std::size_t>(value)];
}

// The field of one automation enable.
constexpr EAppStateValue AutoEnableValue(std::int32_t type) {
    return static_cast<EAppStateValue>(static_cast<std::uint8_t>(EAppStateValue::AutoEnableVolume) + type);
}

// The tokens of the other fields that the surface follows and Vandra alone changes, all 'STAT' but the master
// machine's echo: Vandra announces each under the controller's name, and the framework's listeners hear them.
inline constexpr std::uint32_t kTransportStateToken = FourCC("TRNS");
inline constexpr std::uint32_t kModalDialogToken = FourCC("MODL");
inline constexpr std::uint32_t kTimeEntryToken = FourCC("TMEN");
inline constexpr std::uint32_t kMasterMachineToken = FourCC("HMMC");
inline constexpr std::uint32_t kSessionLoadingToken = FourCC("SESL");
inline constexpr std::uint32_t kSaveStateToken = FourCC("SAVE");
inline constexpr std::uint32_t kPanBullseyeToken = FourCC("PANB");
// The transport's and the machine's options.
inline constexpr std::uint32_t kTrimScrubToken = FourCC("TRMS");
inline constexpr std::uint32_t kPreRollToken = FourCC("PRER");
inline constexpr std::uint32_t kPostRollToken = FourCC("POST");
inline constexpr std::uint32_t kLoopPlaybackToken = FourCC("LOOP");
inline constexpr std::uint32_t kRecordModeToken = FourCC("RECM");
inline constexpr std::uint32_t kRecordMonitorToken = FourCC("MNTR");
inline constexpr std::uint32_t kRecordCountToken = FourCC("RECC");
inline constexpr std::uint32_t kInputOnlyCountToken = FourCC("NMIM");
inline constexpr std::uint32_t kMachineFollowSelectionToken = FourCC("SMFI");
inline constexpr std::uint32_t kMachineRecordProtocolToken = FourCC("SMRP");
inline constexpr std::uint32_t kMachineRecordModeToken = FourCC("SMRM");
inline constexpr std::uint32_t kSelectedMachineToken = FourCC("SMSL");
// The editing state.
inline constexpr std::uint32_t kTimeDisplayFormatToken = FourCC("TMFM");
inline constexpr std::uint32_t kLinkEditTimelineToken = FourCC("HSEP");
inline constexpr std::uint32_t kEditModeToken = FourCC("EMOD");
inline constexpr std::uint32_t kEditMenuToken = FourCC("EDIT");
inline constexpr std::uint32_t kCursorToolToken = FourCC("CRTL");
inline constexpr std::uint32_t kCursorToolInfoToken = FourCC("CRTI");
inline constexpr std::uint32_t kUndoRedoToken = FourCC("UNDO");
inline constexpr std::uint32_t kGlobalClipToken = FourCC("MCLP");
inline constexpr std::uint32_t kMeterModeToken = FourCC("MTMD");
// The frontmost windows, the file menu and the MIDI options and windows.
inline constexpr std::uint32_t kFloaterWindowToken = FourCC("FLTF");
inline constexpr std::uint32_t kNonFloaterWindowToken = FourCC("NFLT");
inline constexpr std::uint32_t kFileMenuToken = FourCC("FILE");
inline constexpr std::uint32_t kMidiMergeRecordToken = FourCC("MSMR");
inline constexpr std::uint32_t kMidiWaitForNoteToken = FourCC("MSWN");
inline constexpr std::uint32_t kMidiCountoffToken = FourCC("MSCO");
inline constexpr std::uint32_t kMidiClickToken = FourCC("MSCT");
inline constexpr std::uint32_t kMidiActionWindowToken = FourCC("MDAC");
inline constexpr std::uint32_t kMidiTempoMeterWindowToken = FourCC("MDTC");
