// The insert-name view's lights and displays, and the tokens on which it re-syncs them.
#include "strips/PanControlListeners.h"
#include "strips/TQV4_StripCntlSectInsNameMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "strips/StripFlip.h"

using namespace ControlSection;

namespace {
using Mode = TQV4_StripCntlSectInsNameMode;
// Every output and pan call in this view names its target as (strip, main, send); with kMain and
// kNoSend that is the strip's main output throughout.
constexpr bool kMain = true;
// A filler for the send position, which the main output does not need; OnPanRow compares against
// it, so listeners and reactions must keep to the same value.
constexpr std::int16_t kNoSend = 0;
constexpr std::int16_t kAnyChannel = -1;
// The listeners of the main output keep (strip, main, send).
template <template <class, auto, class...> class Listener, auto Method>
using OutputListener = Listener<Mode, Method, std::int16_t, bool, std::int16_t>;
// The display mode in which cells show values; with any other mode they show names.
constexpr std::uint32_t kValueMode = 1;
// Goes into property 0 of a row's display, the same property that showClip overwrites with the
// clip colour.
constexpr std::int32_t kFlopColour = 2;
// Has all 32 bits set; the cast to std::int32_t where it is used passes it on as -1.
constexpr std::uint32_t kAllFirstColour = 0xFFFFFFFF;
constexpr const char* kEmpty = "";
constexpr const char* kSafeOn = "On";
constexpr const char* kSafeOff = "Off";
// The combined bypass states, by their numbers.
constexpr std::array<const char*, 3> kBypassStates = {"    In", " Mixed", "   Out"};
} // namespace

// Each listener carries the strip and insert it was made for and hands them to its reaction, so
// one reaction method serves all five inserts. Indices 0 to 4 are the only ones registered, which
// is what lets the reactions index mMeters by insert without a range check.
void TQV4_StripCntlSectInsNameMode::CreateSDSListeners() {
    TQV4_StripCntlSectCmnMode::CreateSDSListeners();
    TQV4_Controller& c = Controller();
    for (std::int16_t insert = 0; insert < kNumSlots; ++insert) {
        const TSDSName name = TSRX_Controller::GetSDSEffectName(mStrip, insert);
        Listen<TSRX_AppTrackEffectTypeListener<Mode, &Mode::TrackEffectTypeHasChanged>>(c, name, this, mStrip, insert);
        Listen<TSRX_AppTrackEffectBypassListener<Mode, &Mode::TrackEffectBypassHasChanged>>(c, name, this, mStrip,
                                                                                            insert);
        Listen<TSRX_AppTrackEffectBypassAutoStateListener<Mode, &Mode::TrackEffectBypassAutoStateHasChanged>>(
            c, name, this, mStrip, insert);
        Listen<TSRX_AppTrackEffectAutoRecordProtectStateListener<Mode, &Mode::TrackEffectRecordProtectStateHasChanged>>(
            c, name, this, mStrip, insert);
        Listen<TSRX_AppEffectClipListener<Mode, &Mode::EffectClipHasChanged>>(c, name, this, mStrip, insert);
    }
    const TSDSName& controller = c.GetSDSControllerName();
    Listen<TQV4_GlobalSafeEnableModeHasChangedListener<Mode, &Mode::SafeEnableModeHasChanged>>(c, controller, this);
    Listen<TQV4_GlobalPIAutoEnableModeHasChangedListener<Mode, &Mode::PIAutoEnableModeHasChanged>>(c, controller, this);
    Listen<TQV4_GlobalChannelStripInsertMetersHasChangedListener<Mode, &Mode::SyncInsertMeterSubscriptions>>(
        c, controller, this);
    // Both sides are listened to, though the row drives one at a time: OnPanRow drops the tokens
    // of the other side, so a switch of side needs no new listeners.
    for (const bool side : {true, false})
        PanControlListeners::Listen(c, this, mStrip, kMain, kNoSend, kPanPosition, side);
    Listen<OutputListener<TSRX_AppTrackOutputListener, &Mode::TrackOutputHasChanged>>(
        c, TSRX_Controller::GetSDSSectionName(mStrip, kMain, kNoSend), this, mStrip, kMain, kNoSend);
}

// ---- Displays -------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectInsNameMode::SyncPanScribble(TSRX_Scribble* display) {
    TQV4_Controller& controller = Controller();
    const TOutputSectionDataIf* main = controller.GetOutputSectionDataIf(mStrip, kMain, kNoSend);
    // Without a main output there is no panner to ask about, so the cell is emptied before
    // anything below uses the pointer.
    if (main == nullptr) {
        display->Clear();
        return;
    }
    const bool values = controller.GetGlobalControlScribbleDisplayMode() == kValueMode;
    const bool info = controller.IsGlobalSwitchDown(GlobalSwitch::SwitchInfo);
    // The side is read afresh on each sync, so the cell follows a switch of side without any state
    // of its own.
    const bool side = GetPanView();
    const EPannerType panner = main->GetPannerType();
    // The tests below run in order: touch, Switch Info, value mode, name. With a touch, value mode
    // on and Switch Info up, the value is drawn as a normal text, since it stays after the touch.
    // With a touch and Switch Info down, or in name mode, it is drawn as kValueDisplay over a text
    // that would otherwise be blank or the name.
    const auto normal = TSRX_MixingBehaviours::kNormalDisplay;
    // A touched pan lies over the name for a while, but for the values that the rows show anyway.
    if (main->IsPanControlTouched(kPanPosition, side, kAnyChannel))
        controller.SyncPanControlValueScribbleStrip(mStrip, kMain, kNoSend, side, kPanPosition, panner, display,
                                                    values && !info ? normal : TSRX_MixingBehaviours::kValueDisplay);
    else if (info)
        display->SetString(kEmpty, normal);
    else if (values)
        controller.SyncPanControlValueScribbleStrip(mStrip, kMain, kNoSend, side, kPanPosition, panner, display,
                                                    normal);
    else
        controller.SyncPanControlNameScribbleStrip(mStrip, kMain, kNoSend, side, kPanPosition, panner, display, normal);
}

// Serves both a row's own display and the flip display. Callers must set properties 0 and 1 first:
// this method writes property 0 only to add the clip colour and does not take it away.
void TQV4_StripCntlSectInsNameMode::SyncInsertScribble(std::int16_t row, TSRX_Scribble* display) {
    TQV4_Controller& controller = Controller();
    const Row content = Content(row);
    if (content.pan) {
        SyncPanScribble(display);
        return;
    }
    const auto insert = content.insert;
    // A row without an insert gives a null pointer here, so the one test below covers an empty
    // row, an unknown insert and an insert that holds nothing.
    const TInsertSectionDataIf* plugIn = insert ? controller.GetInsertSectionDataIf(mStrip, *insert) : nullptr;
    if (plugIn == nullptr || (!plugIn->HasPlugIn() && !plugIn->IsHWInsert())) {
        display->Clear();
        return;
    }
    const bool values = controller.GetGlobalControlScribbleDisplayMode() == kValueMode;
    const bool info = controller.IsGlobalSwitchDown(GlobalSwitch::SwitchInfo);
    const bool safe = controller.GetGlobalSafeEnableMode();
    const auto normal = TSRX_MixingBehaviours::kNormalDisplay;
    // The insert's name takes the clip colour while the insert clips, over the colour the row gave the cell, as
    // an output's name and level do; the texts of its state and of its key do not.
    const auto showClip = [&] {
        // The insert can be dereferenced here because plugIn, already tested, is non-null only
        // when the row has an insert.
        const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
        if (track != nullptr && track->IsEffectClipped(*insert))
            display->SetProperty(0, TSRX_MixingBehaviours::kClipColour);
    };
    if (!plugIn->HasPlugIn()) {
        // A hardware insert has no state to show, only its name.
        if (plugIn->IsActive() && info) {
            display->SetString(kEmpty, normal);
        } else {
            showClip();
            controller.SyncHWInsertNameScribbleStrip(mStrip, *insert, display, normal);
        }
        return;
    }
    // Value mode with Switch Info shows the state itself, Switch Info alone shows the label of
    // what the key acts on, and all else shows the name. An inactive plug-in falls through to its
    // name even while Switch Info is down.
    if (plugIn->IsActive() && values && info) {
        if (safe) {
            display->SetString(plugIn->IsRecordProtected() ? kSafeOn : kSafeOff, normal);
        } else {
            // The number indexes kBypassStates, so 1 gives " Mixed". The sign is tested before the
            // cast, as a negative number would turn into a huge index; a number outside 0 to 2
            // sets no text.
            const std::int32_t state = plugIn->GetCombinedBypassState();
            if (state >= 0 && static_cast<std::size_t>(state) < kBypassStates.size())
                display->SetString(kBypassStates[static_cast<std::size_t>(state)], normal);
        }
    } else if (plugIn->IsActive() && info && !values) {
        display->SetString((safe ? sSafeText : sBypassText).c_str(), normal);
    } else {
        showClip();
        controller.SyncInsertNameScribbleStrip(mStrip, *insert, display, normal);
    }
}

void TQV4_StripCntlSectInsNameMode::SyncRowScribble(std::int16_t row) {
    // The flipped row is drawn by SyncFlipScribble on the flip display; its own display is left
    // alone here.
    if (IsFlipRow(row)) return;
    TSRX_Scribble* display = mDisplays[static_cast<std::size_t>(row)];
    // The base colour is written on each sync, before the text: this is what removes an earlier
    // clip colour once the insert no longer clips.
    display->SetProperty(0, IsFlopRow(row) ? kFlopColour : 0);
    display->SetProperty(1, 0);
    SyncInsertScribble(row, display);
}

void TQV4_StripCntlSectInsNameMode::SyncFlipScribble() {
    // A negative row means that nothing is flipped. The guard matters because the row goes on to
    // Content, which expects a real one.
    if (GetFaderFlipRow() < 0) return;
    // The flip display gets no flop colour, whichever row is flipped, so property 0 starts from 0
    // and only a clip changes it.
    mFlipDisplay->SetProperty(0, 0);
    mFlipDisplay->SetProperty(1, 0);
    SyncInsertScribble(GetFaderFlipRow(), mFlipDisplay);
}

// ---- Lights, rings and the fader ------------------------------------------------------------------------------

void TQV4_StripCntlSectInsNameMode::SyncFuncLed(std::int16_t row, TSRX_Led* key) {
    // The order of the tests is the order of precedence: with both global modes on, the safe state
    // wins over the automation enable, and the bypass shows only when both are off. The pan is
    // tested first because its row has no insert and would otherwise count as empty.
    TQV4_Controller& controller = Controller();
    const Row content = Content(row);
    const auto insert = content.insert;
    if (content.pan)
        key->SetState(false);
    else if (!insert)
        key->Clear();
    else if (controller.GetGlobalSafeEnableMode())
        controller.SyncEffectIsRecordProtectedLed(mStrip, *insert, key);
    else if (controller.GetGlobalPIAutoEnableMode())
        controller.SyncEffectMasterBypassAutoEnableLed(mStrip, *insert, key);
    else
        controller.SyncEffectCombinedBypassLed(mStrip, *insert, key);
}

// The flipped row's state goes to the flip function key instead, through SyncFlipFuncLed.
void TQV4_StripCntlSectInsNameMode::SyncRowFuncLed(std::int16_t row) {
    if (!IsFlipRow(row)) SyncFuncLed(row, mFunctionKeys[static_cast<std::size_t>(row)]);
}

void TQV4_StripCntlSectInsNameMode::SyncFlipFuncLed() {
    if (GetFaderFlipRow() >= 0) SyncFuncLed(GetFaderFlipRow(), mFlipFunctionKey);
}

void TQV4_StripCntlSectInsNameMode::SyncRowRotary(std::int16_t row) {
    if (IsFlipRow(row)) return;
    TSRX_Rotary* rotary = mRotaries[static_cast<std::size_t>(row)];
    const Row content = Content(row);
    // The pan comes before the ring meter test, so the pan row keeps its ring while the insert
    // meters are on.
    if (content.pan) {
        Controller().SyncPanRotary(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, rotary);
        return;
    }
    // While the insert meters are on the ring meter owns an insert row's ring.
    if (content.insert && RingMetersOn()) return;
    // Reached by an empty row in either meter state, and by an insert row while the meters are
    // off. It wipes what a pan or a meter drew there before the layout or mode changed.
    rotary->SetProperty(1, static_cast<std::int32_t>(kAllFirstColour));
    rotary->SetProperty(2, 0);
    rotary->Clear();
}

void TQV4_StripCntlSectInsNameMode::SyncRowAutoLed(std::int16_t row) {
    if (IsFlipRow(row)) return;
    TSRX_Led* led = mAutoLeds[static_cast<std::size_t>(row)];
    // Only the pan has an automation light here. The others are cleared, so that a light lit by
    // the pan goes out when the layout moves the pan to another row.
    if (Content(row).pan)
        Controller().SyncPanAutoLed(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, led);
    else
        led->Clear();
}

void TQV4_StripCntlSectInsNameMode::SyncRowEQLed(std::int16_t row) {
    // Unlike the other row syncs this one does not return for the flipped row: it treats it as
    // having no insert, so the light is switched off. The test of insert below comes first and
    // keeps the dereference from running on an empty value.
    const auto insert = IsFlipRow(row) ? std::nullopt : RowToInsert(row);
    mEQLeds[static_cast<std::size_t>(row)]->SetState(
        insert && TSRX_Utils::EffectHasCategory(Controller().GetInsertSectionDataIf(mStrip, *insert), kCategoryEQ));
}

void TQV4_StripCntlSectInsNameMode::SyncRowDYNLed(std::int16_t row) {
    // Tested independently of the EQ light, with the same treatment of flipped and empty rows.
    const auto insert = IsFlipRow(row) ? std::nullopt : RowToInsert(row);
    mDynamicsLeds[static_cast<std::size_t>(row)]->SetState(
        insert &&
        TSRX_Utils::EffectHasCategory(Controller().GetInsertSectionDataIf(mStrip, *insert), kCategoryDynamics));
}

// An insert row has nothing for the fader: the flip components stay dark but for the function key. The pan row
// gives the fader the pan.
void TQV4_StripCntlSectInsNameMode::SyncFlipFader() {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    // While the faders are off even a flipped pan clears the fader, so both conditions must hold
    // before the pan is sent to it.
    if (!Controller().GetGlobalFadersOffMode() && Content(flip).pan)
        Controller().SyncPanFader(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, mFlipFader);
    else
        mFlipFader->Clear();
}
void TQV4_StripCntlSectInsNameMode::SyncNullUpLed() {
    // The two null lights ask the controller separately and do not depend on the faders-off mode,
    // unlike the fader itself.
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    if (Content(flip).pan)
        Controller().SyncPanControlNullValueUpLed(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, mNullUpLed);
    else
        mNullUpLed->Clear();
}
void TQV4_StripCntlSectInsNameMode::SyncNullDownLed() {
    // Leaves the light untouched while no row is flipped, and clears it when the flipped row is
    // not the pan.
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    if (Content(flip).pan)
        Controller().SyncPanControlNullValueDownLed(mStrip, kMain, kNoSend, GetPanView(), kPanPosition, mNullDownLed);
    else
        mNullDownLed->Clear();
}
void TQV4_StripCntlSectInsNameMode::SyncFlipSelectLed() {
    // Stays dark in this view whether the flipped row holds the pan or an insert.
    if (GetFaderFlipRow() >= 0) mFlipSelectKey->Clear();
}

// ---- Token reactions ------------------------------------------------------------------------------------------

void TQV4_StripCntlSectInsNameMode::ResyncInsert(std::int16_t insert, bool display) {
    // An insert that the present layout leaves out has no row, and nothing is drawn for it.
    // Passing false for display limits the work to the function light, for changes that no text
    // shows.
    const auto row = InsertToRow(insert);
    if (!row) return;
    if (IsFlipRow(*row)) {
        SyncFlipFuncLed();
        if (display) SyncFlipScribble();
    } else {
        SyncRowFuncLed(*row);
        if (display) SyncRowScribble(*row);
    }
}

// The meters are handled before the row is looked up, because an insert can be metered without
// being shown, and so are the touches: a key held across the change belongs to the plug-in that
// was there before.
void TQV4_StripCntlSectInsNameMode::TrackEffectTypeHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    if (RingMetersOn()) {
        // The old plug-in's meters went with it: nothing to stop, the new one's to start.
        mMeters[static_cast<std::size_t>(insert)].clear();
        Subscribe(insert);
    }
    ReleaseAllTouchControls();
    const auto row = InsertToRow(insert);
    if (!row) return;
    ResyncInsert(insert, true);
    // The category lights exist per row only; the flip components have none to update.
    if (!IsFlipRow(*row)) {
        SyncRowEQLed(*row);
        SyncRowDYNLed(*row);
    }
}

// The display is redrawn too, since with value mode and Switch Info it spells out the combined
// bypass state.
void TQV4_StripCntlSectInsNameMode::TrackEffectBypassHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    ResyncInsert(insert, true);
}

// The automation enable shows on the function key alone, so the display is spared.
void TQV4_StripCntlSectInsNameMode::TrackEffectBypassAutoStateHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    ResyncInsert(insert, false);
}

void TQV4_StripCntlSectInsNameMode::TrackEffectRecordProtectStateHasChanged(std::int16_t /*strip*/,
                                                                            std::int16_t insert) {
    // Both the key and the display read the safe state only in safe mode; outside it there is
    // nothing to redraw.
    if (Controller().GetGlobalSafeEnableMode()) ResyncInsert(insert, true);
}

void TQV4_StripCntlSectInsNameMode::EffectClipHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    // The redraw goes through the full display sync, which rewrites the base colour first, so the
    // same call serves the start and the end of a clip.
    const auto row = InsertToRow(insert);
    if (!row) return;
    if (IsFlipRow(*row))
        SyncFlipScribble();
    else
        SyncRowScribble(*row);
}

void TQV4_StripCntlSectInsNameMode::SyncFuncLeds() {
    // The release comes before the lights are drawn, so that no press taken under the old meaning
    // is still open when the keys show the new one.
    ReleaseAllTouchControls();
    for (std::int16_t row = 0; row < kRows; ++row) {
        if (IsFlipRow(row))
            SyncFlipFuncLed();
        else
            SyncRowFuncLed(row);
    }
}

void TQV4_StripCntlSectInsNameMode::SafeEnableModeHasChanged() {
    SyncFuncLeds();
    // The cells show the safe state in place of the bypass while Switch Info is held.
    for (std::int16_t row = 0; row < kRows; ++row) {
        if (IsFlipRow(row))
            SyncFlipScribble();
        else
            SyncRowScribble(row);
    }
}

// No display text depends on this mode, so the lights are enough, where the safe mode has to
// redraw the cells as well.
void TQV4_StripCntlSectInsNameMode::PIAutoEnableModeHasChanged() { SyncFuncLeds(); }

// The pan row follows only the main output's position on the side that it drives.
template <class Flipped, class Plain>
void TQV4_StripCntlSectInsNameMode::OnPanRow(bool main, std::int16_t send, EPanControlType type, bool side,
                                             Flipped flipped, Plain plain) {
    // With GetPanView() false, for example, a token for side true ends here, as does one for a
    // send or another pan control.
    if (!main || send != kNoSend || type != kPanPosition || side != GetPanView()) return;
    // A layout without a pan row gives no row, and the token is dropped.
    const std::optional<std::int16_t> row = InsertSlotToRow(SendRowLayout::kPanSlot);
    if (!row) return;
    if (IsFlipRow(*row))
        flipped();
    else
        plain(*row);
}

void TQV4_StripCntlSectInsNameMode::TrackPanHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send,
                                                       EPanControlType type, bool side) {
    // The flipped pan is followed by the fader and flip display, the unflipped one by the row's
    // ring and display.
    OnPanRow(
        main, send, type, side,
        [this] {
            SyncFlipFader();
            SyncFlipScribble();
        },
        [this](std::int16_t row) {
            SyncRowRotary(row);
            SyncRowScribble(row);
        });
}

void TQV4_StripCntlSectInsNameMode::TrackPanTouchHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send,
                                                            EPanControlType type, bool side) {
    // A touch moves nothing, so only the text changes: SyncPanScribble lays the value over the
    // name or takes it away.
    OnPanRow(
        main, send, type, side, [this] { SyncFlipScribble(); }, [this](std::int16_t row) { SyncRowScribble(row); });
}

void TQV4_StripCntlSectInsNameMode::TrackNullPanHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send,
                                                           EPanControlType type, bool side) {
    // The null lights belong to the flip components, so a pan on its own row has nothing to do.
    OnPanRow(
        main, send, type, side,
        [this] {
            SyncNullUpLed();
            SyncNullDownLed();
        },
        [](std::int16_t) {});
}

void TQV4_StripCntlSectInsNameMode::TrackPanAutoStateHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send,
                                                                EPanControlType type, bool side) {
    // The reverse of the null lights: the automation light belongs to the rows, so a flipped pan
    // draws nothing.
    OnPanRow(
        main, send, type, side, [] {}, [this](std::int16_t row) { SyncRowAutoLed(row); });
}
