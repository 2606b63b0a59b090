/*
 * Runs the center section as a controller made of sections, and passes strip events on to the
 * sections that show those strips. ShownBy maps a strip to its kind and section, Route filters by
 * kind, and With passes an empty slot by. A request for a new target is offered to the dedicated
 * strips before it moves the focus. The focus strip also has local state, kept per track in two
 * stores: one for states announced to this unit and one for states it saved itself. A track change
 * on the focus strip picks between them.
 */
#include "core/TQV4_CenterSection.h"

#include "appkeys/TQV4_Counter.h"
#include "appkeys/TQV4_Misc.h"
#include "appkeys/TQV4_SoftKeys.h"
#include "appkeys/TQV4_Transport.h"
#include "appkeys/TQV4_Utility.h"
#include "appkeys/TQV4_WinMgmt.h"
#include "appkeys/TQV4_ZoomNav.h"
#include "banks/TQV4_Bank.h"
#include "banks/TQV4_BankSelect.h"
#include "banks/TQV4_FaderGlobal.h"
#include "banks/TQV4_MasterMeters.h"
#include "banks/TQV4_Superfader.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"
#include "core/TQV4_LockableTarget.h"
#include "core/TQV4_PanTargetRequest.h"
#include "core/TQV4_SavedStateListeners.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_ComponentInterpreter.h"
#include "platform/srx/TSRX_IOMgr.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "plugins/TQV4_DYNSection.h"
#include "plugins/TQV4_EQSection.h"
#include "strips/TQV4_ChannelStrip.h"

#include <array>
#include <new>

namespace {
constexpr std::uint32_t kMeterBatchFlags = 1;
constexpr std::int16_t kSuperfaderSessionMode = 1;
constexpr std::int16_t kFocusStripRelativeIndex = 18;

// Strip numbers run downward here, so the first pan strip is the upper bound and the last one the
// lower; both ends count.
bool IsPanStrip(std::int16_t strip) {
    return strip <= TQV4_CenterSection::kFirstPanStrip && strip >= TQV4_CenterSection::kLastPanStrip;
}

template <class Owner>
using TQV4_SetGlobalFocusTrackListener = TQV4_TokenListener<Owner, SSetGlobalFocusTrackToken, &Owner::SetFocusTrack>;

// The page table is asked for together with its controls per page, so a plug-in is matched on
// both.
bool Offers(const TInsertSectionDataIf& insert, std::uint32_t table) {
    return insert.HasPageTable(table, TSRX_Utils::GetNumPlugInControlsPerPage(table, false));
}

// One of the two tables is enough: a gate without a compressor still counts as dynamics.
bool OffersDynamics(const TInsertSectionDataIf& insert) {
    return Offers(insert, PageTable::kCompressor) || Offers(insert, PageTable::kGate);
}
} // namespace

TQV4_CenterSection::TQV4_CenterSection()
    : TQV4_Controller(0, 10, -1, 6) {
    mNumSubSets = kNumSubSets;
    mNumInterpreters = 1;
    SetStreamID(kStreamID);
    AddSessionPrefsStreamObject(this);
    AddAppPrefsStreamObject(this);
}

TQV4_CenterSection::~TQV4_CenterSection() {
    mAnnouncedStates.Clear();
    mOwnStates.Clear();
}

void TQV4_CenterSection::IController(ESRX_UnitType unitType, void* context, TTokenTask* tokenTask, TTokenTask* reserved,
                                     const Sys_FileLoc& location, TSRX_SendPacketProc send, std::int16_t unitNumber,
                                     std::int16_t commandSourceId, char (*name)[32], std::int32_t flags,
                                     std::int16_t maxPacket, std::int16_t reserved2, TSRXPersonality* personality) {
    TQV4_Controller::IController(unitType, context, tokenTask, reserved, location, send, unitNumber, commandSourceId,
                                 name, flags, maxPacket, reserved2, personality);
}

// Runs fn on a section, or does nothing when its slot is empty, so callers need no null check of
// their own. They also get no sign that fn was skipped.
template <class Fn>
void TQV4_CenterSection::With(std::int16_t subSet, Fn&& fn) const {
    if (TSRX_ComponentSet* set = GetSubSet(subSet)) fn(*set);
}

// ---- Sections -------------------------------------------------------------------------------------------------

TSRX_ComponentSet* TQV4_CenterSection::CreateSubSet(std::int16_t index) {
    // A slot without a section stays empty, and every route below passes an empty slot by.
    switch (index) {
    // Both panels are the same class; the slot index passed in tells them apart.
    case kFaderGlobal0:
    case kFaderGlobal1:
        return new (std::nothrow) TQV4_FaderGlobal(this, this, index);
    case kChannelStrip:
        return new TQV4_ChannelStrip(this, this, kFocusStrip, kFocusStripRelativeIndex);
    case kBank:
        return new (std::nothrow) TQV4_Bank(this, this);
    case kCounter:
        return new (std::nothrow) TQV4_Counter(this, this);
    case kTransport:
        return new (std::nothrow) TQV4_Transport(this, this);
    case kMasterMeters:
        return new (std::nothrow) TQV4_MasterMeters(this, this);
    case kEQ:
        return new (std::nothrow) TQV4_EQSection(this, this, kEQStrip);
    case kDynamics:
        return new (std::nothrow) TQV4_DYNSection(this, this, kDynamicsStrip);
    case kZoomNav:
        return new (std::nothrow) TQV4_ZoomNav(this, this);
    case kUtility:
        return new (std::nothrow) TQV4_Utility(this, this);
    case kWindows:
        return new (std::nothrow) TQV4_WinMgmt(this, this);
    case kMisc:
        return new (std::nothrow) TQV4_Misc(this, this);
    case kBankSelect:
        return new (std::nothrow) TQV4_BankSelect(this, this);
    case kSuperfader:
        return new (std::nothrow) TQV4_Superfader(this, this);
    case kSoftKeys:
        return new (std::nothrow) TQV4_SoftKeys(this, this);
    default:
        return nullptr;
    }
}

// The first two listeners hear the name shared by all controllers; the third hears only the focus
// strip's own name and carries that strip number along. A global focus token runs SetFocusTrack.
void TQV4_CenterSection::CreateSDSListeners() {
    TQV4_Controller::CreateSDSListeners();
    Listen<TQV4_SetGlobalFocusTrackListener<TQV4_CenterSection>>(*this, GetSDSAllControllersName(), this);
    ListenGNE<TQV4_SetSavedChannelStripStateListener<TQV4_CenterSection>>(*this, GetSDSAllControllersName(), this);
    Listen<TQV4_ChannelStripStateHasChangedListener<TQV4_CenterSection>>(*this, GetSDSControllerStripName(kFocusStrip),
                                                                         this, std::int16_t{kFocusStrip});
}

// ---- Framework questions --------------------------------------------------------------------------------------

std::int16_t TQV4_CenterSection::GetStripNumPlugInControls(std::int16_t strip) {
    switch (strip) {
    case kDynamicsStrip:
        return 20;
    case kEQStrip:
        return 36;
    // Two pairs on either side of -6, which is not among them; StripTrackAboutToChangeX divides
    // the pan strips at the same place.
    case -8:
    case -7:
    case -5:
    case -4:
        return 1;
    case kFocusStrip:
        return 14;
    default:
        return 0;
    }
}

bool TQV4_CenterSection::IsStripTargetTypeSupported(std::int16_t strip, std::int32_t type) {
    if (!IsVirtualStrip(strip)) return false;
    if (strip == kFocusStrip || strip == kSuperfaderStrip || strip == kEQStrip || strip == kDynamicsStrip)
        return type == FloatingStripTarget::kNone || type == FloatingStripTarget::kInsert;
    // Without a pan section no pan strip supports any type, not even type 0.
    if (!IsPanStrip(strip) || GetSubSet(kPanSection) == nullptr) return false;
    // The first and second pan strips refuse types 1 and 4, which the other pan strips accept.
    if (strip == kFirstPanStrip || strip == kSecondPanStrip) return type == 0 || type == 2 || type == 3;
    return type >= 0 && type <= 4;
}

bool TQV4_CenterSection::HighlightStripPlugInControls(std::int16_t strip) {
    return strip == kFocusStrip || strip == kEQStrip || strip == kDynamicsStrip;
}

// Changes nothing here itself: it only sends the token, and the change is made by SetFocusTrack
// when the token is heard. No focus track counts as ID 0, so asking for 0 with nothing in focus
// sends nothing.
void TQV4_CenterSection::RequestFocusTrack(std::uint32_t trackId) {
    const TTrackDataIf* focus = GetTrackDataIf(kFocusStrip);
    if ((focus != nullptr ? focus->GetTrackID() : 0) != trackId)
        SendAllControllersToken(SSetGlobalFocusTrackToken(trackId));
}

void TQV4_CenterSection::SetFocusTrack(std::uint32_t trackId) { ChangeStripTrack(kFocusStrip, trackId, true); }

// Modifier 3 is tested first, so it wins when both modifiers are down.
EWindowManagement TQV4_CenterSection::GetWindowManagement() const {
    const AppStateRecord& state = *GetAppStateRecord();
    if (state.IsModifier3Down()) return kWindowOpenAlone;
    if (state.IsModifier1Down()) return kWindowOpenMore;
    return kWindowLeave;
}

bool TQV4_CenterSection::IsSectionLocked(std::int16_t subSet) const {
    // A section that is not there cannot take anything: it counts as locked.
    const TSRX_ComponentSet* set = GetSubSet(subSet);
    if (set == nullptr) return true;
    // The superfader's lock belongs to one of its interpreters, not to the section itself. A
    // missing interpreter, or one that is no TQV4_LockableTarget, counts as locked.
    if (subSet == kSuperfader) {
        const auto* mode = dynamic_cast<const TQV4_LockableTarget*>(set->GetInterpreter(kSuperfaderSessionMode));
        return mode == nullptr || mode->IsLocked();
    }
    const auto* section = dynamic_cast<const TQV4_LockableTarget*>(set);
    return section == nullptr || section->IsLocked();
}

bool TQV4_CenterSection::CanDedicatedSectionTake(std::int16_t subSet, TInsertSectionDataIf& insert) const {
    if (IsSectionLocked(subSet)) return false;
    // Any section other than kEQ is judged as dynamics, so pass only kEQ or kDynamics.
    return subSet == kEQ ? Offers(insert, PageTable::kEQ) : OffersDynamics(insert);
}

// Answers whether the strip takes the target and leaves showing it to the caller. The focus strip
// is the exception: it makes the change itself, on another strip or by moving the focus, and
// therefore returns false even when something happened.
bool TQV4_CenterSection::RequestToChangeStripTarget(std::int16_t strip, TTrackDataIf* track, std::int32_t type,
                                                    std::int16_t insert, std::int16_t stream, bool flag) {
    if (GetGlobalSupressAppTargeting()) return false;
    if (track != nullptr && !track->IsTargetable()) return false;

    // The dedicated sections and the superfader show an active plug-in of a track; nothing else.
    TInsertSectionDataIf* plugIn = nullptr;
    // plugIn stays null for another target type, a missing insert or an inactive plug-in, and the
    // EQ, dynamics and superfader strips then refuse. The pan strips do not look at it.
    if (track != nullptr && type == FloatingStripTarget::kInsert) {
        plugIn = track->GetInsert(insert);
        if (plugIn != nullptr && !plugIn->IsActive()) plugIn = nullptr;
    }

    bool take = false;
    switch (strip) {
    case kFocusStrip: {
        if (track == nullptr) return false;
        // The order is the priority, and the first strip to accept ends the search. An EQ plug-in
        // goes to the EQ strip when its section is unlocked, and the superfader is not even asked.
        static constexpr std::array kTakers = {kEQStrip, kDynamicsStrip, kSuperfaderStrip, kFirstPanStrip,
                                               kSecondPanStrip};
        for (const std::int16_t taker : kTakers) {
            // This goes only one level deep, since the focus strip is not in the list. The inner
            // call has already counted the change.
            if (RequestToChangeStripTarget(taker, track, type, insert, stream, flag)) {
                // The strip that took it shows it now; the focus strip itself keeps what it shows.
                ChangeStripTarget(taker, type, track->GetTrackID(), insert, stream, kWindowLeave, true);
                return false;
            }
        }
        // Nobody took the target, so the request only brings its track into focus.
        SetFocusTrack(track->GetTrackID());
        return false;
    }
    case kEQStrip:
        take = plugIn != nullptr && CanDedicatedSectionTake(kEQ, *plugIn);
        break;
    case kDynamicsStrip:
        take = plugIn != nullptr && CanDedicatedSectionTake(kDynamics, *plugIn);
        break;
    case kSuperfaderStrip:
        if (plugIn != nullptr && !IsSectionLocked(kSuperfader)) {
            // A superfader that shows an insert gives way if a dedicated section could take the
            // plug-in. With an EQ plug-in and the EQ section unlocked it refuses; if that section
            // is locked and dynamics cannot take it either, it accepts. A superfader showing no
            // insert accepts in both cases.
            const bool dedicatedCould =
                CanDedicatedSectionTake(kEQ, *plugIn) || CanDedicatedSectionTake(kDynamics, *plugIn);
            take = GetStripTarget(kSuperfaderStrip).GetTargetType() != FloatingStripTarget::kInsert || !dedicatedCould;
        }
        break;
    case kFirstPanStrip:
    case kSecondPanStrip: {
        // The pan section decides, when there is one; this unit's own factory builds none.
        auto* pan = dynamic_cast<TQV4_PanTargetRequest*>(GetSubSet(kPanSection));
        take = pan != nullptr &&
               pan->RequestToChangeStripTarget(strip, track, static_cast<FloatingStripTarget::ETargetType>(type),
                                               insert, stream, flag);
        break;
    }
    default:
        take = false;
        break;
    }
    // A refusal leaves the change count alone.
    if (take) IncChangeCount();
    return take;
}

// ---- Sessions and routing -------------------------------------------------------------------------------------

void TQV4_CenterSection::OpenSession(bool open) {
    TQV4_Controller::OpenSession(open);
    if (open) {
        // Copied before the strip changes, because StripTrackHasChangedX overwrites mFocusTrack
        // and RestoreFocusStrip compares the new track with this copy.
        mReinstatedFocus = mFocusTrack;
        if (!mFocusTrack.IsNull()) ChangeStripTrack(kFocusStrip, mFocusTrack, true);
        // The token carries the saved mode and a second byte, which is 0 for plug-in mode and 1
        // for any other mode.
        const bool plugIn = static_cast<SuperfaderMode>(mSavedSuperfaderMode) == SuperfaderMode::PlugIn;
        SendAllControllersToken(SSetGlobalSuperfaderModeToken(static_cast<std::int16_t>(mSavedSuperfaderMode),
                                                              plugIn ? std::uint8_t{0} : std::uint8_t{1}));
        return;
    }
    // On closing, the focus, the superfader mode and both stores are emptied, so nothing of this
    // session is applied to the tracks of the next.
    mFocusTrack = Sys_Umid();
    mReinstatedFocus = Sys_Umid();
    mSavedSuperfaderMode = 0;
    mOwnStates.Clear();
    mAnnouncedStates.Clear();
}

TQV4_CenterSection::Shown TQV4_CenterSection::ShownBy(std::int16_t strip) {
    if (strip == kFocusStrip) return {kFocusKind, kChannelStrip};
    if (strip == kSuperfaderStrip) return {kSuperfaderKind, kSuperfader};
    if (IsPanStrip(strip)) return {kPanKind, kPanSection};
    if (strip == kEQStrip) return {kEQKind, kEQ};
    if (strip == kDynamicsStrip) return {kDynamicsKind, kDynamics};
    return {};
}

// The result tells whether the strip's kind is within reach, not whether fn ran: an empty slot
// still gives true. StripTargetHasChangedX relies on this, so the window keys hear of a target
// even when the strip's own section is absent.
template <class Fn>
bool TQV4_CenterSection::Route(std::int16_t strip, std::uint8_t reach, Fn&& fn) const {
    const Shown shown = ShownBy(strip);
    if ((shown.kind & reach) == 0) return false;
    With(shown.section, fn);
    return true;
}

void TQV4_CenterSection::StripTrackAboutToChangeX(std::int16_t strip) {
    // A strip's touches are let go before its track changes; a pan strip is one of the pan section's two.
    Route(strip, kAllButSuperfader, [strip](TSRX_ComponentSet& set) {
        // Strip -5 and those above it belong to the first pan subset, -6 and below to the second;
        // every other strip uses its whole section.
        TSRX_ComponentSet* shown = IsPanStrip(strip) ? set.GetSubSet(strip >= -5 ? 0 : 1) : &set;
        if (shown != nullptr) shown->ReleaseAllTouchControls();
    });
    if (strip != kFocusStrip) return;
    const auto pass = [strip](TSRX_ComponentSet& set) { set.StripTrackAboutToChangeX(strip); };
    With(kChannelStrip, pass);
    With(kMasterMeters, pass);
}

void TQV4_CenterSection::StripTrackHasChangedX(std::int16_t strip, bool flag) {
    const auto pass = [strip, flag](TSRX_ComponentSet& set) { set.StripTrackHasChangedX(strip, flag); };
    // Other strips concern only the section that shows them; everything below is for the focus
    // strip.
    if (strip != kFocusStrip) {
        Route(strip, kAllButFocus, pass);
        return;
    }
    const TTrackDataIf* track = GetTrackDataIf(kFocusStrip);
    mFocusTrack = track != nullptr ? track->GetUniqueID() : Sys_Umid();
    // The local state is replaced while the channel strip is inactive, and the other sections hear
    // of the change only once it is active again. The channel strip is not in the list below: this
    // sequence takes the place of the call.
    With(kChannelStrip, [](TSRX_ComponentSet& set) { set.Deactivate(); });
    RestoreFocusStrip();
    With(kChannelStrip, [](TSRX_ComponentSet& set) { set.Activate(); });
    for (const std::int16_t section : {kSoftKeys, kMasterMeters, kWindows, kSuperfader, kEQ, kDynamics, kPanSection})
        With(section, pass);
    // The panels' automation-mode keys show the focus track's mode in the focus select mode.
    for (const std::int16_t panel : {kFaderGlobal0, kFaderGlobal1})
        With(panel, pass);
}

void TQV4_CenterSection::StripTargetAboutToChangeX(std::int16_t strip) {
    Route(strip, kDedicatedKinds, [strip](TSRX_ComponentSet& set) { set.StripTargetAboutToChangeX(strip); });
}

void TQV4_CenterSection::StripTargetHasChangedX(std::int16_t strip, bool flag) {
    const auto pass = [strip, flag](TSRX_ComponentSet& set) { set.StripTargetHasChangedX(strip, flag); };
    // The window keys follow the target of every strip but the focus strip, whose are its own.
    if (Route(strip, kEveryKind, pass) && strip != kFocusStrip) With(kWindows, pass);
}

void TQV4_CenterSection::StripPlugInControlTargetAboutToChangeX(std::int16_t strip) {
    Route(strip, kAllButSuperfader,
          [strip](TSRX_ComponentSet& set) { set.StripPlugInControlTargetAboutToChangeX(strip); });
}

void TQV4_CenterSection::StripPlugInControlTargetHasChangedX(std::int16_t strip) {
    Route(strip, kAllButSuperfader,
          [strip](TSRX_ComponentSet& set) { set.StripPlugInControlTargetHasChangedX(strip); });
}

void TQV4_CenterSection::UpdateMetersX(const MeterDataRecord& meters, const double& time) {
    const auto pass = [&meters, &time](TSRX_ComponentSet& set) { set.UpdateMetersX(meters, time); };
    With(kMasterMeters, pass);
    With(kEQ, pass);
    With(kDynamics, pass);
    // The focus strip's ring meters go out in one packet.
    GetIOMgr()->StartBatchPacket();
    With(kChannelStrip, pass);
    GetIOMgr()->EndBatchPacket(kMeterBatchFlags);
}

// ---- Saved states of the focus strip --------------------------------------------------------------------------

void TQV4_CenterSection::StoreSavedChannelStripState(const Sys_Umid& track, const Sys_Umid& instance,
                                                     std::uint32_t selector, const LocalStateBlock& state) {
    // The center section follows the main bank only; a state larger than a block is no state.
    if (selector != 0 || state.GetSize() > LocalStateBlock::kCapacity) return;
    // The key is the pair of track and instance, so one track can have a state for each instance.
    // The change count rises only when Store returns true.
    if (mAnnouncedStates.Store({track, instance}, state)) IncChangeCount();
}

void TQV4_CenterSection::SaveChannelStripState(std::int16_t strip) {
    if (StoreFocusStripState(strip)) IncChangeCount();
}

// Returns false and stores nothing without an open session, a track or a channel strip, or when
// the strip has no state to save. Otherwise the result is that of the store, which
// SaveChannelStripState uses to count a change.
bool TQV4_CenterSection::StoreFocusStripState(std::int16_t strip) {
    const TTrackDataIf* track = GetTrackDataIf(strip);
    TSRX_ComponentSet* channelStrip = GetSubSet(kChannelStrip);
    if (!IsSessionOpen() || track == nullptr || channelStrip == nullptr) return false;
    LocalStateBlock block;
    const std::size_t used = SaveLocalState(*channelStrip, block.data);
    if (used == 0) return false;
    // SaveLocalState fills the block's data but not its size; the size has to be set before the
    // block is stored, as Used() is what RestoreFocusStrip reads back.
    block.SetSize(static_cast<std::int16_t>(used));
    return mOwnStates.Store({track->GetUniqueID(), GetBankStripInstanceID(strip)}, block);
}

void TQV4_CenterSection::RestoreFocusStrip() {
    TSRX_ComponentSet* channelStrip = GetSubSet(kChannelStrip);
    if (channelStrip == nullptr) return;
    const TTrackDataIf* track = GetTrackDataIf(kFocusStrip);
    // The focus track that a session reinstates comes back as the focus strip showed it when the session was saved;
    // any other track shows what it shows in the main bank.
    const bool reinstated = track != nullptr && !mReinstatedFocus.IsNull() && track->GetUniqueID() == mReinstatedFocus;
    // Cleared at the first restore, whichever track that is, so the session's own state is used at
    // most once. If the session reopens on track A, A comes from mOwnStates; after a move to B and
    // back, A comes from mAnnouncedStates.
    mReinstatedFocus = Sys_Umid();
    const LocalStateBlock* saved = reinstated ? mOwnStates.Find({track->GetUniqueID(), Sys_Umid::NoID()}) : nullptr;
    // Also the fallback for a reinstated track that has no state of its own. Both lookups use the
    // NoID instance, so a state stored under another instance is not found here.
    if (saved == nullptr && track != nullptr) saved = mAnnouncedStates.Find({track->GetUniqueID(), Sys_Umid::NoID()});
    // Without a track or a saved state the strip is reset, so it does not go on showing the
    // previous track's state.
    if (saved == nullptr)
        channelStrip->ResetLocalState();
    else
        RestoreLocalState(*channelStrip, saved->Used());
}
