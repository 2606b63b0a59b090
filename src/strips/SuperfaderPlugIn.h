// What the three plug-in modes of a superfader-bank strip share while the superfader shows one plug-in: the strip
// targets the superfader's insert (and stream), and its fourteen plug-in controls lie on the plug-in's pages by
// the strip's place in the bank.
//
// The bank shows six rows of pages at once: the strip at bank offset o shows, on row r, page
// firstPage + o / 8 + (5 - r) * B (B the bank's count of eight-strip banks), at index o mod 8 for the rotary and
// o mod 8 + 8 for the function key. The fader and the mute key take a mapped control (map mode) or the controls of
// the flip row (flip mode). Only the control section's mode really changes the strip; the fader and edit modes
// ask the same questions as a dry run.
#pragma once

#include "core/TQV4_Records.h"

#include <cstdint>

class TQV4_Controller;

namespace SuperfaderPlugIn {

// The strip controls: the six rotaries, the six function keys, the fader and the mute key.
inline constexpr std::int16_t kFirstFunctionKey = 6;
inline constexpr std::int16_t kFaderControl = 12;
inline constexpr std::int16_t kMuteControl = 13;
inline constexpr std::int16_t kNumControls = 14;
inline constexpr std::int16_t kStripsPerPage = 8;
// The host command that shows a control's view.
inline constexpr std::uint32_t kControlViewCommand = FourCC("TKVR");
// The setup values of the superfader's setup mode.
enum SetupValue : std::uint32_t { kSetupNone = 0, kStreamSelect = 1, kSetEnableSelect = 2, kStreamBypass = 3 };
// What the fader and the mute key drive.
enum FaderMapMode : std::uint32_t { kMapOff = 0, kMapOn = 1, kFlip = 2 };

// The map block's arrays have an entry for each bank offset 0 to 47; a strip further on maps nothing.
constexpr bool IsMapOffset(std::int32_t offset) {
    return offset >= 0 && offset < static_cast<std::int32_t>(SuperfaderPlugInMapBlock::kOffsets);
}

// Sets the strip's target to the superfader plug-in, or to none when there is nothing to show; true when it
// changed (with dryRun: would change).
bool SFPISelectTargetInsert(TQV4_Controller& controller, std::int16_t strip, bool dryRun);
// Lays the strip's controls onto the plug-in; true when the control target changed (or would, or `force`).
bool SFPISyncPlugInControlTarget(bool force, TQV4_Controller& controller, std::int16_t strip, bool dryRun);
// The page and index of the rotary (or function key) of one row.
void SFPIPageAndIndex(std::int16_t offset, std::int16_t basePage, std::int16_t row, bool functionKey,
                      std::int16_t bankCount, std::int16_t* page, std::int16_t* index);

// The strip targets something, and the superfader's insert is there to be shown.
bool ShowsSuperfaderInsert(TQV4_Controller& controller, std::int16_t strip);
// The plug-in target's insert and stream, valid only for target type 1.
bool HasPlugInTarget(const TQV4_Controller& controller, std::int16_t strip);

// Map assignment: writes the control that strip control `control` drives into the fader (or, with `functionKey`,
// the mute-key) entry of the strip being assigned, or clears that entry when it already holds the control; sends
// the changed copy of the map block and ends the assignment. An assigned offset outside the block does nothing.
void AssignMappedControl(TQV4_Controller& controller, std::int16_t strip, std::int16_t control, bool functionKey);
// Sends a copy of the map block to every unit.
void RequestMapBlock(TQV4_Controller& controller, const SuperfaderPlugInMapBlock& block);

} // namespace SuperfaderPlugIn
