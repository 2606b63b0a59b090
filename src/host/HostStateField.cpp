#include "host/HostStateField.h"

#include "platform/srx/FourCC.h"
#include "platform/srx/TValueTokens.h"

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>
#include <utility>

namespace vandra {
namespace {

constexpr std::uint32_t kU8 = std::numeric_limits<std::uint8_t>::max();
constexpr std::uint32_t kU32 = std::numeric_limits<std::uint32_t>::max();

// No section names a token for the held modifiers: the host announces all four with this one.
constexpr std::uint32_t kModifiersId = FourCC("MODK");

template <std::size_t N>
constexpr HostStateField Modifier(std::string_view name) {
    return {name,
            TokenClass::kState,
            kModifiersId,
            1,
            [](AppStateRecord& r, std::uint32_t v) { r.modifiers[N] = v; },
            [](const AppStateRecord& r) { return r.modifiers[N]; }};
}

// A state field that is one member of the record.
template <auto Member>
constexpr HostStateField Field(std::string_view name, std::uint32_t tokenId, std::uint32_t maxValue) {
    using T = std::remove_reference_t<decltype(std::declval<AppStateRecord&>().*Member)>;
    return {name,
            TokenClass::kState,
            tokenId,
            maxValue,
            [](AppStateRecord& r, std::uint32_t v) { r.*Member = static_cast<T>(v); },
            [](const AppStateRecord& r) { return static_cast<std::uint32_t>(r.*Member); }};
}

// The field whose time is typed in, 0 none; a time entry is on while there is one.
void SetTimeEntry(AppStateRecord& r, std::uint32_t v) {
    r.timeEntryMode = v;
    r.timeEntry = v != AppStateRecord::kNoTimeEntry ? 1 : 0;
}

// A modal dialog: 0 none, n a dialog of type n - 1.
void SetDialog(AppStateRecord& r, std::uint32_t v) {
    r.modalDialogUp = v != 0 ? 1 : 0;
    r.modalDialogType = static_cast<std::uint8_t>(v != 0 ? v - 1 : 0);
}
std::uint32_t GetDialog(const AppStateRecord& r) {
    return r.modalDialogUp != 0 ? std::uint32_t{r.modalDialogType} + 1 : 0;
}

constexpr std::array kFields{
    Modifier<0>("modifier1"),
    Modifier<1>("modifier2"),
    Modifier<2>("modifier3"),
    Modifier<3>("modifier4"),
    HostStateField{"transport", TokenClass::kState, kTransportStateToken, kU32,
                   [](AppStateRecord& r, std::uint32_t v) { r.transportState = v; },
                   [](const AppStateRecord& r) { return r.transportState; }},
    // The transport section hears of the master machine through this echo, not through a state token.
    HostStateField{"machine", TokenClass::kCurrent, kMasterMachineToken, kU32,
                   [](AppStateRecord& r, std::uint32_t v) { r.masterMachine = v; },
                   [](const AppStateRecord& r) { return r.masterMachine; }},
    HostStateField{"dialog", TokenClass::kState, kModalDialogToken, kU8 + 1, SetDialog, GetDialog},
    HostStateField{"loading", TokenClass::kState, kSessionLoadingToken, kU32,
                   [](AppStateRecord& r, std::uint32_t v) { r.sessionLoadState = v; },
                   [](const AppStateRecord& r) { return r.sessionLoadState; }},
    HostStateField{"save", TokenClass::kState, kSaveStateToken, kU32,
                   [](AppStateRecord& r, std::uint32_t v) { r.saveState = v; },
                   [](const AppStateRecord& r) { return r.saveState; }},
    // The transport: the record key and the online flag belong to its state and are announced with it.
    Field<&AppStateRecord::recordArmed>("record", kTransportStateToken, 1),
    Field<&AppStateRecord::vandraOnline>("online", kTransportStateToken, 1),
    Field<&AppStateRecord::trimScrubFromCS>("trimscrub", kTrimScrubToken, 1),
    Field<&AppStateRecord::preRoll>("preroll", kPreRollToken, 1),
    Field<&AppStateRecord::postRoll>("postroll", kPostRollToken, 1),
    HostStateField{"timeentry", TokenClass::kState, kTimeEntryToken, kU32, SetTimeEntry,
                   [](const AppStateRecord& r) { return r.timeEntryMode; }},
    Field<&AppStateRecord::loopPlayback>("loop", kLoopPlaybackToken, 1),
    Field<&AppStateRecord::recordMode>("recordmode", kRecordModeToken, AppStateRecord::kRecordInstantPunch),
    Field<&AppStateRecord::autoInput>("autoinput", kRecordMonitorToken, 1),
    // Counted from the tracks whenever their record enables or input monitors change.
    Field<&AppStateRecord::recordCount>("recordcount", kRecordCountToken, kU32),
    Field<&AppStateRecord::recordInputOnlyCount>("inputonly", kInputOnlyCountToken, kU32),
    Field<&AppStateRecord::midiMergeRecord>("merge", kMidiMergeRecordToken, 1),
    Field<&AppStateRecord::machineFollowSelection>("machinefollow", kMachineFollowSelectionToken, 1),
    Field<&AppStateRecord::machineAutoPunch>("machinepunch", kMachineRecordProtocolToken, 1),
    Field<&AppStateRecord::machineInsertMode>("machineinsert", kMachineRecordModeToken, 1),
    // Whether the machine records on its armed tracks: an armed track's light is steady while it does, else it flashes.
    Field<&AppStateRecord::machineTrackEnable>("machinetrackenable", TokenOf(ETrackValue::MachineArmed), 1),
    // The machine chosen in Vandra's machine settings, which Mach 1 makes the master.
    Field<&AppStateRecord::selectedMachine>("selected", kSelectedMachineToken, AppStateRecord::kNumMachines),
    // Editing: the positions of a counter that a time entry types in (the first, and how many: 0 all of them),
    // the counters' formats, the link of the selections, the edit mode, the edit-menu enables (bit n item n), undo
    // and redo, and the clip indicators with their clearing.
    Field<&AppStateRecord::timeEntryArgA>("entrystart", kTimeEntryToken, 0xFFFF),
    Field<&AppStateRecord::timeEntryArgB>("entrycount", kTimeEntryToken, 0xFFFF),
    Field<&AppStateRecord::mainCounterFormat>("mainformat", kTimeDisplayFormatToken, kU32),
    Field<&AppStateRecord::subCounterFormat>("subformat", kTimeDisplayFormatToken, kU32),
    Field<&AppStateRecord::linkEditTimeline>("link", kLinkEditTimelineToken, 1),
    Field<&AppStateRecord::editMode>("editmode", kEditModeToken, AppStateRecord::kGrid),
    Field<&AppStateRecord::editMenuEnables>("editmenu", kEditMenuToken, kU32),
    Field<&AppStateRecord::undoAvailable>("undo", kUndoRedoToken, 1),
    Field<&AppStateRecord::redoAvailable>("redo", kUndoRedoToken, 1),
    Field<&AppStateRecord::globalClip>("clip", kGlobalClipToken, 1),
    Field<&AppStateRecord::clearClip>("clearclip", kGlobalClipToken, 1),
    // The windows that the window keys show and hide, a bit for each.
    Field<&AppStateRecord::floaterWindows>("floaters", kFloaterWindowToken, kU32),
    Field<&AppStateRecord::nonFloaterWindows>("windows", kNonFloaterWindowToken, kU32),
    // The cursor tool (an ECursorTool), its variants and the smart tool, the grid, and the meters' mode.
    Field<&AppStateRecord::cursorTool>("tool", kCursorToolToken, AppStateRecord::kPencilTool),
    Field<&AppStateRecord::zoomToolMode>("zoommode", kCursorToolInfoToken, 1),
    Field<&AppStateRecord::trimToolMode>("trimmode", kCursorToolInfoToken, 2),
    Field<&AppStateRecord::grabberToolMode>("grabbermode", kCursorToolInfoToken, 2),
    Field<&AppStateRecord::pencilShape>("pencilshape", kCursorToolInfoToken, 4),
    Field<&AppStateRecord::smartTool>("smarttool", kCursorToolInfoToken, 1),
    Field<&AppStateRecord::relativeGrid>("relgrid", kEditModeToken, 1),
    Field<&AppStateRecord::meterMode>("metermode", kMeterModeToken, 1),
    // The MIDI options and the MIDI windows' panels, and the file menu (bit n item n).
    Field<&AppStateRecord::midiWaitForNote>("waitfornote", kMidiWaitForNoteToken, 1),
    Field<&AppStateRecord::midiCountoff>("countoff", kMidiCountoffToken, 1),
    Field<&AppStateRecord::midiClick>("click", kMidiClickToken, 1),
    Field<&AppStateRecord::midiActionWindowPanel>("midiaction", kMidiActionWindowToken, 10),
    Field<&AppStateRecord::midiTempoMeterWindowPanel>("miditempo", kMidiTempoMeterWindowToken, 2),
    Field<&AppStateRecord::fileMenuEnables>("filemenu", kFileMenuToken, kU32),
};

template <std::size_t N>
constexpr HostStateField AutoEnable(std::string_view name) {
    return {name,
            TokenClass::kState,
            kAppStateValueTokens[N],
            1,
            [](AppStateRecord& r, std::uint32_t v) { r.autoEnables[N] = static_cast<std::uint8_t>(v); },
            [](const AppStateRecord& r) -> std::uint32_t { return r.autoEnables[N]; }};
}

template <auto Member>
constexpr HostStateField Field(std::string_view name, EAppStateValue value, std::uint32_t maxValue) {
    using T = std::remove_reference_t<decltype(std::declval<AppStateRecord&>().*Member)>;
    return {name,
            TokenClass::kState,
            AppStateToken(value),
            maxValue,
            [](AppStateRecord& r, std::uint32_t v) { r.*Member = static_cast<T>(v); },
            [](const AppStateRecord& r) -> std::uint32_t { return r.*Member; }};
}

// In the order of EAppStateValue.
constexpr std::array kValueFields{
    AutoEnable<0>("autovolume"),
    AutoEnable<1>("autopan"),
    AutoEnable<2>("automute"),
    AutoEnable<3>("autosendlevel"),
    AutoEnable<4>("autosendmute"),
    AutoEnable<5>("autosendpan"),
    AutoEnable<6>("autoplugin"),
    Field<&AppStateRecord::autoWriteTo>("writeto", EAppStateValue::AutoWriteTo, AppStateRecord::kWriteToEnd),
    Field<&AppStateRecord::autoSuspended>("autosuspended", EAppStateValue::AutoSuspended, 1),
    Field<&AppStateRecord::mixGroupsSuspended>("mixgroupssuspended", EAppStateValue::MixGroupsSuspended, 1),
    Field<&AppStateRecord::editGroupsSuspended>("editgroupssuspended", EAppStateValue::EditGroupsSuspended, 1),
    Field<&AppStateRecord::soloCount>("solos", EAppStateValue::SoloCount, kU32),
    Field<&AppStateRecord::muteCount>("mutes", EAppStateValue::MuteCount, kU32),
    Field<&AppStateRecord::autoModesOnSelectedTracks>("selectedautomation", EAppStateValue::AutoModesOnSelectedTracks,
                                                      kU32),
};
static_assert(kValueFields.size() == kNumAppStateValues);

// What a script sets: the fields above, and those of the automation panel that Vandra also changes from its own
// windows (the enables, write-to and the suspensions), but not what Vandra counts from its tracks.
constexpr std::size_t kNumPanelFields = static_cast<std::size_t>(EAppStateValue::SoloCount);
constexpr auto kScriptFields = [] {
    std::array<HostStateField, kFields.size() + kNumPanelFields> fields{};
    std::copy(kFields.begin(), kFields.end(), fields.begin());
    std::copy(kValueFields.begin(), kValueFields.begin() + kNumPanelFields, fields.begin() + kFields.size());
    return fields;
}();

} // namespace

std::span<const HostStateField> HostStateFields() { return kScriptFields; }

const HostStateField& AppStateValueField(EAppStateValue value) {
    return kValueFields.at(static_cast<std::size_t>(value));
}

const HostStateField* FindHostStateField(std::string_view name) {
    const auto found =
        std::find_if(kScriptFields.begin(), kScriptFields.end(), [&](const auto& f) { return f.name == name; });
    return found == kScriptFields.end() ? nullptr : &*found;
}

} // namespace vandra
