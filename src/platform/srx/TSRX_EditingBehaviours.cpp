#include "platform/srx/TSRX_EditingBehaviours.h"

#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_EditingCommands.h"
#include "platform/srx/TSRX_KeyShapes.h"

using namespace EditingCommand;

TSRX_Controller& TSRX_EditingBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }
const TSRX_Controller& TSRX_EditingBehaviours::Unit() const { return static_cast<const TSRX_Controller&>(*this); }
const AppStateRecord& TSRX_EditingBehaviours::State() const { return *Unit().GetAppStateRecord(); }

// ---- The shapes ---------------------------------------------------------------------------------------------

void TSRX_EditingBehaviours::AskOnPress(std::uint32_t code, bool pressed, std::int32_t value) {
    if (pressed) Unit().SendCommandToken(code, value);
}

void TSRX_EditingBehaviours::AskWhileLit(std::uint32_t code, bool pressed, TSRX_Led* key, std::int32_t value) {
    AskOnPress(code, pressed, value);
    ShowWhileHeld(dynamic_cast<TSRX_Switch*>(key), pressed);
}

void TSRX_EditingBehaviours::Show(TSRX_Led* led, bool lit) {
    if (led != nullptr) led->SetState(lit);
}

// ---- Edit keys ----------------------------------------------------------------------------------------------

void TSRX_EditingBehaviours::HandleLinkEditTLIneSwitch(bool pressed) {
    AskOnPress(kLinkEditTimeline, pressed, State().IsLinkEditTimelineOn() ? 0 : 1);
}
void TSRX_EditingBehaviours::HandleCounterModeSwitch(bool pressed, bool mainCounter, TSRX_Switch* key) {
    AskWhileLit(kNextCounterFormat, pressed, key, mainCounter ? 1 : 0);
}
void TSRX_EditingBehaviours::HandleEditModeSwitch(std::uint32_t mode, bool pressed) {
    AskOnPress(kEditMode, pressed, static_cast<std::int32_t>(mode));
}
void TSRX_EditingBehaviours::HandleTrackSizeUpSwitch(bool pressed, TSRX_Switch* key) {
    AskWhileLit(kTrackSizeUp, pressed, key);
}
void TSRX_EditingBehaviours::HandleTrackSizeDownSwitch(bool pressed, TSRX_Switch* key) {
    AskWhileLit(kTrackSizeDown, pressed, key);
}
void TSRX_EditingBehaviours::HandleTrackExplodeSwitch(bool pressed, TSRX_Switch* key) {
    AskWhileLit(kTrackExplode, pressed, key);
}
void TSRX_EditingBehaviours::HandleFocusOnTrackSwitch(bool pressed, TSRX_Led* led) {
    AskWhileLit(kFocusOnTrack, pressed, led);
}
void TSRX_EditingBehaviours::HandleCutSwitch(bool pressed) { AskOnPress(kCut, pressed); }
void TSRX_EditingBehaviours::HandleCopySwitch(bool pressed) { AskOnPress(kCopy, pressed); }
void TSRX_EditingBehaviours::HandlePasteSwitch(bool pressed) { AskOnPress(kPaste, pressed); }
void TSRX_EditingBehaviours::HandleRepeatSwitch(bool pressed) { AskOnPress(kRepeat, pressed); }

void TSRX_EditingBehaviours::SyncLinkEditTLineLed(TSRX_Led* led) { Show(led, State().IsLinkEditTimelineOn()); }
void TSRX_EditingBehaviours::SyncEditModeLed(TSRX_Led* led, std::uint32_t mode) {
    Show(led, State().GetEditMode() == mode);
}

// ---- Tools, grid and the edit menu of the soft keys -----------------------------------------------------------

void TSRX_EditingBehaviours::HandlCursorToolSwitch(std::uint32_t tool) {
    Unit().SendCommandToken(kCursorTool, static_cast<std::int32_t>(tool));
}
void TSRX_EditingBehaviours::SyncCursorToolLed(std::uint32_t tool, TSRX_Led* led) {
    Show(led, State().GetCursorTool() == tool);
}
void TSRX_EditingBehaviours::HandleRelGridModeSwitch(bool pressed) { AskOnPress(kGridMode, pressed, 1); }
void TSRX_EditingBehaviours::HandleAbsGridModeSwitch(bool pressed) { AskOnPress(kGridMode, pressed, 0); }
void TSRX_EditingBehaviours::SyncRelGridModeLed(TSRX_Led* led) {
    Show(led, State().GetEditMode() == AppStateRecord::kGrid && State().IsRelativeGridOn());
}
void TSRX_EditingBehaviours::SyncAbsGridModeLed(TSRX_Led* led) {
    Show(led, State().GetEditMode() == AppStateRecord::kGrid && !State().IsRelativeGridOn());
}
void TSRX_EditingBehaviours::HandleFillPasteSwitch(bool pressed) { AskOnPress(kFillPaste, pressed); }
void TSRX_EditingBehaviours::HandlePasteSpecialSwitch(bool pressed) { AskOnPress(kPasteSpecial, pressed); }
void TSRX_EditingBehaviours::HandleClearSwitch(bool pressed) { AskOnPress(kClear, pressed); }
void TSRX_EditingBehaviours::HandleTrimRegionToSelectionSwitch(bool pressed) { AskOnPress(kTrimToSelection, pressed); }
void TSRX_EditingBehaviours::HandleCaptureRegionSwitch(bool pressed) { AskOnPress(kCaptureRegion, pressed); }
void TSRX_EditingBehaviours::HandleSeparateRegionSwitch(bool pressed) { AskOnPress(kSeparateRegion, pressed); }
void TSRX_EditingBehaviours::HandleHealSeparationSwitch(bool pressed) { AskOnPress(kHealSeparation, pressed); }
void TSRX_EditingBehaviours::HandleConsolidateSelectionSwitch(bool pressed) { AskOnPress(kConsolidate, pressed); }
void TSRX_EditingBehaviours::HandleTimeStampSelectedAudioRegionsSwitch(bool pressed) {
    AskOnPress(kTimeStamp, pressed);
}
void TSRX_EditingBehaviours::HandleDuplicateSwitch(bool pressed) { AskOnPress(kDuplicate, pressed); }
void TSRX_EditingBehaviours::HandleShiftSelectionSwitch(bool pressed) { AskOnPress(kShiftSelection, pressed); }
void TSRX_EditingBehaviours::HandleInsSilenceSwitch(bool pressed) { AskOnPress(kInsertSilence, pressed); }
void TSRX_EditingBehaviours::HandleLockRegionSwitch(bool pressed) { AskOnPress(kLockRegion, pressed); }
void TSRX_EditingBehaviours::HandleMuteUnmuteRegionSwitch(bool pressed) { AskOnPress(kMuteRegion, pressed); }

// ---- Utility keys -------------------------------------------------------------------------------------------

void TSRX_EditingBehaviours::HandleClearClipSwitch(TSRX_Switch* /*key*/, bool pressed) {
    // Vandra clears while the key is held, and its light shows that.
    Unit().SendCommandToken(kClearClip, pressed ? 1 : 0);
}
void TSRX_EditingBehaviours::HandleAllNotesOffSwitch(TSRX_Switch* key, bool pressed) {
    AskWhileLit(kAllNotesOff, pressed, key);
}
void TSRX_EditingBehaviours::HandleUndoSwitch(bool pressed) { AskOnPress(kUndo, pressed); }
void TSRX_EditingBehaviours::HandleRedoSwitch(bool pressed) { AskOnPress(kRedo, pressed); }
void TSRX_EditingBehaviours::HandleSaveSwitch() { Unit().SendCommandToken(kSave); }
void TSRX_EditingBehaviours::SyncUndoLed(TSRX_Led* led) { Show(led, State().IsUndoAvailable()); }
void TSRX_EditingBehaviours::SyncRedoLed(TSRX_Led* led) { Show(led, State().IsRedoAvailable()); }
void TSRX_EditingBehaviours::SyncSaveLed(TSRX_Led* led) {
    Show(led, State().GetSaveState() == AppStateRecord::kSaveUnsaved);
}

// ---- Zoom and navigation keys -------------------------------------------------------------------------------

void TSRX_EditingBehaviours::HandleRegionNavigateUpSwitch(bool pressed) { AskOnPress(kRegionUp, pressed); }
void TSRX_EditingBehaviours::HandleRegionNavigateDownSwitch(bool pressed) { AskOnPress(kRegionDown, pressed); }
void TSRX_EditingBehaviours::HandleRegionNavigateLeftSwitch(bool pressed) { AskOnPress(kRegionLeft, pressed); }
void TSRX_EditingBehaviours::HandleRegionNavigateRightSwitch(bool pressed) { AskOnPress(kRegionRight, pressed); }
void TSRX_EditingBehaviours::HandleVerticalResolutionUpSwitch(bool pressed) { AskOnPress(kVerticalZoomIn, pressed); }
void TSRX_EditingBehaviours::HandleVerticalResolutionDownSwitch(bool pressed) { AskOnPress(kVerticalZoomOut, pressed); }
void TSRX_EditingBehaviours::HandleHorizontalResolutionLeftSwitch(bool pressed) {
    AskOnPress(kHorizontalZoomOut, pressed);
}
void TSRX_EditingBehaviours::HandleHorizontalResolutionRightSwitch(bool pressed) {
    AskOnPress(kHorizontalZoomIn, pressed);
}
void TSRX_EditingBehaviours::HandleZoomPresetSwitch(TSRX_Led* led, std::int16_t preset, bool pressed) {
    AskWhileLit(kZoomPreset, pressed, led, preset);
}

// ---- Window keys ------------------------------------------------------------------------------------------------

void TSRX_EditingBehaviours::HandleMIDIEventWindowShowHideSwitch(bool pressed) {
    HandleNonFloaterWindowShowHideSwitch(kMIDIEventListWindow, pressed);
}
void TSRX_EditingBehaviours::HandleMIDIActionWindowShowHideSwitch(bool pressed) {
    HandleFloaterWindowShowHideSwitch(kMIDIOperationsFloater, pressed);
}
void TSRX_EditingBehaviours::HandleFloaterWindowShowHideSwitch(EFloaterWindow window, bool pressed) {
    AskOnPress(kShowHideFloaterWindow, pressed, window);
}
void TSRX_EditingBehaviours::HandleNonFloaterWindowShowHideSwitch(ENonFloaterWindow window, bool pressed) {
    AskOnPress(kShowHideWindow, pressed, window);
}
void TSRX_EditingBehaviours::HandleWorkspaceWindowSwitch(bool pressed) {
    HandleNonFloaterWindowShowHideSwitch(kWorkspaceWindow, pressed);
}
void TSRX_EditingBehaviours::SyncMIDIEventWindowLed(TSRX_Led* led) {
    SyncNonFloaterWindowLed(kMIDIEventListWindow, led);
}
void TSRX_EditingBehaviours::SyncFloaterWindowLed(EFloaterWindow window, TSRX_Led* led) {
    Show(led, State().IsFloaterWindowOpen(window));
}
void TSRX_EditingBehaviours::SyncNonFloaterWindowLed(ENonFloaterWindow window, TSRX_Led* led) {
    Show(led, State().IsNonFloaterWindowOpen(window));
}
void TSRX_EditingBehaviours::SyncWorkspaceWindowLed(TSRX_Led* led) { SyncNonFloaterWindowLed(kWorkspaceWindow, led); }
