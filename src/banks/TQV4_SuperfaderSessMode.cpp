// The superfader's modes, strip -2 and what it remembers per track. Its keys and lights are in
// TQV4_SuperfaderKeys.cpp.
#include "banks/TQV4_SuperfaderSessMode.h"

#include "core/TQV4_CenterSection.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "core/TQV4_GlobalTokens.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_BankBehaviours.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"

namespace {
using Self = TQV4_SuperfaderSessMode;
// The stream that a strip's plug-in mode chose, for strip -2's plug-in.
using TQV4_SetGlobalSuperfaderStreamIndexListener =
    TQV4_TokenListener<Self, SSetGlobalSuperfaderStreamIndexToken, &Self::SetSuperfaderStream>;

constexpr std::int16_t kFocusStrip = -1;
// Cast to std::uint16_t for a plug-in state request, this value goes out as 0xFFFF. It equals
// kFocusStrip in number, but one is an insert index and the other a strip.
constexpr std::int16_t kNoInsert = -1;
constexpr std::int16_t kNumInserts = 5;
constexpr std::int32_t kSuperfaderBank = TSRX_Controller::kSuperfaderBank;
// The filter kinds of the bank filter command, and the masters row's extra argument.
enum FilterKind : std::int32_t {
    kMastersFilter = 2,
    kPlugInFilter = 3,
    kGroupFilter = 4,
    kCustomFilter = 5,
    kArmFilter = 6
};
constexpr std::int32_t kMastersExtra = 1;
} // namespace

// The object registers itself for both the application and the session preferences, because the
// plug-in maps are kept in one copy for each.
TQV4_SuperfaderSessMode::TQV4_SuperfaderSessMode(TSRX_Controller* controller, TSRX_ComponentSet* set,
                                                 std::int16_t strip, std::uint16_t id)
    : TQV4_Mode(controller, set, static_cast<std::int16_t>(id))
    , mStrip(strip) {
    // The stream id is set before the two registrations, so it is already in place when the
    // controller takes the object on.
    SetStreamID(set->GetStreamID());
    controller->AddAppPrefsStreamObject(this);
    controller->AddSessionPrefsStreamObject(this);
}

TQV4_SuperfaderSessMode::~TQV4_SuperfaderSessMode() = default;

// The cast is unchecked: this mode must be created with a controller that really is a
// TQV4_CenterSection, or each use of Center() is undefined behaviour.
TQV4_CenterSection& TQV4_SuperfaderSessMode::Center() const { return static_cast<TQV4_CenterSection&>(*mController); }
SuperfaderMode TQV4_SuperfaderSessMode::Mode() const { return Center().GetGlobalSuperfaderMode(); }
void TQV4_SuperfaderSessMode::Broadcast(const SZunSDSToken& token) { mController->SendAllControllersToken(token); }

// A strip without a track gives 0, so two empty strips compare as equal and StripTrackHasChanged
// asks for no change between them.
std::uint32_t TQV4_SuperfaderSessMode::StripTrackId(std::int16_t strip) const {
    const TTrackDataIf* track = mController->GetTrackDataIf(strip);
    return track != nullptr ? track->GetTrackID() : 0;
}

// The name given to each listener decides whose tokens arrive: all controllers, this controller,
// strip mStrip, or one insert of that strip. A handler registered under the wrong name would
// simply stay silent.
void TQV4_SuperfaderSessMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    TSRX_Controller& c = *mController;
    const TSDSName& name = c.GetSDSControllerName();
    // This one listens under the all-controllers name, while the mode and display tokens below use
    // this controller's own name.
    Listen<TQV4_SetGlobalSuperfaderStreamIndexListener>(c, c.GetSDSAllControllersName(), this);
    Listen<TQV4_TokenListener<Self, SGlobalSuperfaderModeHasChangedToken, &Self::SuperfaderModeHasChanged>>(c, name,
                                                                                                            this);
    Listen<TQV4_GlobalSuperfaderPlugInStateHasChangedListener<Self, &Self::SuperfaderPlugInStateHasChanged>>(c, name,
                                                                                                             this);
    Listen<TQV4_GlobalSuperfaderMaxBankSizeHasChangedListener<Self, &Self::MaxBankSizeHasChanged>>(c, name, this);
    Listen<TQV4_GlobalSFPISetupModeHasChangedListener<Self, &Self::SyncPlugInLeds>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderBankBoundaryJustificationHasChangedListener<Self, &Self::JustificationHasChanged>>(
        c, name, this);
    Listen<TSRX_AppStateGroupMenuHasChangedListener<Self, &Self::GroupDisplayHasChanged>>(c, name, this);
    Listen<TSRX_BankStateHasChangedListener<Self, &Self::BankStateHasChanged>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderGroupMapModeHasChangedListener<Self, &Self::SyncMapAndFlipLeds>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderCustomGroupMapModeHasChangedListener<Self, &Self::SyncMapAndFlipLeds>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderGroupEnableModeHasChangedListener<Self, &Self::SyncGroupsLeds>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderGroupMapAssignModeHasChangedListener<Self, &Self::SyncMapLeds>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderCustomGroupMapAssignModeHasChangedListener<Self, &Self::SyncMapLeds>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderGroupIndexHasChangedListener<Self, &Self::SyncMapAndFlipLeds>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderGroupRangeHasChangedListener<Self, &Self::GroupRangeHasChanged>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderCustomGroupIndexHasChangedListener<Self, &Self::SyncMapAndFlipLeds>>(c, name, this);
    Listen<TSRX_AppStateMixGroupsSuspendedHasChangedListener<Self, &Self::GroupDisplayHasChanged>>(c, name, this);
    Listen<TSRX_AppStateEditGroupsSuspendedHasChangedListener<Self, &Self::GroupDisplayHasChanged>>(c, name, this);
    Listen<TQV4_TokenListener<Self, SOpenOrCloseTargetWindowToken, &Self::OpenOrCloseTargetWindow>>(
        c, c.GetSDSControllerStripName(mStrip), this);
    Listen<TSRX_AppTrackEffectWindowStateHasChangedListener<Self, &Self::SyncWindowLeds>>(c, c.GetSDSBaseName(mStrip),
                                                                                          this);
    Listen<TSRX_AppStateEffectBullseyeHasChangedListener<Self, &Self::EffectBullseyeHasChanged>>(c, name, this);
    // Two listeners for each of inserts 0 to 4, ten in all. They are tied to the strip rather than
    // to its current plug-in, so a new target needs no new registration.
    for (std::int16_t insert = 0; insert < kNumInserts; ++insert) {
        const TSDSName effect = TSRX_Controller::GetSDSEffectName(mStrip, insert);
        Listen<TSRX_AppEffectClipListener<Self, &Self::EffectStateHasChanged>>(c, effect, this, mStrip, insert);
        Listen<TSRX_AppTrackEffectBypassListener<Self, &Self::EffectStateHasChanged>>(c, effect, this, mStrip, insert);
    }
}

// The listeners cover all five inserts, but a redraw is needed just for the one the cells name.
// With insert 2 targeted, a bypass change on insert 3 ends at the comparison. The strip argument
// can be ignored because the registrations use mStrip alone.
void TQV4_SuperfaderSessMode::EffectStateHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    const FloatingStripTarget& target = mController->GetStripTarget(mStrip);
    if (target.GetTargetType() == FloatingStripTarget::kInsert && target.GetEffectTarget().GetEffectIndex() == insert)
        SyncSuperfaderScribbles();
}

// Drops the stored window flag once the front plug-in is no longer the one strip -2 targets.
// Track, insert and stream must all agree: if strip -2 shows track 12, insert 1, stream 0 and the
// host reports 12, 1, 1, the flag is cleared.
void TQV4_SuperfaderSessMode::EffectBullseyeHasChanged() {
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    const FloatingStripTarget& target = mController->GetStripTarget(mStrip);
    if (track == nullptr || target.GetTargetType() != FloatingStripTarget::kInsert) {
        mWindowFlag = 0;
        return;
    }
    // A track id of 0 means that no plug-in is named, and then the flag is left as it was.
    std::uint32_t bullseyeTrack = 0;
    std::int16_t insert = 0;
    std::int16_t stream = 0;
    mController->GetAppStateRecord()->GetEffectBullseye(bullseyeTrack, insert, stream);
    const EffectStripTarget shown = target.GetEffectTarget();
    if (bullseyeTrack != 0 &&
        (bullseyeTrack != track->GetTrackID() || insert != shown.GetEffectIndex() || stream != shown.GetEffectStream()))
        mWindowFlag = 0;
}

// ---- Modes and the bank filter ---------------------------------------------------------------------------------

void TQV4_SuperfaderSessMode::SuperfaderModeHasChanged(std::uint8_t flag) {
    // A Map hold that began in the mode being left must not act in the new one. The Groups and PlugIn holds run
    // on: held from another mode, they enter their mode at the press and arm their second meaning after the hold.
    mMapHold.Cancel();
    // These flags belong to key presses made in the old mode, so all four fall together and none
    // carries over into the new one.
    mPlugInLeave = mCustomMapLeave = mGroupMapLeave = mGroupsLeave = false;
    SyncMastersLeds();
    SyncPlugInLeds();
    SyncMapLeds();
    SyncFlipLeds();
    SyncCustomLeds();
    SyncGroupsLeds();
    SyncBankLeds();
    SyncWindowLeds();
    SyncLockLeds();
    const SuperfaderMode mode = Mode();
    // The group, custom-group and track-arm cells name the bank, which arrives with the bank state.
    if (mode != SuperfaderMode::Groups && mode != SuperfaderMode::CustomGroups && mode != SuperfaderMode::TrackArm)
        SyncSuperfaderScribbles();
    // With a zero flag the lights and cells are brought up to date, but the bank keeps its present
    // filter.
    if (flag != 0) SendSuperfaderBankFilter();
}

// Bank size and justification are read at the moment of sending and travel inside the command. A
// later change of either has no effect on the bank until the filter is sent again, which
// MaxBankSizeHasChanged and JustificationHasChanged do.
void TQV4_SuperfaderSessMode::SendBankFilter(std::int32_t kind, std::int32_t param, std::int32_t extra) {
    const TQV4_Controller& unit = Center();
    const auto justification = static_cast<std::int32_t>(unit.GetGlobalSuperfaderBankBoundaryJustification());
    mController->SendCommandToken(BankCommand::kAddBank, kSuperfaderBank, unit.GetGlobalSuperfaderMaxBankSize(),
                                  justification, justification, kind, param, extra);
}

// Turns the current mode into one bank command. Normal removes the superfader bank; the other
// modes add it again under the same bank number with their own filter kind and parameter.
void TQV4_SuperfaderSessMode::SendSuperfaderBankFilter() {
    const TQV4_Controller& unit = Center();
    switch (Mode()) {
    case SuperfaderMode::Normal:
        mController->SendCommandToken(BankCommand::kRemoveBank, kSuperfaderBank);
        break;
    case SuperfaderMode::Masters:
        SendBankFilter(kMastersFilter, 0, kMastersExtra);
        break;
    case SuperfaderMode::PlugIn:
        // The parameter is the track of strip -2, or 0 if it has none. The insert is not part of
        // the command; it goes out separately with the plug-in state request.
        SendBankFilter(kPlugInFilter, static_cast<std::int32_t>(StripTrackId(mStrip)), 0);
        break;
    case SuperfaderMode::Groups:
        SendBankFilter(kGroupFilter, unit.GetGlobalSuperfaderGroupIndex(), 0);
        break;
    case SuperfaderMode::CustomGroups:
        SendBankFilter(kCustomFilter, unit.GetGlobalSuperfaderCustomGroupIndex(), 0);
        break;
    case SuperfaderMode::TrackArm:
        SendBankFilter(kArmFilter, 0, 0);
        break;
    }
}

// In Normal mode there is no superfader bank to resize. In PlugIn mode the paging starts again at
// page 0, as a page reached with the old bank size need not match the new one.
void TQV4_SuperfaderSessMode::MaxBankSizeHasChanged() {
    if (Mode() == SuperfaderMode::Normal) return;
    if (Mode() == SuperfaderMode::PlugIn) {
        // This is a copy: the shared state is changed through the request, not by writing to it
        // here.
        SuperfaderPlugInMapBlock block = *Center().GetGlobalSuperfaderPlugInState();
        block.firstPage = 0;
        RequestPlugInState(block);
    }
    SendSuperfaderBankFilter();
}

void TQV4_SuperfaderSessMode::JustificationHasChanged() {
    // Unlike a new bank size, a new justification leaves the plug-in's page where it is.
    if (Mode() != SuperfaderMode::Normal) SendSuperfaderBankFilter();
}

// Completes a mode change for the three modes whose cells SuperfaderModeHasChanged leaves alone:
// their text depends on the bank, so it is drawn when the bank state arrives.
void TQV4_SuperfaderSessMode::BankStateHasChanged() {
    SyncBankLeds();
    const SuperfaderMode mode = Mode();
    if (mode == SuperfaderMode::Groups || mode == SuperfaderMode::CustomGroups || mode == SuperfaderMode::TrackArm)
        SyncSuperfaderScribbles();
}

// Serves the group menu and the suspension of mix and edit groups, which alter the cells in Groups
// mode alone.
void TQV4_SuperfaderSessMode::GroupDisplayHasChanged() {
    if (Mode() == SuperfaderMode::Groups) SyncSuperfaderScribbles();
}

// Replaces the block but keeps the track and insert of the current global state. The block is
// passed by address and may be a caller's local, as in MaxBankSizeHasChanged, so that address
// holds for the duration of the call and no longer.
void TQV4_SuperfaderSessMode::RequestPlugInState(const SuperfaderPlugInMapBlock& block) {
    Center().RequestGlobalSuperfaderPlugInState(
        Center().GetGlobalSuperfaderPlugInTrackID(),
        static_cast<std::uint16_t>(Center().GetGlobalSuperfaderPlugInEffectIndex()), &block);
}

// ---- Strip -2 --------------------------------------------------------------------------------------------------

void TQV4_SuperfaderSessMode::OpenSession(bool open) {
    TSRX_ComponentInterpreter::OpenSession(open);
    if (open) {
        // The track is put back by its unique id. A null id means that none is remembered, and
        // strip -2 is left as it is.
        if (!mTrack.IsNull()) mController->ChangeStripTrack(mStrip, mTrack, false);
        return;
    }
    // What is keyed by track or belongs to the session goes with it. mAppMaps stays, so
    // LoadPlugInMap can still find a plug-in's map in the next session.
    mSessionMaps.clear();
    mStates.clear();
    mInserts.clear();
    mTrack = Sys_Umid();
    mLocked = false;
}

// Handles two strips. A change of the focused strip is passed on to strip -2 unless the flag or
// the lock forbids it. A change of strip -2 itself either picks a plug-in to show (flag clear) or
// pulls the focus along (flag set).
void TQV4_SuperfaderSessMode::StripTrackHasChanged(std::int16_t strip, bool flag) {
    if (strip == kFocusStrip) {
        if (flag || mLocked) return;
        const std::uint32_t focus = StripTrackId(kFocusStrip);
        // Without the comparison, strip -2 would be set again to a track it already has. If the
        // focus has no track, the id is 0 and strip -2 is emptied too.
        if (focus != StripTrackId(mStrip)) mController->ChangeStripTrack(mStrip, focus, false);
        return;
    }
    if (strip != mStrip) return;
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    // mTrack is the key for mInserts and mStates, so it must be updated before the lookup and
    // ShowPlugIn below, or the new track would get the old one's memory.
    mTrack = track != nullptr ? track->GetUniqueID() : Sys_Umid();
    // The cells say whether strip -2 has a track, even while a scrub holds back the plug-in state that follows.
    SyncSuperfaderScribbles();
    if (!flag) {
        if (track == nullptr) {
            mController->ChangeStripTarget(mStrip, 0, 0, 0, 0, kWindowLeave, false);
            return;
        }
        std::int16_t insert = 0;
        bool found = false;
        // Both tests are needed: SuperfaderPlugInStateHasChanged also remembers an invalid index
        // for a track that showed no plug-in. Such a track is found, but is searched afresh.
        if (FindTrackInsert(mTrack, insert) && TSRX_Utils::ValidEffectIndex(insert)) {
            found = mController->JumpToNextPlugIn(mStrip, insert, true, false);
        } else {
            // FindTrackInsert may have written an invalid index such as -1, so the search has to
            // be set back to insert 0.
            insert = 0;
            // A plug-in with a page table of the dedicated EQ or dynamics section is theirs to show first.
            found = mController->JumpToNextPlugInWithoutPageTable(mStrip, insert, PageTable::kCompressor,
                                                                  PageTable::kGate, PageTable::kEQ, true);
        }
        // The new track's plug-in takes the place of an open window only; a track without one asks for no window.
        EWindowManagement windows = Center().GetWindowManagement();
        // mWindowOpen still describes the previous plug-in here. StripTargetHasChanged resets it
        // once the target has changed, so this test must come before ShowPlugIn.
        if (windows == kWindowOpenAlone && !mWindowOpen) windows = kWindowLeave;
        ShowPlugIn(insert, found, windows, kWindowLeave);
        return;
    }
    // The host moved strip -2 itself: the focus follows it.
    const std::uint32_t id = track != nullptr ? track->GetTrackID() : 0;
    // The focus is moved with the flag set, whereas strip -2 follows the focus with it clear. The
    // focus branch above ignores changes that carry the flag, which keeps the two strips from
    // driving each other.
    if (track != nullptr && id != StripTrackId(kFocusStrip)) mController->ChangeStripTrack(kFocusStrip, id, true);
    if (track == nullptr) {
        const SuperfaderPlugInMapBlock empty;
        // Track 0, insert 0xFFFF and an empty block together say that no plug-in is shown.
        Center().RequestGlobalSuperfaderPlugInState(0, static_cast<std::uint16_t>(kNoInsert), &empty);
        if (Mode() == SuperfaderMode::PlugIn) SendSuperfaderBankFilter();
    }
    // A move by the host overrides the lock, and from here strip -2 follows the focus again.
    mLocked = false;
    SyncLockLeds();
    SyncWindowLeds();
}

// Sets the target and nothing more. The block built here just supplies the stream;
// StripTargetHasChanged builds the full state again from the same memory and requests it.
void TQV4_SuperfaderSessMode::ShowPlugIn(std::int16_t insert, bool found, EWindowManagement plugIn,
                                         EWindowManagement none) {
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    if (track == nullptr) return;
    // After a failed search the insert index means nothing, so it is not used for a lookup.
    const TInsertSectionDataIf* data = found ? mController->GetInsertSectionDataIf(mStrip, insert) : nullptr;
    if (data != nullptr && data->HasPlugIn()) {
        SuperfaderPlugInMapBlock block;
        // Restoring comes first and matching second: the remembered stream must be dropped if the
        // insert now holds a different plug-in.
        RestorePlugInState(mTrack, insert, block);
        MatchPlugInStateToInsert(track, insert, block);
        mController->ChangeStripTarget(mStrip, FloatingStripTarget::kInsert, track->GetTrackID(), insert, block.stream,
                                       plugIn, false);
    } else {
        // The track id is kept in the empty target, which sets a track without a plug-in apart
        // from a strip without a track, where all values are 0.
        mController->ChangeStripTarget(mStrip, FloatingStripTarget::kNone, track->GetTrackID(), 0, 0, none, false);
    }
}

EWindowManagement TQV4_SuperfaderSessMode::StreamWindowManagement() const {
    // The plug-in's window opens beside the others, never in their place.
    if (!Center().GetGlobalOpenWindowsFromChannelStrip()) return kWindowLeave;
    return Center().GetAppStateRecord()->IsModifier1Down() ? kWindowOpenMore : kWindowOpen;
}

// Steps on from the insert now shown. With none shown, the search starts at insert 0 and is marked
// as a first one, so that it does not continue from an insert that was never shown.
void TQV4_SuperfaderSessMode::JumpToNextSuperfaderPlugIn() {
    if (mController->GetTrackDataIf(mStrip) == nullptr) return;
    std::int16_t insert = Center().GetGlobalSuperfaderPlugInEffectIndex();
    const bool first = !TSRX_Utils::ValidEffectIndex(insert);
    if (first) insert = 0;
    const bool found = mController->JumpToNextPlugIn(mStrip, insert, first, true);
    const EWindowManagement windows = StreamWindowManagement();
    // Both outcomes get the same window request, so a search that finds nothing is treated like
    // one that succeeds. The change count below also rises either way.
    ShowPlugIn(insert, found, windows, windows);
    mController->IncChangeCount();
}

// Accepts a stream if strip -2 has a track and its insert holds an active plug-in; otherwise
// nothing happens and the change count stays. The stream is not stored here. It travels in the
// target to StripTargetHasChanged, then in the state request, and is remembered when
// SuperfaderPlugInStateHasChanged runs.
void TQV4_SuperfaderSessMode::SetSuperfaderStream(std::uint16_t stream) {
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    const std::int16_t insert = Center().GetGlobalSuperfaderPlugInEffectIndex();
    if (track == nullptr || !TSRX_Utils::ValidEffectIndex(insert)) return;
    const TInsertSectionDataIf* data = mController->GetInsertSectionDataIf(mStrip, insert);
    if (data == nullptr || !data->HasPlugIn() || !data->IsActive()) return;
    mController->ChangeStripTarget(mStrip, FloatingStripTarget::kInsert, track->GetTrackID(), insert,
                                   static_cast<std::int16_t>(stream), StreamWindowManagement(), false);
    mController->IncChangeCount();
}

// Builds the plug-in state for the new target in layers: the remembered head of the insert, the
// target's stream, a check against the plug-in really there, and last the plug-in's map.
void TQV4_SuperfaderSessMode::StripTargetHasChanged(std::int16_t strip, bool /*flag*/) {
    if (strip != mStrip) return;
    // What the last plug-in's window was opened with is not the new target's.
    mWindowOpen = false;
    mWindowFlag = 0;
    mWindowValue1 = mWindowValue2 = 0;
    SuperfaderPlugInMapBlock block;
    std::int16_t insert = kNoInsert;
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    const FloatingStripTarget& target = mController->GetStripTarget(mStrip);
    if (track != nullptr && target.GetTargetType() == FloatingStripTarget::kInsert) {
        insert = static_cast<std::int16_t>(target.GetEffectTarget().GetEffectIndex());
        RestorePlugInState(mTrack, insert, block);
        // The target's stream takes precedence over the remembered one. RestorePlugInState writes
        // the same field, so this line has to follow it.
        block.stream = static_cast<std::int16_t>(target.GetEffectTarget().GetEffectStream());
        MatchPlugInStateToInsert(track, insert, block);
        // The map is looked up by plug-in id, which is settled by MatchPlugInStateToInsert;
        // loading earlier could fetch the map of a plug-in that has gone.
        LoadPlugInMap(block);
    }
    // The request is sent without an insert target too, with insert 0xFFFF and an empty block, so
    // that the state of the last plug-in does not linger.
    Center().RequestGlobalSuperfaderPlugInState(track != nullptr ? track->GetTrackID() : 0,
                                                static_cast<std::uint16_t>(insert), &block);
    SyncWindowLeds();
}

void TQV4_SuperfaderSessMode::SuperfaderPlugInStateHasChanged() {
    SyncMapAndFlipLeds();
    SyncSuperfaderScribbles();
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    // Only the state of strip -2's own track is kept for it: another unit's request for another track is not.
    if (track != nullptr && Center().GetGlobalSuperfaderPlugInTrackID() == track->GetTrackID()) {
        const std::int16_t insert = Center().GetGlobalSuperfaderPlugInEffectIndex();
        if (!TSRX_Utils::ValidEffectIndex(insert)) {
            // Showing no plug-in is remembered as well, replacing an older insert, so the track's
            // next visit starts with a fresh search.
            RememberTrackInsert(mTrack, insert);
        } else if (const TInsertSectionDataIf* data = mController->GetInsertSectionDataIf(mStrip, insert);
                   data != nullptr && data->HasPlugIn()) {
            // A valid index whose insert has no plug-in does not get this far, and the memory of
            // the track stays as it was.
            RememberTrackInsert(mTrack, insert);
            StorePlugInState(mTrack, insert, *Center().GetGlobalSuperfaderPlugInState());
        }
    }
    // The state may name another insert or page, so in PlugIn mode the bank is filled anew.
    if (Mode() == SuperfaderMode::PlugIn) SendSuperfaderBankFilter();
}

// ---- What strip -2 remembers -----------------------------------------------------------------------------------

void TQV4_SuperfaderSessMode::RememberTrackInsert(const Sys_Umid& track, std::int16_t insert) {
    mInserts[track] = insert;
}

// True means that an entry exists, not that its index is valid: callers must still test it. On a
// miss the index is set to 0.
bool TQV4_SuperfaderSessMode::FindTrackInsert(const Sys_Umid& track, std::int16_t& insert) const {
    const auto found = mInserts.find(track);
    insert = found != mInserts.end() ? found->second : std::int16_t{0};
    return found != mInserts.end();
}

// Keeps the block under three keys: track and insert, and the plug-in id in both the application's
// and the session's maps. The last store wins, so a map set for a plug-in on one track is also
// loaded for the same plug-in on another.
void TQV4_SuperfaderSessMode::StorePlugInState(const Sys_Umid& track, std::int16_t insert,
                                               const SuperfaderPlugInMapBlock& block) {
    if (!TSRX_Utils::ValidEffectIndex(insert)) return;
    mStates[track][insert] = block;
    // An id of 0 stands for no plug-in; storing it would put unrelated inserts under one shared
    // map entry.
    if (block.plugInID == 0) return;
    mAppMaps[block.plugInID] = block;
    mSessionMaps[block.plugInID] = block;
}

// If nothing is remembered, the block is left untouched, so callers pass in a fresh one and read
// its defaults.
void TQV4_SuperfaderSessMode::RestorePlugInState(const Sys_Umid& track, std::int16_t insert,
                                                 SuperfaderPlugInMapBlock& block) const {
    if (!TSRX_Utils::ValidEffectIndex(insert)) return;
    const auto states = mStates.find(track);
    if (states == mStates.end()) return;
    const auto state = states->second.find(insert);
    if (state == states->second.end()) return;
    // The map arrays belong to the plug-in, not to the insert: only the head is the insert's.
    block.firstPage = state->second.firstPage;
    block.stream = state->second.stream;
    block.plugInID = state->second.plugInID;
    block.faderMapMode = state->second.faderMapMode;
    block.flipRow = state->second.flipRow;
}

// Makes the block agree with the plug-in now in the insert. If the block remembers id 500 and the
// insert holds 700, the block is cleared and then given 700. A block with id 0 keeps its other
// fields and just receives the id.
void TQV4_SuperfaderSessMode::MatchPlugInStateToInsert(const TTrackDataIf* track, std::int16_t insert,
                                                       SuperfaderPlugInMapBlock& block) const {
    const TInsertSectionDataIf* data =
        track != nullptr && track->GetTrackID() != 0 && TSRX_Utils::ValidEffectIndex(insert) ? track->GetInsert(insert)
                                                                                             : nullptr;
    if (data != nullptr && data->HasPlugIn()) {
        if (block.plugInID != 0 && block.plugInID != data->GetPlugInID()) block.Clear();
        block.plugInID = data->GetPlugInID();
    } else if (block.plugInID != 0) {
        // The insert is empty or cannot be looked up, so what was remembered for its former
        // plug-in is dropped.
        block.Clear();
    }
}

// The session's map comes before the application's, which serves plug-ins this session has no
// entry for. With neither, the block keeps the map fields it came with.
void TQV4_SuperfaderSessMode::LoadPlugInMap(SuperfaderPlugInMapBlock& block) const {
    if (block.plugInID == 0) return;
    const SuperfaderPlugInMapBlock* map = nullptr;
    if (const auto found = mSessionMaps.find(block.plugInID); found != mSessionMaps.end())
        map = &found->second;
    else if (const auto app = mAppMaps.find(block.plugInID); app != mAppMaps.end())
        map = &app->second;
    if (map == nullptr) return;
    // Just the four map fields are copied. Page, stream, map mode and flip row belong to the
    // insert, and copying the whole stored block would overwrite them with those of another
    // insert.
    block.faderPage = map->faderPage;
    block.faderIndex = map->faderIndex;
    block.switchPage = map->switchPage;
    block.switchIndex = map->switchIndex;
}
