// The framework's editing behaviours: what the edit, utility and zoom and navigation keys ask of Vandra, and how the
// lights that show its editing state follow it.
//
// A key asks by a host command (TSRX_EditingCommands.h); what Vandra changes that a light shows (the link of the
// selections, the edit mode, undo and redo, the save state) is announced with its state token, and the light
// follows from the unit's copy of the application state. The shapes: a key that asks once on its press, a key
// that asks on its press and lights while held, and a light that shows a flag.
#pragma once

#include <cstdint>

// Vandra's floating windows that the window keys show and hide.
enum EFloaterWindow : std::int16_t {
    kTransportFloater = 4,
    kSessionSetupFloater = 5,
    kBigCounterFloater = 6,
    kAutomationEnablesFloater = 7,
    kMemoryLocationsFloater = 8,
    kTrackArmFloater = 9,
    kMIDIOperationsFloater = 10,
    kTempoDetectionFloater = 15,
    kStripSilenceFloater = 16,
    kTaskManagerFloater = 18,
};
// And its other windows.
enum ENonFloaterWindow : std::int16_t {
    kMixWindow = 1,
    kEditWindow = 2,
    kWorkspaceWindow = 3,
    kMIDIEventListWindow = 4,
};

struct AppStateRecord;
class TSRX_Controller;
class TSRX_Led;
class TSRX_Switch;

class TSRX_EditingBehaviours {
public:
    // ---- Edit keys ----------------------------------------------------------------------------------------------
    void HandleLinkEditTLIneSwitch(bool pressed);
    // The counter's next time format: the main counter's, or the sub counter's.
    void HandleCounterModeSwitch(bool pressed, bool mainCounter, TSRX_Switch* key);
    void HandleEditModeSwitch(std::uint32_t mode, bool pressed);
    void HandleTrackSizeUpSwitch(bool pressed, TSRX_Switch* key);
    void HandleTrackSizeDownSwitch(bool pressed, TSRX_Switch* key);
    void HandleTrackExplodeSwitch(bool pressed, TSRX_Switch* key);
    void HandleFocusOnTrackSwitch(bool pressed, TSRX_Led* led);
    void HandleCutSwitch(bool pressed);
    void HandleCopySwitch(bool pressed);
    void HandlePasteSwitch(bool pressed);
    void HandleRepeatSwitch(bool pressed);
    void SyncLinkEditTLineLed(TSRX_Led* led);
    void SyncEditModeLed(TSRX_Led* led, std::uint32_t mode);

    // ---- Tools, grid and the edit menu of the soft keys ---------------------------------------------------------
    // Makes `tool`, an ECursorTool, the cursor tool, without the smart tool.
    void HandlCursorToolSwitch(std::uint32_t tool);
    // Lit while `tool` is the cursor tool.
    void SyncCursorToolLed(std::uint32_t tool, TSRX_Led* led);
    // The grid edit mode with a relative or an absolute grid, and the lights of each.
    void HandleRelGridModeSwitch(bool pressed);
    void HandleAbsGridModeSwitch(bool pressed);
    void SyncRelGridModeLed(TSRX_Led* led);
    void SyncAbsGridModeLed(TSRX_Led* led);
    void HandleFillPasteSwitch(bool pressed);
    void HandlePasteSpecialSwitch(bool pressed);
    void HandleClearSwitch(bool pressed);
    void HandleTrimRegionToSelectionSwitch(bool pressed);
    void HandleCaptureRegionSwitch(bool pressed);
    void HandleSeparateRegionSwitch(bool pressed);
    void HandleHealSeparationSwitch(bool pressed);
    void HandleConsolidateSelectionSwitch(bool pressed);
    void HandleTimeStampSelectedAudioRegionsSwitch(bool pressed);
    void HandleDuplicateSwitch(bool pressed);
    void HandleShiftSelectionSwitch(bool pressed);
    void HandleInsSilenceSwitch(bool pressed);
    void HandleLockRegionSwitch(bool pressed);
    void HandleMuteUnmuteRegionSwitch(bool pressed);

    // ---- Utility keys -------------------------------------------------------------------------------------------
    void HandleClearClipSwitch(TSRX_Switch* key, bool pressed);
    void HandleAllNotesOffSwitch(TSRX_Switch* key, bool pressed);
    void HandleUndoSwitch(bool pressed);
    void HandleRedoSwitch(bool pressed);
    // Vandra saves the session.
    void HandleSaveSwitch();
    void SyncUndoLed(TSRX_Led* led);
    void SyncRedoLed(TSRX_Led* led);
    // Lit while the session has unsaved changes.
    void SyncSaveLed(TSRX_Led* led);

    // ---- Zoom and navigation keys -------------------------------------------------------------------------------
    void HandleRegionNavigateUpSwitch(bool pressed);
    void HandleRegionNavigateDownSwitch(bool pressed);
    void HandleRegionNavigateLeftSwitch(bool pressed);
    void HandleRegionNavigateRightSwitch(bool pressed);
    void HandleVerticalResolutionUpSwitch(bool pressed);
    void HandleVerticalResolutionDownSwitch(bool pressed);
    void HandleHorizontalResolutionLeftSwitch(bool pressed);
    void HandleHorizontalResolutionRightSwitch(bool pressed);
    // Recalls zoom preset `preset`, 0 to 4.
    void HandleZoomPresetSwitch(TSRX_Led* led, std::int16_t preset, bool pressed);

    // ---- Window keys --------------------------------------------------------------------------------------------
    // Each shows its window when it is hidden and hides it when it is shown; its light is lit while it is shown.
    void HandleMIDIEventWindowShowHideSwitch(bool pressed);
    // The MIDI operations window.
    void HandleMIDIActionWindowShowHideSwitch(bool pressed);
    void HandleFloaterWindowShowHideSwitch(EFloaterWindow window, bool pressed);
    void HandleNonFloaterWindowShowHideSwitch(ENonFloaterWindow window, bool pressed);
    void HandleWorkspaceWindowSwitch(bool pressed);
    void SyncMIDIEventWindowLed(TSRX_Led* led);
    void SyncFloaterWindowLed(EFloaterWindow window, TSRX_Led* led);
    void SyncNonFloaterWindowLed(ENonFloaterWindow window, TSRX_Led* led);
    void SyncWorkspaceWindowLed(TSRX_Led* led);

protected:
    TSRX_EditingBehaviours() = default;
    ~TSRX_EditingBehaviours() = default;

private:
    TSRX_Controller& Unit();
    const TSRX_Controller& Unit() const;
    const AppStateRecord& State() const;
    // The shapes.
    void AskOnPress(std::uint32_t code, bool pressed, std::int32_t value = 0);
    void AskWhileLit(std::uint32_t code, bool pressed, TSRX_Led* key, std::int32_t value = 0);
    static void Show(TSRX_Led* led, bool lit);
};
