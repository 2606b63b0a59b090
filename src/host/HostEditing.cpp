/*
 * Keeps the play position, the edit and timeline selections, the clipboard flag and the undo and
 * redo counts, and turns commands and clock ticks into what the counters, menus and tool displays
 * show. Clock ticks, the jog wheel and the locating commands all end in Locate, which posts the
 * new time only when the position moved. An edit is modelled as a count of undo steps and a change
 * of the session; no material is altered here. Values that the surface shows go through Set into
 * the host's application state, and code that needs them later reads them back from that record.
 */
#include "host/HostEditing.h"

#include "host/Host.h"
#include "host/HostStateField.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TAppStateValues.h"
#include "platform/srx/TSRX_EditingCommands.h"
#include "platform/srx/TSRX_TimeText.h"
#include "platform/srx/TSRX_TransportCommands.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace vandra {
namespace {

using namespace EditingCommand;

// How far a turn of the jog wheel moves the position, in ticks, by the modifiers held; and the fastest shuttle.
constexpr std::int32_t kJogTicksPerTurn = kTicksPerSecond;
// At 60 ticks a second this is 6 ticks for a whole turn, so a single step is usually less than a
// tick; Jog carries the fraction over.
constexpr std::int32_t kFineJogTicksPerTurn = kTicksPerSecond / 10;
constexpr std::int32_t kCoarseJogTicksPerTurn = 10 * kTicksPerSecond;
// Reached when the wheel stands four turns from where the shuttle began, since one turn gives the
// winding speed.
constexpr std::int32_t kMaxShuttleTicksPerTick = 4 * HostEditing::kWindTicksPerTick;
// Bars and beats: 120 beats a minute in four, each beat in 960 parts.
constexpr std::int32_t kTicksPerBeat = 30;
constexpr std::int32_t kBeatsPerBar = 4;
// A beat has 30 ticks, so the parts shown advance by 32 with each tick.
constexpr std::int32_t kPartsPerBeat = 960;
// Time code at 30 frames a second; feet and frames at 24 frames a second, 16 to a foot.
constexpr std::int32_t kTimeCodeFrames = 30;
constexpr std::int32_t kFilmFrames = 24;
constexpr std::int32_t kFramesPerFoot = 16;

enum Format : std::uint32_t { kBarsBeats = 0, kMinSecs = 1, kTimeCode = 2, kFeetFrames = 3 };

// What a selection makes possible, and what the clipboard does.
constexpr std::uint32_t kSelectionItems =
    (1u << kCutItem) | (1u << kCopyItem) | (1u << kClearItem) | (1u << kTrimToSelectionItem) |
    (1u << kCaptureRegionItem) | (1u << kSeparateRegionItem) | (1u << kHealSeparationItem) | (1u << kConsolidateItem) |
    (1u << kTimeStampItem) | (1u << kDuplicateItem) | (1u << kRepeatItem) | (1u << kShiftSelectionItem) |
    (1u << kInsertSilenceItem) | (1u << kLockRegionItem) | (1u << kMuteRegionItem);
// Bit n stands for menu item n, so ShowEditMenu can join this mask and the selection's with a
// plain OR.
constexpr std::uint32_t kClipboardItems = (1u << kPasteItem) | (1u << kFillPasteItem) | (1u << kPasteSpecialItem);

// The soft keys' edit commands, each an edit while its item of the edit menu can be chosen.
constexpr std::array<std::pair<std::uint32_t, EditMenuItem>, 14> kMenuEdits = {{
    {kFillPaste, kFillPasteItem},
    {kPasteSpecial, kPasteSpecialItem},
    {kClear, kClearItem},
    {kTrimToSelection, kTrimToSelectionItem},
    {kCaptureRegion, kCaptureRegionItem},
    {kSeparateRegion, kSeparateRegionItem},
    {kHealSeparation, kHealSeparationItem},
    {kConsolidate, kConsolidateItem},
    {kTimeStamp, kTimeStampItem},
    {kDuplicate, kDuplicateItem},
    {kShiftSelection, kShiftSelectionItem},
    {kInsertSilence, kInsertSilenceItem},
    {kLockRegion, kLockRegionItem},
    {kMuteRegion, kMuteRegionItem},
}};

// The tools' variants: the field, and how many there are.
struct ToolVariant {
    std::uint32_t command;
    std::string_view field;
    // Values run from 0 to count - 1; the command that steps through them wraps from the last to
    // the first.
    std::uint32_t count;
};
constexpr std::array<ToolVariant, 4> kToolVariants = {{
    {kNextZoomMode, "zoommode", 2},
    {kNextTrimMode, "trimmode", 3},
    {kNextGrabberMode, "grabbermode", 3},
    {kNextPencilShape, "pencilshape", 5},
}};

bool IsCursorTool(std::int32_t tool) {
    switch (tool) {
    case AppStateRecord::kScrubTool:
    case AppStateRecord::kSelectTool:
    case AppStateRecord::kTrimTool:
    case AppStateRecord::kGrabberTool:
    case AppStateRecord::kZoomTool:
    case AppStateRecord::kPencilTool:
        return true;
    default:
        return false;
    }
}

// The six entries must stay contiguous, edit before timeline and each as start, end, length:
// EndEntry finds its case by arithmetic on this range.
bool IsSelectionEntry(std::uint32_t field) {
    return field >= AppStateRecord::kEditStartEntry && field <= AppStateRecord::kTimelineLengthEntry;
}

} // namespace

// A negative time shows as zero, and a format without a case of its own shows as bars and beats.
// Each division drops the fraction, so a counter never shows a time that has not been reached.
std::string HostEditing::FormatTime(std::int32_t ticks, std::uint32_t format) {
    const auto t = static_cast<unsigned>(std::max(ticks, 0));
    std::array<char, 32> text{};
    switch (format) {
    case kMinSecs:
        // 95 ticks are 1 second and 35 ticks; 35 * 1000 / 60 gives 583, shown as 0:01.583.
        std::snprintf(text.data(), text.size(), "%3u:%02u.%03u", t / (60 * kTicksPerSecond), t / kTicksPerSecond % 60,
                      t % kTicksPerSecond * 1000 / kTicksPerSecond);
        break;
    case kTimeCode: {
        const unsigned seconds = t / kTicksPerSecond;
        // 95 ticks leave 35 after the full second; 35 * 30 / 60 gives frame 17, shown as
        // 00:00:01:17.
        std::snprintf(text.data(), text.size(), "%02u:%02u:%02u:%02u", seconds / 3600 % 100, seconds / 60 % 60,
                      seconds % 60, t % kTicksPerSecond * kTimeCodeFrames / kTicksPerSecond);
        break;
    }
    case kFeetFrames: {
        // 5430 ticks are 2172 frames, which is 135 feet and 12 frames.
        const unsigned frames = t * kFilmFrames / kTicksPerSecond;
        std::snprintf(text.data(), text.size(), "%6u.%02u", frames / kFramesPerFoot % 1000000, frames % kFramesPerFoot);
        break;
    }
    default: {
        const unsigned beats = t / kTicksPerBeat;
        // Bars and beats count from one, parts from zero: 75 ticks are 2 full beats and 15 ticks,
        // shown as bar 1, beat 3, part 480.
        std::snprintf(text.data(), text.size(), "%4u.%u.%03u", beats / kBeatsPerBar % 10000 + 1,
                      beats % kBeatsPerBar + 1, t % kTicksPerBeat * kPartsPerBeat / kTicksPerBeat);
        break;
    }
    }
    return text.data();
}

// ---- Times ----------------------------------------------------------------------------------------------------

void HostEditing::SendTimes() {
    SendNowTime();
    SendPlayEditTimes();
}

void HostEditing::SendNowTime() {
    const AppStateRecord& state = mHost.GetAppState();
    // Both counters show the same position, each in its own format.
    const SNowTimeToken token(TSRX_TimeText::FromString(FormatTime(mPosition, state.GetMainCounterFormat())),
                              TSRX_TimeText::FromString(FormatTime(mPosition, state.GetSubCounterFormat())));
    mHost.PostTimeToken(token);
}

void HostEditing::SendPlayEditTimes() {
    // The selections and the roll times follow the main counter's format alone; the sub counter's
    // has no effect on them.
    const std::uint32_t format = mHost.GetAppState().GetMainCounterFormat();
    const auto text = [format](std::int32_t ticks) { return TSRX_TimeText::FromString(FormatTime(ticks, format)); };
    const SPlayEditTimesToken token(text(mEdit.start), text(mEdit.end), text(mEdit.end - mEdit.start),
                                    text(mTimeline.start), text(mTimeline.end), text(mTimeline.end - mTimeline.start),
                                    text(kPreRollTicks), text(kPostRollTicks));
    mHost.PostTimeToken(token);
}

void HostEditing::Tick() {
    std::int32_t step = 0;
    const std::uint32_t transport = mHost.GetAppState().GetTransportState();
    // Any other transport state forgets how far the wheel was turned, so the next shuttle starts
    // from rest.
    if (transport != AppStateRecord::kShuttle) mShuttleSteps = 0;
    switch (transport) {
    case AppStateRecord::kPlaying:
        step = 1;
        break;
    case AppStateRecord::kRewinding:
        step = -kWindTicksPerTick;
        break;
    case AppStateRecord::kFastForwarding:
        step = kWindTicksPerTick;
        break;
    case AppStateRecord::kShuttle:
        // No usable shuttle step has come yet, and the division below needs a positive number of
        // steps per turn.
        if (mShuttleStepsPerTurn <= 0) return;
        // The steps add up and are not used up by a tick, so the position keeps moving while the
        // wheel rests and slows when it is turned back. Half a turn gives half the winding speed.
        step = std::clamp(mShuttleSteps * kWindTicksPerTick / mShuttleStepsPerTurn, -kMaxShuttleTicksPerTick,
                          kMaxShuttleTicksPerTick);
        break;
    default:
        return;
    }
    Locate(mPosition + step);
}

void HostEditing::Jog(const TSRX_Command& command) {
    using namespace TransportCommand;
    const std::int32_t steps = command.Arg(kJogSteps);
    const std::int32_t perTurn = command.Arg(kJogStepsPerTurn);
    // The steps per turn are a divisor, here for the jog and in Tick for the shuttle.
    if (steps == 0 || perTurn <= 0) return;
    if (command.code == kShuttleJog) {
        mShuttleSteps += steps;
        mShuttleStepsPerTurn = perTurn;
        return;
    }
    // The first modifier wins when both are held.
    const std::int32_t ticksPerTurn = command.Arg(kJogModifier1) != 0   ? kFineJogTicksPerTurn
                                      : command.Arg(kJogModifier3) != 0 ? kCoarseJogTicksPerTurn
                                                                        : kJogTicksPerTurn;
    // The remainder is kept in steps times ticks per turn, so that slow turns are not lost. With
    // 100 steps a turn and the fine 6 ticks, 10 steps give 60, which is no tick yet; 10 more give
    // 120, which is one tick with 20 left over. Division truncates toward zero, so turning
    // backward works the same with a negative remainder.
    mJogRemainder += steps * ticksPerTurn;
    const std::int32_t ticks = mJogRemainder / perTurn;
    mJogRemainder -= ticks * perTurn;
    Locate(mPosition + ticks);
}

// Stops at zero, so rewinding past the start holds there. There is no upper bound at the end of
// the session.
void HostEditing::Locate(std::int32_t position) {
    position = std::max(position, 0);
    if (position == mPosition) return;
    mPosition = position;
    SendNowTime();
}

// ---- Commands -------------------------------------------------------------------------------------------------

void HostEditing::Receive(const TSRX_Command& command) {
    // A reference to the host's own record, not a copy: a read after a Set below sees the new
    // value, which the link command relies on.
    const AppStateRecord& state = mHost.GetAppState();
    if (command.kind == TSRX_Command::kTransport) {
        if (command.code == TransportCommand::kReturnToZero) Locate(0);
        if (command.code == TransportCommand::kEnd) Locate(std::max(mEdit.end, mTimeline.end));
        // The record must still hold the entry being left when this runs. Once the new mode were
        // stored, the two would compare equal and the typed time would not reach the selection.
        if (command.code == TransportCommand::kTimeEntry &&
            static_cast<std::uint32_t>(command.Arg(0)) != state.GetTimeEntryMode())
            EndEntry(state.GetTimeEntryMode());
        return;
    }
    if (command.kind == TSRX_Command::kJogWheel) {
        Jog(command);
        return;
    }
    // Key 0x38 is Escape: it cancels a time entry, which the transport ends without taking the time.
    if (command.kind != TSRX_Command::kCommand) return;
    // A command whose menu item is disabled is ignored. These edits only add an undo step; they
    // leave the selection and the clipboard flag as they are.
    for (const auto& [code, item] : kMenuEdits)
        if (command.code == code && state.IsEditMenuItemEnabled(item)) Edit();
    for (const ToolVariant& variant : kToolVariants)
        if (command.code == variant.command) Set(variant.field, (mHost.GetState(variant.field) + 1) % variant.count);
    switch (command.code) {
    case kCursorTool:
    case kSmartTool:
        // An unknown tool number leaves the smart tool setting alone too.
        if (!IsCursorTool(command.Arg(0))) break;
        Set("tool", static_cast<std::uint32_t>(command.Arg(0)));
        Set("smarttool", command.code == kSmartTool && command.Arg(1) != 0 ? 1 : 0);
        break;
    case kGridMode:
        // Set before the mode, so that whoever hears of grid mode already finds the right kind of
        // grid.
        Set("relgrid", command.Arg(0) != 0 ? 1 : 0);
        Set("editmode", AppStateRecord::kGrid);
        break;
    case kShowHideFloaterWindow:
        ShowOrHide("floaters", state.floaterWindows, command.Arg(0));
        break;
    case kShowHideWindow:
        ShowOrHide("windows", state.nonFloaterWindows, command.Arg(0));
        break;
    case kLinkEditTimeline:
        Set("link", command.Arg(0) != 0 ? 1 : 0);
        // Linking makes the timeline selection follow the edit selection at once; unlinking leaves
        // both where they are.
        if (state.IsLinkEditTimelineOn()) {
            mTimeline = mEdit;
            SendPlayEditTimes();
        }
        break;
    case kNextCounterFormat:
        NextFormat(command.Arg(0) != 0);
        break;
    case kEditMode:
        if (command.Arg(0) >= 0 && command.Arg(0) <= static_cast<std::int32_t>(AppStateRecord::kGrid))
            Set("editmode", static_cast<std::uint32_t>(command.Arg(0)));
        break;
    case kCut:
        mClipboard = true;
        Edit();
        break;
    case kCopy:
        // Copying leaves the session unchanged, so it refreshes the menu without adding an undo
        // step.
        mClipboard = true;
        ShowEditMenu();
        break;
    case kPaste:
        if (mClipboard) Edit();
        break;
    case kRepeat:
        if (mEdit.end > mEdit.start) Edit();
        break;
    case kUndo:
        Undo(false);
        break;
    case kRedo:
        Undo(true);
        break;
    case kSave:
        // Vandra saves the session with the units' session preferences; it has no unsaved changes then, and the
        // new save state disarms a pending save on the surface.
        ++mSaves;
        if (mHost.IsSessionOpen()) mHost.SaveSessionPreferences();
        break;
    case kClearClip:
        // While the key is held the clip indicators are cleared, and stay clear: the session's and those of every
        // output and plug-in.
        Set("clearclip", command.Arg(0) != 0 ? 1 : 0);
        // Releasing the key only resets the field above.
        if (command.Arg(0) != 0) {
            Set("clip", 0);
            mHost.ClearClips();
        }
        break;
    default:
        // The zoom, the track sizes, the region selection and the notes: nothing that the surface shows.
        break;
    }
}

// Takes the main position as the time typed for the entry that ends; a field that is no selection
// entry is ignored.
void HostEditing::EndEntry(std::uint32_t field) {
    if (!IsSelectionEntry(field)) return;
    const bool timeline = field >= AppStateRecord::kTimelineStartEntry;
    Selection& selection = timeline ? mTimeline : mEdit;
    // The third entry after the edit start is the timeline start, so the remainder picks the same
    // case for both selections: offset 4, the timeline end, gives 1.
    switch ((field - AppStateRecord::kEditStartEntry) % 3) {
    case 0: // start; the end is never before it
        selection.start = mPosition;
        // A start of 600 with an end of 300 leaves an empty selection at 600.
        selection.end = std::max(selection.end, mPosition);
        break;
    case 1: // end; the start is never after it
        selection.end = mPosition;
        selection.start = std::min(selection.start, mPosition);
        break;
    default: // length: the main counter's time, from the start
        // The position is a duration here: 120 with a start of 600 puts the end at 720. It is
        // never negative, so the end cannot fall before the start.
        selection.end = selection.start + mPosition;
        break;
    }
    // While linked, an entry in either selection overwrites the other.
    if (mHost.GetAppState().IsLinkEditTimelineOn()) (timeline ? mEdit : mTimeline) = selection;
    ShowEditMenu();
    SendPlayEditTimes();
}

void HostEditing::NextFormat(bool mainCounter) {
    const AppStateRecord& state = mHost.GetAppState();
    const std::uint32_t format = mainCounter ? state.GetMainCounterFormat() : state.GetSubCounterFormat();
    Set(mainCounter ? "mainformat" : "subformat", (format + 1) % AppStateRecord::kNumCounterFormats);
}

void HostEditing::StateHasChanged(const HostStateField& field) {
    // A change of counter format alters every text on show although no time moved, so all are sent
    // again.
    if (field.tokenId == kTimeDisplayFormatToken) SendTimes();
}

void HostEditing::Edit() {
    ++mUndoSteps;
    // A new edit drops whatever could have been redone.
    mRedoSteps = 0;
    mHost.IncChangeCount();
    ShowEditMenu();
}

void HostEditing::Undo(bool redo) {
    // Undo and redo are one move between two counts: with 3 and 0, an undo gives 2 and 1.
    std::uint32_t& from = redo ? mRedoSteps : mUndoSteps;
    std::uint32_t& to = redo ? mUndoSteps : mRedoSteps;
    if (from == 0) return;
    --from;
    ++to;
    // Going back is a change as well, so undoing to the state last saved still raises the change
    // count.
    mHost.IncChangeCount();
    ShowEditMenu();
}

void HostEditing::ShowEditMenu() {
    // Cut, copy and repeat need a selection; paste needs the clipboard.
    std::uint32_t enables = mEdit.end > mEdit.start ? kSelectionItems : 0;
    if (mClipboard) enables |= kClipboardItems;
    // The mask replaces the old one whole, so items are disabled as soon as the selection becomes
    // empty.
    Set("editmenu", enables);
    Set("undo", mUndoSteps > 0 ? 1 : 0);
    Set("redo", mRedoSteps > 0 ? 1 : 0);
}

void HostEditing::Set(std::string_view name, std::uint32_t value) { mHost.ChangeState(name, value); }

void HostEditing::ShowOrHide(std::string_view field, std::uint32_t shown, std::int32_t window) {
    // Flips one window's bit: window 3 turns 0001 into 1001, and the same command turns it back.
    // The range check keeps the shift within the 32 bits of the mask.
    if (window >= 0 && window < 32) Set(field, shown ^ (1u << static_cast<std::uint32_t>(window)));
}

} // namespace vandra
