// The insert-name view's layout, its keys and its insert meters.
#include "strips/TQV4_StripCntlSectInsNameMode.h"

#include "core/LocalizedStrings.h"
#include "core/TQV4_ChannelStripLedRingMeter.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "resources/LibraryStrings.h"
#include "strips/StripFlip.h"
#include "strips/TQV4_ChannelStrip.h"
#include "strips/TQV4_StripCntlSect.h"
#include "strips/TQV4_StripCntlSectInsrtMode.h"

#include <algorithm>
#include <limits>

using namespace ControlSection;

namespace {
constexpr bool kMain = true;
constexpr std::int16_t kNoSend = 0;
constexpr std::int16_t kFocusStrip = -1;
// The section keeps the pan side as a bool: true is the first side, false the second.
constexpr bool kFirstSide = true;
constexpr bool kSecondSide = false;
// What the joystick's custom assignment takes from a touched pan row.
constexpr std::uint32_t kJoystickPan = 2;
constexpr std::int32_t kOpen = 1;
constexpr std::uint32_t kNoPlugIn = 0;
// The plug-in meters a ring shows: its levels and its gain reductions.
constexpr std::array<std::int16_t, 2> kRingMeterKinds = {2, 3};
constexpr std::uint8_t kStart = 1;
constexpr std::uint8_t kStop = 0;
constexpr std::uint16_t kFirstStream = 0;
constexpr std::uint32_t kAllSegments = 0xFFFF;
} // namespace

std::string TQV4_StripCntlSectInsNameMode::sSafeText;
std::string TQV4_StripCntlSectInsNameMode::sBypassText;
bool TQV4_StripCntlSectInsNameMode::sTextsLoaded = false;

TQV4_StripCntlSectInsNameMode::TQV4_StripCntlSectInsNameMode(TQV4_Controller* controller, TSRX_ComponentSet* section,
                                                             std::int16_t strip, std::int16_t id)
    : TQV4_StripCntlSectRingMeterMode(controller, section, strip, id) {
    // Room is reserved once. Unsubscribe empties a list with clear(), which keeps its capacity, so
    // subscribing again allocates nothing until a list outgrows this size.
    for (MeterList& list : mMeters)
        list.reserve(kInsertMetersAtStart);
}

void TQV4_StripCntlSectInsNameMode::LoadL10NStrings() {
    // The texts are static and shared by the views of this class; the first call loads them and
    // later calls stop at the flag.
    if (sTextsLoaded) return;
    sSafeText = LoadLocalizedText(LibraryText::kSafeText);
    sBypassText = LoadLocalizedText(LibraryText::kBypassText);
    sTextsLoaded = true;
}

// ---- Rows and inserts -----------------------------------------------------------------------------------------

TQV4_StripCntlSect& TQV4_StripCntlSectInsNameMode::Section() const {
    // The cast is unchecked, so this view must belong to a TQV4_StripCntlSect. The pan side is
    // kept there and not in the view.
    return static_cast<TQV4_StripCntlSect&>(*GetComponentSet());
}

bool TQV4_StripCntlSectInsNameMode::GetPanView() const { return Section().GetPanView(); }

std::optional<std::int16_t> TQV4_StripCntlSectInsNameMode::RowToInsertSlot(std::int16_t row) const {
    SwapFlopRow(row);
    return SendRowLayout::RowToSlot(row, SendRowLayout::Of(Controller(), mStrip));
}

// The inverse of RowToInsertSlot, so the steps run backwards: layout first, then the flop swap,
// which undoes itself when applied twice. A slot that the layout puts on the bottom row is
// reported on the flop row.
std::optional<std::int16_t> TQV4_StripCntlSectInsNameMode::InsertSlotToRow(std::int16_t slot) const {
    std::optional<std::int16_t> row = SendRowLayout::SlotToRow(slot, SendRowLayout::Of(Controller(), mStrip));
    if (row) SwapFlopRow(*row);
    return row;
}

std::optional<std::int16_t> TQV4_StripCntlSectInsNameMode::InsertSlotToInsert(std::int16_t slot) {
    // The slot number serves as the insert number once it passes: a negative slot, one from
    // kNumSlots up, or an index that ValidEffectIndex refuses gives none.
    if (slot < 0 || slot >= kNumSlots || !TSRX_Utils::ValidEffectIndex(slot)) return std::nullopt;
    return slot;
}

// A row ends in one of three ways: no slot, the pan slot, or an insert slot, whose insert may
// still be empty. The pan slot is tested before InsertSlotToInsert, which deals with insert
// numbers alone.
TQV4_StripCntlSectInsNameMode::Row TQV4_StripCntlSectInsNameMode::Content(std::int16_t row) const {
    const std::optional<std::int16_t> slot = RowToInsertSlot(row);
    if (!slot) return {};
    if (*slot == SendRowLayout::kPanSlot) return {true, std::nullopt};
    return {false, InsertSlotToInsert(*slot)};
}

// ---- Keys -----------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectInsNameMode::HandleRowSelectSwitch(std::int16_t row, bool pressed) {
    // The flipped row's own key does nothing here; the fader's select key acts for it and reaches
    // HandleInsertSelect through HandleFlipSelectSwitch.
    if (IsFlipRow(row)) return;
    if (pressed && FlipRowWhileMapAssigning(row)) return;
    HandleInsertSelect(row, pressed);
}

// Shared by the row keys and the fader's select key. The order of the tests decides what a press
// does: switch the pan side, take the plug-in out, toggle its window, or open the insert's own
// view.
void TQV4_StripCntlSectInsNameMode::HandleInsertSelect(std::int16_t row, bool pressed) {
    TQV4_Controller& controller = Controller();
    if (!pressed) return;
    const Row content = Content(row);
    // The pan row switches sides also while the transport scrubs.
    if (content.pan) {
        TogglePanView();
        return;
    }
    const auto insert = content.insert;
    if (!insert || controller.GetAppStateRecord()->IsScrubbingOrShuttling(true)) return;
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    const TInsertSectionDataIf* plugIn = controller.GetInsertSectionDataIf(mStrip, *insert);
    if (track == nullptr || plugIn == nullptr) return;
    const auto trackId = static_cast<std::int32_t>(track->GetTrackID());
    const std::int32_t modifier1 = controller.GetAppStateRecord()->IsModifier1Down() ? 1 : 0;
    // Tested before IsActive, so that an inactive plug-in can be taken out too. Without a plug-in
    // the press falls through to the tests below.
    if (plugIn->HasPlugIn() && controller.IsGlobalSwitchDown(GlobalSwitch::Default)) {
        controller.ChangeEffect(mStrip, *insert, kNoPlugIn, controller.GetTrackExtent(false), false);
        return;
    }
    if (!plugIn->IsActive()) return;
    // With modifier 2 held the press deals with the window alone and the section keeps its view. A
    // closed window gets the longer token: track id 12, insert 3 and modifier 1 down send 12, 3,
    // 0, 1, 1, the last being kOpen.
    if (controller.GetAppStateRecord()->IsModifier2Down()) {
        if (plugIn->IsWindowOpen(kFirstStream))
            controller.SendCommandToken(HostCommand::kPlugInWindow, trackId, *insert);
        else
            controller.SendCommandToken(HostCommand::kPlugInWindow, trackId, *insert, 0, modifier1, kOpen);
        return;
    }
    TSRX_ComponentSet* section = GetComponentSet();
    if (auto* insertView =
            dynamic_cast<TQV4_StripCntlSectInsrtMode*>(section->GetInterpreter(TQV4_StripCntlSect::kInsertMode))) {
        // The insert is set before the view becomes active, so that it does not start on the
        // insert of an earlier press. If the section holds no insert view under that id, the cast
        // gives null and this step is skipped.
        insertView->SetInsert(*insert);
        section->ChangeActiveInterpreter(TQV4_StripCntlSect::kInsertMode);
    }
    // The view may have changed by now, so the token is built from values read before the change.
    if (controller.GetGlobalOpenWindowsFromChannelStrip())
        controller.SendCommandToken(HostCommand::kPlugInWindow, trackId, *insert, 0, modifier1, kOpen);
}

void TQV4_StripCntlSectInsNameMode::TogglePanView() {
    const TOutputSectionDataIf* main = Controller().GetOutputSectionDataIf(mStrip, kMain, kNoSend);
    if (main == nullptr) return;
    // The first side always; the second only where the panner has one.
    if (!GetPanView())
        Section().SetPanView(kFirstSide);
    else if (main->HasPanControl(kPanPosition, kSecondSide))
        Section().SetPanView(kSecondSide);
    else
        return;
    // Reached when a side was set. A press on the first side of a panner without a second one has
    // returned above, with nothing drawn or announced.
    SyncComponents();
    AnnounceState();
}

// Shared by the row function keys and the fader's function key. Each passes its own `pending`, so
// keys held at the same time keep their presses apart.
void TQV4_StripCntlSectInsNameMode::PressBypass(std::int16_t row, bool pressed, TSRX_Switch* key, Bypass& pending) {
    TQV4_Controller& controller = Controller();
    if (!pressed) {
        // A release never asks the row's meaning again: the insert that was pressed is let go.
        if (pending.accepted) {
            controller.HandleEffectBypassSwitch(mStrip, pending.insert, false, key, pending.extent);
            pending.accepted = false;
        }
        return;
    }
    const auto insert = RowToInsert(row);
    if (!insert) return;
    // Safe mode wins when both modes are on. Neither mode fills `pending`, so the release that
    // follows such a press has nothing to let go.
    if (controller.GetGlobalSafeEnableMode()) {
        controller.HandleEffectRecordProtectSwitch(mStrip, *insert);
    } else if (controller.GetGlobalPIAutoEnableMode()) {
        controller.HandlePlugInMasterBypassAutoEnableSwitch(mStrip, *insert);
    } else {
        const ETrackExtent extent = controller.GetTrackExtent(false);
        // Insert and extent are stored with the answer, since both may differ by the release. If
        // the key went down on insert 2 and the row then moves to insert 3, the release still goes
        // to insert 2. A refused press stores false and its release sends nothing.
        pending = {controller.HandleEffectBypassSwitch(mStrip, *insert, true, key, extent), *insert, extent};
    }
}

void TQV4_StripCntlSectInsNameMode::HandleRowFuncSwitch(std::int16_t row, bool pressed) {
    // A release passes even on the flipped row: the row may have gone to the fader while its key
    // was held, and the bypass would stay pressed.
    if (pressed && IsFlipRow(row)) return;
    PressBypass(row, pressed, mFunctionKeys[static_cast<std::size_t>(row)], mBypasses[static_cast<std::size_t>(row)]);
}

void TQV4_StripCntlSectInsNameMode::HandleFlipFuncSwitch(bool pressed) {
    // A release passes even when no row is flipped any more. The row is then negative, which does
    // no harm, because PressBypass does not read the row on a release.
    if (pressed && GetFaderFlipRow() < 0) return;
    PressBypass(GetFaderFlipRow(), pressed, mFlipFunctionKey, mFlipBypass);
}

void TQV4_StripCntlSectInsNameMode::HandleFlipSelectSwitch(bool pressed) {
    const std::int16_t row = GetFaderFlipRow();
    // Assignment to a custom group comes first; when it takes the press, the insert is not
    // selected as well.
    if (row < 0 || (pressed && AddOrRemoveCustomGroupMember())) return;
    HandleInsertSelect(row, pressed);
}

// ---- The pan row --------------------------------------------------------------------------------------------

void TQV4_StripCntlSectInsNameMode::HandleRowRotary(std::int16_t row, std::int16_t delta) {
    // Rotaries on insert rows do nothing when turned; the pan row is the one they adjust.
    if (IsFlipRow(row) || !Content(row).pan) return;
    Controller().HandlePanRotary(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, delta,
                                 mRotaries[static_cast<std::size_t>(row)]);
}

void TQV4_StripCntlSectInsNameMode::ReleasePanTouch(AcceptedPress<bool>& touch, TSRX_Component* component) {
    // Vandra keeps writing automation until it hears the release, on the side that was touched.
    if (touch.Release())
        Controller().HandlePanTouch(mStrip, kMain, kNoSend, touch.On(), kPanPosition, false, component);
}

void TQV4_StripCntlSectInsNameMode::HandleRowRotaryTouch(std::int16_t row, bool touched) {
    TQV4_Controller& controller = Controller();
    const auto r = static_cast<std::size_t>(row);
    // The release comes before the other tests. Flip row, layout or modes may have changed since
    // the touch, and an early return would leave the pan touched.
    if (!touched) {
        ReleasePanTouch(mPanTouch[r], mRotaries[r]);
        return;
    }
    if (IsFlipRow(row)) return;
    if (FlipRowWhileMapAssigning(row)) return;
    if (!Content(row).pan) return;
    if (mStrip == kFocusStrip && controller.GetGlobalJoystickCustomAssignMode()) {
        // In this mode the touch picks the joystick's axis and does not touch the pan, so nothing
        // is kept for the release. The side is sent as 0 for the first and 1 for the second, the
        // reverse of GetPanView's true and false.
        const JoystickAxisAssignment pan(JoystickAxisAssignment::kMainOutput, kNoSend, GetPanView() ? 0 : 1,
                                         kJoystickPan, kPanPosition, 0);
        controller.SendAllControllersToken(SSetGlobalJoystickCustomAssignModeControlToken(pan));
        return;
    }
    // The controller's answer and the side are kept together, because the release needs both even
    // if the side is toggled while the rotary is held.
    mPanTouch[r].Keep(controller.HandlePanTouch(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, true, mRotaries[r]),
                      GetPanView());
}

void TQV4_StripCntlSectInsNameMode::HandleFlipFaderTouch(bool touched) {
    TQV4_Controller& controller = Controller();
    if (!touched) {
        // Also once the row has left the fader: what the fader took is let go.
        ReleasePanTouch(mFlipPanTouch, mFlipFader);
        return;
    }
    const std::int16_t flip = GetFaderFlipRow();
    // The flip row is tested before Content, which would otherwise be asked about a row that does
    // not exist.
    if (flip == StripFlip::kNoRow || controller.GetGlobalFadersOffMode() || !Content(flip).pan) return;
    mFlipPanTouch.Keep(controller.HandlePanTouch(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, true, mFlipFader),
                       GetPanView());
}

void TQV4_StripCntlSectInsNameMode::HandleFlipFader(std::int32_t position) {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow || Controller().GetGlobalFadersOffMode() || !Content(flip).pan) return;
    Controller().HandlePanFader(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, position, mFlipFader);
}

// Plays a release on every rotary, function key and fader element. Those with nothing held send
// nothing, since the release paths act on accepted presses alone. The fader needs its own calls,
// as it keeps its touch and bypass apart from the rows.
void TQV4_StripCntlSectInsNameMode::ReleaseAllTouchControls() {
    for (std::int16_t row = 0; row < kRows; ++row) {
        HandleRowRotaryTouch(row, false);
        HandleRowFuncSwitch(row, false);
    }
    HandleFlipFaderTouch(false);
    HandleFlipFuncSwitch(false);
}

void TQV4_StripCntlSectInsNameMode::ValidatePanSide() {
    const TOutputSectionDataIf* main = Controller().GetOutputSectionDataIf(mStrip, kMain, kNoSend);
    // The first side is valid with any main output, the second just where the panner has one. A
    // missing main output falls back to the first side too.
    if (main != nullptr && (GetPanView() || main->HasPanControl(kPanPosition, kSecondSide))) return;
    // The side this view drives is gone with the panner: back to the first.
    Section().SetPanView(kFirstSide);
    AnnounceState();
}

void TQV4_StripCntlSectInsNameMode::TrackOutputHasChanged(std::int16_t /*strip*/, bool main, std::int16_t /*send*/) {
    if (!main || !Controller().GetGlobalPanOnBottomEncoder()) return;
    // Held controls are let go before the side is checked, so the releases go out ahead of any
    // change of side, and the sync then draws the side that remains.
    ReleaseAllTouchControls();
    ValidatePanSide();
    SyncComponents();
}

// ---- Layout changes -------------------------------------------------------------------------------------------

// ---- Activation and meters ------------------------------------------------------------------------------------

void TQV4_StripCntlSectInsNameMode::Activate() {
    // The side is checked before the base activates, as the panner may have lost its second side
    // while another view was showing.
    ValidatePanSide();
    TQV4_StripCntlSectCmnMode::Activate();
    if (!RingMetersOn()) return;
    SetUpRingMeters();
    // Every insert is subscribed, not just those on a row, so that a changed layout finds its
    // meters already requested.
    for (std::int16_t insert = 0; insert < kNumSlots; ++insert)
        Subscribe(insert);
}

void TQV4_StripCntlSectInsNameMode::Deactivate() {
    TQV4_StripCntlSectCmnMode::Deactivate();
    if (!RingMetersOn()) return;
    ResetRingMeters();
    // Matches the requests made in Activate, so that no plug-in goes on metering for a view that
    // is not shown.
    for (std::int16_t insert = 0; insert < kNumSlots; ++insert)
        Unsubscribe(insert);
}

void TQV4_StripCntlSectInsNameMode::StripTrackAboutToChange(std::int16_t strip) {
    // The stops must go out before the change. They are addressed by strip and insert, and
    // afterwards the same address would mean the new track's plug-in.
    if (strip != mStrip || !RingMetersOn()) return;
    for (std::int16_t insert = 0; insert < kNumSlots; ++insert)
        Unsubscribe(insert);
}

void TQV4_StripCntlSectInsNameMode::Subscribe(std::int16_t insert) {
    TQV4_Controller& controller = Controller();
    const TInsertSectionDataIf* plugIn = controller.GetInsertSectionDataIf(mStrip, insert);
    if (plugIn == nullptr) return;
    // Ids are appended without clearing, so the list should be empty on entry; otherwise a meter
    // would be listed and requested twice.
    MeterList& list = mMeters[static_cast<std::size_t>(insert)];
    for (const std::int16_t kind : kRingMeterKinds) {
        for (std::int16_t index = 0; index < plugIn->GetNumMeters(kFirstStream, kind); ++index) {
            const std::uint32_t id = plugIn->GetMeterID(kFirstStream, kind, index);
            // A zero id is neither listed nor requested, so each id in the list stands for one
            // start request and later gets one stop.
            if (id == 0) continue;
            list.push_back(id);
            // The request carries the id in 16 bits.
            controller.SendEffectSectionToken(SEffectMeterRequestToken(kStart, static_cast<std::uint16_t>(insert),
                                                                       kFirstStream, static_cast<std::uint16_t>(id)),
                                              mStrip, insert);
        }
    }
}

// Works from the list and does not ask the plug-in, which may be gone already. The ids are cut to
// 16 bits just as in the start request, so both name the same meter. A second call finds the list
// empty and sends nothing.
void TQV4_StripCntlSectInsNameMode::Unsubscribe(std::int16_t insert) {
    MeterList& list = mMeters[static_cast<std::size_t>(insert)];
    for (const std::uint32_t id : list)
        Controller().SendEffectSectionToken(SEffectMeterRequestToken(kStop, static_cast<std::uint16_t>(insert),
                                                                     kFirstStream, static_cast<std::uint16_t>(id)),
                                            mStrip, insert);
    list.clear();
}

// Every ring is set up without a null test, so all must be bound by now. The last sample is
// cleared so that a ring does not begin with an old level.
void TQV4_StripCntlSectInsNameMode::SetUpRingMeters() {
    for (TQV4_ChannelStripLedRingMeter* ring : mRingMeters) {
        ring->SetPointerEnabled(false);
        ring->SetProperty(kRingMeter, TSRX_MeterBridge::kScale, 1);
        ring->SetProperty(kRingMeter, TSRX_MeterBridge::kColourMask1, kAllSegments);
        ring->SetProperty(kRingMeter, TSRX_MeterBridge::kColourMask2, kAllSegments);
        ring->SetProperty(kRingMeter, TSRX_MeterBridge::kPeakHold, 1);
        ring->Invalidate();
        ring->ClearMeterSample(kRingMeter);
    }
}

bool TQV4_StripCntlSectInsNameMode::RingMetersOn() const { return Controller().GetGlobalChannelStripInsertMeters(); }

void TQV4_StripCntlSectInsNameMode::SyncInsertMeterSubscriptions() {
    if (!RingMetersOn()) {
        for (std::int16_t row = 0; row < kRows; ++row) {
            mRotaries[static_cast<std::size_t>(row)]->Invalidate();
            SyncRowRotary(row);
        }
        // The stops have to be sent here: once the setting is off, Deactivate and
        // StripTrackAboutToChange return early and would not send them.
        for (std::int16_t insert = 0; insert < kNumSlots; ++insert)
            Unsubscribe(insert);
        return;
    }
    SetUpRingMeters();
    for (std::int16_t insert = 0; insert < kNumSlots; ++insert)
        Subscribe(insert);
}

void TQV4_StripCntlSectInsNameMode::UpdateMeters(const MeterDataRecord& /*meters*/, const double& time) {
    if (!RingMetersOn()) return;
    for (std::int16_t row = 0; row < kRows; ++row) {
        const auto insert = RowToInsert(row);
        // Skipped rows are left before their ring is touched, so the meters do not draw over what
        // the flipped row or a row without an insert shows.
        if (IsFlipRow(row) || !insert) continue;
        TQV4_ChannelStripLedRingMeter* ring = mRingMeters[static_cast<std::size_t>(row)];
        const TInsertSectionDataIf* plugIn = Controller().GetInsertSectionDataIf(mStrip, *insert);
        const MeterList& list = mMeters[static_cast<std::size_t>(*insert)];
        // An empty list must not reach the search below, which would leave both values at the
        // largest integer. Clearing also keeps the ring from freezing on the level of a plug-in
        // that is gone.
        if (plugIn == nullptr || list.empty()) {
            ring->ClearMeterSample(kRingMeter);
        } else {
            // The ring shows the quietest of the plug-in's meters, and clips when any of them clips.
            std::int32_t first = std::numeric_limits<std::int32_t>::max();
            std::int32_t second = std::numeric_limits<std::int32_t>::max();
            bool clip = false;
            // Each value has its own minimum, so the two may come from different meters. Meters
            // reading 40 and 10, then 25 and 30, give first 25 and second 10; a clip on either one
            // sets `clip`.
            for (const std::uint32_t id : list) {
                MeterDataRecord record;
                plugIn->GetMeterData(kFirstStream, static_cast<std::int16_t>(id), &record);
                first = std::min(first, static_cast<std::int32_t>(record.GetValue1(0)));
                second = std::min(second, static_cast<std::int32_t>(record.GetValue2(0)));
                clip = clip || record.GetClip(0) != 0;
            }
            ring->SetMeterSample(kRingMeter, first, second, clip, time);
        }
        // Runs after both branches, so a cleared ring is brought up to date as well as one with a
        // new sample.
        ring->SyncMeters();
    }
}
