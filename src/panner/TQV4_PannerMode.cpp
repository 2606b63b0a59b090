/*
 * Gives a panner's modes their shared ground: component pointers, input listeners that call the
 * mode's virtual handlers, and one fixed refresh sequence. The Sync defaults blank their
 * component, so a mode overrides just those on which it has something to show. The listeners are
 * built from the pointers that BindComponents fills, so binding comes first. For linked panners,
 * it also finds the other panner's mode, tells whether input is to be forwarded and mirrors the
 * position.
 */
#include "panner/TQV4_PannerMode.h"

#include "core/TQV4_Controller.h"
#include "panner/PannerTokens.h"
#include "panner/TQV4_Pan.h"
#include "panner/TQV4_Panner.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"

namespace {
namespace Index {
enum : std::int16_t {
    kJoystick = 0,
    kScribble1 = 1,
    kScribble2 = 2,
    kLed3 = 3,
    kLed4 = 4,
    kLed5 = 5,
    kLed6 = 6,
    kWindowKey = 7
};
} // namespace Index

constexpr std::int64_t kMirrorTop = 0x3FFFFFFF;
constexpr std::int64_t kMirrorOffset = 0x40000000;

// Yields -value - 1, which stays in range at both ends: 0 becomes -1, and -2147483648 becomes
// 2147483647, where a plain negation would overflow. The constants are 64-bit, so the sum and the
// difference are worked out in 64 bits before the result is narrowed.
std::int32_t MirrorAxis(std::int32_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(kMirrorTop - (value + kMirrorOffset)));
}
} // namespace

TQV4_PannerMode::TQV4_PannerMode(TQV4_Controller* controller, TQV4_Panner* panner, std::int16_t strip, TQV4_Pan* pan,
                                 std::int16_t id)
    : TQV4_Mode(controller, panner, id)
    , mStrip(strip)
    , mPan(pan) {}

// The cast is unchecked and relies on mSet being the panner that was handed to the constructor.
TQV4_Panner& TQV4_PannerMode::Panner() const { return static_cast<TQV4_Panner&>(*mSet); }

void TQV4_PannerMode::BindComponents(const Components& components) {
    BindComponent(mLed3, Index::kLed3, components);
    BindComponent(mLed4, Index::kLed4, components);
    BindComponent(mLed5, Index::kLed5, components);
    BindComponent(mLed6, Index::kLed6, components);
    BindComponent(mScribble1, Index::kScribble1, components);
    BindComponent(mScribble2, Index::kScribble2, components);
    BindComponent(mWindowKey, Index::kWindowKey, components);
    BindComponent(mJoystick, Index::kJoystick, components);
    // A display may be left unbound, so each is tested before it joins the idle components.
    if (mScribble1 != nullptr) AddIdleComponent(mScribble1);
    if (mScribble2 != nullptr) AddIdleComponent(mScribble2);
}

void TQV4_PannerMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TJoystickListener(mJoystick, this));
    AddIncomingMessageListener(new TJoystickTouchListener(mJoystick, this));
    AddIncomingMessageListener(new TWindowSwitchListener(mWindowKey, this));
}

void TQV4_PannerMode::Activate() {
    TSRX_ComponentInterpreter::Activate();
    mController->SendControllerStripToken(SPannerStateHasChangedToken(), mStrip);
    mController->SendControllerToken(SWindowSwitchStateHasChangedToken());
}

void TQV4_PannerMode::SyncComponents() {
    SyncJoystick();
    SyncNullLed3();
    SyncNullLed4();
    SyncNullLed5();
    SyncNullLed6();
    SyncScribble1();
    SyncScribble2();
    SyncWindowLed();
}

void TQV4_PannerMode::SyncJoystick() {
    if (mJoystick != nullptr) mJoystick->Clear();
}
void TQV4_PannerMode::SyncNullLed3() {
    if (mLed3 != nullptr) mLed3->Clear();
}
void TQV4_PannerMode::SyncNullLed4() {
    if (mLed4 != nullptr) mLed4->Clear();
}
void TQV4_PannerMode::SyncNullLed5() {
    if (mLed5 != nullptr) mLed5->Clear();
}
void TQV4_PannerMode::SyncNullLed6() {
    if (mLed6 != nullptr) mLed6->Clear();
}
void TQV4_PannerMode::SyncScribble1() {
    if (mScribble1 != nullptr) mScribble1->Clear();
}
void TQV4_PannerMode::SyncScribble2() {
    if (mScribble2 != nullptr) mScribble2->Clear();
}

TQV4_PannerMode* TQV4_PannerMode::OtherPannerMode() const {
    TQV4_Panner* other = Panner().GetOtherPanner();
    // The cast also gives null when the other panner has no active interpreter, so callers test
    // the result before forwarding.
    return other != nullptr ? dynamic_cast<TQV4_PannerMode*>(other->GetActiveInterpreter()) : nullptr;
}

bool TQV4_PannerMode::IsForwarding() const { return !mPan->IsStereoPair() && mPan->IsLinked(); }

void TQV4_PannerMode::Mirror(std::int32_t& x, std::int32_t& y) const {
    if (mPan->IsInvertFront()) x = MirrorAxis(x);
    if (mPan->IsInvertFrontRear()) y = MirrorAxis(y);
}
