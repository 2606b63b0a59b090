/*
 * Stands between the host, the token task and one unit's surface, and is itself the root set of
 * the unit's tree. Calls from outside, such as packets, idle ticks, meter passes and delivered
 * tokens, open a `TTokenTask::Scope` on `mTask` and then go to the IO manager, down the tree of
 * sets, or to the listeners through `Hear`. What the unit sends goes the other way: tokens and
 * commands are posted to the task, and packets leave through the `mSend` callback. Strip state is
 * shared by nearly all of it and changes between an "about to change" and a "has changed" call to
 * the sets. `IController` must run before the unit is used, since it fills in the host, task and
 * callback and builds the tree.
 */
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/SRX_Shared.h"

#include "platform/cask/Cmn_Assert.h"
#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_MemBufferOutStream.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/cask/Sys_FileLoc.h"
#include "platform/cask/Sys_TypedInStream.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Command.h"
#include "platform/srx/TSRX_Component.h"
#include "platform/srx/TSRX_IOMgr.h"
#include "platform/srx/TSRX_ResourceMap.h"
#include "platform/srx/TSRX_SurfaceLayout.h"
#include "platform/srx/TTokenTask.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/srx/TVandraLink.h"
#include "platform/tarnext/TarnExt.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace {

// Turns a caught exception into a failed assertion, so that the caller can carry on after it.
// `__LINE__` is the same for every caller, so `what` is the part that tells the places apart.
void Report(const char* what, const std::exception& error) {
    const std::string text = std::string(what) + ": " + error.what();
    Cmn_Assert::HandleMagicAssert(false, text.c_str(), __LINE__);
}
} // namespace

// The two further values of a unit's construction are the framework's, which this one keeps no use for.
TSRX_Controller::TSRX_Controller(std::int16_t numStrips, std::int16_t numVirtualStrips, std::int16_t /*value3*/,
                                 std::int16_t /*value4*/)
    : TSRX_ComponentSet(this, nullptr, SurfaceLayout::kControllerSet, 0)
    , mNumStrips(numStrips)
    , mNumVirtualStrips(numVirtualStrips)
    , mStrips(static_cast<std::size_t>(std::max(0, numStrips + numVirtualStrips))) {}

// The task lets go of this unit before anything is torn down. The sets are destroyed here in the
// body because members go after it and the base class after them: left to the base destructor, the
// sub-sets would outlive the component table that owns what their plain pointers refer to.
TSRX_Controller::~TSRX_Controller() {
    if (mTask != nullptr) mTask->Detach(this);
    DestroyComponentSetsRecur();
}

// Second stage of construction. `Init` and `Activate` are virtual, so from here they reach the
// overrides of a derived unit, which they would not from this class's constructor. The plain
// fields are set first because everything after them may read them.
void TSRX_Controller::IController(ESRX_UnitType unitType, void* context, TTokenTask* tokenTask,
                                  TTokenTask* /*reserved*/, const Sys_FileLoc& /*location*/, TSRX_SendPacketProc send,
                                  std::int16_t unitNumber, std::int16_t commandSourceId, char (*name)[32],
                                  std::int32_t /*flags*/, std::int16_t maxPacket, std::int16_t /*reserved2*/,
                                  TSRXPersonality* personality) {
    mUnitType = unitType;
    // `context` must be null or have been made from a `TVandraLink*`, as the cast checks nothing.
    // A null host is allowed for: the uses of `mHost` test it first.
    mHost = static_cast<TVandraLink*>(context);
    mTask = tokenTask;
    mSend = send;
    mUnitNumber = unitNumber;
    mCommandSourceId = commandSourceId;
    mPersonality = personality;
    // Copies one byte less than `mName` holds, whatever the length of the name, so the last byte
    // of the array keeps the value it had. The source must have that many bytes to read.
    if (name != nullptr) std::memcpy(mName.data(), *name, mName.size() - 1);
    if (mHost != nullptr) mAppState = mHost->GetAppState();
    if (mTask != nullptr) mTask->Attach(this);

    // Lasts to the end of the method, so connecting, building and activating all run inside the
    // one scope.
    TTokenTask::Scope scope(mTask);
    CreateIOMgr(unitNumber, maxPacket);
    // Connected ahead of `Init` and `Activate`, so that whatever these two send finds the manager
    // already in place.
    if (mIOMgr) mIOMgr->Connect(this);
    // The whole tree is built before anything is activated.
    Init(GetResourceMap());
    Activate();
}

void TSRX_Controller::CreateIOMgr(std::int32_t unitNumber, std::int32_t maxPacket) {
    AdoptIOMgr(new TSRX_IOMgr(unitNumber, maxPacket));
}

// Takes ownership: the manager held until now, if there is one, is deleted by the reset, so
// pointers to it must not be kept across this call.
void TSRX_Controller::AdoptIOMgr(TSRX_IOMgr* ioMgr) { mIOMgr.reset(ioMgr); }

// A bank outside the table is ignored. `state` may be the stored record itself, since
// `GetBankState` hands out a reference to it; the address test then skips a needless copy.
void TSRX_Controller::BankStateHasChanged(std::int16_t bank, const TBankState& state) {
    if (bank >= 0 && static_cast<std::size_t>(bank) < mBanks.size() &&
        &state != &mBanks[static_cast<std::size_t>(bank)])
        mBanks[static_cast<std::size_t>(bank)] = state;
}

SDSMenuData* TSRX_Controller::GetGroupMenu() const { return mHost != nullptr ? mHost->GetGroupMenu() : nullptr; }

// ---- Sending ------------------------------------------------------------------------------------------------

void TSRX_Controller::Hear(const TSDSName& name, const SZunSDSToken& token) {
    // Told before the listeners run, so that a trace shows the token ahead of what its listeners send.
    if (TTokenTaskMonitor* monitor = mTask != nullptr ? mTask->GetMonitor() : nullptr;
        monitor != nullptr && monitor->WatchesTokens())
        monitor->OnToken(*this, name, token, mListenerMgr.CountListeners(name, token));
    // The count given to the monitor was taken before this call, so it does not reflect listeners
    // that come or go while the token is delivered.
    mListenerMgr.Deliver(name, token);
}

// Without a task the token goes straight to this unit's own listeners, before the method returns.
// With one it is handed to the task under the same name, so callers should not count on the
// listeners having run.
void TSRX_Controller::SendControllerToken(const SZunSDSToken& token) {
    if (mTask == nullptr) {
        Hear(mControllerName, token);
        return;
    }
    TTokenTask::Scope scope(mTask);
    mTask->PostToController(*this, mControllerName, token);
}

// Bypasses the task even when there is one: the token goes to this unit's listeners before the
// method returns, and is not posted.
void TSRX_Controller::SendControllerEchoToken(const SZunSDSToken& token) {
    TTokenTask::Scope scope(mTask);
    Hear(mControllerName, token);
}

void TSRX_Controller::SendAllControllersToken(const SZunSDSToken& token) {
    // With no task to reach other units, the token is heard by this one alone, still under the
    // name for all controllers, so the same listeners answer in both cases.
    if (mTask == nullptr) {
        Hear(mAllControllersName, token);
        return;
    }
    TTokenTask::Scope scope(mTask);
    mTask->PostToAllControllers(*this, token);
}

void TSRX_Controller::SendControllerStripToken(const SZunSDSToken& token, std::int16_t strip) {
    if (mTask == nullptr) {
        Hear(GetSDSControllerStripName(strip), token);
        return;
    }
    TTokenTask::Scope scope(mTask);
    mTask->PostToController(*this, GetSDSControllerStripName(strip), token);
}

// Unlike the controller tokens, this has no local fallback: without a task the token is dropped.
// The track's id travels with the strip number, and 0 stands for a strip that shows no track.
void TSRX_Controller::SendStripToken(const SZunSDSToken& token, std::int16_t strip) {
    if (mTask == nullptr) return;
    const TTrackDataIf* track = GetTrackDataIf(strip);
    TTokenTask::Scope scope(mTask);
    mTask->PostStripToken(*this, strip, track != nullptr ? track->GetTrackID() : 0, token);
}

void TSRX_Controller::SendEffectSectionToken(const SZunSDSToken& token, std::int16_t strip, std::int16_t insert) {
    if (mTask == nullptr) return;
    const TTrackDataIf* track = GetTrackDataIf(strip);
    TTokenTask::Scope scope(mTask);
    mTask->PostEffectSectionToken(*this, strip, track != nullptr ? track->GetTrackID() : 0, insert, token);
}

// The senders below all pass through here, so a unit without a task drops every one of their
// commands without a report.
void TSRX_Controller::PostCommand(const TSRX_Command& command) {
    if (mTask == nullptr) return;
    TTokenTask::Scope scope(mTask);
    mTask->PostCommand(*this, command);
}

void TSRX_Controller::SendCommandToken(std::uint32_t code, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                                       std::int32_t a4, std::int32_t a5, std::int32_t a6, std::int32_t a7,
                                       std::int32_t a8) {
    // The number after the code is the count of values in the list behind it, here 8. Whoever adds
    // or removes a value must change both together.
    PostCommand({TSRX_Command::kCommand, code, 8, {a1, a2, a3, a4, a5, a6, a7, a8}});
}

void TSRX_Controller::SendTransportCommand(std::uint32_t code, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                                           std::int32_t a4, std::int32_t a5) {
    PostCommand({TSRX_Command::kTransport, code, 5, {a1, a2, a3, a4, a5}});
}

void TSRX_Controller::SendJogWheelToken(std::int32_t a0, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                                        std::int32_t a4, std::int32_t a5) {
    // `a0` takes the place of the code, so six parameters make a count of 5. The cast wraps a
    // negative value: -1 travels as 4294967295.
    PostCommand({TSRX_Command::kJogWheel, static_cast<std::uint32_t>(a0), 5, {a1, a2, a3, a4, a5}});
}

void TSRX_Controller::SendModifierKeysToken(std::uint32_t code, bool down) {
    PostCommand({TSRX_Command::kModifierKeys, code, 1, {down ? 1 : 0}});
}

void TSRX_Controller::SendKeyToken(ESys_VirtualKey key, std::int32_t value, ESys_VirtualKeyEventType eventType) {
    PostCommand({TSRX_Command::kKey, static_cast<std::uint32_t>(key), 2, {value, eventType}});
}

// ---- Preferences --------------------------------------------------------------------------------------------

void TSRX_Controller::AddAppPrefsStreamObject(TSRX_StreamObject* object) {
    // The list holds plain pointers and owns nothing, so an object must stay alive as long as it
    // is listed. Null is ignored, but duplicates are not looked for: an object added twice is
    // streamed twice. The order of adding is the order of streaming.
    if (object != nullptr) mAppPrefsObjects.push_back(object);
}

void TSRX_Controller::AddSessionPrefsStreamObject(TSRX_StreamObject* object) {
    if (object != nullptr) mSessionPrefsObjects.push_back(object);
}

// Shared by the four save and load methods, which differ only in the list and in what `fn` does
// with each object. Only `std::exception` and its descendants are held back here; anything else
// thrown ends the loop and reaches the caller.
template <class Fn>
void TSRX_Controller::StreamEach(const std::vector<TSRX_StreamObject*>& objects, Fn&& fn) {
    TTokenTask::Scope scope(mTask);
    for (TSRX_StreamObject* object : objects) {
        // One object's damaged record costs only that record.
        try {
            fn(*object);
        } catch (const std::exception& error) {
            Report("preference record", error);
        }
    }
}

void TSRX_Controller::SaveAppPreferences(Sys_TypedOutStream& stream) {
    StreamEach(mAppPrefsObjects, [&](TSRX_StreamObject& object) { object.StreamOutAppPreferences(stream); });
}

void TSRX_Controller::SaveSessionPreferences(Sys_TypedOutStream& stream) {
    StreamEach(mSessionPrefsObjects, [&](TSRX_StreamObject& object) { object.StreamOutSessionPreferences(stream); });
}

void TSRX_Controller::LoadAppPreferences(Sys_TypedInStream& stream) {
    // Each object is given the stream from the same place, not from where the one before stopped.
    // If the preferences begin at position 40, the first object reads from 40 and so does the
    // second, even if the first threw halfway. The position has to be taken before the loop, as
    // reading moves it.
    const std::int32_t start = stream.GetPos();
    StreamEach(mAppPrefsObjects, [&](TSRX_StreamObject& object) {
        stream.SetPos(start);
        object.StreamInAppPreferences(stream);
    });
}

void TSRX_Controller::LoadSessionPreferences(Sys_TypedInStream& stream) {
    const std::int32_t start = stream.GetPos();
    StreamEach(mSessionPrefsObjects, [&](TSRX_StreamObject& object) {
        stream.SetPos(start);
        object.StreamInSessionPreferences(stream);
    });
}

void TSRX_Controller::RestoreLocalState(TSRX_ComponentSet& set, std::span<const std::uint8_t> bytes) {
    try {
        Cmn_MemBufferInStream memory(bytes.data(), bytes.data() + bytes.size());
        Sys_CrossPlatformInStream stream(memory);
        set.StreamInLocalState(stream);
    } catch (const std::exception& error) {
        Report("saved strip state", error);
        // Some objects may already have taken their saved values when the exception came. The
        // reset avoids leaving the set half restored and half as it was.
        set.ResetLocalState();
    }
}

// Returns the end position of what was written, or 0 if writing threw. The buffer may already be
// partly overwritten by then, so callers must go by the result and not by the bytes.
std::size_t TSRX_Controller::SaveLocalState(TSRX_ComponentSet& set, std::span<std::uint8_t> bytes) {
    try {
        Cmn_MemBufferOutStream memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        Sys_CrossPlatformOutStream stream(memory);
        set.StreamOutLocalState(stream);
        return memory.GetEndPos();
    } catch (const std::exception& error) {
        Report("strip state too large to save", error);
        return 0;
    }
}

// ---- Strips, targets and banks ------------------------------------------------------------------------------

TInsertSectionDataIf* TSRX_Controller::GetInsertSectionDataIf(std::int16_t strip, std::int16_t insert) const {
    // Null comes back for a strip without a track as well as for whatever insert the track has
    // none for, so callers test one pointer for both cases.
    const TTrackDataIf* track = GetTrackDataIf(strip);
    return track != nullptr ? track->GetInsert(insert) : nullptr;
}

TOutputSectionDataIf* TSRX_Controller::GetOutputSectionDataIf(std::int16_t strip, bool main, std::int16_t send) const {
    const TTrackDataIf* track = GetTrackDataIf(strip);
    return track != nullptr ? track->GetOutput(main, send) : nullptr;
}

// The static default gives unknown strips something lasting to refer to. For a known strip the
// reference is to the live state and shows later changes, so a caller that needs the old target
// across a change must copy it, as `RefreshInsertTargets` does.
const FloatingStripTarget& TSRX_Controller::GetStripTarget(std::int16_t strip) const {
    static const FloatingStripTarget kNone;
    const StripState* state = FindStrip(strip);
    return state != nullptr ? state->target : kNone;
}

const StripPlugInControlTarget& TSRX_Controller::GetStripPlugInControlTarget(std::int16_t strip) const {
    static const StripPlugInControlTarget kNone;
    const StripState* state = FindStrip(strip);
    return state != nullptr ? state->controlTarget : kNone;
}

const TBankState& TSRX_Controller::GetBankState(std::int16_t bank) const {
    static const TBankState kNone;
    return bank >= 0 && static_cast<std::size_t>(bank) < mBanks.size() ? mBanks[static_cast<std::size_t>(bank)] : kNone;
}

Sys_Umid TSRX_Controller::GetBankStripInstanceID(std::int16_t strip) const {
    const StripState* state = FindStrip(strip);
    return state != nullptr ? state->instanceId : Sys_Umid();
}

std::int16_t TSRX_Controller::GetBankStripRelBankOffset(std::int16_t strip) const {
    const StripState* state = FindStrip(strip);
    // An unknown strip gives 0, which a known strip may have as well, so the value alone does not
    // tell the two apart.
    return state != nullptr ? state->bankOffset : std::int16_t{0};
}

// Only asks the host; the strip's state is not touched here but in `AssignStripTrack`. Id 0 asks
// for no track and is not looked up. The overload below treats a null `Sys_Umid` the same way.
void TSRX_Controller::ChangeStripTrack(std::int16_t strip, std::uint32_t trackId, bool flag) {
    if (mHost == nullptr) return;
    TTokenTask::Scope scope(mTask);
    mHost->RequestStripTrack(*this, strip, trackId != 0 ? mHost->FindTrack(trackId) : nullptr, flag);
}

void TSRX_Controller::ChangeStripTrack(std::int16_t strip, const Sys_Umid& trackId, bool flag) {
    if (mHost == nullptr) return;
    TTokenTask::Scope scope(mTask);
    mHost->RequestStripTrack(*this, strip, trackId.IsNull() ? nullptr : mHost->FindTrack(trackId), flag);
}

// Stores a new track for the strip. The sets hear of it twice beforehand, for the track and for
// the target, while the old values can still be read, and once afterwards, when everything has
// been replaced.
void TSRX_Controller::AssignStripTrack(std::int16_t strip, TTrackDataIf* track, const Sys_Umid& instanceId,
                                       std::int16_t bank, bool flag, std::int16_t bankOffset) {
    StripState* state = FindStrip(strip);
    if (state == nullptr) return;
    TTokenTask::Scope scope(mTask);
    StripTrackAboutToChangeX(strip);
    StripTargetAboutToChangeX(strip);
    // Looked up again because the two calls above run code of the sets, and a pointer taken before
    // them is not relied on.
    state = FindStrip(strip);
    state->track = track;
    state->instanceId = instanceId;
    state->bank = bank;
    state->bankOffset = bankOffset;
    // Both targets were chosen within the old track, so neither is carried over to the new one.
    // They are cleared before `StripTrackHasChangedX`, so the sets never see the new track with an
    // old target.
    state->target = FloatingStripTarget();
    state->controlTarget = StripPlugInControlTarget();
    StripTrackHasChangedX(strip, flag);
}

void TSRX_Controller::ChangeStripTarget(std::int16_t strip, std::int32_t type, std::uint32_t trackId,
                                        std::int16_t first, std::int16_t second, EWindowManagement windows, bool flag) {
    StripState* state = FindStrip(strip);
    if (state == nullptr) return;
    TTokenTask::Scope scope(mTask);
    // Track id 0 means the strip's present track. On a strip showing track 7, ids 0 and 7 both
    // keep it without asking the host, while 9 is looked up there.
    TTrackDataIf* track = state->track;
    if (trackId != 0 && mHost != nullptr && (track == nullptr || track->GetTrackID() != trackId))
        track = mHost->FindTrack(trackId);
    // The track has to go in first, since `AssignStripTrack` clears the target and would wipe one
    // stored before it. On this path the sets get `StripTargetAboutToChangeX` twice, once from
    // there and once from the next line, before a single `StripTargetHasChangedX`.
    if (track != state->track) AssignStripTrack(strip, track, state->instanceId, state->bank, flag);
    StripTargetAboutToChangeX(strip);
    state = FindStrip(strip);
    // An output is asked for by (send, side value) and kept as the record has it, side first.
    const auto kind = static_cast<FloatingStripTarget::ETargetType>(type);
    // Kinds that are not outputs keep the two numbers in the order given, but as unsigned 16-bit
    // values, so a `second` of -1 is stored as 65535.
    state->target =
        FloatingStripTarget::IsOutputType(type)
            ? FloatingStripTarget::Output(kind, first, second)
            : FloatingStripTarget(kind, static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(second));
    StripTargetHasChangedX(strip, flag);
    // The host is asked about windows only after the sets have seen the new target, and not at all
    // for `kWindowLeave` or without a track. Note the order of the values: `windows` stands
    // between `first` and `second`.
    if (windows != kWindowLeave && track != nullptr)
        PostCommand({TSRX_Command::kCommand,
                     HostCommand::kTargetWindow,
                     6,
                     {mCommandSourceId, static_cast<std::int32_t>(track->GetTrackID()), type, first, windows, second}});
}

// Sets each matching strip to the target it already has. Nothing new is stored, but the sets go
// through the about-to-change and has-changed calls again and so take up the insert afresh.
void TSRX_Controller::RefreshInsertTargets(std::uint32_t trackId, std::int16_t insert) {
    TTokenTask::Scope scope(mTask);
    // Virtual strips have the negative numbers. With 8 strips and 2 virtual ones the loop runs
    // from -2 to 7, which makes 10, the size given to `mStrips`.
    for (std::int16_t strip = static_cast<std::int16_t>(-mNumVirtualStrips); strip < mNumStrips; ++strip) {
        const TTrackDataIf* shown = GetTrackDataIf(strip);
        const FloatingStripTarget target = GetStripTarget(strip);
        const EffectStripTarget effect = target.GetEffectTarget();
        if (shown != nullptr && shown->GetTrackID() == trackId &&
            target.GetTargetType() == FloatingStripTarget::kInsert && effect.GetEffectIndex() == insert)
            ChangeStripTarget(strip, FloatingStripTarget::kInsert, trackId, insert, effect.GetEffectStream(),
                              kWindowLeave, true);
    }
}

void TSRX_Controller::ChangeStripPlugInControlTarget(std::int16_t strip, const StripPlugInControlTarget& target) {
    if (FindStrip(strip) == nullptr) return;
    TTokenTask::Scope scope(mTask);
    StripPlugInControlTargetAboutToChangeX(strip);
    // The strip was tested at the top, so the lookup is used without a further test. It is made
    // after the announcement, as in `AssignStripTrack`.
    FindStrip(strip)->controlTarget = target;
    StripPlugInControlTargetHasChangedX(strip);
}

// Each control packs its page in the upper 16 bits and its index in the lower: 0x00020005 gives
// page 2, index 5. Entries beyond the given controls keep `kNoPage` and index 0, and controls
// beyond the table's size are ignored.
void TSRX_Controller::ChangeStripPlugInControlTarget(std::int16_t strip, std::span<const std::int32_t> controls) {
    StripPlugInControlTarget::Entries pages{};
    StripPlugInControlTarget::Entries indices{};
    pages.fill(StripPlugInControlTarget::kNoPage);
    for (std::size_t i = 0; i < controls.size() && i < pages.size(); ++i) {
        pages[i] = static_cast<std::int16_t>(controls[i] >> 16);
        indices[i] = static_cast<std::int16_t>(controls[i] & 0xFFFF);
    }
    ChangeStripPlugInControlTarget(
        strip, StripPlugInControlTarget(StripPlugInControlTarget::kControlNumberTable, 1, pages, indices, 0));
}

void TSRX_Controller::IncChangeCount() {
    if (mHost != nullptr) mHost->IncChangeCount();
}

// Returns true exactly when the target was handed to `ChangeStripTarget`. Local strips are judged
// by the tests here, while for the others `RequestToChangeStripTarget` decides. `second` is
// settled before either, so that the target asked about is also the one that is set.
bool TSRX_Controller::OfferStripTarget(std::int16_t strip, TTrackDataIf* track, std::int32_t type, std::int16_t first,
                                       std::int16_t second) {
    TTokenTask::Scope scope(mTask);
    // Vandra offers a plug-in on a stream that it has: one that it lacks is its first.
    if (const TInsertSectionDataIf* offered =
            type == FloatingStripTarget::kInsert && track != nullptr ? track->GetInsert(first) : nullptr;
        offered != nullptr && !offered->HasStream(second))
        second = 0;
    if (IsLocalStrip(strip)) {
        // A strip of the unit's own shows its bank's track: Vandra retargets it within that track, to a target of
        // a kind that the strip supports and that is there, without asking. An inactive plug-in is not one that a
        // strip's insert view shows, nor comes back to at a reopen.
        const TInsertSectionDataIf* plugIn =
            type == FloatingStripTarget::kInsert ? GetInsertSectionDataIf(strip, first) : nullptr;
        // The track must be the one the strip shows, which also makes `plugIn`, found through the
        // strip, belong to the offered track. The plug-in tests apply to inserts only, and null is
        // ruled out before the other two are called.
        if (track == nullptr || track != GetTrackDataIf(strip) || !IsStripTargetTypeSupported(strip, type) ||
            (type == FloatingStripTarget::kInsert &&
             (plugIn == nullptr || !plugIn->HasPlugIn() || !plugIn->IsActive())))
            return false;
    } else if (!RequestToChangeStripTarget(strip, track, type, first, second, true)) {
        return false;
    }
    // `track` can be null only on the path that asked. The id is then 0, which `ChangeStripTarget`
    // takes as the strip's present track.
    ChangeStripTarget(strip, type, track != nullptr ? track->GetTrackID() : 0, first, second, kWindowLeave, true);
    return true;
}

void TSRX_Controller::SetBankState(std::int16_t bank, const TBankState& state) {
    TTokenTask::Scope scope(mTask);
    BankStateHasChanged(bank, state);
}

// ---- Components ---------------------------------------------------------------------------------------------

TSRX_Component* TSRX_Controller::FindComponent(TSRX_ComponentID id) const {
    const auto found = mComponents.find(id);
    return found == mComponents.end() ? nullptr : found->second.get();
}

// The unit owns its components, while the sets share them by plain pointer. An id that exists is
// returned without comparing `type`, so the first request decides it. If creation yields null
// nothing is stored, and the next request tries again.
TSRX_Component* TSRX_Controller::FindOrCreateComponent(TSRX_ComponentID id, std::int16_t type) {
    if (TSRX_Component* existing = FindComponent(id)) return existing;
    TSRX_Component* created = CreateComponent(id, type);
    if (created != nullptr) mComponents[id].reset(created);
    return created;
}

// ---- Entry points -------------------------------------------------------------------------------------------

void TSRX_Controller::ReceivePacket(std::span<const std::uint8_t> packet) {
    if (mIOMgr == nullptr) return;
    // A packet of exactly `kMaxPacketSize` bytes is accepted. A longer one is dropped whole rather
    // than cut, unlike in `SendPacketToHardware`.
    if (packet.size() > kMaxPacketSize) {
        Cmn_Assert::HandleMagicAssert(false, "packet longer than a packet can be; dropped", __LINE__);
        return;
    }
    TTokenTask::Scope scope(mTask);
    mIOMgr->HandlePacket(packet.data(), static_cast<std::int32_t>(packet.size()));
}

void TSRX_Controller::RunIdleTick() {
    TTokenTask::Scope scope(mTask);
    // Read once, before `Idle`, so that both flash phases below are worked out from the same
    // moment however long `Idle` takes.
    const std::uint32_t tick = TarnTickCount();
    Idle();
    // The phase turns over each time `kFlashTicks` ticks have passed. Were that 30, ticks 0 to 29
    // would give false, 30 to 59 true and 60 false again. Lights are touched only when the phase
    // differs from the stored one, not on every tick.
    const bool flash = ((tick / kFlashTicks) & 1u) != 0;
    // Every flashing light takes the phase first, so that a light which a mode's own flash work sets flashing
    // shows lit until the next turn, as a light set flashing at any other time does.
    if (flash != mFlashPhase) {
        mFlashPhase = flash;
        if (mIOMgr) mIOMgr->GetFlashingLeds().DoFlashActions(flash);
        DoFlashActions(flash);
    }
    // The quick phase has its own period and stored value. When both turn in the same tick, the
    // slow flash has been dealt with in full before this one.
    const bool quick = ((tick / kQuickFlashTicks) & 1u) != 0;
    if (quick != mQuickFlashPhase) {
        mQuickFlashPhase = quick;
        if (mIOMgr) mIOMgr->GetFlashingLeds().DoQuickFlashActions(quick);
        DoQuickFlashActions(quick);
    }
}

void TSRX_Controller::RunMeterPass(const MeterDataRecord& meters, double time) {
    TTokenTask::Scope scope(mTask);
    UpdateMetersX(meters, time);
}

// Only replaces the copy; unlike its neighbours it opens no scope and announces nothing to the
// sets.
void TSRX_Controller::SetAppStateRecord(const AppStateRecord& state) { mAppState = state; }

void TSRX_Controller::SetSessionOpen(bool open) {
    TTokenTask::Scope scope(mTask);
    // Stored before the sets are told, so that code run by `OpenSession` already finds the new
    // value. The old value is not compared: opening twice tells the sets twice.
    mSessionOpen = open;
    OpenSession(open);
}

void TSRX_Controller::DeliverToken(const TSDSName& name, const SZunSDSToken& token) {
    TTokenTask::Scope scope(mTask);
    Hear(name, token);
}

// `track` matters only for per-strip names. Such a token is heard once for each strip that shows
// the track, under that strip's own name: on strips 2 and 5 it is heard twice, and on none it is
// not heard at all.
void TSRX_Controller::DeliverHostToken(const TSDSName& name, std::uint32_t track, const SZunSDSToken& token) {
    TTokenTask::Scope scope(mTask);
    if (!name.IsPerStrip()) {
        Hear(name, token);
        return;
    }
    for (std::int16_t strip = static_cast<std::int16_t>(-mNumVirtualStrips); strip < mNumStrips; ++strip) {
        const TTrackDataIf* shown = GetTrackDataIf(strip);
        if (shown != nullptr && shown->GetTrackID() == track) Hear(name.OnStrip(strip), token);
    }
}

void TSRX_Controller::DeliverPlugInControlToken(std::uint32_t track, std::int16_t insert, std::int16_t stream,
                                                std::int32_t control, const SZunSDSToken& token) {
    TTokenTask::Scope scope(mTask);
    for (std::int16_t strip = static_cast<std::int16_t>(-mNumVirtualStrips); strip < mNumStrips; ++strip) {
        const TTrackDataIf* shown = GetTrackDataIf(strip);
        // A reference to live state, which listeners might change. The comparisons are therefore
        // finished before the first token is heard, and `target` is not read after that.
        const FloatingStripTarget& target = GetStripTarget(strip);
        const EffectStripTarget effect = target.GetEffectTarget();
        if (shown == nullptr || shown->GetTrackID() != track ||
            target.GetTargetType() != FloatingStripTarget::kInsert || effect.GetEffectIndex() != insert ||
            effect.GetEffectStream() != stream)
            continue;
        const std::int16_t count = std::min(GetStripNumPlugInControls(strip), StripPlugInControlTarget::kNumEntries);
        // Goes on after a match, because the same control may stand at several positions of a
        // strip and each has its own name. The number is asked for again at each position, while
        // the count was fixed before the first listener ran.
        for (std::int16_t c = 0; c < count; ++c)
            if (GetStripPlugInControlNum(strip, c) == control) Hear(GetSDSPlugInControlName(strip, c), token);
    }
}

bool TSRX_Controller::IsInCall() const { return mTask != nullptr && mTask->IsInCall(); }

// Sends nothing itself; it tells the task that this unit has frames held back, and
// `SendHeldFrames` is the call that has the IO manager send them.
void TSRX_Controller::NoteHeldFrames() {
    if (mTask != nullptr) mTask->NoteHeldFrames(this);
}

void TSRX_Controller::NoteShownForgotten(TSRX_ComponentID id) {
    if (TTokenTaskMonitor* monitor = mTask != nullptr ? mTask->GetMonitor() : nullptr; monitor != nullptr)
        monitor->OnShownForgotten(*this, id);
}

void TSRX_Controller::SendHeldFrames() {
    if (mIOMgr != nullptr) mIOMgr->SendHeldFrames();
}

// The monitor is told first, and also of packets that go nowhere because they are empty or there
// is no callback. It gets the full packet, while the callback gets at most `kMaxPacketSize` bytes;
// the limit is applied before the size is narrowed to 16 bits.
void TSRX_Controller::SendPacketToHardware(std::span<const std::uint8_t> packet, std::uint32_t flags) {
    if (TTokenTaskMonitor* monitor = mTask != nullptr ? mTask->GetMonitor() : nullptr; monitor != nullptr)
        monitor->OnPacket(*this, packet);
    if (mSend != nullptr && !packet.empty())
        mSend(packet.data(), static_cast<std::int16_t>(std::min(packet.size(), kMaxPacketSize)), flags, mPersonality);
}
