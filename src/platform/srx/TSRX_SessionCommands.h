// What the units ask of Vandra's session and its MIDI, by name: the host commands
// (`SendCommandToken`) of the soft keys' management, file, MIDI, show and hide, track view and meter pages. A
// command that chooses a value carries it as its first argument; one for a track carries the track's id (0 for
// none) first.
#pragma once

#include "platform/srx/FourCC.h"

#include <cstdint>

namespace SessionCommand {

// Vandra's meters: pre-fader (0) or post-fader (1).
inline constexpr std::uint32_t kMeterMode = FourCC("SMTM");

// Playlists: (track) a new one, (track) a copy of its playlist; (audio 1 or MIDI 0) delete the unused ones.
inline constexpr std::uint32_t kNewPlaylist = FourCC("PLNW");
inline constexpr std::uint32_t kDuplicatePlaylist = FourCC("PLDP");
inline constexpr std::uint32_t kDeleteUnusedPlaylists = FourCC("PLDU");
// Tracks: new, duplicate, delete the selected ones, make them active or inactive, bounce to disk.
inline constexpr std::uint32_t kNewTrack = FourCC("TKNW");
inline constexpr std::uint32_t kDuplicateTracks = FourCC("TKDP");
inline constexpr std::uint32_t kDeleteTracks = FourCC("TKDL");
inline constexpr std::uint32_t kMakeTracksActive = FourCC("TKAI");
inline constexpr std::uint32_t kBounceToDisk = FourCC("BNCE");
// (kind) a group of the selected tracks: 0 edit, 1 mix, 2 both.
inline constexpr std::uint32_t kCreateGroup = FourCC("GRCR");
enum ECreateGroupKind : std::int32_t { kCreateEditGroup = 0, kCreateMixGroup = 1, kCreateBothGroups = 2 };

// Files.
inline constexpr std::uint32_t kImportAudio = FourCC("IMPA");
inline constexpr std::uint32_t kImportMidi = FourCC("IMPM");
inline constexpr std::uint32_t kAudioToTrack = FourCC("AUTK");
inline constexpr std::uint32_t kMidiToTrack = FourCC("MITK");
inline constexpr std::uint32_t kImportSessionData = FourCC("IMPS");
inline constexpr std::uint32_t kExportSelected = FourCC("EXPS");

// Shown tracks: (which, show 1 or hide 0), which being all, the selected or the inactive tracks.
inline constexpr std::uint32_t kShowTracks = FourCC("SHTR");
enum EShownTracks : std::int32_t { kAllTracks = 0, kSelectedTracks = 1, kInactiveTracks = 2 };

// Track views: (track, view, main, send, side, control type, insert, parameter).
inline constexpr std::uint32_t kTrackView = FourCC("TKVW");
enum ETrackView : std::int32_t {
    kBlocksView = 0,
    kWaveformView = 1,
    kVolumeView = 2,
    kMuteView = 3,
    kPanView = 4,
    kPlugInParamView = 5,
};

// MIDI: (on) wait for a note, count off, merge record, the click; (panel, 0 to close) a panel of the MIDI operations
// window or of the tempo and meter window.
inline constexpr std::uint32_t kMidiWaitForNote = FourCC("MSWN");
inline constexpr std::uint32_t kMidiCountoff = FourCC("MSCO");
inline constexpr std::uint32_t kMidiMergeRecord = FourCC("MSMR");
inline constexpr std::uint32_t kMidiClick = FourCC("MSCT");
inline constexpr std::uint32_t kMidiActionPanel = FourCC("MDAC");
inline constexpr std::uint32_t kMidiTempoMeterPanel = FourCC("MDTC");

} // namespace SessionCommand
