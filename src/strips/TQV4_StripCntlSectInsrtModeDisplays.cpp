// The insert view's rings, lights, fader and displays, and the tokens on which it re-syncs them.
#include "strips/TQV4_StripCntlSectInsrtMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"

using namespace ControlSection;

namespace {
using Mode = TQV4_StripCntlSectInsrtMode;
constexpr std::uint32_t kValueMode = 1;
constexpr std::int32_t kFlopColour = 2;
// Controls from this index up get no null-value listener, so the last control with one is 5.
constexpr std::int16_t kNullValueControls = 6;
constexpr const char* kEmpty = "";
constexpr std::uint32_t kAllFirstColour = 0xFFFFFFFF;
} // namespace

// The base class registers its listeners first, then this adds one global listener for the
// automation-enable mode and a set for each plug-in control. A token only triggers a re-sync; the
// syncs fetch the current state themselves.
void TQV4_StripCntlSectInsrtMode::CreateSDSListeners() {
    TQV4_StripCntlSectCmnMode::CreateSDSListeners();
    TQV4_Controller& c = Controller();
    Listen<TQV4_GlobalPIAutoEnableModeHasChangedListener<Mode, &Mode::PIAutoEnableModeHasChanged>>(
        c, c.GetSDSControllerName(), this);
    // The cap matches the size of mTouchMasks, which is indexed by control. A strip reporting 60
    // controls gets listeners for 0 to 51, and one reporting none gets only the listeners
    // registered above.
    const auto controls = std::min(c.GetStripNumPlugInControls(mStrip), kMaxControls);
    for (std::int16_t control = 0; control < controls; ++control) {
        const TSDSName name = TSRX_Controller::GetSDSPlugInControlName(mStrip, control);
        Listen<TSRX_AppTrackPlugInAbsValueListener<Mode, &Mode::PlugInControlValueHasChanged>>(c, name, this, mStrip,
                                                                                               control);
        Listen<TSRX_AppTrackPlugInControlAutoStateListener<Mode, &Mode::PlugInControlAutoStateHasChanged>>(
            c, name, this, mStrip, control);
        Listen<TSRX_AppTrackPlugInTouchListener<Mode, &Mode::PlugInControlTouchHasChanged>>(c, name, this, mStrip,
                                                                                            control);
        if (control < kNullValueControls)
            Listen<TSRX_AppTrackPlugInControlNullValueListener<Mode, &Mode::PlugInControlNullValueHasChanged>>(
                c, name, this, mStrip, control);
    }
}

// ---- Displays -------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectInsrtMode::SyncPlugInControlScribble(std::int16_t row, TSRX_Scribble* display) {
    // The cases run in order of priority: the stream list, then a blank for a missing plug-in,
    // then the control texts. Row and flip display share this code, so the caller picks the
    // display and sets its properties.
    TQV4_Controller& controller = Controller();
    if (mChannelSelect) {
        // Each row names the channel of its stream; a stream the format does not map shows nothing.
        if (const auto stream = RowToEffectStream(row)) {
            // The bound keeps the index inside the nine stream texts, so 8 is the highest stream
            // value that has one.
            if (static_cast<std::size_t>(*stream) < kNumEffectStreams)
                display->SetString(sStreamTexts[static_cast<std::size_t>(*stream)].c_str(),
                                   TSRX_MixingBehaviours::kNormalDisplay);
        } else {
            display->SetString(kEmpty, TSRX_MixingBehaviours::kNormalDisplay);
        }
        // Leaving here keeps the stream list independent of the plug-in target check and of the
        // touch state below.
        return;
    }
    // Without a target the text is blanked explicitly, so the previous plug-in's name or value
    // does not stay on the display.
    if (!HasPlugInTarget()) {
        display->SetString(kEmpty, TSRX_MixingBehaviours::kNormalDisplay);
        return;
    }
    // These two flags choose the row's text: both set gives the key's value, values alone the
    // encoder's value, info alone the key's name, and neither the encoder's name.
    const bool values = controller.GetGlobalControlScribbleDisplayMode() == kValueMode;
    const bool info = controller.IsGlobalSwitchDown(GlobalSwitch::SwitchInfo);
    const std::int16_t rotary = RowToRotaryControl(row);
    // A touched key takes precedence over a touched encoder. The value goes to the normal layer
    // when the row already shows that same value, and to the value layer otherwise. With names
    // showing and the encoder of row 2 touched, its value goes to the value layer while its name
    // is still written to the normal layer below.
    const std::int16_t key = RowToSwitchControl(row);
    // While a hand is on a control its value lies over the row's text for a while.
    if (IsTouched(key))
        controller.SyncPlugInControlValueScribbleStrip(mStrip, key, display,
                                                       values && info ? TSRX_MixingBehaviours::kNormalDisplay
                                                                      : TSRX_MixingBehaviours::kValueDisplay);
    else if (IsTouched(rotary))
        controller.SyncPlugInControlValueScribbleStrip(mStrip, rotary, display,
                                                       values && !info ? TSRX_MixingBehaviours::kNormalDisplay
                                                                       : TSRX_MixingBehaviours::kValueDisplay);
    // This runs after a touch as well, not instead of it, so the normal layer is up to date
    // underneath the value.
    if (values)
        controller.SyncPlugInControlValueScribbleStrip(mStrip, info ? key : rotary, display,
                                                       TSRX_MixingBehaviours::kNormalDisplay);
    else if (info)
        controller.SyncDiscretePlugInControlNameScribbleStrip(
            mStrip, key, display, TSRX_MixingBehaviours::kNormalDisplay, PageTable::kGeneric);
    else
        controller.SyncPlugInControlNameScribbleStrip(mStrip, rotary, display, TSRX_MixingBehaviours::kNormalDisplay,
                                                      PageTable::kGeneric);
}

// The flip row's text belongs on the flip display, which SyncFlipScribble writes. The other rows
// index their component arrays directly, so row must be a valid, non-negative row.
void TQV4_StripCntlSectInsrtMode::SyncRowScribble(std::int16_t row) {
    if (IsFlipRow(row)) return;
    TSRX_Scribble* display = mDisplays[static_cast<std::size_t>(row)];
    display->SetProperty(0, IsFlopRow(row) ? kFlopColour : 0);
    display->SetProperty(1, 0);
    SyncPlugInControlScribble(row, display);
}

void TQV4_StripCntlSectInsrtMode::SyncFlipScribble() {
    // With no flip row GetFaderFlipRow is negative and must not reach the row-to-control mapping.
    // The other flip syncs open with the same guard.
    if (!HasFlipRow()) return;
    mFlipDisplay->SetProperty(0, 0);
    mFlipDisplay->SetProperty(1, 0);
    SyncPlugInControlScribble(GetFaderFlipRow(), mFlipDisplay);
}

// ---- Lights, rings and the fader ------------------------------------------------------------------------------

void TQV4_StripCntlSectInsrtMode::SyncSelectLed(std::int16_t row, TSRX_Led* led) {
    // In the channel-select state the key of the targeted stream is lit.
    const TInsertSectionDataIf* plugIn = mChannelSelect ? MultiMonoTarget() : nullptr;
    // The comparison uses the stream the strip really targets, not mStream, so the light follows
    // the target itself. Outside the channel-select state, or when the plug-in is not multi-mono,
    // the pointer is null and the light goes out.
    led->SetState(plugIn != nullptr &&
                  Controller().GetStripTarget(mStrip).GetEffectTarget().GetEffectStream() == RowToStreamIndex(row));
}

void TQV4_StripCntlSectInsrtMode::SyncFuncLed(std::int16_t row, TSRX_Led* key) {
    if (mChannelSelect) {
        key->Clear();
        return;
    }
    // The same key light has two meanings: automation enable of the switch control while that mode
    // is on, its switch state otherwise. On the first page, row 2 without a flop shows control 8.
    if (Controller().GetGlobalPIAutoEnableMode())
        Controller().SyncPlugInControlAutoEnableLed(mStrip, RowToSwitchControl(row), key);
    else
        Controller().SyncPlugInControlSwitch(mStrip, RowToSwitchControl(row), key);
}

void TQV4_StripCntlSectInsrtMode::SyncRowSelectLed(std::int16_t row) {
    if (!IsFlipRow(row)) SyncSelectLed(row, mSelectKeys[static_cast<std::size_t>(row)]);
}

void TQV4_StripCntlSectInsrtMode::SyncRowFuncLed(std::int16_t row) {
    if (!IsFlipRow(row)) SyncFuncLed(row, mFunctionKeys[static_cast<std::size_t>(row)]);
}

void TQV4_StripCntlSectInsrtMode::SyncRowRotary(std::int16_t row) {
    if (IsFlipRow(row)) return;
    TSRX_Rotary* rotary = mRotaries[static_cast<std::size_t>(row)];
    // In the automation-enable mode the ring is dark, and the encoder control's enable state
    // appears on the row's automation light instead.
    if (mChannelSelect || Controller().GetGlobalPIAutoEnableMode()) {
        rotary->Clear();
        return;
    }
    // The cast keeps all the bits set and passes them as a signed value, -1.
    rotary->SetProperty(1, static_cast<std::int32_t>(kAllFirstColour));
    rotary->SetProperty(2, 0);
    Controller().SyncPlugInControlRotary(mStrip, RowToRotaryControl(row), rotary);
}

void TQV4_StripCntlSectInsrtMode::SyncRowAutoLed(std::int16_t row) {
    if (IsFlipRow(row)) return;
    TSRX_Led* led = mAutoLeds[static_cast<std::size_t>(row)];
    if (mChannelSelect) {
        led->Clear();
    } else if (Controller().GetGlobalPIAutoEnableMode()) {
        // Whatever property 0 held before is overwritten, so the enable state is drawn from a
        // known value.
        led->SetProperty(0, 0);
        Controller().SyncPlugInControlAutoEnableLed(mStrip, RowToRotaryControl(row), led);
    } else {
        Controller().SyncPlugInControlAutoLed(mStrip, RowToRotaryControl(row), led);
    }
}

void TQV4_StripCntlSectInsrtMode::SyncRowPreLed(std::int16_t row) {
    TSRX_Led* led = mPreLeds[static_cast<std::size_t>(row)];
    // Other row syncs skip the flip row, but this one clears it: no flip component here shows
    // presence, so a skipped light would keep its old state. The light reports the row's switch
    // control, not its encoder control.
    if (IsFlipRow(row) || mChannelSelect)
        led->Clear();
    else
        Controller().SyncPlugInControlIsPresentLed(mStrip, RowToSwitchControl(row), led);
}

void TQV4_StripCntlSectInsrtMode::SyncFlipFader() {
    if (!HasFlipRow()) return;
    // The flip fader stands in for the encoder of the flip row, hence the rotary control. It is
    // cleared while the global faders-off mode is on.
    if (mChannelSelect || Controller().GetGlobalFadersOffMode())
        mFlipFader->Clear();
    else
        Controller().SyncPlugInControlFader(mStrip, RowToRotaryControl(GetFaderFlipRow()), mFlipFader);
}

void TQV4_StripCntlSectInsrtMode::SyncNullUpLed() {
    if (!HasFlipRow()) return;
    // The null lights compare against the control the flip fader drives, and mean nothing while
    // the rows list streams.
    if (mChannelSelect)
        mNullUpLed->Clear();
    else
        Controller().SyncPlugInControlNullValueUpLed(mStrip, RowToRotaryControl(GetFaderFlipRow()), mNullUpLed);
}

void TQV4_StripCntlSectInsrtMode::SyncNullDownLed() {
    if (!HasFlipRow()) return;
    if (mChannelSelect)
        mNullDownLed->Clear();
    else
        Controller().SyncPlugInControlNullValueDownLed(mStrip, RowToRotaryControl(GetFaderFlipRow()), mNullDownLed);
}

void TQV4_StripCntlSectInsrtMode::SyncFlipSelectLed() {
    if (!HasFlipRow()) return;
    const TQV4_Controller& controller = Controller();
    const SuperfaderMode mode = controller.GetGlobalSuperfaderMode();
    // A mode counts only together with its own assign flag: Groups mode with just the custom-group
    // flag on still shows the stream selection. Strips that are not local never count as
    // assigning.
    const bool assigning =
        controller.IsLocalStrip(mStrip) &&
        ((mode == SuperfaderMode::Groups && controller.GetGlobalSuperfaderGroupAssignMode()) ||
         (mode == SuperfaderMode::CustomGroups && controller.GetGlobalSuperfaderCustomGroupAssignMode()));
    if (assigning)
        mFlipSelectKey->Clear();
    else
        SyncSelectLed(GetFaderFlipRow(), mFlipSelectKey);
}

void TQV4_StripCntlSectInsrtMode::SyncFlipFuncLed() {
    if (HasFlipRow()) SyncFuncLed(GetFaderFlipRow(), mFlipFunctionKey);
}

// ---- Token reactions ------------------------------------------------------------------------------------------

void TQV4_StripCntlSectInsrtMode::PlugInControlValueHasChanged(std::int16_t /*strip*/, std::int16_t control) {
    // The slot, 0 to 11, decides which component is affected. Slot 8 is a switch, on row 2 without
    // a flop. The row is then re-synced from its own current control, so the reported index is
    // never drawn directly.
    const std::int16_t slot = ControlIndexToSlot(control);
    const bool rotary = slot < kFirstSwitchControl;
    const std::int16_t row = rotary ? RotaryControlToRow(slot) : SwitchControlToRow(slot);
    if (IsFlipRow(row)) {
        if (rotary)
            SyncFlipFader();
        else
            SyncFlipFuncLed();
        // The text is refreshed too, because it may be showing this control's value.
        SyncFlipScribble();
        return;
    }
    if (rotary)
        SyncRowRotary(row);
    else
        SyncRowFuncLed(row);
    SyncRowScribble(row);
}

void TQV4_StripCntlSectInsrtMode::PlugInControlNullValueHasChanged(std::int16_t /*strip*/, std::int16_t control) {
    const std::int16_t slot = ControlIndexToSlot(control);
    // The slot test must come first, since RotaryControlToRow accepts only slots 0 to 5. Only the
    // flip row has null lights, so changes on other rows are dropped.
    if (slot >= kFirstSwitchControl || !IsFlipRow(RotaryControlToRow(slot))) return;
    SyncNullUpLed();
    SyncNullDownLed();
}

void TQV4_StripCntlSectInsrtMode::PlugInControlAutoStateHasChanged(std::int16_t /*strip*/, std::int16_t control) {
    const std::int16_t slot = ControlIndexToSlot(control);
    if (slot < kFirstSwitchControl) {
        const std::int16_t row = RotaryControlToRow(slot);
        // The flip row's automation light is not driven by this view, so nothing is redrawn for
        // it.
        if (!IsFlipRow(row)) SyncRowAutoLed(row);
        return;
    }
    // A switch control has no automation light of its own; its function key light is redrawn
    // instead.
    const std::int16_t row = SwitchControlToRow(slot);
    if (IsFlipRow(row)) {
        SyncFlipFuncLed();
    } else {
        SyncRowFuncLed(row);
    }
}

void TQV4_StripCntlSectInsrtMode::PlugInControlTouchHasChanged(std::int16_t /*strip*/, std::int16_t control,
                                                               std::uint32_t mask, bool touched) {
    // The check precedes the array access: -1 would turn into a huge index once cast, and 52 is
    // already one past the end.
    if (control < 0 || control >= kMaxControls) return;
    std::uint32_t& touches = mTouchMasks[static_cast<std::size_t>(control)];
    // Each mask bit is a separate touch source. With bits 1 and 2 both down the mask is 3;
    // releasing bit 1 leaves 2, so the control still counts as touched until bit 2 goes too.
    touches = touched ? touches | mask : touches & ~mask;
    const std::int16_t slot = ControlIndexToSlot(control);
    // An encoder's value shows while it is touched and goes when let go; a key's text follows its last release.
    if (slot >= kFirstSwitchControl && touches != 0) return;
    const std::int16_t row = slot < kFirstSwitchControl ? RotaryControlToRow(slot) : SwitchControlToRow(slot);
    if (IsFlipRow(row))
        SyncFlipScribble();
    else
        SyncRowScribble(row);
}

void TQV4_StripCntlSectInsrtMode::PIAutoEnableModeHasChanged() {
    // Held touches are let go before the redraw, so none carries over from one mode into the
    // other.
    ReleaseAllTouchControls();
    // Texts, select lights and presence lights are left alone, because their syncs here do not
    // read this mode.
    for (std::int16_t row = 0; row < kRows; ++row) {
        if (IsFlipRow(row)) {
            SyncFlipFader();
            SyncFlipFuncLed();
        } else {
            SyncRowAutoLed(row);
            SyncRowFuncLed(row);
            SyncRowRotary(row);
        }
    }
}
