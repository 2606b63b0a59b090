/*
 * Turns presses of the four pan keys into linkage changes and shows the result in their lights.
 * For a stereo pair a press goes to the controller for the first strip's output, and the linkage
 * listeners refresh the lights when that output's state changes. Otherwise a press flips a flag in
 * TQV4_Pan and the handler syncs its own light. Components must be bound before the message
 * listeners are created, because the switch pointers are null until then.
 */
#include "panner/TQV4_PanMainMode.h"

#include "core/TQV4_TokenListeners.h"
#include "panner/TQV4_Pan.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Led.h"

using Mode = TQV4_PanMainMode;

namespace {
namespace Index {
// Places of the keys among the components that BindComponents receives; they must match the order
// in that list.
enum : std::int16_t { kInvertFront = 0, kInvertRear = 1, kInvertFrontRear = 2, kLink = 3 };
} // namespace Index

constexpr std::int16_t kFirstStrip = TQV4_Pan::kFirstStrip;
constexpr std::int16_t kNumSends = 5;
} // namespace

TQV4_PanMainMode::TQV4_PanMainMode(TSRX_Controller* controller, TQV4_Pan* set)
    : TQV4_Mode(controller, set, 0)
    , mPan(set) {}

// Listens on strip -3 for the main output and each of the five sends, six listeners in all, so a
// linkage change arrives whichever output the strip targets. Strip -6 needs none, as the keys and
// lights address a pair through the first strip.
void TQV4_PanMainMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    TSRX_Controller& unit = *mController;
    Listen<TSRX_AppTrackPannerLinkageListener<Mode, &Mode::PannerLinkageHasChanged, std::int16_t, bool, std::int16_t>>(
        unit, TSRX_Controller::GetSDSSectionName(kFirstStrip, true, 0), this, kFirstStrip, true, std::int16_t{0});
    for (std::int16_t send = 0; send < kNumSends; ++send)
        Listen<
            TSRX_AppTrackPannerLinkageListener<Mode, &Mode::PannerLinkageHasChanged, std::int16_t, bool, std::int16_t>>(
            unit, TSRX_Controller::GetSDSSectionName(kFirstStrip, false, send), this, kFirstStrip, false, send);
}

void TQV4_PanMainMode::BindComponents(const Components& components) {
    BindComponent(mInvertFront, Index::kInvertFront, components);
    BindComponent(mInvertRear, Index::kInvertRear, components);
    BindComponent(mInvertFrontRear, Index::kInvertFrontRear, components);
    BindComponent(mLink, Index::kLink, components);
}

void TQV4_PanMainMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TInvertFrontSwitchListener(mInvertFront, this));
    AddIncomingMessageListener(new TInvertRearSwitchListener(mInvertRear, this));
    AddIncomingMessageListener(new TInvertFrontRearSwitchListener(mInvertFrontRear, this));
    AddIncomingMessageListener(new TLinkSwitchListener(mLink, this));
}

// A main target gives {true, 0} and a target on send 2 gives {false, 2}. The result has meaning
// only while the strip targets an output, so callers check the pair first.
Mode::PairOutput TQV4_PanMainMode::FirstOutput() const {
    const FloatingStripTarget& target = mController->GetStripTarget(kFirstStrip);
    const bool main = target.GetTargetType() == FloatingStripTarget::kMainOutput;
    return {main, main ? std::int16_t{0} : target.GetSendIndex()};
}

bool TQV4_PanMainMode::FirstTargetsOutput() const {
    return FloatingStripTarget::IsOutputType(mController->GetStripTarget(kFirstStrip).GetTargetType());
}

// ---- Keys: the pair's linkage, or the section's own flags ------------------------------------------------------

void TQV4_PanMainMode::HandleInvertFrontKey(bool pressed) {
    // Releases are ignored, so that one press and release flips the state once.
    if (!pressed) return;
    if (mPan->IsStereoPair()) {
        const PairOutput out = FirstOutput();
        // The section's own flag stays untouched here, and so does the light, which follows
        // through PannerLinkageHasChanged.
        mController->HandleInvertFrontPansSwitch(kFirstStrip, out.main, out.send);
        return;
    }
    mPan->SetInvertFront(!mPan->IsInvertFront());
    // A local flag has no linkage listener to announce it, so the light must be set here.
    SyncInvertFrontPansLed();
}

void TQV4_PanMainMode::HandleInvertRearKey(bool pressed) {
    // The section keeps no rear flag of its own, so without a pair the key does nothing.
    if (!pressed || !mPan->IsStereoPair()) return;
    const PairOutput out = FirstOutput();
    mController->HandleInvertRearPansSwitch(kFirstStrip, out.main, out.send);
}

void TQV4_PanMainMode::HandleInvertFrontRearKey(bool pressed) {
    if (!pressed) return;
    if (mPan->IsStereoPair()) {
        const PairOutput out = FirstOutput();
        mController->HandleInvertFrontRearPansSwitch(kFirstStrip, out.main, out.send);
        return;
    }
    // Independent of the Invert Front flag: flipping one leaves the other and its light as they
    // were.
    mPan->SetInvertFrontRear(!mPan->IsInvertFrontRear());
    SyncInvertFrontRearPansLed();
}

void TQV4_PanMainMode::HandleLinkKey(bool pressed) {
    if (!pressed) return;
    if (mPan->IsStereoPair()) {
        const PairOutput out = FirstOutput();
        mController->HandleLinkPansSwitch(kFirstStrip, out.main, out.send);
        return;
    }
    // This flag lasts until the next press or until a stereo pair forms, when TQV4_Pan clears it.
    mPan->SetLinked(!mPan->IsLinked());
    SyncLinkPansLed();
}

// ---- Lights -------------------------------------------------------------------------------------------------------

void TQV4_PanMainMode::SyncInvertFrontPansLed() {
    if (mInvertFront == nullptr) return;
    // The target is read afresh, while the pair flag dates from the last StripTargetHasChangedX;
    // both must hold before the target is used as an output. The three other lights follow the
    // same rule.
    if (FirstTargetsOutput() && mPan->IsStereoPair()) {
        const PairOutput out = FirstOutput();
        mController->SyncInvertFrontPansSwitch(kFirstStrip, out.main, out.send, mInvertFront);
    } else {
        mInvertFront->SetState(mPan->IsInvertFront());
    }
}

void TQV4_PanMainMode::SyncInvertRearPansLed() {
    if (mInvertRear == nullptr) return;
    if (FirstTargetsOutput() && mPan->IsStereoPair()) {
        const PairOutput out = FirstOutput();
        mController->SyncInvertRearPansSwitch(kFirstStrip, out.main, out.send, mInvertRear);
    } else {
        // With no local rear flag to show, the light goes dark as soon as the pair ends.
        mInvertRear->SetState(false);
    }
}

void TQV4_PanMainMode::SyncInvertFrontRearPansLed() {
    if (mInvertFrontRear == nullptr) return;
    if (FirstTargetsOutput() && mPan->IsStereoPair()) {
        const PairOutput out = FirstOutput();
        mController->SyncInvertFrontRearPansSwitch(kFirstStrip, out.main, out.send, mInvertFrontRear);
    } else {
        mInvertFrontRear->SetState(mPan->IsInvertFrontRear());
    }
}

void TQV4_PanMainMode::SyncLinkPansLed() {
    if (mLink == nullptr) return;
    if (FirstTargetsOutput() && mPan->IsStereoPair()) {
        const PairOutput out = FirstOutput();
        mController->SyncLinkPansSwitch(kFirstStrip, out.main, out.send, mLink);
    } else {
        mLink->SetState(mPan->IsLinked());
    }
}

// TQV4_Pan also calls this after each new judgement of the pair, which switches all four lights
// between the output's linkage and the local flags.
void TQV4_PanMainMode::SyncComponents() {
    SyncInvertFrontPansLed();
    SyncInvertRearPansLed();
    SyncInvertFrontRearPansLed();
    SyncLinkPansLed();
}

// The arguments can be ignored because each light reads the current target itself; a notice for an
// output that the strip does not target just redraws the same state.
void TQV4_PanMainMode::PannerLinkageHasChanged(std::int16_t /*strip*/, bool /*main*/, std::int16_t /*send*/) {
    SyncComponents();
}
