/*
 * Turns key presses into host commands sent through the controller this object is part of, and
 * keeps no state of its own. Most keys go through one helper that drops the release and fills
 * unused arguments with zero; the pan and plug-in views carry more values than it takes and send
 * directly under the same press test. The window keys instead hand press and release alike to the
 * controller's window methods. Arguments are positional, so their order must match the lists given
 * with the command codes.
 */
#include "platform/srx/TSRX_SessionBehaviours.h"

#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_KeyShapes.h"
#include "platform/srx/TSRX_SessionCommands.h"
#include "platform/srx/TTrackDataIf.h"

using namespace SessionCommand;

// Holds only while the object is the base part of a TSRX_Controller, since static_cast checks
// nothing at run time.
TSRX_Controller& TSRX_SessionBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }

// Passes on five arguments whatever the caller gave, the rest being the declaration's zeros. A
// zero can also be a real value: hiding all tracks sends five zeros, just as a new track does, and
// only the code tells the two apart.
void TSRX_SessionBehaviours::AskOnPress(std::uint32_t code, bool pressed, std::int32_t a1, std::int32_t a2,
                                        std::int32_t a3, std::int32_t a4, std::int32_t a5) {
    if (pressed) Unit().SendCommandToken(code, a1, a2, a3, a4, a5);
}

// Most callers work out the id before the press is tested, so this can meet a null track on a
// release too. A press without a track still sends its command, with id 0.
std::int32_t TSRX_SessionBehaviours::TrackId(const TTrackDataIf* track) {
    return track != nullptr ? static_cast<std::int32_t>(track->GetTrackID()) : 0;
}

// ---- Windows --------------------------------------------------------------------------------------------------

void TSRX_SessionBehaviours::HandleTaskManagerWindowSwitch(bool pressed) {
    // Passes the release on as well; the controller's window method decides what it means.
    Unit().HandleFloaterWindowShowHideSwitch(kTaskManagerFloater, pressed);
}
void TSRX_SessionBehaviours::HandleBrowserWindowSwitch(bool pressed) {
    Unit().HandleNonFloaterWindowShowHideSwitch(kWorkspaceWindow, pressed);
}
void TSRX_SessionBehaviours::SyncBrowserWindowLed(TSRX_Led* led) {
    Unit().SyncNonFloaterWindowLed(kWorkspaceWindow, led);
}

// ---- Playlists, tracks and groups -----------------------------------------------------------------------------

void TSRX_SessionBehaviours::HandleNewPlaylistSwitch(TTrackDataIf* track, bool pressed) {
    AskOnPress(kNewPlaylist, pressed, TrackId(track));
}
void TSRX_SessionBehaviours::HandleDuplicatePlaylistSwitch(TTrackDataIf* track, bool pressed) {
    AskOnPress(kDuplicatePlaylist, pressed, TrackId(track));
}
void TSRX_SessionBehaviours::HandleDeleteUnusedPlaylistSwitch(bool pressed, bool audio) {
    AskOnPress(kDeleteUnusedPlaylists, pressed, audio ? 1 : 0);
}
void TSRX_SessionBehaviours::HandleNewTrackSwitch(bool pressed) { AskOnPress(kNewTrack, pressed); }
void TSRX_SessionBehaviours::HandleDuplicateTracksSwitch(bool pressed) { AskOnPress(kDuplicateTracks, pressed); }
void TSRX_SessionBehaviours::HandleDeleteTracksSwitch(bool pressed) { AskOnPress(kDeleteTracks, pressed); }
void TSRX_SessionBehaviours::HandleMakeTrackActiveSwitch(bool pressed) { AskOnPress(kMakeTracksActive, pressed); }
void TSRX_SessionBehaviours::HandleBounceToDiskSwitch(bool pressed) { AskOnPress(kBounceToDisk, pressed); }
// The kind goes out unchecked, so callers must keep to the values of ECreateGroupKind.
void TSRX_SessionBehaviours::HandleCreateGroupsSwitch(TSRX_Switch* /*key*/, std::int32_t kind, bool pressed) {
    AskOnPress(kCreateGroup, pressed, kind);
}

// ---- Files ----------------------------------------------------------------------------------------------------

void TSRX_SessionBehaviours::HandleImportAudioSwitch(bool pressed) { AskOnPress(kImportAudio, pressed); }
void TSRX_SessionBehaviours::HandleImportMidiSwitch(bool pressed) { AskOnPress(kImportMidi, pressed); }
void TSRX_SessionBehaviours::HandleAudioToTrackSwitch(bool pressed) { AskOnPress(kAudioToTrack, pressed); }
void TSRX_SessionBehaviours::HandleMidiToTrackSwitch(bool pressed) { AskOnPress(kMidiToTrack, pressed); }
void TSRX_SessionBehaviours::HandleImportSessionDataSwitch(bool pressed) { AskOnPress(kImportSessionData, pressed); }
void TSRX_SessionBehaviours::HandleExportSelectedSwitch(bool pressed) { AskOnPress(kExportSelected, pressed); }

// ---- Shown tracks ---------------------------------------------------------------------------------------------

void TSRX_SessionBehaviours::HandleShowAllSwitch(TSRX_Switch* /*key*/, bool pressed) {
    AskOnPress(kShowTracks, pressed, kAllTracks, 1);
}
void TSRX_SessionBehaviours::HandleHideAllSwitch(TSRX_Switch* /*key*/, bool pressed) {
    AskOnPress(kShowTracks, pressed, kAllTracks, 0);
}
void TSRX_SessionBehaviours::HandleShowSelectedSwitch(TSRX_Switch* /*key*/, bool pressed) {
    AskOnPress(kShowTracks, pressed, kSelectedTracks, 1);
}
void TSRX_SessionBehaviours::HandleHideSelectedSwitch(TSRX_Switch* /*key*/, bool pressed) {
    AskOnPress(kShowTracks, pressed, kSelectedTracks, 0);
}
void TSRX_SessionBehaviours::HandleShowInactiveSwitch(TSRX_Switch* /*key*/, bool pressed) {
    // Which tracks comes before show or hide: this sends 2, 1 and the hide key below sends 2, 0.
    AskOnPress(kShowTracks, pressed, kInactiveTracks, 1);
}
void TSRX_SessionBehaviours::HandleHideInactiveSwitch(TSRX_Switch* /*key*/, bool pressed) {
    AskOnPress(kShowTracks, pressed, kInactiveTracks, 0);
}

// ---- Track views ----------------------------------------------------------------------------------------------

void TSRX_SessionBehaviours::HandleTrackViewBlocksSwitch(TTrackDataIf* track, TSRX_Switch* /*key*/, bool pressed) {
    AskOnPress(kTrackView, pressed, TrackId(track), kBlocksView);
}
void TSRX_SessionBehaviours::HandleTrackViewWaveformSwitch(TTrackDataIf* track, TSRX_Switch* /*key*/, bool pressed) {
    AskOnPress(kTrackView, pressed, TrackId(track), kWaveformView);
}
// The main output and the sends share one view number and differ in the third and fourth
// arguments: send 3 goes out as the id, 2, 0, 3, 0.
void TSRX_SessionBehaviours::HandleTrackViewVolumeSwitch(TTrackDataIf* track, bool main, std::int16_t send,
                                                         TSRX_Switch* /*key*/, bool pressed) {
    AskOnPress(kTrackView, pressed, TrackId(track), kVolumeView, main ? 1 : 0, send);
}
void TSRX_SessionBehaviours::HandleTrackViewMuteSwitch(TTrackDataIf* track, bool main, std::int16_t send,
                                                       TSRX_Switch* /*key*/, bool pressed) {
    AskOnPress(kTrackView, pressed, TrackId(track), kMuteView, main ? 1 : 0, send);
}
// Needs six values, one more than AskOnPress takes. Send 1 with side true and type 2 goes out as
// the id, 4, 0, 1, 1, 2.
void TSRX_SessionBehaviours::HandleTrackViewPanSwitch(TTrackDataIf* track, bool main, std::int16_t send, bool side,
                                                      std::int32_t type, TSRX_Switch* /*key*/, bool pressed) {
    if (pressed) Unit().SendCommandToken(kTrackView, TrackId(track), kPanView, main ? 1 : 0, send, side ? 1 : 0, type);
}
void TSRX_SessionBehaviours::HandleTrackViewPlugInParamSwitch(TTrackDataIf* track, std::int16_t insert,
                                                              std::int16_t parameter, TSRX_Switch* /*key*/,
                                                              bool pressed) {
    // The four zeros hold the places of main, send, side and type, so that insert and parameter
    // stay seventh and eighth: insert 2 with parameter 5 gives the id, 5, 0, 0, 0, 0, 2, 5.
    if (pressed) Unit().SendCommandToken(kTrackView, TrackId(track), kPlugInParamView, 0, 0, 0, 0, insert, parameter);
}
