// The framework's cached copy of Vandra's application state: held modifiers, transport with its record, roll and
// machine settings, machines, dialogs, session load and save state, tools, menus, counts, bullseyes and the
// automation state.
//
// Each controller keeps its own copy; the framework brings it up to date from the host before it delivers the
// `'STAT'` token that announces the change, so a listener always reads the new value. The sections only read it.
#pragma once

#include <array>
#include <cstdint>

struct AppStateRecord {
    enum ETransportState : std::uint32_t {
        kStopped = 0,
        kPlaying = 1,
        kRewinding = 2,
        kFastForwarding = 3,
        kShuttle = 6,
        kScrub = 7,
    };
    // A light of the transport asked with kAnyMachine shows the master machine's transport, whichever it is.
    enum EMasterMachine : std::uint32_t { kAnyMachine = 0, kHost = 1, kSerial = 2, kADAT = 3, kMMC = 4 };
    static constexpr std::uint32_t kNumMachines = 4;
    enum ERecordMode : std::uint32_t { kRecordNormal = 0, kRecordPerTrackPunch = 1, kRecordInstantPunch = 2 };
    // The field whose time is being typed in; 0 none, 1 the main counter, 4 to 9 the selection counters.
    enum ETimeEntryMode : std::uint32_t {
        kNoTimeEntry = 0,
        kMainCounterEntry = 1,
        kMarkInEntry = 2,
        kMarkOutEntry = 3,
        kEditStartEntry = 4,
        kEditEndEntry = 5,
        kEditLengthEntry = 6,
        kTimelineStartEntry = 7,
        kTimelineEndEntry = 8,
        kTimelineLengthEntry = 9,
    };
    static constexpr std::uint32_t kNumCounterFormats = 4;
    enum EEditMode : std::uint32_t { kShuffle = 0, kSlip = 1, kSpot = 2, kGrid = 3 };
    enum ECursorTool : std::uint32_t {
        kScrubTool = 1,
        kSelectTool = 2,
        kTrimTool = 3,
        kGrabberTool = 4,
        kZoomTool = 5,
        kPencilTool = 8
    };
    // The save state in which the session has unsaved changes.
    static constexpr std::uint32_t kSaveUnsaved = 1;
    // Where the next automation pass writes to: nowhere, the start, the whole session or the end.
    enum EAutoWriteTo : std::uint32_t { kWriteToNone = 0, kWriteToStart = 1, kWriteToAll = 2, kWriteToEnd = 3 };
    static constexpr int kNumAutoEnables = 7;
    // The bit of the selected tracks' automation summary that says one of them trims; bits 0 to 4 are the modes.
    static constexpr int kAutoTrimBit = 5;

    std::array<std::uint32_t, 4> modifiers{};
    std::uint32_t transportState = kStopped;
    std::uint32_t masterMachine = kHost;
    std::uint32_t selectedMachine = kHost;
    std::uint8_t machineTrackEnable = 0;
    std::uint8_t trimScrubFromCS = 0;
    // The transport's record key: armed, the transport records while it plays.
    std::uint8_t recordArmed = 0;
    // Vandra waits for its master machine's time code and runs with it.
    std::uint8_t vandraOnline = 0;
    std::uint8_t preRoll = 0;
    std::uint8_t postRoll = 0;
    std::uint8_t loopPlayback = 0;
    std::uint32_t recordMode = kRecordNormal;
    std::uint8_t autoInput = 0;
    // Tracks armed for recording, and those of them that monitor their input only.
    std::uint32_t recordCount = 0;
    std::uint32_t recordInputOnlyCount = 0;
    std::uint8_t midiMergeRecord = 0;
    // The machine's record follows the edit selection; it punches in and out by itself; it inserts (1) or
    // assembles (0).
    std::uint8_t machineFollowSelection = 0;
    std::uint8_t machineAutoPunch = 0;
    std::uint8_t machineInsertMode = 0;
    std::uint32_t timeEntry = 0;
    std::uint32_t timeEntryMode = 0;
    std::uint16_t timeEntryArgA = 0;
    std::uint16_t timeEntryArgB = 0;
    // The counters' time formats: 0 bars and beats, 1 minutes and seconds, 2 time code, 3 feet and frames.
    std::uint32_t mainCounterFormat = 0;
    std::uint32_t subCounterFormat = 0;
    // The edit selection and the timeline selection move as one.
    std::uint8_t linkEditTimeline = 0;
    std::uint32_t editMode = 0;
    // Whether there is a step to undo, and one to redo.
    std::uint8_t undoAvailable = 0;
    std::uint8_t redoAvailable = 0;
    std::uint8_t modalDialogUp = 0;
    std::uint8_t modalDialogType = 0;
    std::uint32_t soloCount = 0;
    std::uint32_t muteCount = 0;
    std::array<std::uint8_t, kNumAutoEnables> autoEnables{};
    std::uint32_t cursorTool = 2;
    std::uint16_t trimToolMode = 0;
    std::uint16_t grabberToolMode = 0;
    std::uint16_t pencilShape = 0;
    std::uint16_t zoomToolMode = 0;
    std::uint8_t midiClick = 0;
    std::uint32_t sessionLoadState = 0;
    std::uint32_t saveState = 0;
    std::uint8_t smartTool = 0;
    // In the grid edit mode: the grid is relative to the regions' start, not absolute.
    std::uint8_t relativeGrid = 0;
    // MIDI recording options, and the panels that the MIDI operations and the tempo and meter windows show (0 the
    // window is closed).
    std::uint8_t midiWaitForNote = 0;
    std::uint8_t midiCountoff = 0;
    std::uint32_t midiActionWindowPanel = 0;
    std::uint32_t midiTempoMeterWindowPanel = 0;
    std::uint32_t fileMenuEnables = 0;
    std::uint32_t editMenuEnables = 0;
    std::uint16_t meterMode = 0;
    std::uint32_t effectBullseyeTrack = 0;
    std::int16_t effectBullseyeInsert = 0;
    std::int16_t effectBullseyeStream = 0;
    std::uint32_t panBullseyeTrack = 0;
    std::uint8_t panBullseyeMain = 0;
    std::int16_t panBullseyeSend = 0;
    std::uint8_t clearClip = 0;
    std::uint8_t globalClip = 0;
    // Vandra's windows that the window keys show and hide, one bit each: the floating windows by EFloaterWindow,
    // the others by ENonFloaterWindow.
    std::uint32_t floaterWindows = 0;
    std::uint32_t nonFloaterWindows = 0;
    std::uint8_t mixGroupsSuspended = 0;
    std::uint8_t editGroupsSuspended = 0;
    std::uint32_t autoWriteTo = kWriteToNone;
    std::uint8_t autoSuspended = 0;
    // Bit m: a selected track is in automation mode m; bit kAutoTrimBit: a selected track trims.
    std::uint32_t autoModesOnSelectedTracks = 0;

    bool IsModifier1Down() const { return modifiers[0] != 0; }
    bool IsModifier2Down() const { return modifiers[1] != 0; }
    bool IsModifier3Down() const { return modifiers[2] != 0; }
    bool IsModifier4Down() const { return modifiers[3] != 0; }
    std::uint32_t GetTransportState() const { return transportState; }
    // Scrubbing or shuttling; asked with true, only while Vandra itself is the master machine.
    bool IsScrubbingOrShuttling(bool hostMasterOnly) const {
        return (transportState == kScrub || transportState == kShuttle) && (!hostMasterOnly || masterMachine == kHost);
    }
    std::uint32_t GetMasterMachine() const { return masterMachine; }
    std::uint32_t GetSelectedMachine() const { return selectedMachine; }
    bool IsMachineTrackEnableOn() const { return machineTrackEnable != 0; }
    bool IsTrimScrubFromCSOn() const { return trimScrubFromCS != 0; }
    bool IsRecordArmed() const { return recordArmed != 0; }
    bool IsVandraOnline() const { return vandraOnline != 0; }
    bool IsPreRollOn() const { return preRoll != 0; }
    bool IsPostRollOn() const { return postRoll != 0; }
    bool IsLoopPlaybackOn() const { return loopPlayback != 0; }
    std::uint32_t GetRecordMode() const { return recordMode; }
    bool IsAutoInputOn() const { return autoInput != 0; }
    std::uint32_t GetRecordCount() const { return recordCount; }
    std::uint32_t GetNumTracksInRecordEnableAndInputOnlyMonitor() const { return recordInputOnlyCount; }
    bool IsMIDIMergeRecordOn() const { return midiMergeRecord != 0; }
    bool IsMachineFollowSelectionOn() const { return machineFollowSelection != 0; }
    bool IsMachineAutoPunchOn() const { return machineAutoPunch != 0; }
    bool IsMachineInsertModeOn() const { return machineInsertMode != 0; }
    bool IsTimeEntryOn() const { return timeEntry != 0; }
    std::uint32_t GetTimeEntryMode() const { return timeEntryMode; }
    std::uint16_t GetTimeEntryArgA() const { return timeEntryArgA; }
    std::uint16_t GetTimeEntryArgB() const { return timeEntryArgB; }
    std::uint32_t GetMainCounterFormat() const { return mainCounterFormat; }
    std::uint32_t GetSubCounterFormat() const { return subCounterFormat; }
    bool IsLinkEditTimelineOn() const { return linkEditTimeline != 0; }
    std::uint32_t GetEditMode() const { return editMode; }
    bool IsUndoAvailable() const { return undoAvailable != 0; }
    bool IsRedoAvailable() const { return redoAvailable != 0; }
    bool IsModalDialogUp() const { return modalDialogUp != 0; }
    std::uint8_t GetModalDialogType() const { return modalDialogType; }
    std::uint32_t GetSoloCount() const { return soloCount; }
    std::uint32_t GetMuteCount() const { return muteCount; }
    bool IsAutoEnableOn(std::int32_t type) const {
        return type >= 0 && type < kNumAutoEnables && autoEnables[static_cast<std::size_t>(type)] != 0;
    }
    std::uint32_t GetCursorTool() const { return cursorTool; }
    std::uint16_t GetTrimToolMode() const { return trimToolMode; }
    std::uint16_t GetGrabberToolMode() const { return grabberToolMode; }
    std::uint16_t GetPencilToolShape() const { return pencilShape; }
    std::uint16_t GetZoomToolMode() const { return zoomToolMode; }
    bool IsMIDIClickOn() const { return midiClick != 0; }
    std::uint32_t GetSessionLoadState() const { return sessionLoadState; }
    std::uint32_t GetSaveState() const { return saveState; }
    bool IsSmartToolOn() const { return smartTool != 0; }
    bool IsRelativeGridOn() const { return relativeGrid != 0; }
    bool IsMIDIWaitForNoteOn() const { return midiWaitForNote != 0; }
    bool IsMIDICountoffOn() const { return midiCountoff != 0; }
    std::uint32_t GetMIDIActionWindowPanel() const { return midiActionWindowPanel; }
    std::uint32_t GetMIDITempoMeterWindowPanel() const { return midiTempoMeterWindowPanel; }
    bool IsFileMenuItemEnabled(std::int16_t n) const { return n >= 0 && n < 32 && ((fileMenuEnables >> n) & 1u); }
    bool IsEditMenuItemEnabled(std::int16_t n) const { return n >= 0 && n < 32 && ((editMenuEnables >> n) & 1u); }
    std::uint16_t GetMeterMode() const { return meterMode; }
    void GetEffectBullseye(std::uint32_t& track, std::int16_t& insert, std::int16_t& stream) const {
        track = effectBullseyeTrack;
        insert = effectBullseyeInsert;
        stream = effectBullseyeStream;
    }
    void GetPanBullseye(std::uint32_t& track, std::uint8_t& main, std::int16_t& send) const {
        track = panBullseyeTrack;
        main = panBullseyeMain;
        send = panBullseyeSend;
    }
    bool IsClearClipOn() const { return clearClip != 0; }
    bool IsGlobalClipOn() const { return globalClip != 0; }
    bool IsFloaterWindowOpen(std::int16_t window) const { return IsBitSet(floaterWindows, window); }
    bool IsNonFloaterWindowOpen(std::int16_t window) const { return IsBitSet(nonFloaterWindows, window); }
    static bool IsBitSet(std::uint32_t mask, std::int16_t bit) {
        return bit >= 0 && bit < 32 && (mask >> static_cast<std::uint32_t>(bit) & 1u) != 0;
    }
    bool IsMixGroupsSuspended() const { return mixGroupsSuspended != 0; }
    bool IsEditGroupsSuspended() const { return editGroupsSuspended != 0; }
    std::uint32_t GetAutoWriteTo() const { return autoWriteTo; }
    bool IsAutoSuspended() const { return autoSuspended != 0; }
    bool IsAutoModeOnSelectedTracks(std::int32_t mode) const {
        return mode >= 0 && mode < kAutoTrimBit && ((autoModesOnSelectedTracks >> mode) & 1u) != 0;
    }
    bool IsAutoTrimOnSelectedTracks() const { return ((autoModesOnSelectedTracks >> kAutoTrimBit) & 1u) != 0; }
};
