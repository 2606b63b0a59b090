/*
 * Pans one side of a track's main output or of one send with the joystick, and shows the result on
 * the displays, null lights and window key. SetTarget records the chosen output,
 * SelectTargetInsert asks the framework to move the strip's target there, and
 * StripTargetHasChanged refreshes the components once that has happened. Joystick input goes to
 * the recorded choice, while the window key and the displays' text follow the strip's actual
 * target. Listeners cover every output of the strip, and the pan handlers drop tokens for outputs
 * other than the chosen one. Touches must be released before the choice changes, because a release
 * is sent to whatever output is then recorded.
 */
#include "panner/TQV4_PannerOutMode.h"

#include "core/LocalizedStrings.h"
#include "core/TQV4_CenterSection.h"
#include "core/TQV4_TokenListeners.h"
#include "panner/PannerTokens.h"
#include "panner/TQV4_Pan.h"
#include "panner/TQV4_Panner.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_TypedInStream.h"
#include "platform/cask/Sys_TypedOutStream.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/tarnext/TarnExt.h"
#include "resources/LibraryStrings.h"

#include <array>

using Mode = TQV4_PannerOutMode;

namespace {
constexpr std::int16_t kNumSends = 5;
constexpr std::int16_t kNumNullTypes = 3;
constexpr std::uint32_t kShowLastTouched = 1;
// With a display 8 characters wide, the name gets 6, followed by the space and the letter.
constexpr std::int16_t kNameMargin = 2; // the space and the output's letter
constexpr std::int16_t kNameBuffer = 256;

template <class Owner, auto M>
using TQV4_OpenOrCloseTargetWindowListener = TQV4_TokenListener<Owner, SOpenOrCloseTargetWindowToken, M>;
} // namespace

TQV4_PannerOutMode::TQV4_PannerOutMode(TQV4_Controller* controller, TQV4_Panner* panner, std::int16_t strip,
                                       TQV4_Pan* pan)
    : TQV4_PannerMode(controller, panner, strip, pan, kOutModeId) {
    // Both stream methods use this id for their record header, so changing it would cut the mode
    // off from state that was saved earlier.
    SetStreamID(kStreamID);
    panner->AddLocalStateStreamObject(this);
}

void TQV4_PannerOutMode::LoadL10NStrings() {
    // A filled first entry means that the table is already loaded. Entry 0 belongs to the main
    // output and entry s + 1 to send s, so the loop runs to kNumSends inclusive and loads six
    // strings from consecutive resource ids.
    if (!sOutputLetters[0].empty()) return;
    for (std::int16_t i = 0; i <= kNumSends; ++i)
        sOutputLetters[i] = LoadLocalizedText(static_cast<std::int16_t>(LibraryText::kMainLetterText + i));
}

void TQV4_PannerOutMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    TSRX_Controller& unit = *mController;
    Listen<TSRX_AppTrackPanWindowStateHasChangedListener<Mode, &Mode::PanWindowStateHasChanged>>(
        unit, TSRX_Controller::GetSDSBaseName(mStrip), this);
    // Output -1 stands for the main output, which is registered with send 0; 0 to 4 are the sends.
    // Since all six are listened to on both sides, SetTarget can switch outputs without
    // registering anything again.
    for (std::int16_t output = -1; output < kNumSends; ++output) {
        const bool main = output < 0;
        const auto send = static_cast<std::int16_t>(main ? 0 : output);
        const TSDSName pan = TSRX_Controller::GetSDSPanName(mStrip, main, send);
        for (const bool side : {true, false}) {
            for (std::uint32_t t = 0; t < kNumPanControlTypes; ++t) {
                const auto type = static_cast<EPanControlType>(t);
                // The editor choice is registered once per output and side, so it hangs on a
                // single type instead of being repeated for each one.
                if (type == kPanPosition)
                    Listen<TSRX_AppTrackPannerEditorChoiceListener<Mode, &Mode::PannerEditorChoiceHasChanged,
                                                                   std::int16_t, bool, std::int16_t, bool>>(
                        unit, pan, this, mStrip, main, send, side);
                Listen<TSRX_AppTrackPanListener<Mode, &Mode::PanValueHasChanged, std::int16_t, bool, std::int16_t,
                                                EPanControlType, bool>>(
                    unit, pan, this, MakePanTokenID(PanTokenFamily::kPan, type, side), mStrip, main, send, type, side);
                Listen<TSRX_AppTrackPanTouchListener<Mode, &Mode::PanTouchHasChanged, std::int16_t, bool, std::int16_t,
                                                     EPanControlType, bool>>(
                    unit, pan, this, MakePanTokenID(PanTokenFamily::kTouch, type, side), mStrip, main, send, type,
                    side);
                // Null tokens are listened for on just the first three control types, unlike
                // values and touches, which cover them all.
                if (t < kNumNullTypes)
                    Listen<TSRX_AppTrackNullPanListener<Mode, &Mode::NullPanHasChanged, std::int16_t, bool,
                                                        std::int16_t, EPanControlType, bool>>(
                        unit, pan, this, MakePanTokenID(PanTokenFamily::kNull, type, side), mStrip, main, send, type,
                        side);
            }
        }
    }
    Listen<TQV4_OpenOrCloseTargetWindowListener<Mode, &Mode::OpenOrCloseTargetWindow>>(
        unit, TSRX_Controller::GetSDSControllerStripName(mStrip), this);
    Listen<TSRX_AppStatePanBullseyeHasChangedListener<Mode, &Mode::PanBullseyeHasChanged>>(
        unit, unit.GetSDSControllerName(), this);
}

// ---- The target ---------------------------------------------------------------------------------------------------

void TQV4_PannerOutMode::SetTarget(bool main, std::int16_t send, bool firstSide) {
    // A touch ends on the output it began on, before the joystick pans another.
    if (main != mMain || send != mSend || firstSide != mSide) ReleaseAllTouchControls();
    // Only the choice is recorded here. The strip's own target stays where it is until
    // SelectTargetInsert finds that it differs from these three fields. They are set before the
    // token goes out, so that whoever reacts to it reads the new output.
    mMain = main;
    mSend = send;
    mSide = firstSide;
    mController->SendControllerStripToken(SPannerStateHasChangedToken(), mStrip);
}

bool TQV4_PannerOutMode::IsThisOutput(bool main, std::int16_t send, bool side) const {
    // The send index counts only for a send. After SetTarget(true, 3, side), mSend is 3 but the
    // main output's tokens arrive with send 0, and they must still match.
    return main == mMain && side == mSide && (main || send == mSend);
}

void TQV4_PannerOutMode::ResetLocalState() {
    TSRX_ComponentInterpreter::ResetLocalState();
    mMain = true;
    mSend = 0;
    mSide = true;
}

void TQV4_PannerOutMode::StreamOutLocalState(Sys_TypedOutStream& stream) {
    // The three fields are written in the order in which StreamInLocalState reads them. A change
    // to the order or the types needs a new version number, or older records would be misread.
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), kLocalStateVersion);
    stream.Write(mMain);
    stream.Write(mSend);
    stream.Write(mSide);
}

void TQV4_PannerOutMode::StreamInLocalState(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    // A record with a lower version leaves the current choice untouched.
    if (record.GetVersion() < kLocalStateVersion) return;
    stream.Read(&mMain);
    stream.Read(&mSend);
    stream.Read(&mSide);
}

// Answers true only if it asked for a change of the panner's own strip; clearing the two axis
// strips does not count. Without a track nothing is requested.
bool TQV4_PannerOutMode::SelectTargetInsert() {
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    if (track == nullptr) return false;
    const auto wanted = mMain ? FloatingStripTarget::kMainOutput : FloatingStripTarget::kSend;
    const FloatingStripTarget& target = mController->GetStripTarget(mStrip);
    bool changed = false;
    // The send index is compared only when a send is wanted, because mSend may hold a leftover
    // value while the main output is chosen.
    if (target.GetTargetType() != wanted || target.IsFirstSide() != mSide ||
        (!mMain && target.GetSendIndex() != mSend)) {
        EWindowManagement windows = static_cast<TQV4_CenterSection&>(Controller()).GetWindowManagement();
        // If this panner's window is not open, changing the target must not bring one up, so both
        // opening policies are reduced to leaving windows alone.
        if ((windows == kWindowOpen || windows == kWindowOpenAlone) && !mWindowOpen) windows = kWindowLeave;
        // The side is passed as an index: 0 for the first side, 1 for the second.
        mController->ChangeStripTarget(mStrip, static_cast<std::int32_t>(wanted), track->GetTrackID(), mSend,
                                       mSide ? std::int16_t{0} : std::int16_t{1}, windows, false);
        changed = true;
    }
    // The strips at s-1 and s-2 carry no target in this mode. Those already empty are skipped, so
    // repeated calls send no needless requests.
    for (const std::int16_t axis : {static_cast<std::int16_t>(mStrip - 1), static_cast<std::int16_t>(mStrip - 2)})
        if (mController->GetStripTarget(axis).GetTargetType() != FloatingStripTarget::kNone)
            mController->ChangeStripTarget(axis, FloatingStripTarget::kNone, track->GetTrackID(), 0, 0, kWindowLeave,
                                           false);
    return changed;
}

void TQV4_PannerOutMode::StripTargetHasChanged(std::int16_t strip, bool flag) {
    if (strip != mStrip) return;
    // The remembered window state belongs to the previous target and must go first. SyncComponents
    // then reads the new target's state through SyncWindowLed; with the flag set, the refresh is
    // left out and the state stays cleared.
    ClearWindow();
    if (!flag) SyncComponents();
}

// ---- The joystick -------------------------------------------------------------------------------------------------

void TQV4_PannerOutMode::HandleJoystick(std::int32_t x, std::int32_t y) {
    // This panner takes the position as it came. Mirror then alters the local copies, so only the
    // other panner gets the inverted values.
    mController->HandlePanJoystick(mStrip, mMain, mSend, mSide, x, y, mJoystick);
    if (!IsForwarding()) return;
    Mirror(x, y);
    if (TQV4_PannerMode* other = OtherPannerMode()) other->HandleLinkedJoystick(x, y);
}

// Applies the position without forwarding it. If it forwarded as HandleJoystick does, two linked
// panners would send each move back and forth without end.
void TQV4_PannerOutMode::HandleLinkedJoystick(std::int32_t x, std::int32_t y) {
    mController->HandlePanJoystick(mStrip, mMain, mSend, mSide, x, y, mJoystick);
}

void TQV4_PannerOutMode::Touch(bool touched, bool& reported) {
    // A release is passed on only if a touch was reported before, which makes repeated releases
    // harmless. The caller's flag keeps the joystick's own touch apart from the linked one, so
    // ending one does not clear the record of the other.
    if (!touched && !reported) return;
    for (const EPanControlType type : {kPanPosition, kPanFrontRear, kPanFrontDivergence})
        mController->HandlePanTouch(mStrip, mMain, mSend, mSide, type, touched, mJoystick);
    reported = touched;
}

void TQV4_PannerOutMode::HandleJoystickTouch(bool touched) {
    // Touch overwrites mTouched, so the earlier state is saved first. The release is forwarded on
    // the strength of that state and not of the link, which may have been switched off while the
    // joystick was held.
    const bool wasTouched = mTouched;
    Touch(touched, mTouched);
    // The other panner hears the release of every touch it heard, so that its output is not left touched.
    if (touched ? IsForwarding() : wasTouched)
        if (TQV4_PannerMode* other = OtherPannerMode()) other->HandleLinkedJoystickTouch(touched);
}

void TQV4_PannerOutMode::HandleLinkedJoystickTouch(bool touched) { Touch(touched, mLinkedTouched); }

// Ends the panner's own touch, passing the release to the other panner as well, and then the touch
// that came over the link. Either call does nothing here if no such touch is recorded.
void TQV4_PannerOutMode::ReleaseAllTouchControls() {
    HandleJoystickTouch(false);
    HandleLinkedJoystickTouch(false);
}

// ---- The pan window -----------------------------------------------------------------------------------------------

const TOutputSectionDataIf* TQV4_PannerOutMode::TargetOutput() const {
    // Looks at the strip's actual target and not at mMain and mSend, which can be ahead of it
    // until the framework has made a requested change. Null means that the target is no output or
    // that the output has no data.
    const FloatingStripTarget& target = mController->GetStripTarget(mStrip);
    switch (target.GetTargetType()) {
    case FloatingStripTarget::kMainOutput:
        return mController->GetOutputSectionDataIf(mStrip, true, 0);
    case FloatingStripTarget::kSend:
        return mController->GetOutputSectionDataIf(mStrip, false, target.GetSendIndex());
    default:
        return nullptr;
    }
}

void TQV4_PannerOutMode::HandleWindowSwitch(bool pressed) {
    if (!pressed) return;
    const AppStateRecord& state = *mController->GetAppStateRecord();
    // Modifier 3 is tested before the output is looked up, so closing the windows works even when
    // the strip has no output target.
    if (state.IsModifier3Down()) {
        mController->SendCommandToken(HostCommand::kCloseWindows, 1);
        return;
    }
    const TOutputSectionDataIf* output = TargetOutput();
    if (output == nullptr) return;
    std::uint8_t flag = 0;
    std::int16_t value1 = 0;
    std::int16_t value2 = 0;
    const std::int32_t source = mController->GetCommandSourceID();
    // The key toggles: an open window is closed, and a closed one is opened with the values
    // remembered from when it was last seen open. The command takes the second value before the
    // first.
    if (output->GetPanWindowState(flag, value1, value2))
        mController->SendCommandToken(HostCommand::kTargetWindow, source, mStrip, 0);
    else
        mController->SendCommandToken(HostCommand::kTargetWindow, source, mStrip, 1, state.IsModifier1Down() ? 1 : 0,
                                      mWindowValue2, mWindowValue1);
}

// Unlike the key, this asks for a definite state, so nothing is sent if the window is already as
// requested.
void TQV4_PannerOutMode::OpenOrCloseTargetWindow(std::uint8_t open) {
    const TOutputSectionDataIf* output = TargetOutput();
    if (output == nullptr) return;
    std::uint8_t flag = 0;
    std::int16_t value1 = 0;
    std::int16_t value2 = 0;
    const bool isOpen = output->GetPanWindowState(flag, value1, value2);
    const std::int32_t source = mController->GetCommandSourceID();
    if (open != 0 && !isOpen) {
        // Without a remembered flag the window is opened as if modifier 1 were held.
        // PanBullseyeHasChanged and ClearWindow bring this about by setting the flag to 0.
        const bool more = mController->GetAppStateRecord()->IsModifier1Down() || mWindowFlag == 0;
        mController->SendCommandToken(HostCommand::kTargetWindow, source, mStrip, 1, more ? 1 : 0, mWindowValue2,
                                      mWindowValue1);
    } else if (open == 0 && isOpen) {
        mController->SendCommandToken(HostCommand::kTargetWindow, source, mStrip, 0);
    }
}

void TQV4_PannerOutMode::PanBullseyeHasChanged() {
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    const FloatingStripTarget& target = mController->GetStripTarget(mStrip);
    if (track == nullptr || !FloatingStripTarget::IsOutputType(target.GetTargetType())) {
        mWindowFlag = 0;
        return;
    }
    std::uint32_t id = 0;
    std::uint8_t main = 0;
    std::int16_t send = 0;
    mController->GetAppStateRecord()->GetPanBullseye(id, main, send);
    const bool targetMain = target.GetTargetType() == FloatingStripTarget::kMainOutput;
    const std::int16_t targetSend = targetMain ? std::int16_t{0} : target.GetSendIndex();
    // An id of 0 matches any track, but the output must still agree. With send 2 as the target, a
    // bullseye of id 0 on send 2 keeps the flag, while one on send 3 clears it. For a main target
    // the send has to be 0.
    if ((id != 0 && id != track->GetTrackID()) || (main != 0) != targetMain || send != targetSend) mWindowFlag = 0;
}

void TQV4_PannerOutMode::ClearWindow() {
    mWindowOpen = false;
    mWindowFlag = 0;
    mWindowValue1 = 0;
    mWindowValue2 = 0;
}

// ---- Vandra's tokens ----------------------------------------------------------------------------------------------

void TQV4_PannerOutMode::PanValueHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send, EPanControlType type,
                                            bool side) {
    if (!IsThisOutput(main, send, side)) return;
    // All three types move the joystick's picture, but the displays divide them: position and
    // front/rear belong to the first, front divergence to the second. The touch and null handlers
    // follow the same division.
    if (type == kPanPosition || type == kPanFrontRear) {
        SyncJoystick();
        SyncScribble1();
    } else if (type == kPanFrontDivergence) {
        SyncJoystick();
        SyncScribble2();
    }
}

void TQV4_PannerOutMode::PanTouchHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send, EPanControlType type,
                                            bool side) {
    if (!IsThisOutput(main, send, side)) return;
    if (type == kPanPosition || type == kPanFrontRear) SyncScribble1();
    if (type == kPanFrontDivergence) SyncScribble2();
}

void TQV4_PannerOutMode::NullPanHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send, EPanControlType type,
                                           bool side) {
    if (!IsThisOutput(main, send, side)) return;
    if (type == kPanPosition || type == kPanFrontRear) {
        SyncNullLed5();
        SyncNullLed6();
    } else if (type == kPanFrontDivergence) {
        SyncNullLed3();
        SyncNullLed4();
    }
}

void TQV4_PannerOutMode::PanWindowStateHasChanged(std::uint8_t /*main*/, std::uint16_t /*send*/) { SyncWindowLed(); }

void TQV4_PannerOutMode::PannerEditorChoiceHasChanged(std::int16_t strip, bool main, std::int16_t send, bool side) {
    // The choice is shown only for an output that has data and is the chosen one; the other
    // outputs report here too.
    if (mController->GetOutputSectionDataIf(strip, main, send) == nullptr || !IsThisOutput(main, send, side)) return;
    mController->SyncPannerEditorChoiceScribble(mStrip, main, send, side, mScribble2, 1);
}

// ---- What the components show -------------------------------------------------------------------------------------

std::int16_t TQV4_PannerOutMode::DisplayType() const {
    return Controller().GetGlobalControlScribbleDisplayMode() == kShowLastTouched ? 0 : 2;
}

void TQV4_PannerOutMode::SyncJoystick() { mController->SyncPanJoystick(mStrip, mMain, mSend, mSide, mJoystick); }

// The up and down lights do not run in the same order in the two pairs: light 3 is up and 4 is
// down for front divergence, while 5 is down and 6 is up for position and front/rear combined.
void TQV4_PannerOutMode::SyncNullLed3() {
    mController->SyncPanControlNullValueUpLed(mStrip, mMain, mSend, mSide, kPanFrontDivergence, mLed3);
}
void TQV4_PannerOutMode::SyncNullLed4() {
    mController->SyncPanControlNullValueDownLed(mStrip, mMain, mSend, mSide, kPanFrontDivergence, mLed4);
}
void TQV4_PannerOutMode::SyncNullLed5() {
    mController->SyncCombinedPanControlNullValueDownLed(mStrip, mMain, mSend, mSide, kPanPosition, kPanFrontRear,
                                                        mLed5);
}
void TQV4_PannerOutMode::SyncNullLed6() {
    mController->SyncCombinedPanControlNullValueUpLed(mStrip, mMain, mSend, mSide, kPanPosition, kPanFrontRear, mLed6);
}

void TQV4_PannerOutMode::SyncWindowLed() {
    const TOutputSectionDataIf* output = TargetOutput();
    if (output == nullptr) {
        ClearWindow();
    } else {
        std::uint8_t flag = 0;
        std::int16_t value1 = 0;
        std::int16_t value2 = 0;
        mWindowOpen = output->GetPanWindowState(flag, value1, value2);
        // The values are taken over only while the window is open. After it closes they are kept,
        // so that the window key can reopen it with them; a target that is no output clears them.
        if (mWindowOpen) {
            mWindowFlag = flag;
            mWindowValue1 = value1;
            mWindowValue2 = value2;
        }
    }
    if (mWindowKey != nullptr) mWindowKey->SetState(mWindowOpen);
}

void TQV4_PannerOutMode::SyncScribble1() {
    if (mScribble1 == nullptr) return;
    // Both properties are reset on each pass, because the one set below for an inactive track
    // would otherwise outlast it.
    mScribble1->SetProperty(0, 0);
    mScribble1->SetProperty(1, 0);
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    const FloatingStripTarget& target = mController->GetStripTarget(mStrip);
    if (track == nullptr || !FloatingStripTarget::IsOutputType(target.GetTargetType())) {
        mScribble1->Clear();
        return;
    }
    const bool main = target.GetTargetType() == FloatingStripTarget::kMainOutput;
    const std::int16_t send = main ? std::int16_t{0} : target.GetSendIndex();
    const TOutputSectionDataIf* output = mController->GetOutputSectionDataIf(mStrip, main, send);
    // A touched control's value takes the place of the track name. Position is tried first, so it
    // wins when both controls are touched.
    for (const EPanControlType type : {kPanPosition, kPanFrontRear}) {
        if (output != nullptr && output->IsPanControlTouched(type, mSide, -1)) {
            mController->SyncPanControlValueScribbleStrip(mStrip, main, send, mSide, type, output->GetPannerType(),
                                                          mScribble1, DisplayType());
            return;
        }
    }
    char name[kNameBuffer] = {};
    char text[kNameBuffer] = {};
    track->GetName(name);
    TarnCopyName(text, name);
    if (!track->IsActive()) mScribble1->SetProperty(1, 1);
    // On a display narrower than the margin the result would be negative, so the name is then
    // given a length of 0.
    const auto width = static_cast<std::int16_t>(mScribble1->GetWidth() - kNameMargin);
    std::array<char, kNameBuffer> shown{};
    TSRX_StringUtils::NormalizeStringLength(text, width > 0 ? width : std::int16_t{0}, shown);
    TSRX_StringUtils::AppendChar(shown, ' ');
    const std::string* letter = nullptr;
    if (main)
        letter = &sOutputLetters[0];
    else if (send >= 0 && send < kNumSends)
        letter = &sOutputLetters[send + 1];
    // A send index outside 0 to 4 leaves the pointer null, and the name is shown without a letter.
    // The test for an empty string guards front(), which must not be called on one.
    if (letter != nullptr && !letter->empty()) TSRX_StringUtils::AppendChar(shown, letter->front());
    mScribble1->SetString(shown.data(), 0);
}

void TQV4_PannerOutMode::SyncScribble2() {
    if (mScribble2 == nullptr) return;
    mScribble2->SetProperty(0, 0);
    mScribble2->SetProperty(1, 0);
    const FloatingStripTarget& target = mController->GetStripTarget(mStrip);
    const TOutputSectionDataIf* output = TargetOutput();
    if (output != nullptr && output->IsPanControlTouched(kPanFrontDivergence, mSide, -1)) {
        // TargetOutput gave a result, so the target is either the main output or a send, and this
        // one test tells them apart.
        const bool main = target.GetTargetType() == FloatingStripTarget::kMainOutput;
        mController->SyncPanControlValueScribbleStrip(mStrip, main, main ? std::int16_t{0} : target.GetSendIndex(),
                                                      mSide, kPanFrontDivergence, output->GetPannerType(), mScribble2,
                                                      DisplayType());
        return;
    }
    // With front divergence untouched there is nothing to fall back on, so the display goes blank;
    // the track name is on the first one.
    mScribble2->Clear();
}
