// The framework's behaviours of Vandra's session: what the soft keys' management, file, show and hide and track
// view pages ask of it, and the lights of its windows.
//
// A key asks by a host command (TSRX_SessionCommands.h) on its press. What a light shows, the windows that are
// open and the frontmost window, is announced by Vandra with its state token and read from the unit's copy of the
// application state (the windows' behaviours are the window keys', TSRX_EditingBehaviours.h); the commands of the
// playlists, tracks, groups, files and track views change nothing that the surface shows and reach Vandra by name, with
// the track's id (0 for none) where they name a track.
#pragma once

#include <cstdint>

class TSRX_Controller;
class TSRX_Led;
class TSRX_Switch;
class TTrackDataIf;

class TSRX_SessionBehaviours {
public:
    // ---- Windows ------------------------------------------------------------------------------------------------
    // The task manager is a floating window; the project browser is Vandra's workspace window. Each shows its
    // window or hides it, and the browser's light is lit while it is shown.
    void HandleTaskManagerWindowSwitch(bool pressed);
    void HandleBrowserWindowSwitch(bool pressed);
    void SyncBrowserWindowLed(TSRX_Led* led);

    // ---- Playlists, tracks and groups ---------------------------------------------------------------------------
    void HandleNewPlaylistSwitch(TTrackDataIf* track, bool pressed);
    void HandleDuplicatePlaylistSwitch(TTrackDataIf* track, bool pressed);
    // Deletes the unused audio (true) or MIDI playlists.
    void HandleDeleteUnusedPlaylistSwitch(bool pressed, bool audio);
    void HandleNewTrackSwitch(bool pressed);
    void HandleDuplicateTracksSwitch(bool pressed);
    void HandleDeleteTracksSwitch(bool pressed);
    void HandleMakeTrackActiveSwitch(bool pressed);
    void HandleBounceToDiskSwitch(bool pressed);
    // Creates a group of the selected tracks: 0 an edit group, 1 a mix group, 2 both.
    void HandleCreateGroupsSwitch(TSRX_Switch* key, std::int32_t kind, bool pressed);

    // ---- Files --------------------------------------------------------------------------------------------------
    void HandleImportAudioSwitch(bool pressed);
    void HandleImportMidiSwitch(bool pressed);
    void HandleAudioToTrackSwitch(bool pressed);
    void HandleMidiToTrackSwitch(bool pressed);
    void HandleImportSessionDataSwitch(bool pressed);
    void HandleExportSelectedSwitch(bool pressed);

    // ---- Shown tracks -------------------------------------------------------------------------------------------
    void HandleShowAllSwitch(TSRX_Switch* key, bool pressed);
    void HandleHideAllSwitch(TSRX_Switch* key, bool pressed);
    void HandleShowSelectedSwitch(TSRX_Switch* key, bool pressed);
    void HandleHideSelectedSwitch(TSRX_Switch* key, bool pressed);
    void HandleShowInactiveSwitch(TSRX_Switch* key, bool pressed);
    void HandleHideInactiveSwitch(TSRX_Switch* key, bool pressed);

    // ---- Track views: what the track shows in the edit window ---------------------------------------------------
    void HandleTrackViewBlocksSwitch(TTrackDataIf* track, TSRX_Switch* key, bool pressed);
    void HandleTrackViewWaveformSwitch(TTrackDataIf* track, TSRX_Switch* key, bool pressed);
    void HandleTrackViewVolumeSwitch(TTrackDataIf* track, bool main, std::int16_t send, TSRX_Switch* key, bool pressed);
    void HandleTrackViewMuteSwitch(TTrackDataIf* track, bool main, std::int16_t send, TSRX_Switch* key, bool pressed);
    void HandleTrackViewPanSwitch(TTrackDataIf* track, bool main, std::int16_t send, bool side, std::int32_t type,
                                  TSRX_Switch* key, bool pressed);
    void HandleTrackViewPlugInParamSwitch(TTrackDataIf* track, std::int16_t insert, std::int16_t parameter,
                                          TSRX_Switch* key, bool pressed);

protected:
    TSRX_SessionBehaviours() = default;
    ~TSRX_SessionBehaviours() = default;

private:
    TSRX_Controller& Unit();
    // The shape: a key that asks once on its press.
    void AskOnPress(std::uint32_t code, bool pressed, std::int32_t a1 = 0, std::int32_t a2 = 0, std::int32_t a3 = 0,
                    std::int32_t a4 = 0, std::int32_t a5 = 0);
    static std::int32_t TrackId(const TTrackDataIf* track);
};
