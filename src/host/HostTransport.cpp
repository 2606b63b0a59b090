/*
 * Turns the units' commands, jog tokens and keys into changes of named fields in the host's state.
 * Receive sorts a command by its kind; a transport command is then looked up in two tables before
 * the switch sees it. Each change of the transport field goes through Run or ScrubOrShuttle, and
 * both cancel the audition that plays and the one that waits. Tick has to be called regularly,
 * since it alone ends an audition whose time is up. The state itself stays with the host; this
 * class keeps the audition's timing, the held keys and a flag that holds back the record count.
 */
#include "host/HostTransport.h"

#include "host/Host.h"
#include "host/HostStateField.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TSRX_TransportCommands.h"
#include "platform/tarnext/TarnExt.h"

#include <array>
#include <utility>

namespace vandra {
namespace {

using namespace TransportCommand;

// The commands that choose the value of one field, and the field.
constexpr std::array<std::pair<std::uint32_t, std::string_view>, 11> kChoices = {{
    {kRecordArm, "record"},
    {kOnline, "online"},
    {kAutoInput, "autoinput"},
    {kLoopPlayback, "loop"},
    {kRecordMode, "recordmode"},
    {kPreRoll, "preroll"},
    {kPostRoll, "postroll"},
    {kTimeEntry, "timeentry"},
    {kMachineFollowSelection, "machinefollow"},
    {kMachineAutoPunch, "machinepunch"},
    {kMachineInsertMode, "machineinsert"},
}};

// Up-to and from auditions last 120 ticks, through auditions 240. The command settles only the
// length here.
constexpr std::array<std::pair<std::uint32_t, std::int32_t>, 6> kAuditions = {{
    {kPlayUpToIn, HostTransport::kAuditionTicks},
    {kPlayFromIn, HostTransport::kAuditionTicks},
    {kPlayUpToOut, HostTransport::kAuditionTicks},
    {kPlayFromOut, HostTransport::kAuditionTicks},
    {kPlayThroughIn, HostTransport::kThroughAuditionTicks},
    {kPlayThroughOut, HostTransport::kThroughAuditionTicks},
}};

// The result is dereferenced unchecked, so the name must be one that FindHostStateField knows.
const HostStateField& Field(std::string_view name) { return *FindHostStateField(name); }

bool Records(const Track& track) { return track.GetType() == TrackType::Audio || track.GetType() == TrackType::Midi; }

} // namespace

void HostTransport::Receive(const TSRX_Command& command) {
    switch (command.kind) {
    case TSRX_Command::kTransport:
        ReceiveTransportCommand(command);
        break;
    case TSRX_Command::kCommand:
        if (command.code == kSetMasterMachine) SetMasterMachine(command.Arg(0));
        break;
    case TSRX_Command::kJogWheel:
        ReceiveJog(command);
        break;
    case TSRX_Command::kKey:
        ReceiveKey(command);
        break;
    // A modifier carries its down flag in argument 0, whereas an ordinary key carries it in
    // argument 1.
    case TSRX_Command::kModifierKeys:
        Hold(mHeldModifiers, command.code, command.Arg(0) != 0);
        break;
    }
}

void HostTransport::ReceiveTransportCommand(const TSRX_Command& command) {
    // A code found in either table returns at once, so the switch below gets only what neither
    // table lists.
    for (const auto& [code, field] : kChoices) {
        if (command.code == code) {
            Choose(field, command.Arg(0));
            return;
        }
    }
    for (const auto& [code, ticks] : kAuditions) {
        if (command.code == code) {
            Audition(ticks);
            return;
        }
    }
    switch (command.code) {
    case kPlay:
    case kInstantPlay:
        Run(AppStateRecord::kPlaying);
        break;
    case kStop:
        Run(AppStateRecord::kStopped);
        break;
    case kRewind:
        Run(AppStateRecord::kRewinding);
        break;
    case kFastForward:
        Run(AppStateRecord::kFastForwarding);
        break;
    case kScrub:
        ScrubOrShuttle(AppStateRecord::kScrub, command.Arg(0));
        break;
    case kShuttle:
        ScrubOrShuttle(AppStateRecord::kShuttle, command.Arg(0));
        break;
    case kMasterRecord:
        RecordAllTracks(command.Arg(0));
        break;
    case kNextMasterMachine:
        // Steps round the machines from 1 to kNumMachines: were there four, 1 would lead to 2, and
        // 4 to 4 % 4 + 1 = 1.
        SetMasterMachine(
            static_cast<std::int32_t>(mHost.GetAppState().GetMasterMachine() % AppStateRecord::kNumMachines + 1));
        break;
    default:
        // Locates: the editing moves the play position.
        break;
    }
}

void HostTransport::ReceiveJog(const TSRX_Command& command) {
    // The wheel's trim request switches the trim of the scrub or shuttle that it names, while that one runs; its
    // steps are the editing's, which keeps the play position.
    if (command.Arg(kJogTrim) == 0) return;
    const AppStateRecord& state = mHost.GetAppState();
    // Any code other than the shuttle's counts as the scrub's. A request that names the one not
    // running changes nothing.
    const std::uint32_t running = command.code == kShuttleJog ? AppStateRecord::kShuttle : AppStateRecord::kScrub;
    if (state.GetTransportState() == running) Set("trimscrub", state.IsTrimScrubFromCSOn() ? 0 : 1);
}

// Held codes form a set, so a repeated press adds nothing, and a release without a press is
// harmless.
void HostTransport::Hold(std::set<std::uint32_t>& held, std::uint32_t code, bool down) {
    if (down)
        held.insert(code);
    else
        held.erase(code);
}

void HostTransport::ReceiveKey(const TSRX_Command& command) {
    // Record the key before the filter below, or the releases of keys would never leave the held
    // set. Any argument but kVirtualKeyDown counts as a release.
    Hold(mHeldKeys, command.code, command.Arg(1) == kVirtualKeyDown);
    if (command.code != static_cast<std::uint32_t>(kEndKey) || command.Arg(1) != kVirtualKeyDown) return;
    const AppStateRecord& state = mHost.GetAppState();
    // The end key stops a scrub or shuttle but leaves ordinary play running. The two tests are
    // independent, so one press can also end a time entry.
    if (state.IsScrubbingOrShuttling(false)) Run(AppStateRecord::kStopped);
    if (state.IsTimeEntryOn()) Set("timeentry", AppStateRecord::kNoTimeEntry);
}

void HostTransport::Tick() {
    // An audition of 120 ticks goes on at 119 elapsed ticks and ends on the first call that finds
    // 120 or more.
    if (!mAuditioning || TarnTicksSince(mAuditionStart) < mAuditionTicks) return;
    // Run clears mWaitingTicks, so the waiting length must be copied before the stop.
    const std::int32_t waiting = mWaitingTicks;
    Run(AppStateRecord::kStopped);
    if (waiting > 0) StartAudition(waiting);
}

void HostTransport::Set(std::string_view name, std::uint32_t value) { mHost.ChangeState(name, value); }

// A value outside the field's range is ignored, not clamped: with a maxValue of 1, both 2 and -1
// leave the field as it is. The sign is tested first because the cast would turn a negative number
// into a huge one.
void HostTransport::Choose(std::string_view name, std::int32_t value) {
    if (value >= 0 && static_cast<std::uint32_t>(value) <= Field(name).maxValue)
        Set(name, static_cast<std::uint32_t>(value));
}

void HostTransport::Run(std::uint32_t state, bool evenUnchanged) {
    // Any ordinary transport change cancels the auditions; otherwise a later Tick would stop the
    // transport that the user has just started.
    mAuditioning = false;
    mWaitingTicks = 0;
    if (state != AppStateRecord::kScrub && state != AppStateRecord::kShuttle) Set("trimscrub", 0);
    if (evenUnchanged)
        mHost.SetState(Field("transport"), state);
    else
        Set("transport", state);
}

void HostTransport::ScrubOrShuttle(std::uint32_t state, std::int32_t trim) {
    // Cleared here as in Run, so that Tick can't cut the scrub or shuttle short.
    mAuditioning = false;
    mWaitingTicks = 0;
    Set("transport", state);
    // Written for zero as well, so a trim left on by an earlier scrub or shuttle doesn't carry
    // over into this one.
    Set("trimscrub", trim != 0 ? 1 : 0);
}

// At most one audition waits. If lengths 120, 240 and 120 are asked for in quick succession, the
// first plays and the last follows it; the 240 is dropped.
void HostTransport::Audition(std::int32_t ticks) {
    if (mAuditioning)
        mWaitingTicks = ticks; // in place of any that waited before
    else
        StartAudition(ticks);
}

void HostTransport::StartAudition(std::int32_t ticks) {
    // Even a transport that played already plays the audition now, and says so.
    Run(AppStateRecord::kPlaying, true);
    // These fields must be set after Run, which has just cleared mAuditioning.
    mAuditioning = true;
    mAuditionStart = TarnTickCount();
    mAuditionTicks = ticks;
}

void HostTransport::SetMasterMachine(std::int32_t machine) {
    const AppStateRecord& state = mHost.GetAppState();
    // The bounds are compared as signed numbers, so a negative argument is turned away before it
    // is cast. Choosing the present master again does nothing, and so doesn't stop the transport.
    if (machine < static_cast<std::int32_t>(AppStateRecord::kHost) ||
        machine > static_cast<std::int32_t>(AppStateRecord::kNumMachines) ||
        static_cast<std::uint32_t>(machine) == state.GetMasterMachine())
        return;
    // The machine changes before the stop, so the stop that follows belongs to the new master.
    Set("machine", static_cast<std::uint32_t>(machine));
    // The transport that the surface shows is the new master's, standing.
    Run(AppStateRecord::kStopped, true);
}

void HostTransport::RecordAllTracks(std::int32_t armed) {
    Session& session = mHost.GetSession();
    // While this is set, CountRecordTracks returns at once, so changing many tracks doesn't bring
    // a fresh count for each.
    mCountingHeld = true;
    for (std::uint32_t id = 1; id <= session.GetNumTracks(); ++id) {
        Track* track = session.FindTrack(id);
        // An id may have no track, and only audio and MIDI tracks are armed or disarmed here.
        if (track != nullptr && Records(*track))
            mHost.SetTrackValue(*track, ETrackValue::RecordEnable, armed != 0 ? 1 : 0, kExtentThisTrack);
    }
    // Must be cleared before the call below, which would otherwise return without counting.
    mCountingHeld = false;
    CountRecordTracks();
}

// Recounts from the tracks each time instead of adjusting the old numbers. Three armed tracks, one
// of them monitoring its input, give 3 and 1; a monitoring track that isn't armed adds to neither.
void HostTransport::CountRecordTracks() {
    if (mCountingHeld) return;
    const Session& session = mHost.GetSession();
    std::uint32_t armed = 0;
    std::uint32_t inputOnly = 0;
    for (std::uint32_t id = 1; id <= session.GetNumTracks(); ++id) {
        const Track* track = session.FindTrack(id);
        if (track == nullptr || track->GetTrackValue(ETrackValue::RecordEnable) == 0) continue;
        ++armed;
        if (track->GetTrackValue(ETrackValue::InputMonitor) != 0) ++inputOnly;
    }
    Set("recordcount", armed);
    Set("inputonly", inputOnly);
}

} // namespace vandra
