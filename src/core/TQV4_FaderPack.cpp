/*
 * Remembers the local state of each channel strip per track and bank view, and puts it back when a
 * strip gets a track. A save is broadcast as a token, and the maps change only when
 * StoreSavedChannelStripState handles that token. mStates holds one map per view, and the same
 * selector numbers serve lookup, saving and the session stream. Track changes, target changes and
 * meter data are also passed on from here to the strip sets and the track meters. The maps are
 * emptied when a session closes and travel with the session preferences.
 */
#include "core/TQV4_FaderPack.h"

#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_FaderPackMode.h"
#include "core/TQV4_SavedStateListeners.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_TypedInStream.h"
#include "platform/cask/Sys_TypedOutStream.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_IOMgr.h"
#include "platform/srx/TTrackDataIf.h"
#include "strips/TQV4_ChannelStrip.h"
#include "strips/TQV4_TrackMeters.h"

#include <algorithm>

namespace {
constexpr std::int16_t kFirstGroup = 1;
constexpr std::int16_t kLastGroup = 26;
constexpr std::int16_t kFocusStrip = -1;
constexpr std::uint32_t kMeterBatchFlags = 1;

// A negative value converted to unsigned becomes huge, so this one comparison rejects both ends of
// the range.
bool IsCustomGroup(std::uint32_t index) { return index < static_cast<std::uint32_t>(GlobalLimits::kCustomGroups); }
bool IsGroup(std::uint32_t index) { return index < static_cast<std::uint32_t>(GlobalLimits::kGroups); }
} // namespace

TQV4_FaderPack::TQV4_FaderPack()
    : TQV4_Controller(kNumStrips, 2, 24, 1) {
    mNumSubSets = 17;
    mNumInterpreters = 1;
    // The same ID heads the record that StreamOutSessionPreferences writes and is the one
    // StreamInSessionPreferences asks for.
    SetStreamID(kStreamID);
    AddSessionPrefsStreamObject(this);
}

TQV4_FaderPack::~TQV4_FaderPack() {
    for (auto& states : mStates)
        states.Clear();
}

void TQV4_FaderPack::IController(ESRX_UnitType unitType, void* context, TTokenTask* tokenTask, TTokenTask* reserved,
                                 const Sys_FileLoc& location, TSRX_SendPacketProc send, std::int16_t unitNumber,
                                 std::int16_t commandSourceId, char (*name)[32], std::int32_t flags,
                                 std::int16_t maxPacket, std::int16_t reserved2, TSRXPersonality* personality) {
    TQV4_Controller::IController(unitType, context, tokenTask, reserved, location, send, unitNumber, commandSourceId,
                                 name, flags, maxPacket, reserved2, personality);
}

// ---- Framework questions --------------------------------------------------------------------------------------

std::int16_t TQV4_FaderPack::GetStripNumPlugInControls(std::int16_t strip) { return IsLocalStrip(strip) ? 14 : 0; }

// A local strip may have no target or an insert, the focus strip (-1) only kNone, and any other
// strip number is refused.
bool TQV4_FaderPack::IsStripTargetTypeSupported(std::int16_t strip, std::int32_t type) {
    if (IsLocalStrip(strip)) return type == FloatingStripTarget::kNone || type == FloatingStripTarget::kInsert;
    return strip == kFocusStrip && type == FloatingStripTarget::kNone;
}

// ---- Sets and listeners ---------------------------------------------------------------------------------------

TSRX_ComponentSet* TQV4_FaderPack::CreateSubSet(std::int16_t index) {
    // One index is set aside for the meters. Every other index becomes the strip's own number, and
    // ChannelStrip() relies on this when it uses a strip number as a sub-set index.
    if (index == kTrackMetersSubSet) return new TQV4_TrackMeters(this, this);
    return new TQV4_ChannelStrip(this, this, index, index);
}

// The index can be ignored because there is a single interpreter: mNumInterpreters is 1, and the
// base class answers 0 both with and without a session.
TSRX_ComponentInterpreter* TQV4_FaderPack::CreateInterpreter(std::int16_t /*index*/) {
    return new TQV4_FaderPackMode(this, this);
}

void TQV4_FaderPack::CreateSDSListeners() {
    TQV4_Controller::CreateSDSListeners();
    // Saved states arrive under the name shared by all controllers, so a save made on any unit
    // reaches this pack's maps too.
    ListenGNE<TQV4_SetSavedChannelStripStateListener<TQV4_FaderPack>>(*this, GetSDSAllControllersName(), this);
    for (std::int16_t strip = 0; strip < kNumStrips; ++strip)
        Listen<TQV4_ChannelStripStateHasChangedListener<TQV4_FaderPack>>(*this, GetSDSControllerStripName(strip), this,
                                                                         strip);
    // Groups 1 to 26 are watched. Group 0 has no listener, so a membership change never erases a
    // state from its view.
    for (std::int16_t group = kFirstGroup; group <= kLastGroup; ++group)
        ListenGNE<TSRX_AppGroupMemberHasChangedListener<TQV4_FaderPack>>(*this, GetSDSGroupName(group), this, group);
}

// Gives null for the focus strip and every other number that is not local, so callers must test
// the result.
TSRX_ComponentSet* TQV4_FaderPack::ChannelStrip(std::int16_t strip) const {
    return IsLocalStrip(strip) ? GetSubSet(strip) : nullptr;
}

// ---- Sessions and routing -------------------------------------------------------------------------------------

void TQV4_FaderPack::OpenSession(bool open) {
    TQV4_Controller::OpenSession(open);
    // Only closing empties the maps; an opening call leaves whatever StreamInSessionPreferences
    // has loaded.
    if (!open)
        for (auto& states : mStates)
            states.Clear();
}

void TQV4_FaderPack::StripTrackAboutToChangeX(std::int16_t strip) {
    TSRX_ComponentSet* channelStrip = ChannelStrip(strip);
    if (!IsLocalStrip(strip)) return;
    if (channelStrip != nullptr) {
        // Touched controls are let go before the strip hears of the change, so that a touch is not
        // carried over to the next track.
        channelStrip->ReleaseAllTouchControls();
        channelStrip->StripTrackAboutToChangeX(strip);
    }
    if (TSRX_ComponentSet* meters = TrackMeters()) meters->StripTrackAboutToChangeX(strip);
}

// Gives a local strip the state saved for its new track and then tells the meters. The strip set
// gets no forwarded call in that case; its state is exchanged between Deactivate and Activate. A
// strip in a bank other than the main and superfader banks keeps its state, and only the meters
// are told.
void TQV4_FaderPack::StripTrackHasChangedX(std::int16_t strip, bool flag) {
    if (!IsLocalStrip(strip)) {
        // The focus strip is mirrored on every strip; the meters do not follow it.
        if (strip == kFocusStrip)
            for (std::int16_t local = 0; local < GetNumStrips(); ++local)
                if (TSRX_ComponentSet* channelStrip = ChannelStrip(local))
                    channelStrip->StripTrackHasChangedX(strip, flag);
        return;
    }
    TSRX_ComponentSet* channelStrip = ChannelStrip(strip);
    const std::int16_t bank = GetBankIndex(strip);
    if (channelStrip != nullptr && (bank == kMainBank || bank == kSuperfaderBank)) {
        // From here every path must reach Activate() below, or the strip would stay inactive. That
        // is why the cases of the switch break and do not return.
        channelStrip->Deactivate();
        const TTrackDataIf* track = GetTrackDataIf(strip);
        const Sys_Umid instance = GetBankStripInstanceID(strip);
        if (bank == kMainBank) {
            // An empty strip is reset without an announcement, as there is no track to save a
            // state under.
            if (track == nullptr)
                channelStrip->ResetLocalState();
            else if (!RestoreFrom(strip, FindStates(kMainBankView), instance))
                ResetAndAnnounce(strip);
        } else {
            // The reset comes first because some paths below restore nothing: an empty strip, a
            // group index out of range or another superfader mode leaves the strip in this reset
            // state.
            channelStrip->ResetLocalState();
            const TBankState& superfaderBank = GetBankState(kSuperfaderBank);
            // In the two group modes the bank's filter parameter is the group index: 3 in Groups
            // mode picks the map at kFirstGroupView + 3.
            const std::uint32_t index = superfaderBank.GetFilterParam();
            switch (GetGlobalSuperfaderMode()) {
            case SuperfaderMode::Masters:
                RestoreChannelStripState(strip, FindStates(kMastersView));
                break;
            case SuperfaderMode::CustomGroups:
                // A custom group falls back to what the track shows in the main bank.
                if (track != nullptr && IsCustomGroup(index) &&
                    !RestoreFrom(strip, FindStates(kFirstCustomGroupView + index), instance)) {
                    // The main bank is searched with no instance ID, since this strip's own
                    // instance belongs to the superfader bank. A state found there is announced,
                    // so that it can be saved under the custom group's view and be found directly
                    // next time.
                    if (RestoreFrom(strip, FindStates(kMainBankView), Sys_Umid::NoID()))
                        SendControllerStripToken(SChannelStripStateHasChangedToken(), strip);
                    else
                        ResetAndAnnounce(strip);
                }
                break;
            case SuperfaderMode::Groups:
                if (track != nullptr && IsGroup(index) &&
                    !RestoreFrom(strip, FindStates(kFirstGroupView + index), instance)) {
                    // Group 0 does not borrow from the main bank: without a state of its own the
                    // strip is reset and announced.
                    if (index != 0 && RestoreFrom(strip, FindStates(kMainBankView), Sys_Umid::NoID()))
                        SendControllerStripToken(SChannelStripStateHasChangedToken(), strip);
                    else
                        ResetAndAnnounce(strip);
                }
                break;
            default:
                break;
            }
        }
        channelStrip->Activate();
    }
    if (TSRX_ComponentSet* meters = TrackMeters()) meters->StripTrackHasChangedX(strip, flag);
}

void TQV4_FaderPack::StripTargetAboutToChangeX(std::int16_t strip) {
    if (TSRX_ComponentSet* meters = TrackMeters()) meters->StripTargetAboutToChangeX(strip);
}

void TQV4_FaderPack::StripTargetHasChangedX(std::int16_t strip, bool flag) {
    if (!IsLocalStrip(strip)) return;
    if (TSRX_ComponentSet* channelStrip = ChannelStrip(strip)) channelStrip->StripTargetHasChangedX(strip, flag);
    if (TSRX_ComponentSet* meters = TrackMeters()) meters->StripTargetHasChangedX(strip, flag);
}

void TQV4_FaderPack::StripPlugInControlTargetAboutToChangeX(std::int16_t strip) {
    if (TSRX_ComponentSet* channelStrip = ChannelStrip(strip))
        channelStrip->StripPlugInControlTargetAboutToChangeX(strip);
}

void TQV4_FaderPack::StripPlugInControlTargetHasChangedX(std::int16_t strip) {
    if (TSRX_ComponentSet* channelStrip = ChannelStrip(strip)) channelStrip->StripPlugInControlTargetHasChangedX(strip);
}

void TQV4_FaderPack::UpdateMetersX(const MeterDataRecord& meters, const double& time) {
    if (TSRX_ComponentSet* trackMeters = TrackMeters()) trackMeters->UpdateMetersX(meters, time);
    // The frames that the strips send for this update are gathered into one batch. The track
    // meters were updated before it and stay outside it.
    GetIOMgr()->StartBatchPacket();
    for (std::int16_t strip = 0; strip < kNumStrips; ++strip)
        if (TSRX_ComponentSet* channelStrip = ChannelStrip(strip)) channelStrip->UpdateMetersX(meters, time);
    GetIOMgr()->EndBatchPacket(kMeterBatchFlags);
}

// ---- Saved states ---------------------------------------------------------------------------------------------

const TQV4_SavedStripStates* TQV4_FaderPack::GetSavedStates(std::uint32_t selector) const {
    return selector <= kLastView ? &mStates[selector] : nullptr;
}

// Selectors can come from a token or from a filter parameter, so anything past kLastView gives
// null here. RestoreFrom and StoreSavedChannelStripState both accept that null and do nothing.
TQV4_SavedStripStates* TQV4_FaderPack::FindStates(std::uint32_t selector) {
    return selector <= kLastView ? &mStates[selector] : nullptr;
}

// Works out which view's map a strip saves to now; a strip outside the main bank is taken to be in
// the superfader bank. On false the selector must not be used: in the group modes it has already
// been set, even from an index out of range.
bool TQV4_FaderPack::SelectorOf(std::int16_t strip, std::uint32_t& selector) const {
    if (GetBankIndex(strip) == kMainBank) {
        selector = kMainBankView;
        return true;
    }
    const std::uint32_t index = GetBankState(kSuperfaderBank).GetFilterParam();
    switch (GetGlobalSuperfaderMode()) {
    case SuperfaderMode::Masters:
        selector = kMastersView;
        return true;
    case SuperfaderMode::CustomGroups:
        selector = kFirstCustomGroupView + index;
        return IsCustomGroup(index);
    case SuperfaderMode::Groups:
        selector = kFirstGroupView + index;
        return IsGroup(index);
    default:
        return false;
    }
}

// Packs the strip's local state and broadcasts it under its track, strip instance and current
// view. Nothing is sent unless a session is open and the strip is local, has a track and shows a
// view with a map.
void TQV4_FaderPack::SaveChannelStripState(std::int16_t strip) {
    const TTrackDataIf* track = GetTrackDataIf(strip);
    TSRX_ComponentSet* channelStrip = ChannelStrip(strip);
    std::uint32_t selector = 0;
    if (!IsSessionOpen() || track == nullptr || channelStrip == nullptr || !SelectorOf(strip, selector)) return;
    LocalStateBlock state;
    const std::size_t used = SaveLocalState(*channelStrip, state.data);
    // A used size of 0 tells every unit to forget the saved state, so an empty result must not be
    // sent.
    if (used == 0) return;
    state.SetSize(static_cast<std::int16_t>(used));
    // This pack's own maps change when the token comes back, like everybody else's.
    SendAllControllersToken(
        SSetSavedChannelStripStateToken(track->GetUniqueID(), GetBankStripInstanceID(strip), selector, state));
}

void TQV4_FaderPack::StoreSavedChannelStripState(const Sys_Umid& track, const Sys_Umid& instance,
                                                 std::uint32_t selector, const LocalStateBlock& state) {
    TQV4_SavedStripStates* states = FindStates(selector);
    // The block arrives in a message, so an unknown view or a size above the capacity is dropped
    // before it can reach a map and later be streamed into a strip.
    if (states == nullptr || state.GetSize() > LocalStateBlock::kCapacity) return;
    if (states->Store({track, instance}, state)) IncChangeCount();
}

// A track that leaves a group loses the state kept for it in that group's view, under the key
// without an instance ID. Joining a group changes nothing.
void TQV4_FaderPack::GroupMemberHasChanged(std::int16_t group, bool member, std::uint32_t /*value*/,
                                           const Sys_Umid& track) {
    if (member || group < kFirstGroup || group > kLastGroup) return;
    // The range check above is what allows the result of FindStates to be used without a null
    // test.
    FindStates(kFirstGroupView + static_cast<std::uint32_t>(group))->Erase({track, Sys_Umid::NoID()});
}

void TQV4_FaderPack::StreamIn(TSRX_ComponentSet& strip, const LocalStateBlock& state) {
    RestoreLocalState(strip, state.Used());
}

void TQV4_FaderPack::ResetAndAnnounce(std::int16_t strip) {
    // The reset state is announced, so that the strip saves it.
    if (TSRX_ComponentSet* channelStrip = ChannelStrip(strip)) channelStrip->ResetLocalState();
    SendControllerStripToken(SChannelStripStateHasChangedToken(), strip);
}

// Returns false and leaves the strip as it was when the strip is not local, has no track, the view
// is unknown or nothing is saved; the caller then picks a fallback or a reset. The key joins track
// and instance, so one track shown on two strip instances can keep two states.
bool TQV4_FaderPack::RestoreFrom(std::int16_t strip, const TQV4_SavedStripStates* states, const Sys_Umid& instance) {
    TSRX_ComponentSet* channelStrip = ChannelStrip(strip);
    const TTrackDataIf* track = GetTrackDataIf(strip);
    if (channelStrip == nullptr || track == nullptr || states == nullptr) return false;
    const LocalStateBlock* saved = states->Find({track->GetUniqueID(), instance});
    if (saved == nullptr) return false;
    StreamIn(*channelStrip, *saved);
    return true;
}

// Has no fallback to the main bank, unlike the group modes: a track without a saved state is reset
// and announced, and an empty strip is only reset.
void TQV4_FaderPack::RestoreChannelStripState(std::int16_t strip, const TQV4_SavedStripStates* states) {
    TSRX_ComponentSet* channelStrip = ChannelStrip(strip);
    if (channelStrip == nullptr) return;
    if (GetTrackDataIf(strip) == nullptr) {
        channelStrip->ResetLocalState();
        return;
    }
    if (!RestoreFrom(strip, states, GetBankStripInstanceID(strip))) ResetAndAnnounce(strip);
}

// ---- Session preferences --------------------------------------------------------------------------------------

namespace {
// Each value is the first record version that holds the named part, except kPackOldListLast, which
// is the last version with the old list. These numbers describe stored records, so existing ones
// must keep their meaning.
enum PackVersion : std::int16_t {
    kPackMainBank = 1,
    kPackMasters = 2,
    kPackOldListLast = 3,
    kPackCustomGroups = 4,
    kPackInstanceIds = 5,
    kPackGroups = 6,
};

// Tells Read() which extra fields an entry has. Versions 1 and 2 have none, 3 and 4 have a short
// before the size, and from 5 on there is an instance ID and a keep field instead.
TQV4_SavedStripStates::EntryLayout PackEntryLayout(std::int16_t version) {
    TQV4_SavedStripStates::EntryLayout layout;
    layout.shortBeforeSize = version == 3 || version == 4;
    layout.instanceId = version >= kPackInstanceIds;
    layout.keep = version >= kPackInstanceIds;
    return layout;
}

// A negative count is raised to 0, so that it reads as no maps.
std::int16_t ReadCount(Sys_TypedInStream& stream) {
    std::int16_t count = 0;
    stream.Read(&count);
    return std::max<std::int16_t>(count, 0);
}
} // namespace

// The order here is the record format: main bank, masters, then custom groups and groups, each
// list after its count. StreamInSessionPreferences reads in the same order, so a change here needs
// a new version and a matching branch there.
void TQV4_FaderPack::StreamOutSessionPreferences(Sys_TypedOutStream& stream) {
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), kSessionPrefsVersion);
    mStates[kMainBankView].Write(stream);
    mStates[kMastersView].Write(stream);
    // The count must go out as a 16-bit value, because ReadCount takes back exactly that.
    stream.Write(GlobalLimits::kCustomGroups);
    for (std::int16_t group = 0; group < GlobalLimits::kCustomGroups; ++group)
        mStates[kFirstCustomGroupView + static_cast<std::uint32_t>(group)].Write(stream);
    stream.Write(GlobalLimits::kGroups);
    for (std::int16_t group = 0; group < GlobalLimits::kGroups; ++group)
        mStates[kFirstGroupView + static_cast<std::uint32_t>(group)].Write(stream);
}

// Accepts older records by reading only the parts their version has. A version 3 record, for
// example, gives the main bank, the masters and an old list that is dropped, then stops, as custom
// groups begin at 4 and groups at 6.
void TQV4_FaderPack::StreamInSessionPreferences(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    const std::int16_t version = record.GetVersion();
    const auto layout = PackEntryLayout(version);
    if (version >= kPackMainBank) mStates[kMainBankView].Clear();
    if (version >= kPackMasters) mStates[kMastersView].Clear();
    for (std::int16_t group = 0; group < GlobalLimits::kCustomGroups; ++group)
        mStates[kFirstCustomGroupView + static_cast<std::uint32_t>(group)].Clear();

    if (version >= kPackMainBank) mStates[kMainBankView].Read(stream, layout);
    if (version >= kPackMasters) mStates[kMastersView].Read(stream, layout);
    // Versions 2 and 3 hold one more list after the masters. It is read only to move the stream
    // past it, and its entries have the extra short in version 3 but not in version 2.
    if (version >= kPackMasters && version <= kPackOldListLast) {
        TQV4_SavedStripStates dropped;
        dropped.Read(stream, {version == kPackOldListLast, false, false});
    }
    // Maps beyond the known ones are read, so that what follows stays in step, and dropped.
    const auto readMaps = [&](std::uint32_t first, std::int16_t known) {
        const std::int16_t count = ReadCount(stream);
        for (std::int16_t i = 0; i < count; ++i) {
            // With 10 known maps and a count of 12, maps 0 to 9 are filled and 10 and 11 go to the
            // throwaway. With a count of 8, the last two known maps get nothing from the record.
            if (i < known) {
                mStates[first + static_cast<std::uint32_t>(i)].Read(stream, layout);
            } else {
                TQV4_SavedStripStates dropped;
                dropped.Read(stream, layout);
            }
        }
    };
    // The custom groups must be read first, as they precede the groups in the stream. A record of
    // version 4 or 5 ends after them.
    if (version >= kPackCustomGroups) readMaps(kFirstCustomGroupView, GlobalLimits::kCustomGroups);
    if (version >= kPackGroups) readMaps(kFirstGroupView, GlobalLimits::kGroups);
}
