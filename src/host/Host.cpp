/*
 * Runs a session on a set of control surface units. StartUnits registers the controllers,
 * OpenSession then restores their preferences and lays the tracks over their strips, and
 * CloseSession takes the tracks away again. What a unit wants arrives as a strip request, a token
 * or a command, and both kinds of deferred work (strip requests and bank commands) are queued
 * while the session opens. Setters store a value in the session first and then post a token
 * through mTask, so that a listener that reacts reads the new value. Tick drives the transport,
 * the editing part, the units' idle work and the meters.
 */
#include "host/Host.h"

#include "host/MeterLevels.h"
#include "platform/cask/Cmn_Assert.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_BankBehaviours.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TValueTokens.h"
#include "platform/tarnext/TarnExt.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vandra {
namespace {

// The size includes the terminating zero, so at most 31 characters of a unit's name are passed on.
constexpr std::size_t kNameSize = 32;
// Strips below zero are virtual ones. This one is the focus strip, which ApplyStripRequest keeps
// the same on all units.
constexpr std::int16_t kFocusStrip = -1;
constexpr std::int16_t kChannelsPerStrip = 2;
constexpr std::int32_t kStartFlags = 0;
constexpr std::int16_t kReserved = 0;
// Command source ids start at 1, so that no unit's is 0.
constexpr std::int16_t kFirstCommandSource = 1;
constexpr std::int16_t kMainBank = TSRX_Controller::kMainBank;
constexpr const char* kMainBankName = "Main";
constexpr std::int16_t kFirstStream = 0;
// The session's clip indicator, which the center section's clip light shows.
constexpr std::string_view kSessionClipField = "clip";

// The name that an output's value is announced under: where the strips' listeners hear it. The headroom is the
// track's, which its display hears under the track's name; the panner editor is heard under the output's pan
// name; every other value under the output's section name.
TSDSName OutputValueName(EOutputValue value, bool main, std::int16_t send) {
    switch (value) {
    case EOutputValue::Headroom:
        return TSDSName::Base(0);
    case EOutputValue::PannerEditor:
        return TSDSName::Pan(0, main, send);
    default:
        return TSDSName::Section(0, main, send);
    }
}

// The lookup runs once, on the first call, and its result is dereferenced unchecked, so the state
// table must keep an entry named "save".
const HostStateField& SaveField() {
    static const HostStateField& field = *FindHostStateField("save");
    return field;
}

} // namespace

// The master is the first track of that type in id order, and mMaster stays null if there is none.
// The loop relies, as others below do, on track ids running from 1 to GetNumTracks() without a
// gap.
Host::Host(std::unique_ptr<Session> session)
    : mSession(std::move(session)) {
    mTask.SetHost(this);
    for (std::uint32_t id = 1; id <= mSession->GetNumTracks() && mMaster == nullptr; ++id)
        if (mSession->FindTrack(id)->GetType() == TrackType::Master) mMaster = mSession->FindTrack(id);
}

// The body runs before any member is destroyed, so the task loses its pointers to the host and to
// the monitor while both it and the host's members still exist.
Host::~Host() {
    mTask.SetHost(nullptr);
    mTask.SetMonitor(nullptr);
}

// ---- Units ------------------------------------------------------------------------------------------------------

void Host::StartUnits(std::span<const UnitStart> units) {
    for (const UnitStart& unit : units)
        AddUnit(unit);
    // Preferences load in a second pass, after the last unit was added, so a unit that reacts to a
    // restored setting finds its siblings in mUnits already.
    LoadAppPreferences();
}

// A null controller is skipped and uses up no number, so unit numbers stay equal to positions in
// mUnits. The unit is entered in mUnits before IController runs, which lets Find() recognise the
// controller if it calls back during its initialisation.
void Host::AddUnit(const UnitStart& start) {
    if (start.controller == nullptr) return;
    const auto number = static_cast<std::int16_t>(mUnits.size());
    Unit& unit = mUnits.emplace_back();
    unit.controller = start.controller;
    unit.kind = start.kind;
    unit.name = start.name;
    // A center section has a fixed number of samples; other units have two for each strip, so 8
    // strips make 16. The strip count is read before IController runs, so the controller must know
    // it by then. A negative count becomes zero, because the cast to an unsigned size would
    // otherwise make it huge.
    const std::size_t samples =
        start.kind == kSRX_CenterSection
            ? kMasterMeterSamples
            : static_cast<std::size_t>(std::max<std::int16_t>(0, start.controller->GetNumStrips())) * kChannelsPerStrip;
    unit.meters.resize(samples);

    // The name, cut to fit, and terminated by the zeros it was filled with.
    char name[kNameSize] = {};
    start.name.copy(name, kNameSize - 1);
    // The first unit gets number 0 and command source 1, the second number 1 and command source 2,
    // and so on.
    start.controller->IController(start.kind, static_cast<TVandraLink*>(this), &mTask, nullptr, mModule, start.send,
                                  number, static_cast<std::int16_t>(number + kFirstCommandSource), &name, kStartFlags,
                                  static_cast<std::int16_t>(kBatchPacketSize), kReserved, start.personality);
}

void Host::LoadAppPreferences() {
    for (const Unit& unit : mUnits)
        mPreferences.Load(*unit.controller, unit.name, PreferenceStore::Kind::Application);
}

// Queued requests hold pointers to controllers, and the meter subscriptions were made by them, so
// both go before the units do. The controllers themselves are not deleted here.
void Host::RemoveAllUnits() {
    mRequests.clear();
    mMeterSubscriptions = MeterSubscriptions();
    mUnits.clear();
}

TSRX_Controller* Host::FindUnit(std::string_view name) const {
    const auto found = std::find_if(mUnits.begin(), mUnits.end(), [&](const Unit& u) { return u.name == name; });
    return found == mUnits.end() ? nullptr : found->controller;
}

// Looks the unit up by the controller's address, not by its name. The result points into mUnits,
// so it must not be kept across AddUnit or RemoveAllUnits.
const Host::Unit* Host::Find(const TSRX_Controller& controller) const {
    const auto found =
        std::find_if(mUnits.begin(), mUnits.end(), [&](const Unit& u) { return u.controller == &controller; });
    return found == mUnits.end() ? nullptr : &*found;
}

// ---- Preferences ------------------------------------------------------------------------------------------------

void Host::SaveAppPreferences() {
    for (const Unit& unit : mUnits)
        mPreferences.Save(*unit.controller, unit.name, PreferenceStore::Kind::Application);
}

// The unsaved mark is cleared only after the last unit was saved, so a change that a unit reports
// during the save is cleared with it.
void Host::SaveSessionPreferences() {
    for (const Unit& unit : mUnits)
        mPreferences.Save(*unit.controller, unit.name, PreferenceStore::Kind::Session);
    SetUnsavedChanges(false);
}

// ---- The session ------------------------------------------------------------------------------------------------

void Host::OpenSession() {
    // A second call does nothing, whether the session is open already or a unit asks for it in the
    // middle of the opening.
    if (mSessionOpen || mOpening) return;
    SetUnsavedChanges(false);
    // While this flag is set, RequestStripTrack only queues, ReceiveCommand puts bank commands
    // aside, and IncChangeCount leaves the unsaved mark alone. It has to be set before the
    // preferences load, since restoring them can cause all three.
    mOpening = true;
    for (const Unit& unit : mUnits)
        mPreferences.Load(*unit.controller, unit.name, PreferenceStore::Kind::Session);
    for (const Unit& unit : mUnits) {
        // The info goes in before the open flag, so that a unit that reacts to the opening can
        // already read it.
        unit.controller->SetSessionInfo(mSession->GetInfo());
        unit.controller->SetSessionOpen(true);
    }
    PostState(TokenClass::kCurrent, SharedToken::kSessionInfo);
    mOpening = false;
    mSessionOpen = true;
    // The tracks come once every unit has opened, so that each strip finds its unit in the session and restores
    // what it saved: first the banks that the units asked for, then the main bank over the strips they left, then
    // what the units asked of their strips, each in the order asked.
    std::vector<TSRX_Command> banks;
    // The swap leaves the member empty, so the commands put aside for this opening are not run
    // again at the next one.
    banks.swap(mOpeningBankCommands);
    // mOpening is false by now, so this second flag keeps the unsaved mark off while the tracks
    // are laid. It ends before the strip requests are answered.
    mLayingSession = true;
    for (const TSRX_Command& command : banks)
        RunBankCommand(command);
    AssignMainBank();
    mLayingSession = false;
    ApplyStripRequests();
    mManagement.SessionHasOpened(true);
    // The counters' modes serve now: they get the times.
    mEditing.SendTimes();
}

// Membership is set on the tracks before the layout, so a strip receives a track that already
// belongs to the bank. The layout starts at the first track and is announced even if no strip
// changed.
void Host::AssignMainBank() {
    for (std::uint32_t id = 1; id <= mSession->GetNumTracks(); ++id)
        mSession->FindTrack(id)->SetInBank(kMainBank, true);
    LayMainBank(0, true);
}

// Undoes AssignMainBank for the tracks and the bank's state, but does not touch the strips:
// CloseSession empties those beforehand.
void Host::WithdrawMainBank() {
    for (std::uint32_t id = 1; id <= mSession->GetNumTracks(); ++id)
        mSession->FindTrack(id)->SetInBank(kMainBank, false);
    mBankOffset = 0;
    SetMainBankState(0, 0);
    PostState(TokenClass::kCurrent, kBankStateHasChangedToken);
}

void Host::CloseSession() {
    if (!mSessionOpen) return;
    // The flag falls first, so that a main bank move or home command sent by a unit while it
    // leaves the session is ignored.
    mSessionOpen = false;
    mRequests.clear();
    mOpeningBankCommands.clear();
    // Bank 1 goes first: giving its strips back lays the main bank over them, which the loop below withdraws.
    RemoveSuperfaderBank();
    for (const Unit& unit : mUnits) {
        TSRX_Controller& c = *unit.controller;
        // Virtual strips count down from -1, so a unit with 2 virtual strips and 8 ordinary ones
        // is walked from -2 to 7, the focus strip included.
        for (auto strip = static_cast<std::int16_t>(-c.GetNumVirtualStrips()); strip < c.GetNumStrips(); ++strip) {
            if (c.GetTrackDataIf(strip) == nullptr) continue;
            // Only a local strip has a bank of its own to ask for; the others, such as virtual
            // strips, are released under the main bank.
            const std::int16_t bank = c.IsLocalStrip(strip) ? c.GetBankIndex(strip) : TSRX_Controller::kMainBank;
            c.AssignStripTrack(strip, nullptr, Sys_Umid(), bank, true);
        }
    }
    WithdrawMainBank();
    // The units hear of the closing last, after their strips are empty and the bank is withdrawn,
    // so they handle those changes while they still count the session as open.
    for (const Unit& unit : mUnits)
        unit.controller->SetSessionOpen(false);
    // What the units let go of while they left the session went to no track.
    mSession->EndTouches();
    // The loop above emptied the focus strips directly and not through ApplyStripRequest, so the
    // host's own note of the focus has to be reset here.
    mFocus = nullptr;
    SetUnsavedChanges(false);
    mManagement.SessionHasOpened(false);
}

// Saving comes before closing, because CloseSession empties the strips and the saved state would
// otherwise miss what they showed. With no session open, this is a plain OpenSession.
void Host::ReopenSession() {
    if (mSessionOpen) {
        SaveSessionPreferences();
        CloseSession();
    }
    OpenSession();
}

// ---- Requests of the units ----------------------------------------------------------------------------------------

void Host::RequestStripTrack(TSRX_Controller& unit, std::int16_t strip, TTrackDataIf* track, bool flag) {
    // Requests are dropped while the tracks are not visible, or when they come from a controller
    // that is not in mUnits. The queue therefore holds only controllers that were registered when
    // they asked.
    if (!TracksVisible() || Find(unit) == nullptr) return;
    mRequests.push_back({&unit, strip, track, flag});
    // While the session opens, or while an earlier request is being answered, the request waits its turn.
    if (!mOpening && !mApplyingRequests) ApplyStripRequests();
}

// Assigning a track can make a unit ask for another one. Such a request joins the end of the queue
// and this loop picks it up, instead of the call nesting inside the assignment that caused it.
void Host::ApplyStripRequests() {
    mApplyingRequests = true;
    std::size_t answered = 0;
    while (!mRequests.empty()) {
        // Exactly kMaxStripRequests requests are answered in one run. If one more is waiting, the
        // assert is raised and the queue emptied, so units that keep answering each other cannot
        // hold the loop forever.
        if (++answered > kMaxStripRequests) {
            Cmn_Assert::HandleMagicAssert(false, "strip requests that never end; the rest are dropped", __LINE__);
            mRequests.clear();
            break;
        }
        // This must be a copy, not a reference, because pop_front destroys the element before the
        // request is applied.
        const StripRequest request = mRequests.front();
        mRequests.pop_front();
        ApplyStripRequest(request);
    }
    mApplyingRequests = false;
}

void Host::ApplyStripRequest(const StripRequest& request) {
    if (request.strip == kFocusStrip) {
        // The focus is the host's: every unit's focus strip shows it, and none of them was retargeted by itself.
        mFocus = request.track;
        for (const Unit& unit : mUnits) {
            // Units that already show the track are passed over, so repeating a focus request
            // assigns nothing and cannot set off a new round.
            if (unit.controller->GetTrackDataIf(kFocusStrip) != request.track)
                unit.controller->AssignStripTrack(kFocusStrip, request.track, Sys_Umid(), TSRX_Controller::kMainBank,
                                                  false);
        }
        return;
    }
    TSRX_Controller& unit = *request.unit;
    // The strip number comes from the unit unchecked, so it is tested here before anything is
    // looked up by it.
    if (!unit.IsStrip(request.strip)) return;
    const std::int16_t bank =
        unit.IsLocalStrip(request.strip) ? unit.GetBankIndex(request.strip) : TSRX_Controller::kMainBank;
    unit.AssignStripTrack(request.strip, request.track, unit.GetBankStripInstanceID(request.strip), bank, request.flag);
}

TTrackDataIf* Host::FindTrack(std::uint32_t trackId) {
    return TracksVisible() ? mSession->FindTrack(trackId) : nullptr;
}

TTrackDataIf* Host::FindTrack(const Sys_Umid& uniqueId) {
    return TracksVisible() ? mSession->FindTrack(uniqueId) : nullptr;
}

SDSMenuData* Host::GetGroupMenu() { return TracksVisible() ? mSession->GetGroupMenu() : nullptr; }

void Host::IncChangeCount() {
    // The count rises even when the unsaved mark below is held back, so the two can disagree after
    // an opening.
    ++mChangeCount;
    // What the units restore while a session opens is no change of the session.
    if (!mOpening && !mLayingSession) SetUnsavedChanges(true);
}

void Host::ReceiveStripToken(TSRX_Controller& unit, std::int16_t strip, std::uint32_t track,
                             const SZunSDSToken& token) {
    // The subscriptions are shown the token even when no monitor is set, so their record of what
    // the units asked for does not depend on one. The monitor hears only of tokens that turn out
    // to be meter requests.
    const auto request = mMeterSubscriptions.StripRequest(unit, strip, track, token);
    if (request && mMeterMonitor) mMeterMonitor(*request);
}

void Host::ReceiveEffectSectionToken(TSRX_Controller& unit, std::int16_t strip, std::uint32_t track,
                                     std::int16_t insert, const SZunSDSToken& token) {
    const auto request = mMeterSubscriptions.EffectRequest(unit, strip, track, insert, token);
    if (request && mMeterMonitor) mMeterMonitor(*request);
}

// Records the command under the unit's name, empty for an unknown controller, and then offers it
// to one handler after another, each picking out the codes it knows. Commands of a kind other than
// kCommand reach only the editing, transport and management parts.
void Host::ReceiveCommand(TSRX_Controller& unit, const TSRX_Command& command) {
    const Unit* from = Find(unit);
    mCommands.push_back({from != nullptr ? from->name : std::string(), command});
    if (command.kind == TSRX_Command::kCommand && command.code == HostCommand::kOutputWindow) OpenOutputWindow(command);
    if (command.kind == TSRX_Command::kCommand && command.code == HostCommand::kMarkChanged) IncChangeCount();
    if (command.kind == TSRX_Command::kCommand) {
        if (command.code == HostCommand::kArmMachineTrack) ArmMachineTrack(command.Arg(0));
        // A bank asked for while the units open waits, like a track change, until all of them have opened.
        if (mOpening)
            mOpeningBankCommands.push_back(command);
        else
            RunBankCommand(command);
        ApplyWindowCommand(command);
        RunWindowCommand(unit, command);
    }
    mEditing.Receive(command);
    mTransport.Receive(command);
    mManagement.Receive(command);
}

// Toggles the arming of one track. The number counts from 0 while track ids count from 1, so 0
// means track 1; a negative number is ignored.
void Host::ArmMachineTrack(std::int32_t number) {
    Track* track =
        TracksVisible() && number >= 0 ? mSession->FindTrack(static_cast<std::uint32_t>(number) + 1) : nullptr;
    if (track != nullptr)
        SetTrackValue(*track, ETrackValue::MachineArmed, track->IsMachineTrackArmed() ? 0 : 1, kExtentThisTrack);
}

void Host::ApplyWindowCommand(const TSRX_Command& command) {
    // Each command names the track first and ends with the open flag; without the flag it closes the window.
    enum : std::size_t { kTrack = 0 };
    Track* track = TracksVisible() ? mSession->FindTrack(static_cast<std::uint32_t>(command.Arg(kTrack))) : nullptr;
    if (track == nullptr) return;
    switch (command.code) {
    case HostCommand::kPlugInWindow: {
        enum : std::size_t { kInsert = 1, kStream = 2, kOpen = 4 };
        // Stream -1 stands for closing. Arguments 4, 0, 1, 0, 1 open the window of track 4's
        // insert 0 on stream 1; with a last argument of 0 they close it. Argument 3 is not read.
        ShowPlugInWindow(*track, static_cast<std::int16_t>(command.Arg(kInsert)),
                         command.Arg(kOpen) != 0 ? static_cast<std::int16_t>(command.Arg(kStream)) : std::int16_t{-1});
        break;
    }
    case HostCommand::kMicPreWindow: {
        enum : std::size_t { kOpen = 2 };
        ShowMicPreWindow(*track, command.Arg(kOpen) != 0);
        break;
    }
    default:
        break;
    }
}

void Host::OpenOutputWindow(const TSRX_Command& command) {
    // (track, main, send, keep the other windows, open): the window of a track's main output or of one send.
    enum Argument : std::size_t { kTrack = 0, kMain = 1, kSend = 2, kOpen = 4 };
    Track* track = TracksVisible() ? mSession->FindTrack(static_cast<std::uint32_t>(command.Arg(kTrack))) : nullptr;
    if (track == nullptr) return;
    Output* output = command.Arg(kMain) != 0 ? &track->GetMainOutput()
                                             : track->FindSend(static_cast<std::int16_t>(command.Arg(kSend)));
    const bool open = command.Arg(kOpen) != 0;
    // Nothing happens when the track has no such send or when the window is already in the state
    // asked for.
    if (output != nullptr && output->IsWindowOpen(nullptr, nullptr, nullptr) != open)
        ShowPanWindow(*track, command.Arg(kMain) != 0, static_cast<std::int16_t>(command.Arg(kSend)), open);
}

// ---- The main bank ------------------------------------------------------------------------------------------------

void Host::RunBankCommand(const TSRX_Command& command) {
    // A move carries the bank and a signed number of strips. The superfader and group handlers are
    // offered the command in any case, so a move of another bank passes through here to them.
    if (command.code == BankCommand::kMove && command.Arg(0) == kMainBank)
        MoveMainBank(command.Arg(1));
    else if (command.code == BankCommand::kHome)
        HomeMainBank();
    RunSuperfaderCommand(command);
    RunGroupCommand(command);
}

// Strips that a unit has given to another bank do not count, so the total changes with the units'
// bank layout and is worked out afresh on each call.
std::int32_t Host::CountMainBankStrips() const {
    std::int32_t strips = 0;
    for (const Unit& unit : mUnits)
        for (std::int16_t strip = 0; strip < unit.controller->GetNumBankStrips(); ++strip)
            strips += unit.controller->GetBankIndex(strip) == kMainBank ? 1 : 0;
    return strips;
}

// At the largest offset the last track sits on the last strip: 96 tracks on 24 strips give 72,
// which shows tracks 73 to 96. With as many strips as tracks, or more, the only offset is 0.
std::int32_t Host::MaxMainBankOffset() const {
    return std::max<std::int32_t>(0, static_cast<std::int32_t>(mSession->GetNumTracks()) - CountMainBankStrips());
}

void Host::MoveMainBank(std::int32_t strips) {
    if (!mSessionOpen) return;
    // A move past either end stops there: with a maximum of 72, moving 8 strips from offset 70
    // gives 72. A move that leaves the offset unchanged lays nothing and posts no token.
    const std::int32_t offset = std::clamp(mBankOffset + strips, 0, MaxMainBankOffset());
    if (offset != mBankOffset) LayMainBank(offset, false);
}

// Moves the bank to the first selected track, or to the start if none is selected. The offset is
// limited as for a move: with 96 tracks on 24 strips, selecting track 80 asks for 79 but gets 72,
// and the track still shows.
void Host::HomeMainBank() {
    if (!mSessionOpen) return;
    std::int32_t first = 0;
    for (std::uint32_t id = 1; id <= mSession->GetNumTracks(); ++id) {
        if (mSession->FindTrack(id)->IsSelected()) {
            first = static_cast<std::int32_t>(id) - 1;
            break;
        }
    }
    const std::int32_t offset = std::min(first, MaxMainBankOffset());
    if (offset != mBankOffset) LayMainBank(offset, false);
}

// Treats the main bank strips of all units, in the order of mUnits, as one long row and lays the
// tracks along it from the offset. Strips of other banks are stepped over without taking a place.
void Host::LayMainBank(std::int32_t offset, bool announce) {
    const auto tracks = static_cast<std::int32_t>(mSession->GetNumTracks());
    const std::int32_t strips = CountMainBankStrips();
    // Fewer tracks than strips: the gap goes to the right, to both sides or to the left.
    std::int32_t start = 0;
    // The first unit decides for the whole row. With 10 tracks on 16 strips the gap is 6, so the
    // tracks start at place 0, 3 or 6 for left, center or right.
    if (tracks < strips && !mUnits.empty()) {
        const auto justification = mUnits.front().controller->GetMainBankJustification();
        const std::int32_t gap = strips - tracks;
        start = justification == kJustifyCenter ? gap / 2 : justification == kJustifyRight ? gap : 0;
    }
    mBankOffset = offset;
    // The bank's state stands before its first track is announced, and is announced after its last.
    SetMainBankState(static_cast<std::int16_t>(strips), static_cast<std::int16_t>(tracks));
    bool changed = false;
    std::int32_t position = 0;
    for (const Unit& unit : mUnits) {
        TSRX_Controller& c = *unit.controller;
        for (std::int16_t strip = 0; strip < c.GetNumBankStrips(); ++strip) {
            if (c.GetBankIndex(strip) != kMainBank) continue;
            // The place advances before the check for an unchanged track below, so a strip that is
            // skipped still takes its place and the following strips stay in line.
            const auto place = static_cast<std::int16_t>(position++);
            // With a start of 3 and offset 0, place 2 gives index -1 and an empty strip, while
            // place 3 gives index 0, which is track 1.
            const std::int32_t index = place - start + offset;
            Track* track =
                index >= 0 && index < tracks ? mSession->FindTrack(static_cast<std::uint32_t>(index) + 1) : nullptr;
            // Strips that already show the right track are left alone, so a small move or a
            // repeated layout disturbs only what differs.
            if (c.GetTrackDataIf(strip) == track) continue;
            c.AssignStripTrack(strip, track, Sys_Umid(), kMainBank, true, place);
            changed = true;
        }
    }
    if (changed || announce) PostState(TokenClass::kCurrent, kBankStateHasChangedToken);
}

// Each unit gets the same state for the whole bank, not for its own share of the strips. No
// members means no filter and an empty name, which is how WithdrawMainBank clears it.
void Host::SetMainBankState(std::int16_t strips, std::int16_t members) {
    TBankState state;
    state.Set(strips, members, members > 0 ? TBankState::kMain : TBankState::kNoFilter, 0,
              members > 0 ? kMainBankName : "");
    for (const Unit& unit : mUnits)
        unit.controller->SetBankState(kMainBank, state);
}

// ---- Track values -------------------------------------------------------------------------------------------------

template <class Fn>
void Host::ForEachOf(ETrackExtent extent, Fn&& fn) {
    // Only the all-tracks and selected-tracks extents reach anything here. The extents that need a
    // starting track are resolved by ForEachReached.
    for (std::uint32_t id = 1; id <= mSession->GetNumTracks(); ++id) {
        Track* track = mSession->FindTrack(id);
        if (extent == kExtentAllTracks || (extent == kExtentSelectedTracks && track->IsSelected())) fn(*track);
    }
}

// With tracks 2 and 3 selected, kExtentThisOrSelection reaches both from track 2 but only track 5
// from track 5. kExtentSelectedTracks reaches 2 and 3 even when asked from track 5, which is then
// left out. A track whose id the session does not know reaches nothing.
template <class Fn>
void Host::ForEachReached(TTrackDataIf& track, ETrackExtent extent, Fn&& fn) {
    Track* self = mSession->FindTrack(track.GetTrackID());
    if (self == nullptr) return;
    const bool selection = extent == kExtentSelectedTracks || (extent == kExtentThisOrSelection && self->IsSelected());
    if (extent == kExtentAllTracks || selection) {
        ForEachOf(extent == kExtentAllTracks ? kExtentAllTracks : kExtentSelectedTracks, fn);
        return;
    }
    fn(*self);
}

// The token is a bare header that names what changed without carrying the new value, so the value
// must be stored before this is called.
void Host::PostTrackToken(const TSDSName& name, std::uint32_t trackId, std::uint32_t tokenId) {
    std::array<std::uint8_t, TokenLayout::kHeaderSize> bytes{};
    WriteTokenHeader(bytes, TokenClass::kCurrent, tokenId, 0, 0);
    TTokenTask::Scope scope(&mTask);
    mTask.PostFromHost(name, trackId, SZunSDSToken(bytes));
}

// A store that reports no change posts nothing and leaves the flag as it was, so one flag can
// gather the result over several tracks. Machine arming is announced as controller state instead
// of under the track's name.
void Host::StoreTrackValue(Track& track, ETrackValue value, std::int32_t number, bool& changed) {
    if (!track.StoreValue(value, number)) return;
    changed = true;
    if (value == ETrackValue::MachineArmed)
        PostState(TokenClass::kState, TokenOf(ETrackValue::MachineArmed));
    else
        PostTrackToken(TSDSName::Base(0), track.GetTrackID(), kTrackValueTokens[static_cast<std::size_t>(value)]);
}

// The send number matters only when main is false. A track without that send is passed over, which
// lets callers apply one send number to many tracks.
void Host::StoreOutputValue(Track& track, bool main, std::int16_t send, EOutputValue value, std::int32_t number) {
    Output* output = main ? &track.GetMainOutput() : track.FindSend(send);
    if (output == nullptr || !output->StoreValue(value, number)) return;
    PostTrackToken(OutputValueName(value, main, send), track.GetTrackID(),
                   kOutputValueTokens[static_cast<std::size_t>(value)]);
    if (value == EOutputValue::Clip) NoteClip(number);
}

// Only a clip raises the session's field. Clearing one output or insert must not put the light
// out, since another may still be clipped.
void Host::NoteClip(std::int32_t clip) {
    if (clip != 0) ChangeState(kSessionClipField, 1);
}

namespace {
bool IsAutomation(ETrackValue value) {
    return value == ETrackValue::AutomationMode || value == ETrackValue::AutomationTrim;
}
} // namespace

// The summary runs once after the last track, not once per track, so a change to many tracks posts
// the solo and mute counts at most once.
void Host::SetTrackValue(TTrackDataIf& track, ETrackValue value, std::int32_t number, ETrackExtent extent) {
    bool changed = false;
    ForEachReached(track, extent, [&](Track& reached) { StoreTrackValue(reached, value, number, changed); });
    TrackValuesHaveChanged(value, changed);
}

void Host::SetTracksValue(ETrackExtent extent, ETrackValue value, std::int32_t number) {
    bool changed = false;
    ForEachOf(extent, [&](Track& reached) { StoreTrackValue(reached, value, number, changed); });
    TrackValuesHaveChanged(value, changed);
}

void Host::SetOutputValue(TTrackDataIf& track, bool main, std::int16_t send, EOutputValue value, std::int32_t number,
                          ETrackExtent extent) {
    ForEachReached(track, extent, [&](Track& reached) { StoreOutputValue(reached, main, send, value, number); });
    SummariseTracks(false);
}

void Host::SetTracksOutputValue(ETrackExtent extent, EOutputValue value, std::int32_t number) {
    ForEachOf(extent, [&](Track& reached) { StoreOutputValue(reached, true, 0, value, number); });
    SummariseTracks(false);
}

void Host::TrackValuesHaveChanged(ETrackValue value, bool changed) {
    SummariseTracks(changed && IsAutomation(value));
    if (value == ETrackValue::RecordEnable || value == ETrackValue::InputMonitor) mTransport.CountRecordTracks();
}

// Recounts solos and mutes over all tracks, and gathers the automation modes of the selected ones
// as bits: modes 1 and 3 give 2 + 8 = 10. Working from the whole session each time means no
// running count can drift.
void Host::SummariseTracks(bool automationChanged) {
    std::uint32_t solos = 0;
    std::uint32_t mutes = 0;
    std::uint32_t automation = 0;
    for (std::uint32_t id = 1; id <= mSession->GetNumTracks(); ++id) {
        const Track& track = *mSession->FindTrack(id);
        solos += track.GetTrackValue(ETrackValue::Solo) != 0 ? 1u : 0u;
        mutes += track.GetMainOutput().GetOutputValue(EOutputValue::Mute) != 0 ? 1u : 0u;
        if (!track.IsSelected()) continue;
        const std::int32_t mode = track.GetTrackValue(ETrackValue::AutomationMode);
        // The range check keeps the shift valid and stops an unknown mode from setting a bit that
        // means something else.
        if (mode >= 0 && mode < kNumAutomationModes) automation |= 1u << static_cast<std::uint32_t>(mode);
        if (track.GetTrackValue(ETrackValue::AutomationTrim) != 0)
            automation |= 1u << static_cast<std::uint32_t>(AppStateRecord::kAutoTrimBit);
    }
    SetAppStateValue(EAppStateValue::SoloCount, solos);
    SetAppStateValue(EAppStateValue::MuteCount, mutes);
    // The mask can stay the same although tracks changed, for instance when two selected tracks
    // swap their modes. SetState posts the token regardless, while SetAppStateValue would stay
    // silent.
    if (automationChanged)
        SetState(AppStateValueField(EAppStateValue::AutoModesOnSelectedTracks), automation);
    else
        SetAppStateValue(EAppStateValue::AutoModesOnSelectedTracks, automation);
}

void Host::SetInsertValue(TTrackDataIf& track, std::int16_t insert, EInsertValue value, std::int32_t number,
                          ETrackExtent extent) {
    ForEachReached(track, extent, [&](Track& reached) {
        Insert* plugIn = reached.FindInsert(insert);
        if (plugIn == nullptr || !plugIn->HasPlugIn()) return;
        // The old value has to be read before the store, because the compare states below are
        // announced by their difference.
        const std::int32_t before = plugIn->GetInsertValue(value);
        if (!plugIn->StoreValue(value, number)) return;
        if (value != EInsertValue::StreamCompares) {
            PostTrackToken(TSDSName::Effect(0, insert), reached.GetTrackID(),
                           kInsertValueTokens[static_cast<std::size_t>(value)]);
            if (value == EInsertValue::Clip) NoteClip(number);
            return;
        }
        // A compare state is announced per stream, the token naming the stream.
        TTokenTask::Scope scope(&mTask);
        // Each bit is one stream. Going from 5 to 6 changes bits 0 and 1, so streams 0 and 1 are
        // announced and stream 2, set in both, is not.
        for (std::int16_t stream = 0; stream < plugIn->GetNumStreams(); ++stream)
            if (((before ^ number) >> stream & 1) != 0)
                mTask.PostFromHost(TSDSName::Effect(0, insert), reached.GetTrackID(),
                                   SEffectCompareStateToken(static_cast<std::uint16_t>(stream)));
    });
}

// Acts on the given track alone, without an extent. As with compare states, the old value is read
// first, since a touch is announced by what differs from it.
void Host::SetPlugInControlValue(TTrackDataIf& track, std::int16_t insert, std::int16_t stream, std::int32_t control,
                                 EPlugInControlValue value, std::int32_t number) {
    Track* self = mSession->FindTrack(track.GetTrackID());
    Insert* plugIn = self != nullptr ? self->FindInsert(insert) : nullptr;
    if (plugIn == nullptr) return;
    const auto before = static_cast<std::uint32_t>(plugIn->GetControlValue(stream, control, value));
    if (!plugIn->StoreControlValue(stream, control, value, number)) return;
    TTokenTask::Scope scope(&mTask);
    if (value == EPlugInControlValue::Touch) {
        // A touch names the sources that came or went.
        const auto after = static_cast<std::uint32_t>(number);
        // Going from 1 to 3 leaves 2 as the changed bit, which is set in the new value, so the
        // token says 1 for a touch. Going from 3 to 2 changes bit 1's neighbour, value 1, which is
        // no longer set, so it says 0 for a release.
        const std::uint32_t changed = before ^ after;
        const SPlugInControlTouchToken touch(static_cast<std::int16_t>((after & changed) != 0 ? 1 : 0), changed);
        mTask.PostPlugInControlFromHost(self->GetTrackID(), insert, stream, control, touch);
        return;
    }
    std::array<std::uint8_t, TokenLayout::kHeaderSize> bytes{};
    WriteTokenHeader(bytes, TokenClass::kCurrent, kPlugInControlValueTokens[static_cast<std::size_t>(value)], 0, 0);
    mTask.PostPlugInControlFromHost(self->GetTrackID(), insert, stream, control, SZunSDSToken(bytes));
}

// ---- Assignments --------------------------------------------------------------------------------------------------

void Host::AssignInput(TTrackDataIf& track, const MenuChoice& input) {
    Track* self = mSession->FindTrack(track.GetTrackID());
    if (self == nullptr || self->GetInputAssignInfo().input == input) return;
    self->SetInput(input);
    IncChangeCount();
    PostTrackToken(TSDSName::Base(0), self->GetTrackID(), kInputToken);
}

void Host::AssignOutput(TTrackDataIf& track, bool main, std::int16_t send, const MenuChoice& output) {
    Track* self = mSession->FindTrack(track.GetTrackID());
    Output* section = self == nullptr ? nullptr : main ? &self->GetMainOutput() : self->FindSend(send);
    if (section == nullptr) return;
    // "none" feeds nothing; any other choice is the one output fed, all of it active.
    section->SetOutputs(output == kNoneChoice ? std::vector<MenuChoice>{} : std::vector<MenuChoice>{output});
    // The result is not tested, because the token for the outputs is posted below in any case.
    section->StoreValue(EOutputValue::InactiveOutputs, 0);
    IncChangeCount();
    PostTrackToken(TSDSName::Section(0, main, send), self->GetTrackID(), kOutputsToken);
}

// Puts a plug-in into the same slot of each track reached, or empties the slot for id 0. Tracks
// without inserts, and those that already have this plug-in there, are passed over and not counted
// as changes.
void Host::AssignPlugIn(TTrackDataIf& track, std::int16_t insert, std::uint32_t plugInId, ETrackExtent extent,
                        bool openWindow) {
    if (insert < 0 || insert >= TTrackDataIf::kNumInserts) return;
    ForEachReached(track, extent, [&](Track& reached) {
        const Insert* now = reached.FindInsert(insert);
        if (!reached.HasInserts() || (now != nullptr ? now->GetPlugInID() : 0) == plugInId) return;
        std::unique_ptr<Insert> plugIn = plugInId != 0 ? mSession->MakePlugIn(plugInId, reached) : nullptr;
        // The subscriptions refer to the plug-in that is leaving, so they are forgotten before its
        // slot is refilled or cleared.
        mMeterSubscriptions.ForgetPlugIn(reached.GetTrackID(), insert);
        if (plugIn != nullptr)
            reached.PutInsert(insert, std::move(plugIn));
        else
            reached.ClearInsert(insert);
        IncChangeCount();
        PostTrackToken(TSDSName::Effect(0, insert), reached.GetTrackID(), kEffectTypeToken);
        // The units refresh their targets only after the slot has its new content, since they
        // would otherwise pick up the old plug-in again.
        for (const Unit& unit : mUnits)
            unit.controller->RefreshInsertTargets(reached.GetTrackID(), insert);
    });
    // The window of the plug-in put in is the asking track's own, on its first stream.
    Track* self = openWindow ? mSession->FindTrack(track.GetTrackID()) : nullptr;
    const Insert* put = self != nullptr ? self->FindInsert(insert) : nullptr;
    // The test looks at what the slot holds now, not at whether something was put in. The window
    // therefore also opens when the plug-in was there already, and stays shut when none could be
    // made.
    if (put != nullptr && put->HasPlugIn() && put->GetPlugInID() == plugInId)
        ShowPlugInWindow(*self, insert, kFirstStream);
}

void Host::SetInsertActive(TTrackDataIf& track, std::int16_t insert, bool active) {
    Track* self = mSession->FindTrack(track.GetTrackID());
    Insert* plugIn = self != nullptr ? self->FindInsert(insert) : nullptr;
    if (plugIn == nullptr || plugIn->IsActive() == active) return;
    plugIn->SetActive(active);
    IncChangeCount();
    // Posts the same token as a change of plug-in, so listeners treat switching an insert on or
    // off as a reason to read the whole slot again.
    PostTrackToken(TSDSName::Effect(0, insert), self->GetTrackID(), kEffectTypeToken);
}

// A connection that comes or goes is announced to the strips but, unlike a new name, is not
// counted as a change of the session.
void Host::ConnectMicPreamp(Track& track, bool connected) {
    if (track.HasMicPreamp() == connected) return;
    track.SetMicPreamp(connected);
    PostTrackToken(TSDSName::Base(0), track.GetTrackID(), kMicPreConnectedToken);
}

void Host::RenameTrack(Track& track, std::string name) {
    if (track.GetName() == name) return;
    track.SetName(std::move(name));
    IncChangeCount();
    PostTrackToken(TSDSName::Base(0), track.GetTrackID(), kTrackNameToken);
}

void Host::SetTrackTargetable(Track& track, bool targetable) { track.SetTargetable(targetable); }

// The token's id is built from the value's family, the control type and the side, so a listener
// can tell which pan control moved from the id alone.
void Host::SetPanValue(TTrackDataIf& track, bool main, std::int16_t send, EPanControlType type, bool side,
                       EPanValue value, std::int32_t number, ETrackExtent extent) {
    ForEachReached(track, extent, [&](Track& reached) {
        Output* output = main ? &reached.GetMainOutput() : reached.FindSend(send);
        if (output != nullptr && output->StorePanValue(type, side, value, number))
            PostTrackToken(TSDSName::Pan(0, main, send), reached.GetTrackID(),
                           MakePanTokenID(kPanValueFamilies[static_cast<std::size_t>(value)], type, side));
    });
}

// Walks through all send and insert numbers without asking which are in use, because the setters
// return early for a missing send or an empty insert.
void Host::ClearClips() {
    if (!TracksVisible()) return;
    for (std::uint32_t id = 1; id <= mSession->GetNumTracks(); ++id) {
        Track& track = *mSession->FindTrack(id);
        StoreOutputValue(track, true, 0, EOutputValue::Clip, 0);
        for (std::int16_t send = 0; send < TTrackDataIf::kNumSends; ++send)
            StoreOutputValue(track, false, send, EOutputValue::Clip, 0);
        for (std::int16_t insert = 0; insert < TTrackDataIf::kNumInserts; ++insert)
            SetInsertValue(track, insert, EInsertValue::Clip, 0, kExtentThisTrack);
    }
}

// ---- Application state --------------------------------------------------------------------------------------------

void Host::SetState(const HostStateField& field, std::uint32_t value) {
    // The record is changed and handed to the units before the token goes out, so a unit that
    // reacts to the token already holds the new state. This overload posts even if the value is
    // the same as before.
    field.set(mAppState, value);
    for (const Unit& unit : mUnits)
        unit.controller->SetAppStateRecord(mAppState);
    PostState(field.tokenClass, field.tokenId);
    mEditing.StateHasChanged(field);
}

// An unknown name or a value above the field's maximum returns false and leaves the state
// untouched.
bool Host::SetState(std::string_view name, std::uint32_t value) {
    const HostStateField* field = FindHostStateField(name);
    if (field == nullptr || value > field->maxValue) return false;
    SetState(*field, value);
    return true;
}

// Works quietly where SetState reports: a number that is too large is dropped without a sign, and
// an unchanged one posts nothing.
void Host::SetAppStateValue(EAppStateValue value, std::uint32_t number) {
    const HostStateField& field = AppStateValueField(value);
    if (number <= field.maxValue && field.get(mAppState) != number) SetState(field, number);
}

// The name must be in the table, since the result is dereferenced unchecked. It is meant for fixed
// names in the code, not for names from outside.
void Host::ChangeState(std::string_view name, std::uint32_t value) {
    const HostStateField& field = *FindHostStateField(name);
    if (field.get(mAppState) != value) SetState(field, value);
}

// An unknown name gives 0, which a caller cannot tell from a field that holds 0.
std::uint32_t Host::GetState(std::string_view name) const {
    const HostStateField* field = FindHostStateField(name);
    return field != nullptr ? field->get(mAppState) : 0;
}

void Host::SetUnsavedChanges(bool unsaved) {
    if (HasUnsavedChanges() != unsaved) SetState(SaveField(), unsaved ? kSaveStateUnsaved : 0);
}

// State belongs to no track, so it is posted under the controller's name with track id 0, a number
// no track has.
void Host::PostState(std::uint32_t tokenClass, std::uint32_t tokenId) {
    std::array<std::uint8_t, TokenLayout::kHeaderSize> bytes{};
    WriteTokenHeader(bytes, tokenClass, tokenId, 0, 0);
    TTokenTask::Scope scope(&mTask);
    mTask.PostFromHost(TSDSName::Controller(), 0, SZunSDSToken(bytes));
}

void Host::PostTimeToken(const SZunSDSToken& token) {
    TTokenTask::Scope scope(&mTask);
    mTask.PostFromHost(TSDSName::TimeSource(), 0, token);
}

// ---- Time ---------------------------------------------------------------------------------------------------------

void Host::Tick() {
    // The shared tick count advances before anything else runs, so the transport, the editing part
    // and the units all see the same time within one tick.
    const std::uint32_t tick = TarnTickCount() + 1;
    TarnSetTickCount(tick);
    mTransport.Tick();
    mEditing.Tick();
    for (const Unit& unit : mUnits)
        unit.controller->RunIdleTick();
    if (tick % kMeterTicks != 0) return;
    const bool playing = mAppState.GetTransportState() == AppStateRecord::kPlaying;
    // One pass of silence after the transport stops lets the meters fall.
    if (playing || mMetersShowLevels) RunMeterPass(tick, playing);
    // After a pass while playing, the next one with the transport stopped still runs, as silence,
    // and clears this flag; later passes are then skipped until play starts again.
    mMetersShowLevels = playing;
}

void Host::RunTicks(std::uint32_t ticks) {
    for (std::uint32_t i = 0; i < ticks; ++i)
        Tick();
}

// The tracks' own meters are updated first, then each unit's samples are filled in and handed
// over. Levels need both a running transport and an open session; otherwise the tracks are updated
// as not playing.
void Host::RunMeterPass(std::uint32_t tick, bool playing) {
    for (std::uint32_t id = 1; id <= mSession->GetNumTracks(); ++id)
        if (Track* track = mSession->FindTrack(id)) track->UpdateMeters(tick, playing && mSessionOpen);
    const Track* master = playing && mSessionOpen ? mMaster : nullptr;
    const double time = tick / static_cast<double>(kTicksPerSecond);
    for (Unit& unit : mUnits) {
        for (std::size_t i = 0; i < unit.meters.size(); ++i) {
            // Samples lie in pairs by strip, so sample 5 is channel 1 of strip 2. A center section
            // ignores this split and uses the index itself as the master's channel.
            const auto channel = static_cast<std::int16_t>(i % kChannelsPerStrip);
            const Track* track = master;
            if (unit.kind != kSRX_CenterSection) {
                // Strips are counted from 0 here, so virtual strips have no meters. The track
                // shown is looked up again by its id because the strip only knows it through its
                // interface, and an empty strip is sampled with a null track.
                const TTrackDataIf* shown =
                    playing ? unit.controller->GetTrackDataIf(static_cast<std::int16_t>(i / kChannelsPerStrip))
                            : nullptr;
                track = shown != nullptr ? mSession->FindTrack(shown->GetTrackID()) : nullptr;
            }
            unit.meters[i] = MeterLevels::Sample(
                track, unit.kind == kSRX_CenterSection ? static_cast<std::int16_t>(i) : channel, tick);
        }
        unit.controller->RunMeterPass(MeterDataRecord(unit.meters), time);
    }
}

} // namespace vandra
