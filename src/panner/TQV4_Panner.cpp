/*
 * Keeps a panner's mode in step with the track on its strip, the strip's pan target and the other
 * panner of the pair. Track and target notices deactivate the set, correct the stored mode and
 * target, and activate it again; a track notice can also run the pair check. The pair rules read
 * the other panner's mode, lock and output target, reached through mPan. A changed lock is
 * announced by a token, which redraws the keys' lights. Requests for a target are only judged
 * here, by a chain of refusals, and change nothing.
 */
#include "panner/TQV4_Panner.h"

#include "core/TQV4_Controller.h"
#include "panner/PannerTokens.h"
#include "panner/TQV4_Pan.h"
#include "panner/TQV4_PannerCustomMode.h"
#include "panner/TQV4_PannerNoTarget.h"
#include "panner/TQV4_PannerOutMode.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TTrackDataIf.h"

#include <new>

namespace {
constexpr std::int16_t kSecondResource = 7;
constexpr std::int16_t kFocusStrip = -1;
constexpr std::int16_t kStereo = 2;
constexpr std::int16_t kFirstSideValue = 0;

// No track counts as id 0, so two empty strips compare equal and FollowSelectedTrack leaves them
// alone.
std::uint32_t TrackIdOf(const TTrackDataIf* track) { return track != nullptr ? track->GetTrackID() : 0; }
} // namespace

TQV4_Panner::TQV4_Panner(TQV4_Controller* controller, TSRX_ComponentSet* panStrip, std::int16_t relativeIndex,
                         std::int16_t strip, TQV4_Pan* pan)
    : TSRX_RelComponentSet(controller, panStrip, relativeIndex, kSetID, kSecondResource)
    , mUnit(controller)
    , mPan(pan)
    , mStrip(strip) {
    mNumSubSets = 0;
    mNumInterpreters = kNumModes;
}

TSRX_ComponentInterpreter* TQV4_Panner::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kBlankMode:
        return new (std::nothrow) TSRX_ComponentInterpreter(mUnit, this, 0);
    case kNoTarget:
        return new (std::nothrow) TQV4_PannerNoTarget(mUnit, this, mStrip, mPan);
    case kOutputMode:
        return new (std::nothrow) TQV4_PannerOutMode(mUnit, this, mStrip, mPan);
    case kCustomMode:
        return new (std::nothrow) TQV4_PannerCustomMode(mUnit, this, mStrip, mPan);
    default:
        return nullptr;
    }
}

TSRX_ComponentSet* TQV4_Panner::GetOtherPanStrip() const {
    return mPan->GetSubSet(mStrip == TQV4_Pan::kFirstStrip ? TQV4_Pan::kSecondPanStrip : TQV4_Pan::kFirstPanStrip);
}

TQV4_Panner* TQV4_Panner::GetOtherPanner() const {
    const TSRX_ComponentSet* other = GetOtherPanStrip();
    return other != nullptr ? dynamic_cast<TQV4_Panner*>(other->GetSubSet(0)) : nullptr;
}

std::int16_t TQV4_Panner::GetOtherPanStripNumber() const {
    return mStrip == TQV4_Pan::kFirstStrip ? TQV4_Pan::kSecondStrip : TQV4_Pan::kFirstStrip;
}

// Fetches the output mode whether or not it is active, so its target can be set before the panner
// switches to it.
TQV4_PannerOutMode* TQV4_Panner::GetOutMode() const {
    return dynamic_cast<TQV4_PannerOutMode*>(GetInterpreter(kOutputMode));
}

TTrackDataIf* TQV4_Panner::Track() const { return mController->GetTrackDataIf(mStrip); }

bool TQV4_Panner::IsStereoTrack() const {
    const TTrackDataIf* track = Track();
    return track != nullptr && track->GetChannelFormat() == kStereo;
}

void TQV4_Panner::ChangeModeIndex(std::int16_t index) {
    // Stored while the set is not shown; while it is, the old mode is left and the new one activated.
    if (index != GetActiveInterpreterIndex()) SetActiveInterpreterIndex(index);
}

// mLocked is not touched, so the lock outlives a reset.
void TQV4_Panner::ResetLocalState() { TSRX_RelComponentSet::ResetLocalState(); }

// ---- Tracks and targets -----------------------------------------------------------------------------------------

void TQV4_Panner::FollowSelectedTrack() {
    // Three strips are set, for pan strip -6 these are -8, -7 and -6, so that the custom mode's
    // axes drive the same track. Strips already on the selected track are skipped.
    const std::uint32_t id = TrackIdOf(mController->GetTrackDataIf(kFocusStrip));
    for (const std::int16_t strip :
         {static_cast<std::int16_t>(mStrip - 2), static_cast<std::int16_t>(mStrip - 1), mStrip})
        if (TrackIdOf(mController->GetTrackDataIf(strip)) != id) mController->ChangeStripTrack(strip, id, false);
}

void TQV4_Panner::StripTrackHasChangedX(std::int16_t strip, bool flag) {
    TSRX_RelComponentSet::StripTrackHasChangedX(strip, flag);
    if (strip == kFocusStrip) {
        if (!mLocked && !flag) FollowSelectedTrack();
        return;
    }
    if (strip != mStrip) return;
    TTrackDataIf* track = Track();
    if (flag) {
        if (track != nullptr) {
            // The selection follows a track that Vandra put on the panner.
            if (track->GetTrackID() != TrackIdOf(mController->GetTrackDataIf(kFocusStrip)))
                mController->ChangeStripTrack(kFocusStrip, track->GetTrackID(), true);
            return;
        }
        // The strip has lost its track: the set is reset while inactive, and ResolvePannerPair
        // then puts it on no target.
        Deactivate();
        ResetLocalState();
        ResolvePannerPair();
        Activate();
        return;
    }
    Deactivate();
    const TOutputSectionDataIf* out = mController->GetOutputSectionDataIf(mStrip, true, 0);
    // Only a panner that shows no target is moved to the main output; one in the custom or output
    // mode keeps its mode, apart from the pair check below.
    if (GetActiveInterpreterIndex() == kNoTarget && track != nullptr && out != nullptr) {
        const TQV4_Panner* other = GetOtherPanner();
        // Strip -3 tries the first side. Strip -6 tries the second, except on a track that is not
        // stereo while the other panner is locked, where it takes the first. On an output without
        // a second-side position control and with -3 unlocked, -6 therefore stays on no target.
        bool side = false;
        if (mStrip == TQV4_Pan::kFirstStrip)
            side = true;
        else
            side = !IsStereoTrack() && other != nullptr && other->IsLocked();
        if (out->HasPanControl(kPanPosition, side)) {
            ChangeModeIndex(kOutputMode);
            if (TQV4_PannerOutMode* mode = GetOutMode()) mode->SetTarget(true, 0, side);
        }
    }
    ResolvePannerPair();
    Activate();
}

void TQV4_Panner::StripTargetHasChangedX(std::int16_t strip, bool flag) {
    TSRX_RelComponentSet::StripTargetHasChangedX(strip, flag);
    if (strip != mStrip || !flag) return;
    Deactivate();
    const FloatingStripTarget& target = mController->GetStripTarget(mStrip);
    TQV4_PannerOutMode* out = GetOutMode();
    if (Track() == nullptr) {
        ChangeModeIndex(kNoTarget);
    } else {
        switch (target.GetTargetType()) {
        case FloatingStripTarget::kNone:
            ChangeModeIndex(kNoTarget);
            break;
        case FloatingStripTarget::kMainOutput:
        case FloatingStripTarget::kSend:
            // Target and mode are both set while the set is inactive, so Activate below starts the
            // output mode on the new target. The main output goes with send 0.
            if (out != nullptr)
                out->SetTarget(target.GetTargetType() == FloatingStripTarget::kMainOutput,
                               target.GetTargetType() == FloatingStripTarget::kMainOutput ? std::int16_t{0}
                                                                                          : target.GetSendIndex(),
                               target.IsFirstSide());
            ChangeModeIndex(kOutputMode);
            break;
        default:
            break;
        }
    }
    Activate();
}

// ---- The pair -----------------------------------------------------------------------------------------------------

void TQV4_Panner::ResolvePannerPair() {
    if (Track() == nullptr) {
        ChangeModeIndex(kNoTarget);
        return;
    }
    TQV4_Panner* other = GetOtherPanner();
    const bool inOutput = GetActiveInterpreterIndex() == kOutputMode;
    TQV4_PannerOutMode* mine = GetOutMode();
    TQV4_PannerOutMode* theirs = other != nullptr ? other->GetOutMode() : nullptr;
    if (IsStereoTrack() && inOutput) {
        // A stereo track needs both panners with equal locks; failing that, this one gives up the
        // output rather than pan one side alone.
        if (other == nullptr || mine == nullptr || theirs == nullptr || other->IsLocked() != mLocked) {
            ChangeModeIndex(kNoTarget);
            return;
        }
        // The other panner's target is set even while it shows no target, but its mode stays. With
        // this panner on send 2, strip -3 gets the first side of send 2 and strip -6 the second.
        const std::int16_t otherMode = other->GetActiveInterpreterIndex();
        if (otherMode == kNoTarget || otherMode == kOutputMode) {
            const bool main = mine->IsMain();
            const std::int16_t send = mine->GetSendIndex();
            mine->SetTarget(main, send, mStrip == TQV4_Pan::kFirstStrip);
            theirs->SetTarget(main, send, GetOtherPanStripNumber() == TQV4_Pan::kFirstStrip);
            // A panner that shows the output pans it: its strip takes the output too.
            if (otherMode == kOutputMode && theirs->IsActive()) theirs->SelectTargetInsert();
        } else {
            ChangeModeIndex(kNoTarget);
        }
        return;
    }
    // On a mono track the second panner never shows what the first already shows.
    if (mStrip == TQV4_Pan::kSecondStrip && inOutput && other != nullptr &&
        other->GetActiveInterpreterIndex() == kOutputMode && other->IsLocked() == mLocked && mine != nullptr &&
        theirs != nullptr) {
        // Only strip -6 steps back. Two panners on the main output clash, as do two on send 2;
        // send 1 beside send 2 does not, and neither do panners whose locks differ.
        if (mine->IsMain() && theirs->IsMain()) ChangeModeIndex(kNoTarget);
        if (!mine->IsMain() && !theirs->IsMain() && mine->GetSendIndex() == theirs->GetSendIndex())
            ChangeModeIndex(kNoTarget);
    }
}

void TQV4_Panner::SetLock(bool lock, bool fromOtherPanner) {
    if (lock == mLocked) return;
    mLocked = lock;
    // The partner is called with true, so it does not call back. Each panner whose lock changes
    // sends its own token for its own strip.
    if (!fromOtherPanner && mPan->IsStereoPair())
        if (TQV4_Panner* other = GetOtherPanner()) other->SetLock(lock, true);
    mController->SendControllerStripToken(SPannerStateHasChangedToken(), mStrip);
}

bool TQV4_Panner::RequestToChangeStripTarget(std::int16_t /*strip*/, TTrackDataIf* track,
                                             FloatingStripTarget::ETargetType type, std::int16_t sendIndex,
                                             std::int16_t sideValue, bool flag) {
    const bool flagSide = sideValue == kFirstSideValue;
    const bool main = type == FloatingStripTarget::kMainOutput;
    if (!FloatingStripTarget::IsOutputType(type)) return false;
    if (mLocked && track != Track()) return false;
    if (track == nullptr) return false;
    const bool stereo = track->GetChannelFormat() == kStereo;
    const bool first = mStrip == TQV4_Pan::kFirstStrip;
    // Together these two tests leave strip -3 with first-side offers only, and on a stereo track
    // strip -6 with second-side offers only.
    if (stereo && flagSide && !first) return false;
    if (!flagSide && first) return false;
    const TQV4_Panner* other = GetOtherPanner();
    const bool otherLocked = other != nullptr && other->IsLocked();
    if (stereo && otherLocked != mLocked) return false;
    // Stereo first-side offers to strip -6 have been refused by now, so this is a track that is
    // not stereo: the other panner must be locked or `flag` set.
    if (flagSide && !first && !otherLocked && !flag) return false;
    if (!stereo && other != nullptr) {
        const std::int16_t otherStrip = GetOtherPanStripNumber();
        const FloatingStripTarget& shown = mController->GetStripTarget(otherStrip);
        // The other strip already shows this very output of the same track. For a send the index
        // must match too; for the main output it is not compared.
        if (mController->GetTrackDataIf(otherStrip) == track && shown.GetTargetType() == type &&
            (main || shown.GetSendIndex() == sendIndex))
            return false;
    }
    if (!stereo && flagSide && first) {
        const bool otherOnThisTrack =
            other != nullptr && mController->GetTrackDataIf(GetOtherPanStripNumber()) == track;
        // With `flag` set, strip -3 refuses the first side here unless the other panner is locked
        // and on a different track.
        if ((!otherLocked || otherOnThisTrack) && flag) return false;
    }
    const TOutputSectionDataIf* section = track->GetOutputSection(main, sendIndex);
    if (section == nullptr) return false;
    // The second side is taken only where the output has a position control for it.
    if (!flagSide && !section->HasPanControl(kPanPosition, false)) return false;
    if (!main && !section->IsAssigned()) return false;
    return true;
}
