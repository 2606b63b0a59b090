// What the units ask of Vandra's editing, by name: the host commands (`SendCommandToken`) of the edit, utility and
// zoom and navigation keys. A command that chooses a value carries it as its first argument.
#pragma once

#include "platform/srx/FourCC.h"

#include <cstdint>

namespace EditingCommand {

// The edit and timeline selections move as one (1) or apart (0).
inline constexpr std::uint32_t kLinkEditTimeline = FourCC("LKET");
// The next time format of a counter: the first argument is 1 for the main counter, 0 for the sub counter.
inline constexpr std::uint32_t kNextCounterFormat = FourCC("CNTF");
// The edit mode of the first argument, an EEditMode.
inline constexpr std::uint32_t kEditMode = FourCC("EDMD");
inline constexpr std::uint32_t kTrackSizeUp = FourCC("TKSU");
inline constexpr std::uint32_t kTrackSizeDown = FourCC("TKSD");
inline constexpr std::uint32_t kTrackExplode = FourCC("TKEX");
// The edit window scrolls to the focus track.
inline constexpr std::uint32_t kFocusOnTrack = FourCC("GOTR");
inline constexpr std::uint32_t kCut = FourCC("CUT ");
inline constexpr std::uint32_t kCopy = FourCC("COPY");
inline constexpr std::uint32_t kPaste = FourCC("PAST");
inline constexpr std::uint32_t kRepeat = FourCC("RPT ");

// The utility keys. Clear Clip carries 1 on its press and 0 on its release: Vandra clears while it is held.
inline constexpr std::uint32_t kClearClip = FourCC("CLRC");
inline constexpr std::uint32_t kAllNotesOff = FourCC("ANOF");
inline constexpr std::uint32_t kUndo = FourCC("UNDO");
inline constexpr std::uint32_t kRedo = FourCC("REDO");
inline constexpr std::uint32_t kSave = FourCC("SAVE");

// The zoom and navigation keys: the region selection moves, the resolution changes, a zoom preset (0 to 4) is
// recalled.
inline constexpr std::uint32_t kRegionUp = FourCC("RNUP");
inline constexpr std::uint32_t kRegionDown = FourCC("RNDN");
inline constexpr std::uint32_t kRegionLeft = FourCC("RNLT");
inline constexpr std::uint32_t kRegionRight = FourCC("RNRT");
inline constexpr std::uint32_t kVerticalZoomIn = FourCC("VZIN");
inline constexpr std::uint32_t kVerticalZoomOut = FourCC("VZOT");
inline constexpr std::uint32_t kHorizontalZoomOut = FourCC("HZOT");
inline constexpr std::uint32_t kHorizontalZoomIn = FourCC("HZIN");
inline constexpr std::uint32_t kZoomPreset = FourCC("ZMPR");

// The window keys: show a window that is hidden, hide one that is shown; the first argument names the window, an
// EFloaterWindow or an ENonFloaterWindow.
inline constexpr std::uint32_t kShowHideFloaterWindow = FourCC("SHFW");
inline constexpr std::uint32_t kShowHideWindow = FourCC("SHNW");

// The cursor tool of the first argument, an ECursorTool, without the smart tool; the tool of the first argument
// with the smart tool (second argument 1); the next variant of the zoom, trim and grabber tools and of the pencil.
inline constexpr std::uint32_t kCursorTool = FourCC("SETL");
inline constexpr std::uint32_t kSmartTool = FourCC("STTL");
inline constexpr std::uint32_t kNextZoomMode = FourCC("NXZM");
inline constexpr std::uint32_t kNextTrimMode = FourCC("NXTM");
inline constexpr std::uint32_t kNextGrabberMode = FourCC("NXGM");
inline constexpr std::uint32_t kNextPencilShape = FourCC("NXPM");
// The grid edit mode, with a relative (1) or an absolute (0) grid.
inline constexpr std::uint32_t kGridMode = FourCC("GRDM");
// The edit menu's commands of the soft keys.
inline constexpr std::uint32_t kFillPaste = FourCC("FPST");
inline constexpr std::uint32_t kPasteSpecial = FourCC("SPST");
inline constexpr std::uint32_t kClear = FourCC("CLER");
inline constexpr std::uint32_t kTrimToSelection = FourCC("TRTS");
inline constexpr std::uint32_t kCaptureRegion = FourCC("CAPT");
inline constexpr std::uint32_t kSeparateRegion = FourCC("SEPR");
inline constexpr std::uint32_t kHealSeparation = FourCC("HEAL");
inline constexpr std::uint32_t kConsolidate = FourCC("CONS");
inline constexpr std::uint32_t kTimeStamp = FourCC("TSTP");
inline constexpr std::uint32_t kDuplicate = FourCC("DUPL");
inline constexpr std::uint32_t kShiftSelection = FourCC("SHFT");
inline constexpr std::uint32_t kInsertSilence = FourCC("INSL");
inline constexpr std::uint32_t kLockRegion = FourCC("LOCK");
inline constexpr std::uint32_t kMuteRegion = FourCC("MUTR");

// The edit-menu items whose enables light keys: bit n of the edit-menu enables is item n.
enum EditMenuItem : std::int16_t {
    kCutItem = 0,
    kCopyItem = 1,
    kPasteItem = 2,
    kFillPasteItem = 3,
    kPasteSpecialItem = 4,
    kClearItem = 5,
    kTrimToSelectionItem = 6,
    kCaptureRegionItem = 7,
    kSeparateRegionItem = 8,
    kHealSeparationItem = 9,
    kConsolidateItem = 10,
    kTimeStampItem = 11,
    kDuplicateItem = 12,
    kRepeatItem = 13,
    kShiftSelectionItem = 14,
    kInsertSilenceItem = 15,
    kLockRegionItem = 16,
    kMuteRegionItem = 17,
};

} // namespace EditingCommand
