/*
 * Turns the five keys of a pan strip into mode changes, targets and locks on the strip's panner.
 * The handlers for Channel, Send and Custom read the panner's current mode first, so a key that
 * switched a target on can also take it away. What is shown is not stored here: it lives in the
 * panner and its output mode, and the Channel, Send, Custom and Lock lights are read back from
 * there when the panner's state token arrives.
 */
#include "panner/TQV4_PanStripMainMode.h"

#include "core/TQV4_TokenListeners.h"
#include "panner/PannerTokens.h"
#include "panner/TQV4_Pan.h"
#include "panner/TQV4_PanStrip.h"
#include "panner/TQV4_Panner.h"
#include "panner/TQV4_PannerOutMode.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TTrackDataIf.h"

using Mode = TQV4_PanStripMainMode;

namespace {
namespace Index {
enum : std::int16_t { kChannel = 0, kSend = 1, kCustom = 2, kPannerMode = 3, kLock = 4 };
} // namespace Index

constexpr std::int16_t kStereo = 2;

template <class Owner, auto M>
using TQV4_PannerStateHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SPannerStateHasChangedToken::kId, M>;
} // namespace

TQV4_PanStripMainMode::TQV4_PanStripMainMode(TSRX_Controller* controller, TQV4_PanStrip* set, std::int16_t strip,
                                             TQV4_Pan* pan)
    : TQV4_Mode(controller, set, 0)
    , mStrip(strip)
    , mPan(pan) {}

void TQV4_PanStripMainMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    // Listens under this strip's own name, so a token for the other strip does not redraw these
    // lights; a lock shared by both panners still reaches both, because each panner sends its own
    // token.
    Listen<TQV4_PannerStateHasChangedListener<Mode, &Mode::SyncComponents>>(
        *mController, TSRX_Controller::GetSDSControllerStripName(mStrip), this);
}

void TQV4_PanStripMainMode::BindComponents(const Components& components) {
    BindComponent(mChannel, Index::kChannel, components);
    BindComponent(mSend, Index::kSend, components);
    BindComponent(mCustom, Index::kCustom, components);
    BindComponent(mPannerMode, Index::kPannerMode, components);
    BindComponent(mLock, Index::kLock, components);
}

void TQV4_PanStripMainMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TChannelSwitchListener(mChannel, this));
    AddIncomingMessageListener(new TSendSwitchListener(mSend, this));
    AddIncomingMessageListener(new TCustomSwitchListener(mCustom, this));
    AddIncomingMessageListener(new TPannerModeSwitchListener(mPannerMode, this));
    AddIncomingMessageListener(new TLockSwitchListener(mLock, this));
}

TQV4_Panner* TQV4_PanStripMainMode::Panner() const {
    return dynamic_cast<TQV4_Panner*>(mSet->GetSubSet(TQV4_PanStrip::kPannerSubSet));
}

TQV4_Panner* TQV4_PanStripMainMode::OtherPanner() const {
    TQV4_Panner* panner = Panner();
    return panner != nullptr ? panner->GetOtherPanner() : nullptr;
}

bool TQV4_PanStripMainMode::IsStereoTrack() const {
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    return track != nullptr && track->GetChannelFormat() == kStereo;
}

void TQV4_PanStripMainMode::ShowNoTarget(TQV4_Panner& panner) {
    panner.ChangeActiveInterpreter(TQV4_Panner::kNoTarget);
}

void TQV4_PanStripMainMode::ShowOutput(TQV4_Panner& panner, bool main, std::int16_t send, bool firstSide) {
    TQV4_PannerOutMode* out = panner.GetOutMode();
    if (out == nullptr) return;
    // Choosing the main output keeps the stored send index: after send 3, Channel and then Send
    // start again from 3.
    out->SetTarget(main, main ? out->GetSendIndex() : send, firstSide);
    // A panner already in the output mode needs no mode change, so the insert is selected
    // directly. Otherwise the mode starts on the target set just above, which is why SetTarget
    // comes first.
    if (panner.GetActiveInterpreterIndex() == TQV4_Panner::kOutputMode)
        out->SelectTargetInsert();
    else
        panner.ChangeActiveInterpreter(TQV4_Panner::kOutputMode);
}

// ---- Keys -------------------------------------------------------------------------------------------------------

void TQV4_PanStripMainMode::HandleChannelKey(bool pressed) {
    TQV4_Panner* panner = Panner();
    if (!pressed || panner == nullptr) return;
    const TQV4_PannerOutMode* out = panner->GetOutMode();
    // A second press on the main output takes it away; on a stereo track the other panner goes
    // with it, so that neither side is left panning alone.
    if (panner->GetActiveInterpreterIndex() == TQV4_Panner::kOutputMode && out != nullptr && out->IsMain()) {
        ShowNoTarget(*panner);
        if (TQV4_Panner* other = OtherPanner(); other != nullptr && IsStereoTrack()) ShowNoTarget(*other);
        return;
    }
    SelectOutputTarget(true, 0);
}

void TQV4_PanStripMainMode::HandleSendKey(bool pressed) {
    TQV4_Panner* panner = Panner();
    TQV4_PannerOutMode* out = panner != nullptr ? panner->GetOutMode() : nullptr;
    if (!pressed || out == nullptr) return;
    const bool onSend = panner->GetActiveInterpreterIndex() == TQV4_Panner::kOutputMode && !out->IsMain();
    std::int16_t send = out->GetSendIndex();
    // JumpToNextSend updates `send`, so the old index is kept to tell a step from a wrap: from 1
    // to 3 is a step, from 3 to 0 is a wrap and ends in no target. An equal index is not a wrap
    // and goes on to SelectOutputTarget.
    const std::int16_t previous = send;
    if (!mController->JumpToNextSend(mStrip, send, !onSend)) return;
    if (send < previous) {
        // Past the last send: no target, the send kept for the next press.
        ShowNoTarget(*panner);
        // Each panner keeps its own side here; the send index is what changes, and the stored
        // target stays a send although the output mode has been left.
        out->SetTarget(false, send, out->IsFirstSide());
        TQV4_Panner* other = OtherPanner();
        TQV4_PannerOutMode* otherOut = other != nullptr ? other->GetOutMode() : nullptr;
        if (otherOut != nullptr && IsStereoTrack()) {
            ShowNoTarget(*other);
            otherOut->SetTarget(false, send, otherOut->IsFirstSide());
        }
        return;
    }
    SelectOutputTarget(false, send);
}

void TQV4_PanStripMainMode::HandleCustomKey(bool pressed) {
    TQV4_Panner* panner = Panner();
    if (!pressed || panner == nullptr) return;
    if (panner->GetActiveInterpreterIndex() == TQV4_Panner::kCustomMode) {
        ShowNoTarget(*panner);
        return;
    }
    // This panner has to be in the custom mode before the other is re-checked: ResolvePannerPair
    // reads this mode, and on a stereo track it then takes the other panner off the output.
    panner->ChangeActiveInterpreter(TQV4_Panner::kCustomMode);
    if (TQV4_Panner* other = OtherPanner()) {
        // While the other panner is shown, a change of its mode leaves the old mode and activates the new one.
        other->ResolvePannerPair();
        other->SyncComponents(false);
    }
}

void TQV4_PanStripMainMode::HandlePannerModeKey(bool pressed) {
    // Goes by the strip's target, not by the panner's mode, and passes presses and releases alike
    // to the controller. On any other target nothing is passed on and the key's light is put out.
    const FloatingStripTarget& target = mController->GetStripTarget(mStrip);
    switch (target.GetTargetType()) {
    case FloatingStripTarget::kMainOutput:
        mController->HandlePannerEditorModeSwitch(mStrip, true, 0, target.IsFirstSide(), pressed, mPannerMode);
        break;
    case FloatingStripTarget::kSend:
        mController->HandlePannerEditorModeSwitch(mStrip, false, target.GetSendIndex(), target.IsFirstSide(), pressed,
                                                  mPannerMode);
        break;
    default:
        if (mPannerMode != nullptr) mPannerMode->SetState(false);
        break;
    }
}

void TQV4_PanStripMainMode::HandleLockKey(bool pressed) {
    TQV4_Panner* panner = Panner();
    if (!pressed || panner == nullptr) return;
    panner->SetLock(!panner->IsLocked(), false);
}

void TQV4_PanStripMainMode::SelectOutputTarget(bool main, std::int16_t send) {
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    const TOutputSectionDataIf* output = mController->GetOutputSectionDataIf(mStrip, main, send);
    TQV4_Panner* panner = Panner();
    if (track == nullptr || output == nullptr || panner == nullptr) return;
    if (!main && !output->IsAssigned()) return;
    if (track->GetChannelFormat() != kStereo) {
        // A track that is not stereo uses one panner on the first side, whichever strip it belongs
        // to; the other panner is left as it is.
        ShowOutput(*panner, main, send, true);
        return;
    }
    TQV4_Panner* other = OtherPanner();
    // A stereo pair moves together or not at all: with one panner locked and the other free,
    // neither is changed.
    if (other == nullptr || panner->IsLocked() != other->IsLocked()) return;
    // Pan strip -3 always takes the first side and -6 the second, whichever key was pressed.
    ShowOutput(*panner, main, send, mStrip == TQV4_Pan::kFirstStrip);
    ShowOutput(*other, main, send, mStrip == TQV4_Pan::kSecondStrip);
}

// ---- Lights -------------------------------------------------------------------------------------------------------

void TQV4_PanStripMainMode::SyncComponents() {
    const TQV4_Panner* panner = Panner();
    if (panner == nullptr) return;
    const std::int16_t mode = panner->GetActiveInterpreterIndex();
    const TQV4_PannerOutMode* out = panner->GetOutMode();
    // Without an output mode object both output lights go dark, and `out` is then not read, since
    // onOutput is tested first.
    const bool onOutput = mode == TQV4_Panner::kOutputMode && out != nullptr;
    if (mChannel != nullptr) mChannel->SetState(onOutput && out->IsMain());
    if (mSend != nullptr) mSend->SetState(onOutput && !out->IsMain());
    if (mCustom != nullptr) mCustom->SetState(mode == TQV4_Panner::kCustomMode);
    if (mLock != nullptr) mLock->SetState(panner->IsLocked());
}
