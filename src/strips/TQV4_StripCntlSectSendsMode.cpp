// The sends view's rows, its input, the tokens it follows and its local state.
#include "strips/TQV4_StripCntlSectSendsMode.h"
#include "strips/PanControlListeners.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "strips/StripFlip.h"
#include "strips/TQV4_ChannelStrip.h"
#include "strips/TQV4_StripCntlSect.h"

using namespace ControlSection;

namespace {
// The bool that tells the two kinds of output apart in the calls and listeners below: true is the
// main output, false a send.
constexpr bool kMain = true;
constexpr bool kSend = false;
// The send argument that goes with the main output. It is 0, the same number as the first send's
// index, so code that receives an output has to test the main flag before it trusts the send
// number.
constexpr std::int16_t kNoSend = 0;
constexpr std::int16_t kFocusStrip = -1;
// The two values of the pan side kept by the section: GetPanView() returns true for the first side
// and false for the second.
constexpr bool kFirstSide = true;
constexpr bool kSecondSide = false;
// What the function key does outside safe-enable mode. HandleSendFunction compares the global mode
// with both values, and a press under some other value does nothing.
enum MutePrePostMode : std::uint32_t { kMuteKeys = 0, kPrePostKeys = 1 };
// What the joystick's custom assignment takes from a touched row.
constexpr std::uint32_t kJoystickLevel = 1;
constexpr std::uint32_t kJoystickPan = 2;
using Mode = TQV4_StripCntlSectSendsMode;

// The listeners of one output keep (strip, main, send).
template <template <class, auto, class...> class Listener, auto Method>
using OutputListener = Listener<Mode, Method, std::int16_t, bool, std::int16_t>;
} // namespace

TQV4_StripCntlSectSendsMode::TQV4_StripCntlSectSendsMode(TQV4_Controller* controller, TQV4_StripCntlSect* section,
                                                         std::int16_t strip, std::int16_t id)
    : TQV4_StripCntlSectRingMeterMode(controller, section, strip, id) {
    // The writer and the reader of the local state both use this ID, so the record that is written
    // is the one looked for on reading.
    SetStreamID(id);
    // The pan side travels inside the strip's saved state.
    section->AddLocalStateStreamObject(this);
}

// The cast needs no check because the constructor accepts only a TQV4_StripCntlSect as the
// section.
TQV4_StripCntlSect& TQV4_StripCntlSectSendsMode::Section() const {
    return static_cast<TQV4_StripCntlSect&>(*GetComponentSet());
}

// The side lives in the section and not in this mode, so a change has to go through
// Section().SetPanView(). True means the first side.
bool TQV4_StripCntlSectSendsMode::GetPanView() const { return Section().GetPanView(); }

void TQV4_StripCntlSectSendsMode::SendStripToken(const SZunSDSToken& token) {
    Controller().SendControllerStripToken(token, mStrip);
}

// ---- Rows -------------------------------------------------------------------------------------------------------

std::optional<std::int16_t> TQV4_StripCntlSectSendsMode::RowToSendSlot(std::int16_t row) const {
    // The row is a copy, so the swap stays local. It comes before the layout lookup here and after
    // it in SendSlotToRow; the two orders must stay mirrored, or a change on a send would redraw a
    // different row from the one whose rotary drives it.
    SwapFlopRow(row);
    return SendRowLayout::RowToSlot(row, SendRowLayout::Of(Controller(), mStrip));
}

std::optional<std::int16_t> TQV4_StripCntlSectSendsMode::SendSlotToRow(std::int16_t slot) const {
    std::optional<std::int16_t> row = SendRowLayout::SlotToRow(slot, SendRowLayout::Of(Controller(), mStrip));
    if (row) SwapFlopRow(*row);
    return row;
}

// Slot and send numbers are equal, so slot 3 gives send 3. A negative slot, one past the send
// slots or one that TSRX_Utils rejects gives no send.
std::optional<std::int16_t> TQV4_StripCntlSectSendsMode::SendSlotToSend(std::int16_t slot) {
    if (slot < 0 || slot >= SendRowLayout::kNumSendSlots || !TSRX_Utils::ValidSendIndex(slot)) return std::nullopt;
    return slot;
}

// Tells what a row drives, with three outcomes: the pan, one send, or nothing. A row without a
// slot and a slot without a valid send both come back with pan false and send empty, so handlers
// that test pan first and send second simply do nothing for them.
TQV4_StripCntlSectSendsMode::Row TQV4_StripCntlSectSendsMode::Content(std::int16_t row) const {
    const std::optional<std::int16_t> slot = RowToSendSlot(row);
    if (!slot) return {};
    if (*slot == SendRowLayout::kPanSlot) return {true, std::nullopt};
    return {false, SendSlotToSend(*slot)};
}

const TOutputSectionDataIf* TQV4_StripCntlSectSendsMode::SendOutput(std::int16_t send) const {
    return Controller().GetOutputSectionDataIf(mStrip, kSend, send);
}

// Gives null both for a send that does not exist and for one with no assignment, so callers need a
// single test.
const TOutputSectionDataIf* TQV4_StripCntlSectSendsMode::AssignedSend(std::int16_t send) const {
    const TOutputSectionDataIf* output = SendOutput(send);
    return output != nullptr && output->IsAssigned() ? output : nullptr;
}

// ---- Keys ---------------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectSendsMode::HandleRowSelectSwitch(std::int16_t row, bool pressed) {
    if (IsFlipRow(row)) return;
    // While a group's map is assigned, the key puts its row on the fader.
    if (pressed && FlipRowWhileMapAssigning(row)) return;
    // The light is passed in so that a row's key and the fader's select key can share
    // HandleSendSelect; each puts out its own light on release.
    HandleSendSelect(row, pressed, mSelectKeys[static_cast<std::size_t>(row)]);
}

void TQV4_StripCntlSectSendsMode::HandleSendSelect(std::int16_t row, bool pressed, TSRX_Led* key) {
    TQV4_Controller& controller = Controller();
    if (!pressed) {
        key->SetState(false);
        return;
    }
    // On the pan row the key turns the side over. From the second side it goes back to the first.
    // From the first it goes to the second only if the main output has a position control there;
    // otherwise nothing is changed, redrawn or announced.
    const Row content = Content(row);
    if (content.pan) {
        const TOutputSectionDataIf* main = controller.GetOutputSectionDataIf(mStrip, kMain, kNoSend);
        if (main == nullptr) return;
        // The first side always; the second only where the panner has one.
        if (!GetPanView())
            Section().SetPanView(kFirstSide);
        else if (main->HasPanControl(kPanPosition, kSecondSide))
            Section().SetPanView(kSecondSide);
        else
            return;
        SyncComponents();
        AnnounceState();
        return;
    }
    // An unassigned send ignores the key. The later SendOutput(send) calls in this method use the
    // pointer without a null test, and this check is what allows it.
    if (!content.send || AssignedSend(*content.send) == nullptr) return;
    const std::int16_t send = *content.send;
    const AppStateRecord& state = *controller.GetAppStateRecord();
    // The order sets the priority: a held default switch wins over modifier 2, and the pan page
    // opens only when neither is down.
    if (controller.IsGlobalSwitchDown(GlobalSwitch::Default)) {
        controller.HandleDefaultVolumeSwitch(mStrip, kSend, send, controller.GetTrackExtent(false));
        key->SetState(true); // until the release
    } else if (state.IsModifier2Down()) {
        // With modifier 2 the key toggles the window: the current open state is inverted and sent
        // as the wanted one.
        if (controller.GetTrackDataIf(mStrip) != nullptr) OpenSendWindow(send, !SendOutput(send)->IsWindowOpen());
    } else if (SendOutput(send)->HasPanControl(kPanPosition, kFirstSide)) {
        // The send pan modes must have consecutive numbers in the order of the sends, since the
        // mode is found by addition: send 2 opens kFirstSendPanMode + 2. A send without a position
        // control on the first side opens nothing.
        Section().ChangeActiveInterpreter(static_cast<std::int16_t>(TQV4_StripCntlSect::kFirstSendPanMode + send));
        if (controller.GetGlobalOpenWindowsFromChannelStrip() && controller.GetTrackDataIf(mStrip) != nullptr)
            OpenSendWindow(send, true);
    }
}

// The strip must have a track, because the track data is used without a null test. Both calls in
// HandleSendSelect check this beforehand.
void TQV4_StripCntlSectSendsMode::OpenSendWindow(std::int16_t send, bool open) {
    TQV4_Controller& controller = Controller();
    const auto track = static_cast<std::int32_t>(controller.GetTrackDataIf(mStrip)->GetTrackID());
    // Closing keeps nothing; opening keeps the other windows open while modifier 1 is held.
    const std::int32_t keepOthers = open && controller.GetAppStateRecord()->IsModifier1Down() ? 1 : 0;
    controller.SendCommandToken(HostCommand::kOutputWindow, track, 0, send, keepOthers, open ? 1 : 0);
}

void TQV4_StripCntlSectSendsMode::HandleRowFuncSwitch(std::int16_t row, bool pressed) {
    // A press on the row that sits on the fader is refused, but a release is let through. The row
    // may have moved to the fader while its key was held, and its mute press still has to end.
    if (!pressed || !IsFlipRow(row)) HandleSendFunction(row, pressed, mMutePress[static_cast<std::size_t>(row)]);
}

// Serves the rows and the fader's function key, each with its own record of the held press. On a
// release the row number is not used, so it may even be StripFlip::kNoRow.
void TQV4_StripCntlSectSendsMode::HandleSendFunction(std::int16_t row, bool pressed,
                                                     AcceptedPress<std::int16_t>& press) {
    TQV4_Controller& controller = Controller();
    if (!pressed) {
        // A release never looks at the rows: the send that was pressed is let go.
        if (press.Release()) controller.HandleMuteSwitch(mStrip, kSend, press.On(), false);
        return;
    }
    const Row content = Content(row);
    if (!content.send) return;
    const std::int16_t send = *content.send;
    // Safe-enable mode comes before the mute and pre/post choice. Only the mute branch keeps the
    // press, together with the controller's answer and the send; the other two act once on the
    // press, and their release sends nothing.
    if (controller.GetGlobalSafeEnableMode())
        controller.HandleOutSectionAutoRecordProtectSwitch(mStrip, kSend, send);
    else if (controller.GetGlobalMutePrePostMode() == kMuteKeys)
        press.Keep(controller.HandleMuteSwitch(mStrip, kSend, send, true), send);
    else if (controller.GetGlobalMutePrePostMode() == kPrePostKeys)
        controller.HandlePrePostSwitch(mStrip, kSend, send);
}

// The row on the fader ignores its rotary, so the same level or pan is not driven from two places.
// Other rows pass the movement on to the main output's pan or to the send's level.
void TQV4_StripCntlSectSendsMode::HandleRowRotary(std::int16_t row, std::int16_t delta) {
    if (IsFlipRow(row)) return;
    const Row content = Content(row);
    TSRX_Rotary* rotary = mRotaries[static_cast<std::size_t>(row)];
    if (content.pan)
        Controller().HandlePanRotary(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, delta, rotary);
    else if (content.send)
        Controller().HandleVolumeRotary(mStrip, kSend, *content.send, delta, rotary);
}

// Ends whatever touch the element holds, without asking what its row shows now. The send or side
// comes from the record made at the touch: if send 2 was touched and the row has since come to
// show send 5, the release still goes to send 2. Both records are tried because the row may have
// held either kind.
void TQV4_StripCntlSectSendsMode::ReleaseTouches(AcceptedPress<std::int16_t>& level, AcceptedPress<bool>& pan,
                                                 TSRX_Component* component) {
    // Vandra keeps writing automation until it hears the release.
    TQV4_Controller& controller = Controller();
    if (level.Release()) controller.HandleVolumeTouch(mStrip, kSend, level.On(), false, component);
    if (pan.Release()) controller.HandlePanTouch(mStrip, kMain, kNoSend, pan.On(), kPanPosition, false, component);
}

void TQV4_StripCntlSectSendsMode::HandleRowRotaryTouch(std::int16_t row, bool touched) {
    TQV4_Controller& controller = Controller();
    const auto r = static_cast<std::size_t>(row);
    if (!touched) {
        // The release is handled before the flip and map tests below, so a touch begun earlier
        // ends even if the row has moved to the fader in the meantime.
        ReleaseTouches(mLevelTouch[r], mPanTouch[r], mRotaries[r]);
        return;
    }
    if (IsFlipRow(row)) return;
    if (FlipRowWhileMapAssigning(row)) return;
    const Row content = Content(row);
    // Only the focus strip, number -1, offers its rows to the joystick. The offer returns before a
    // touch is sent or kept, so letting go of the rotary afterwards sends no release for it.
    const bool offerToJoystick = mStrip == kFocusStrip && controller.GetGlobalJoystickCustomAssignMode();
    if (content.pan) {
        if (offerToJoystick) {
            // The side is passed as an index here, the reverse of the bool: the first side (true)
            // becomes 0 and the second (false) becomes 1.
            const JoystickAxisAssignment pan(JoystickAxisAssignment::kMainOutput, kNoSend, GetPanView() ? 0 : 1,
                                             kJoystickPan, kPanPosition, 0);
            controller.SendAllControllersToken(SSetGlobalJoystickCustomAssignModeControlToken(pan));
            return;
        }
        // The side is stored with the touch because the select key can turn it while the rotary is
        // held. A touch made on the first side is released on the first side, even if GetPanView()
        // is false by then.
        mPanTouch[r].Keep(
            controller.HandlePanTouch(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, true, mRotaries[r]),
            GetPanView());
    } else if (content.send) {
        if (offerToJoystick) {
            const JoystickAxisAssignment level(JoystickAxisAssignment::kSend, *content.send, 0, kJoystickLevel,
                                               kPanPosition, 0);
            controller.SendAllControllersToken(SSetGlobalJoystickCustomAssignModeControlToken(level));
            return;
        }
        mLevelTouch[r].Keep(controller.HandleVolumeTouch(mStrip, kSend, *content.send, true, mRotaries[r]),
                            *content.send);
    }
}

// ---- The flip elements --------------------------------------------------------------------------------------------

void TQV4_StripCntlSectSendsMode::HandleFlipFaderTouch(bool touched) {
    TQV4_Controller& controller = Controller();
    if (!touched) {
        // Also once the row has left the fader: what the fader took is let go.
        ReleaseTouches(mFlipLevelTouch, mFlipPanTouch, mFlipFader);
        return;
    }
    const std::int16_t flip = GetFaderFlipRow();
    // No touch starts without a row on the fader or while the faders are off. The release above is
    // not subject to this test, so switching the faders off in mid-touch does not leave the touch
    // open.
    if (flip == StripFlip::kNoRow || controller.GetGlobalFadersOffMode()) return;
    const Row content = Content(flip);
    if (content.pan)
        mFlipPanTouch.Keep(
            controller.HandlePanTouch(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, true, mFlipFader),
            GetPanView());
    else if (content.send)
        mFlipLevelTouch.Keep(controller.HandleVolumeTouch(mStrip, kSend, *content.send, true, mFlipFader),
                             *content.send);
}

// Moves the flipped row's pan or level, with the same two conditions as a new touch. The position
// goes to the controller as an absolute value, unlike the rotary's delta.
void TQV4_StripCntlSectSendsMode::HandleFlipFader(std::int32_t position) {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow || Controller().GetGlobalFadersOffMode()) return;
    const Row content = Content(flip);
    if (content.pan)
        Controller().HandlePanFader(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, position, mFlipFader);
    else if (content.send)
        Controller().HandleVolumeFader(mStrip, kSend, *content.send, position, mFlipFader);
}

void TQV4_StripCntlSectSendsMode::HandleFlipSelectSwitch(bool pressed) {
    const std::int16_t flip = GetFaderFlipRow();
    // A release still puts the key's light out.
    if (flip == StripFlip::kNoRow || (pressed && AddOrRemoveCustomGroupMember())) return;
    HandleSendSelect(flip, pressed, mFlipSelectKey);
}

void TQV4_StripCntlSectSendsMode::HandleFlipFuncSwitch(bool pressed) {
    const std::int16_t flip = GetFaderFlipRow();
    // A release is let go also once the row has left the fader.
    if (!pressed || flip != StripFlip::kNoRow) HandleSendFunction(flip, pressed, mFlipMutePress);
}

// Feeds a release to each row and to the fader's own elements. Their release branches act only on
// a held record, so calling this with nothing pressed sends nothing to the controller, and the
// real release that follows later finds nothing left to end.
void TQV4_StripCntlSectSendsMode::ReleaseAllTouchControls() {
    for (std::int16_t row = 0; row < kRows; ++row) {
        HandleRowRotaryTouch(row, false);
        HandleRowFuncSwitch(row, false);
    }
    HandleFlipFaderTouch(false);
    HandleFlipFuncSwitch(false);
}

// ---- Reactions ----------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectSendsMode::CreateSDSListeners() {
    TQV4_StripCntlSectCmnMode::CreateSDSListeners();
    TQV4_Controller& c = Controller();
    const TSDSName& controller = c.GetSDSControllerName();
    Listen<TQV4_GlobalMutePrePostModeHasChangedListener<Mode, &Mode::MutePrePostModeHasChanged>>(c, controller, this);
    Listen<TQV4_GlobalSafeEnableModeHasChangedListener<Mode, &Mode::SafeEnableModeHasChanged>>(c, controller, this);
    Listen<TQV4_GlobalChannelStripSendMetersHasChangedListener<Mode, &Mode::SyncSendMeterSubscriptions>>(c, controller,
                                                                                                         this);
    for (std::int16_t send = 0; send < SendRowLayout::kNumSendSlots; ++send) {
        // Each send has its own section name, made from strip, kind and send number. The listeners
        // hand the same strip and send back to the handlers, which lets one method serve all the
        // sends.
        const TSDSName section = TSRX_Controller::GetSDSSectionName(mStrip, kSend, send);
        Listen<OutputListener<TSRX_AppTrackOutputListener, &Mode::TrackOutputHasChanged>>(c, section, this, mStrip,
                                                                                          kSend, send);
        Listen<OutputListener<TSRX_AppTrackVolListener, &Mode::TrackVolumeHasChanged>>(c, section, this, mStrip, kSend,
                                                                                       send);
        Listen<OutputListener<TSRX_AppTrackVolTouchListener, &Mode::TrackVolumeTouchHasChanged>>(c, section, this,
                                                                                                 mStrip, kSend, send);
        Listen<OutputListener<TSRX_AppTrackNullVolListener, &Mode::TrackNullVolumeHasChanged>>(c, section, this, mStrip,
                                                                                               kSend, send);
        Listen<OutputListener<TSRX_AppTrackVolAutoStateListener, &Mode::TrackVolumeAutoStateHasChanged>>(
            c, section, this, mStrip, kSend, send);
        Listen<OutputListener<TSRX_AppTrackMuteListener, &Mode::TrackMuteHasChanged>>(c, section, this, mStrip, kSend,
                                                                                      send);
        Listen<TSRX_AppTrackSendPrePostListener<Mode, &Mode::TrackSendPrePostHasChanged, std::int16_t, std::int16_t>>(
            c, section, this, mStrip, send);
        Listen<OutputListener<TSRX_AppOutSectionAutoRecordProtectedListener,
                              &Mode::OutSectionAutoRecordProtectedHasChanged>>(c, section, this, mStrip, kSend, send);
        Listen<OutputListener<TSRX_AppTrackClipListener, &Mode::TrackClipHasChanged>>(c, section, this, mStrip, kSend,
                                                                                      send);
    }
    // Both sides are followed from the start, so turning the side needs no new listeners. The pan
    // handlers drop what arrives for the side not shown.
    for (const bool side : {kFirstSide, kSecondSide})
        PanControlListeners::Listen(c, this, mStrip, kMain, kNoSend, kPanPosition, side);
    // Of the main output only the assignment and the pan position are followed here; its level and
    // mute have no row in this view.
    Listen<OutputListener<TSRX_AppTrackOutputListener, &Mode::TrackOutputHasChanged>>(
        c, TSRX_Controller::GetSDSSectionName(mStrip, kMain, kNoSend), this, mStrip, kMain, kNoSend);
}

// The function keys are about to mean something else, so held presses and touches are ended first.
// Then only the function lights and displays are redrawn, on the fader's elements for the flipped
// row and on the row's own elements for the others.
void TQV4_StripCntlSectSendsMode::MutePrePostModeHasChanged() {
    ReleaseAllTouchControls();
    for (std::int16_t row = 0; row < kRows; ++row) {
        if (IsFlipRow(row)) {
            SyncFlipFuncLed();
            SyncFlipScribble();
        } else {
            SyncRowFuncLed(row);
            SyncRowScribble(row);
        }
    }
}

// Safe-enable mode takes over the same keys, so the same release and redraw are needed.
void TQV4_StripCntlSectSendsMode::SafeEnableModeHasChanged() { MutePrePostModeHasChanged(); }

void TQV4_StripCntlSectSendsMode::TrackOutputHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    ReleaseAllTouchControls();
    if (main && Controller().GetGlobalPanOnBottomEncoder()) {
        // The side has to be settled before the redraw. If the new main output has no second side,
        // redrawing first would show a side that is gone.
        ValidatePanSide();
        SyncComponents();
        return;
    }
    OnSendRow(
        SendToSendSlot(send),
        [this] {
            SyncFlipFader();
            SyncFlipScribble();
            SyncFlipFuncLed();
        },
        [this](std::int16_t row) {
            SyncRowRotary(row);
            SyncRowScribble(row);
            SyncRowFuncLed(row);
            SyncRowMuteLed(row);
            SyncRowPreLed(row);
        });
}

// Runs exactly one of the two actions if the slot is on a row, and neither if no row shows it. The
// flipped action gets no row number because the fader's elements exist once per strip; the plain
// one gets the row after the flop swap.
template <class Flipped, class Plain>
void TQV4_StripCntlSectSendsMode::OnSendRow(std::int16_t slot, Flipped flipped, Plain plain) {
    const std::optional<std::int16_t> row = SendSlotToRow(slot);
    if (!row) return;
    if (IsFlipRow(*row))
        flipped();
    else
        plain(*row);
}

template <class Flipped, class Plain>
void TQV4_StripCntlSectSendsMode::OnPanRow(Flipped flipped, Plain plain) {
    // The pan has a slot like the sends, so the layout, flop and flip rules apply to it without
    // extra code.
    OnSendRow(SendRowLayout::kPanSlot, flipped, plain);
}

void TQV4_StripCntlSectSendsMode::TrackVolumeHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    if (main) return;
    OnSendRow(
        send,
        [this] {
            SyncFlipFader();
            SyncFlipScribble();
        },
        [this](std::int16_t row) {
            SyncRowRotary(row);
            SyncRowScribble(row);
        });
}

void TQV4_StripCntlSectSendsMode::TrackVolumeTouchHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    if (!main)
        OnSendRow(
            send, [this] { SyncFlipScribble(); }, [this](std::int16_t row) { SyncRowScribble(row); });
}

// The null lights belong to the fader, so a row that is not flipped has nothing to redraw.
void TQV4_StripCntlSectSendsMode::TrackNullVolumeHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    if (main) return;
    OnSendRow(
        send,
        [this] {
            SyncNullUpLed();
            SyncNullDownLed();
        },
        [](std::int16_t) {});
}

// The reverse of the null lights: here only a plain row redraws its automation light, and the
// flipped row does nothing.
void TQV4_StripCntlSectSendsMode::TrackVolumeAutoStateHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    if (!main)
        OnSendRow(
            send, [] {}, [this](std::int16_t row) { SyncRowAutoLed(row); });
}

void TQV4_StripCntlSectSendsMode::TrackMuteHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    if (main) return;
    OnSendRow(
        send,
        [this] {
            SyncFlipFuncLed();
            SyncFlipScribble();
        },
        [this](std::int16_t row) {
            SyncRowFuncLed(row);
            SyncRowScribble(row);
            SyncRowMuteLed(row);
        });
}

void TQV4_StripCntlSectSendsMode::TrackSendPrePostHasChanged(std::int16_t /*strip*/, std::int16_t send) {
    OnSendRow(
        send,
        [this] {
            SyncFlipFuncLed();
            SyncFlipScribble();
        },
        [this](std::int16_t row) {
            SyncRowFuncLed(row);
            SyncRowScribble(row);
            SyncRowPreLed(row);
        });
}

void TQV4_StripCntlSectSendsMode::OutSectionAutoRecordProtectedHasChanged(std::int16_t /*strip*/, bool main,
                                                                          std::int16_t send) {
    // Protection matters to the keys only in safe-enable mode. Changes dropped here are not lost,
    // since entering the mode redraws the function lights and displays of all rows.
    if (main || !Controller().GetGlobalSafeEnableMode()) return;
    OnSendRow(
        send,
        [this] {
            SyncFlipFuncLed();
            SyncFlipScribble();
        },
        [this](std::int16_t row) {
            SyncRowFuncLed(row);
            SyncRowScribble(row);
        });
}

void TQV4_StripCntlSectSendsMode::TrackClipHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    if (!main)
        OnSendRow(
            send, [this] { SyncFlipScribble(); }, [this](std::int16_t row) { SyncRowScribble(row); });
}

// The pan row follows only the main output's position on the side that it drives.
void TQV4_StripCntlSectSendsMode::TrackPanHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send,
                                                     EPanControlType type, bool side) {
    // A change on the side not shown is dropped. That loses nothing, because turning the side in
    // HandleSendSelect redraws all components.
    if (!main || send != kNoSend || type != kPanPosition || side != GetPanView()) return;
    OnPanRow(
        [this] {
            SyncFlipFader();
            SyncFlipScribble();
        },
        [this](std::int16_t row) {
            SyncRowRotary(row);
            SyncRowScribble(row);
        });
}

void TQV4_StripCntlSectSendsMode::TrackPanTouchHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send,
                                                          EPanControlType type, bool side) {
    if (!main || send != kNoSend || type != kPanPosition || side != GetPanView()) return;
    OnPanRow([this] { SyncFlipScribble(); }, [this](std::int16_t row) { SyncRowScribble(row); });
}

void TQV4_StripCntlSectSendsMode::TrackNullPanHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send,
                                                         EPanControlType type, bool side) {
    // The same filter as for the position; only a pan that sits on the fader has null lights to
    // redraw.
    if (!main || send != kNoSend || type != kPanPosition || side != GetPanView()) return;
    OnPanRow(
        [this] {
            SyncNullUpLed();
            SyncNullDownLed();
        },
        [](std::int16_t) {});
}

void TQV4_StripCntlSectSendsMode::TrackPanAutoStateHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send,
                                                              EPanControlType type, bool side) {
    if (!main || send != kNoSend || type != kPanPosition || side != GetPanView()) return;
    OnPanRow([] {}, [this](std::int16_t row) { SyncRowAutoLed(row); });
}

// ---- State ----------------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectSendsMode::ValidatePanSide() {
    const TOutputSectionDataIf* main = Controller().GetOutputSectionDataIf(mStrip, kMain, kNoSend);
    if (main != nullptr && (GetPanView() || main->HasPanControl(kPanPosition, kSecondSide))) return;
    // The side this view drives is gone with the panner: back to the first.
    Section().SetPanView(kFirstSide);
    AnnounceState();
}

void TQV4_StripCntlSectSendsMode::Activate() {
    // Done before the base class activates the mode, so that activation already works with a side
    // the panner has.
    ValidatePanSide();
    TQV4_StripCntlSectCmnMode::Activate();
    if (!RingMetersOn()) return;
    SetUpRingMeters();
    RequestSendMeters(true);
}

void TQV4_StripCntlSectSendsMode::Deactivate() {
    TQV4_StripCntlSectCmnMode::Deactivate();
    // The meters are undone only while their setting is on, and the request to stop is sent only
    // if a subscription was noted, so requests stay paired.
    if (!RingMetersOn()) return;
    ResetRingMeters();
    if (mSendMetersSubscribed) RequestSendMeters(false);
}

// This comes while the change is still ahead, and changes of other strips are ignored. The
// subscription mark is cleared so that the meters can be asked for anew for the next track.
void TQV4_StripCntlSectSendsMode::StripTrackAboutToChange(std::int16_t strip) {
    TQV4_StripCntlSectCmnMode::StripTrackAboutToChange(strip);
    if (strip != mStrip || !RingMetersOn()) return;
    // Asked again at the next activation, or when the setting comes on again.
    if (mSendMetersSubscribed) RequestSendMeters(false);
    mSendMetersSubscribed = false;
}

void TQV4_StripCntlSectSendsMode::ResetLocalState() {
    TQV4_StripCntlSectCmnMode::ResetLocalState();
    // Stores the first side only; this line neither announces the change nor redraws the rows.
    Section().SetPanView(kFirstSide);
}

void TQV4_StripCntlSectSendsMode::StreamOutLocalState(Sys_TypedOutStream& stream) {
    // The header with the ID and version has to be in the stream before the value. The body is a
    // single bool, the pan side, and StreamInLocalState must read exactly what is written here.
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), kLocalStateVersion);
    stream.Write(GetPanView());
}

void TQV4_StripCntlSectSendsMode::StreamInLocalState(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    // A missing or older record leaves the current side untouched. A newer version is accepted and
    // only its first bool is read, so further fields have to be added after the pan side.
    if (!record.IsPresent() || record.GetVersion() < kLocalStateVersion) return;
    bool panView = true;
    stream.Read(&panView);
    // The side is taken as stored, without asking whether the present panner has it; Activate
    // checks that through ValidatePanSide.
    Section().SetPanView(panView);
}
