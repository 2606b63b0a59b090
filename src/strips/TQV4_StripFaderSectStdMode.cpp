// The standard fader mode's input: the fader and its touch, the keys, and the flipped row's elements.
#include "strips/TQV4_StripFaderSectStdMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "strips/StripFlip.h"
#include "strips/StripModeChoice.h"
#include "strips/TQV4_ChannelStrip.h"

using namespace FaderSection;

namespace {
// Passed together as (mStrip, kMain, kNoSend), this and kNoSend name the strip's main output
// rather than one of its sends.
constexpr bool kMain = true;
constexpr std::int16_t kNoSend = 0;
// A strip number, not an error value: a mode built with strip -1 works for the focus track, and
// GetTrackDataIf(-1) yields that track.
constexpr std::int16_t kFocusStrip = -1;
constexpr std::uint32_t kAddToCustomGroup = BankCommand::kAddToCustomGroup;
constexpr std::uint32_t kRemoveFromCustomGroup = BankCommand::kRemoveFromCustomGroup;
constexpr std::uint32_t kAddToGroup = GroupCommand::kAddTrack;
constexpr std::uint32_t kRemoveFromGroup = GroupCommand::kRemoveTrack;
constexpr std::uint32_t kScrollToTrack = FourCC("SCTO");
constexpr std::uint32_t kShowTrackView = FourCC("TKVW");
constexpr std::int32_t kCustomGroupBank = 1;
// Group ids run from 1 to 26, both ends included; OnSelectSwitch sends nothing for an id outside
// this range.
constexpr std::int16_t kFirstGroupId = 1;
constexpr std::int16_t kLastGroupId = 26;
enum SelectMode : std::uint32_t { kSelectByTrack = 0, kSelectFocus = 1 };

// A range test over the order of the enumerators, both ends included. A mode placed between the
// two would count as inactive too, so reordering the enum changes what the select keys do.
bool IsInactiveView(ChannelStripMode mode) {
    return mode >= ChannelStripMode::InputsInactive && mode <= ChannelStripMode::InsertsInactive;
}
} // namespace

TQV4_StripFaderSectStdMode::TQV4_StripFaderSectStdMode(TQV4_Controller* controller, TSRX_ComponentSet* section,
                                                       std::int16_t strip, std::int16_t id)
    : TQV4_StripFaderSectBaseMode(controller, section, strip, id) {}

// Must run before CreateInMessageListeners, which hands these members to the listeners. The row
// encoders, keys and lights used further down are inherited members.
void TQV4_StripFaderSectStdMode::BindComponents(const Components& components) {
    TQV4_StripFaderSectBaseMode::BindComponents(components);
    BindComponent(mSelectKey, kSelectKey, components);
    BindComponent(mMuteKey, kMuteKey, components);
    BindComponent(mSoloKey, kSoloKey, components);
    BindComponent(mAutoModeKey, kAutoModeKey, components);
    BindComponent(mAutoTrimKey, kAutoTrimKey, components);
    BindComponent(mRecordKey, kRecordKey, components);
    BindComponent(mFader, kVolumeFader, components);
    BindComponent(mMainScribble, kMainScribble, components);
    // The automation lights have consecutive component ids, so light 3 is bound with the id
    // kAutoLeds + 3. The index order matters later, when the lights are passed on one by one.
    for (std::int16_t led = 0; led < kNumAutoLeds; ++led)
        BindComponent(mAutoLeds[static_cast<std::size_t>(led)], static_cast<std::int16_t>(kAutoLeds + led), components);
    BindComponent(mMixGroupLed, kMixGroupLed, components);
    BindComponent(mInputKey, kInputKey, components);
    BindComponent(mNullUpLed, kNullUpLed, components);
    BindComponent(mNullDownLed, kNullDownLed, components);
    // The mute key and the lights of the writing automation modes flash; the record key flashes both ways.
    AddFlashComponent(mMuteKey);
    // Only indexes 0 to 2 are registered for flashing; the lights after them are bound but stay
    // out of the flash list.
    for (std::size_t led = 0; led < 3; ++led)
        AddFlashComponent(mAutoLeds[led]);
    AddFlashComponent(mRecordKey);
    AddIdleComponent(mMainScribble);
    AddQuickFlashComponent(mRecordKey);
}

void TQV4_StripFaderSectStdMode::CreateInMessageListeners() {
    // The fader gets two listeners, one for touch and one for position, because the two are
    // handled independently: a position is passed on without asking whether a touch was accepted.
    AddIncomingMessageListener(new TVolumeTouchListener(mFader, this));
    AddIncomingMessageListener(new TVolumeFaderListener(mFader, this));
    AddIncomingMessageListener(new TSelectSwitchListener(mSelectKey, this));
    AddIncomingMessageListener(new TMuteSwitchListener(mMuteKey, this));
    AddIncomingMessageListener(new TSoloSwitchListener(mSoloKey, this));
    AddIncomingMessageListener(new TAutoModeSwitchListener(mAutoModeKey, this));
    AddIncomingMessageListener(new TAutoTrimSwitchListener(mAutoTrimKey, this));
    AddIncomingMessageListener(new TRecordSwitchListener(mRecordKey, this));
    AddIncomingMessageListener(new TTrackInputSwitchListener(mInputKey, this));
    // Listeners are made for all rows, flipped or not, because the flip row can change while the
    // mode lives. The handlers compare the row with the current flip row and ignore the others.
    for (std::int16_t row = 0; row < kRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        AddIncomingMessageListener(new TFlipRotaryTouchListener(mRowRotary[r], this, row));
        AddIncomingMessageListener(new TFlipRotaryListener(mRowRotary[r], this, row));
        AddIncomingMessageListener(new TFlipSelectSwitchListener(mRowSelectKey[r], this, row));
        AddIncomingMessageListener(new TFlipMuteSwitchListener(mRowFunctionKey[r], this, row));
    }
}

// Worked out anew on each call and not stored here, so two calls around a token can give different
// rows. A handler that needs one consistent answer should read it once.
std::int16_t TQV4_StripFaderSectStdMode::GetFaderFlipRow() const {
    return StripFlip::EffectiveFaderFlipRow(Controller(), mStrip, GetComponentSet()->GetParentSet());
}

bool TQV4_StripFaderSectStdMode::IsSuperfaderBankStrip() const {
    return StripModeChoice::IsSuperfaderBankStrip(Controller(), mStrip);
}

// ---- The fader and its keys -----------------------------------------------------------------------------------

void TQV4_StripFaderSectStdMode::OnVolumeTouch(bool touched) {
    TQV4_Controller& controller = Controller();
    // mVolumeTouchAccepted pairs each release with an accepted touch. A touch that was refused, or
    // that went to the joystick assignment, leaves no release to send, and a second release does
    // nothing.
    if (!touched) {
        // A release never looks at the flip: what was taken is let go.
        if (mVolumeTouchAccepted) {
            controller.HandleVolumeTouch(mStrip, kMain, kNoSend, false, mFader);
            mVolumeTouchAccepted = false;
        }
        return;
    }
    // With the row flipped the fader does not stand for the volume, and in faders-off mode it must
    // not write any, so the touch is dropped before it reaches the controller.
    if (IsFlipped() || controller.GetGlobalFadersOffMode()) return;
    if (mStrip == kFocusStrip && controller.GetGlobalJoystickCustomAssignMode()) {
        // The touched volume is offered to the joystick's custom assignment instead.
        const JoystickAxisAssignment volume(JoystickAxisAssignment::kMainOutput, 0, 0, 1, 0, 0);
        controller.SendAllControllersToken(SSetGlobalJoystickCustomAssignModeControlToken(volume));
        return;
    }
    mVolumeTouchAccepted = controller.HandleVolumeTouch(mStrip, kMain, kNoSend, true, mFader);
}

// Uses the same two conditions as a new touch, but checks them for every position. A fader that is
// still moving when the row is flipped therefore stops changing the volume at once.
void TQV4_StripFaderSectStdMode::OnVolumeFader(std::int32_t position) {
    if (!IsFlipped() && !Controller().GetGlobalFadersOffMode())
        Controller().HandleVolumeFader(mStrip, kMain, kNoSend, position, mFader);
}

void TQV4_StripFaderSectStdMode::OnMuteSwitch(bool pressed) {
    if (pressed) {
        // The flip is checked on the press only. If the row is flipped while the key is held, the
        // release still goes out, because it depends on the stored result and not on the flip.
        if (!IsFlipped()) mMutePressAccepted = Controller().HandleMuteSwitch(mStrip, kMain, kNoSend, true);
    } else if (mMutePressAccepted) {
        Controller().HandleMuteSwitch(mStrip, kMain, kNoSend, false);
        mMutePressAccepted = false;
    }
}

// Solo, automation mode, trim and record go to the controller for press and release alike, without
// looking at the flip and without an accepted flag.
void TQV4_StripFaderSectStdMode::OnSoloSwitch(bool pressed) { Controller().HandleSoloSwitch(mStrip, pressed); }
void TQV4_StripFaderSectStdMode::OnAutoModeSwitch(bool pressed) { Controller().HandleAutoModeSwitch(mStrip, pressed); }
void TQV4_StripFaderSectStdMode::OnAutoTrimSwitch(bool pressed) { Controller().HandleAutoTrimSwitch(mStrip, pressed); }
void TQV4_StripFaderSectStdMode::OnRecordSwitch(bool pressed) { Controller().HandleRecordSwitch(mStrip, pressed); }

void TQV4_StripFaderSectStdMode::OnTrackInputSwitch(bool pressed) {
    if (pressed) Controller().HandleTrackInputSwitch(mStrip);
}

void TQV4_StripFaderSectStdMode::OnSelectSwitch(bool pressed) {
    if (IsFlipped()) return; // the select key belongs to the control section
    TQV4_Controller& controller = Controller();
    const SuperfaderMode mode = controller.GetGlobalSuperfaderMode();
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    const auto filter = controller.GetBankState(TSRX_Controller::kSuperfaderBank).GetFilterParam();
    // Both the mode and its assign flag are needed: a custom-group assign flag left on while the
    // superfaders show something else must not take the key away from selecting.
    if (pressed && mode == SuperfaderMode::CustomGroups && controller.GetGlobalSuperfaderCustomGroupAssignMode()) {
        if (track == nullptr) return;
        const auto id = static_cast<std::int32_t>(track->GetTrackID());
        if (IsSuperfaderBankStrip()) {
            // The member leaves the custom group, and what was saved for it there is forgotten everywhere. A
            // custom-group index that names no group names no saved state, so nothing is forgotten then.
            if (filter < static_cast<std::uint32_t>(GlobalLimits::kCustomGroups)) {
                LocalStateBlock forget;
                forget.SetSize(0);
                // The state is stored per track and strip instance under the custom group's index
                // plus 2, so index 0 is cleared under 2 and index 5 under 7. The block of size
                // zero replaces what was there.
                controller.SendAllControllersToken(SSetSavedChannelStripStateToken(
                    track->GetUniqueID(), controller.GetBankStripInstanceID(mStrip), filter + 2, forget));
            }
            // On a superfader bank strip the member is named by its position in the bank, which
            // stays exact even if the same track is in the group more than once.
            controller.SendCommandToken(kRemoveFromCustomGroup, kCustomGroupBank,
                                        controller.GetBankStripRelBankOffset(mStrip));
        } else if (controller.GetAppStateRecord()->IsModifier1Down() ||
                   !track->IsInBank(TSRX_Controller::kSuperfaderBank)) {
            // Modifier 1 forces the add for a track that is already in the bank; without it, a
            // second press on such a track removes it instead.
            controller.SendCommandToken(kAddToCustomGroup, kCustomGroupBank, id);
        } else {
            // Away from the superfader bank there is no position to name, so the offset is 0 and
            // the track id goes along as a further argument.
            controller.SendCommandToken(kRemoveFromCustomGroup, kCustomGroupBank, 0, id);
        }
        return;
    }
    if (pressed && mode == SuperfaderMode::Groups && controller.GetGlobalSuperfaderGroupAssignMode()) {
        if (track == nullptr) return;
        const std::int32_t group = TSRX_Utils::BankFilterTypeParamToGroupId(filter);
        // The press is used up even when the filter gives no valid group. Id 0 or 27, for example,
        // sends no command and does not select the track either.
        if (group < kFirstGroupId || group > kLastGroupId) return;
        // A strip of the superfader bank counts as showing a member without asking the track;
        // other strips ask whether their track is in that bank. Members are removed, the rest
        // added.
        const bool member = IsSuperfaderBankStrip() || track->IsInBank(TSRX_Controller::kSuperfaderBank);
        controller.SendCommandToken(member ? kRemoveFromGroup : kAddToGroup, group,
                                    static_cast<std::int32_t>(track->GetTrackID()));
        return;
    }
    // Reached by releases and by presses that no assign mode has taken.
    HandleSelectAction(pressed, mSelectKey);
}

// Shared by the main select key and the flipped row's select key. The checks run in order of
// priority and the first match ends the call: inactive view, safe mode, default switch, modifier
// 2, then the select mode.
void TQV4_StripFaderSectStdMode::HandleSelectAction(bool pressed, TSRX_Switch* /*key*/) {
    TQV4_Controller& controller = Controller();
    // Comes first and takes press and release, so in an inactive view neither the modifiers nor
    // safe mode change what the key does.
    if (IsInactiveView(controller.GetGlobalChannelStripMode())) {
        controller.HandleTrackInactiveSwitch(mStrip, pressed);
        return;
    }
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    const AppStateRecord& state = *controller.GetAppStateRecord();
    // This and the next two cases take presses only; the matching release runs on to the select
    // mode below.
    if (pressed && controller.GetGlobalSafeEnableMode()) {
        controller.HandleOutSectionAutoRecordProtectSwitch(mStrip, kMain, kNoSend);
        return;
    }
    if (pressed && controller.IsGlobalSwitchDown(GlobalSwitch::Default)) {
        controller.HandleDefaultVolumeSwitch(mStrip, kMain, kNoSend, controller.GetTrackExtent(false));
        return;
    }
    // Modifier 2 alone scrolls to the track; with modifier 4 held as well the track view command
    // is sent. An empty strip has no id to send and falls through.
    if (pressed && track != nullptr && state.IsModifier2Down()) {
        controller.SendCommandToken(state.IsModifier4Down() ? kShowTrackView : kScrollToTrack,
                                    static_cast<std::int32_t>(track->GetTrackID()));
        return;
    }
    switch (controller.GetGlobalSelectMode()) {
    case kSelectByTrack:
        controller.HandleSelectSwitch(mStrip, pressed);
        break;
    case kSelectFocus:
        if (pressed && track != nullptr) {
            // Selecting the focus track again takes the focus away.
            const bool focused = controller.GetTrackDataIf(kFocusStrip) == track;
            // Id 0 clears the focus. With track 7 in focus, pressing its key sends 0, while
            // pressing the key of track 9 sends 9.
            controller.SendAllControllersToken(SSetGlobalFocusTrackToken(focused ? 0 : track->GetTrackID()));
            controller.IncChangeCount();
        }
        break;
    default:
        break;
    }
}

// ---- The flipped row ------------------------------------------------------------------------------------------

void TQV4_StripFaderSectStdMode::OnFlipRotaryTouch(std::int16_t row, bool touched) {
    TQV4_Controller& controller = Controller();
    const auto r = static_cast<std::size_t>(row);
    // Each row keeps its own accepted flag, and the release does not ask which row is flipped now.
    // An encoder held while the flip moves away is still let go.
    if (!touched) {
        if (mFlipRotaryTouchAccepted[r]) {
            controller.HandleVolumeTouch(mStrip, kMain, kNoSend, false, mRowRotary[r]);
            mFlipRotaryTouchAccepted[r] = false;
        }
        return;
    }
    if (GetFaderFlipRow() != row) return;
    if (StripModeChoice::IsGroupMapAssigning(controller, mStrip)) {
        // Touching the flipped encoder while a map is assigned takes the row off the fader instead.
        controller.SendControllerStripToken(SSetChannelStripFaderFlipRowToken(StripFlip::kNoRow), mStrip);
        // Returns without setting the accepted flag, so lifting the finger afterwards sends no
        // volume release.
        return;
    }
    mFlipRotaryTouchAccepted[r] = controller.HandleVolumeTouch(mStrip, kMain, kNoSend, true, mRowRotary[r]);
}

// Turning needs no accepted touch, only that this row is the flipped one at that moment.
void TQV4_StripFaderSectStdMode::OnFlipRotary(std::int16_t row, std::int16_t delta) {
    if (GetFaderFlipRow() == row)
        Controller().HandleVolumeRotary(mStrip, kMain, kNoSend, delta, mRowRotary[static_cast<std::size_t>(row)]);
}

void TQV4_StripFaderSectStdMode::OnFlipSelectSwitch(std::int16_t row, bool pressed) {
    // Rows that are not flipped belong to the control section, so their select keys are ignored
    // here for press and release.
    if (GetFaderFlipRow() != row) return;
    if (pressed && StripModeChoice::IsGroupMapAssigning(Controller(), mStrip)) {
        Controller().SendControllerStripToken(SSetChannelStripFaderFlipRowToken(StripFlip::kNoRow), mStrip);
        return;
    }
    HandleSelectAction(pressed, mRowSelectKey[static_cast<std::size_t>(row)]);
}

void TQV4_StripFaderSectStdMode::OnFlipMuteSwitch(std::int16_t row, bool pressed) {
    // One flag serves all rows because only the flipped row can set it. The release skips the row
    // test, so a mute press held while the flip moves is still completed.
    if (pressed) {
        if (GetFaderFlipRow() == row)
            mFlipMutePressAccepted = Controller().HandleMuteSwitch(mStrip, kMain, kNoSend, true);
    } else if (mFlipMutePressAccepted) {
        Controller().HandleMuteSwitch(mStrip, kMain, kNoSend, false);
        mFlipMutePressAccepted = false;
    }
}

// Feeds a release to each handler that keeps an accepted flag. Those flags make the call harmless
// when nothing is held and when it is repeated, so it can run ahead of any resync.
void TQV4_StripFaderSectStdMode::ReleaseAllTouchControls() {
    OnVolumeTouch(false);
    OnMuteSwitch(false);
    for (std::int16_t row = 0; row < kRows; ++row) {
        OnFlipRotaryTouch(row, false);
        OnFlipMuteSwitch(row, false);
    }
}
