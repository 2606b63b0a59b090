// The insert-name view's lights and displays, and the tokens on which it re-syncs them.
#include "strips/TQV4_StripCntlSectInsNameMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_Utils.h"

using namespace ControlSection;

namespace {
using Mode = TQV4_StripCntlSectInsNameMode;
constexpr std::uint32_t kValueMode = 1;
constexpr std::int32_t kFlopColour = 2;
constexpr std::uint32_t kAllFirstColour = 0xFFFFFFFF;
constexpr const char* kEmpty = "";
constexpr const char* kSafeOn = "On";
constexpr const char* kSafeOff = "Off";
// The combined bypass states, by their numbers.
constexpr std::array<const char*, 3> kBypassStates = {"    In", " Mixed", "   Out"};
} // namespace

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
}

// ---- Displays -------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectInsNameMode::SyncInsertScribble(std::int16_t row, TSRX_Scribble* display) {
    TQV4_Controller& controller = Controller();
    const auto insert = RowToInsert(row);
    const TInsertSectionDataIf* plugIn = insert ? controller.GetInsertSectionDataIf(mStrip, *insert) : nullptr;
    if (plugIn == nullptr || (!plugIn->HasPlugIn() && !plugIn->IsHWInsert())) {
        display->Clear();
        return;
    }
    const bool values = controller.GetGlobalControlScribbleDisplayMode() == kValueMode;
    const bool info = controller.IsGlobalSwitchDown(GlobalSwitch::SwitchInfo);
    const bool safe = controller.GetGlobalSafeEnableMode();
    const auto normal = TSRX_MixingBehaviours::kNormalDisplay;
    if (!plugIn->HasPlugIn()) {
        // A hardware insert has no state to show, only its name.
        if (plugIn->IsActive() && info)
            display->SetString(kEmpty, normal);
        else
            controller.SyncHWInsertNameScribbleStrip(mStrip, *insert, display, normal);
        return;
    }
    if (plugIn->IsActive() && values && info) {
        if (safe) {
            display->SetString(plugIn->IsRecordProtected() ? kSafeOn : kSafeOff, normal);
        } else {
            const std::int32_t state = plugIn->GetCombinedBypassState();
            if (state >= 0 && static_cast<std::size_t>(state) < kBypassStates.size())
                display->SetString(kBypassStates[static_cast<std::size_t>(state)], normal);
        }
    } else if (plugIn->IsActive() && info && !values) {
        display->SetString((safe ? sSafeText : sBypassText).c_str(), normal);
    } else {
        controller.SyncInsertNameScribbleStrip(mStrip, *insert, display, normal);
    }
}

void TQV4_StripCntlSectInsNameMode::SyncRowScribble(std::int16_t row) {
    if (IsFlipRow(row)) return;
    TSRX_Scribble* display = mDisplays[static_cast<std::size_t>(row)];
    display->SetProperty(0, IsFlopRow(row) ? kFlopColour : 0);
    display->SetProperty(1, 0);
    SyncInsertScribble(row, display);
}

void TQV4_StripCntlSectInsNameMode::SyncFlipScribble() {
    if (GetFaderFlipRow() < 0) return;
    mFlipDisplay->SetProperty(0, 0);
    mFlipDisplay->SetProperty(1, 0);
    SyncInsertScribble(GetFaderFlipRow(), mFlipDisplay);
}

// ---- Lights, rings and the fader ------------------------------------------------------------------------------

void TQV4_StripCntlSectInsNameMode::SyncFuncLed(std::int16_t row, TSRX_Led* key) {
    TQV4_Controller& controller = Controller();
    const auto insert = RowToInsert(row);
    if (!insert)
        key->Clear();
    else if (controller.GetGlobalSafeEnableMode())
        controller.SyncEffectIsRecordProtectedLed(mStrip, *insert, key);
    else if (controller.GetGlobalPIAutoEnableMode())
        controller.SyncEffectMasterBypassAutoEnableLed(mStrip, *insert, key);
    else
        controller.SyncEffectCombinedBypassLed(mStrip, *insert, key);
}

void TQV4_StripCntlSectInsNameMode::SyncRowFuncLed(std::int16_t row) {
    if (!IsFlipRow(row)) SyncFuncLed(row, mFunctionKeys[static_cast<std::size_t>(row)]);
}

void TQV4_StripCntlSectInsNameMode::SyncFlipFuncLed() {
    if (GetFaderFlipRow() >= 0) SyncFuncLed(GetFaderFlipRow(), mFlipFunctionKey);
}

void TQV4_StripCntlSectInsNameMode::SyncRowRotary(std::int16_t row) {
    if (IsFlipRow(row)) return;
    // While the insert meters are on the ring meter owns an insert row's ring.
    if (RowToInsert(row) && Controller().GetGlobalChannelStripInsertMeters()) return;
    TSRX_Rotary* rotary = mRotaries[static_cast<std::size_t>(row)];
    rotary->SetProperty(1, static_cast<std::int32_t>(kAllFirstColour));
    rotary->SetProperty(2, 0);
    rotary->Clear();
}

void TQV4_StripCntlSectInsNameMode::SyncRowEQLed(std::int16_t row) {
    const auto insert = IsFlipRow(row) ? std::nullopt : RowToInsert(row);
    mEQLeds[static_cast<std::size_t>(row)]->SetState(
        insert && TSRX_Utils::EffectHasCategory(Controller().GetInsertSectionDataIf(mStrip, *insert), kCategoryEQ));
}

void TQV4_StripCntlSectInsNameMode::SyncRowDYNLed(std::int16_t row) {
    const auto insert = IsFlipRow(row) ? std::nullopt : RowToInsert(row);
    mDynamicsLeds[static_cast<std::size_t>(row)]->SetState(
        insert &&
        TSRX_Utils::EffectHasCategory(Controller().GetInsertSectionDataIf(mStrip, *insert), kCategoryDynamics));
}

// An insert row has nothing for the fader: the flip components stay dark but for the function key.
void TQV4_StripCntlSectInsNameMode::SyncFlipFader() {
    if (GetFaderFlipRow() >= 0) mFlipFader->Clear();
}
void TQV4_StripCntlSectInsNameMode::SyncNullUpLed() {
    if (GetFaderFlipRow() >= 0) mNullUpLed->Clear();
}
void TQV4_StripCntlSectInsNameMode::SyncNullDownLed() {
    if (GetFaderFlipRow() >= 0) mNullDownLed->Clear();
}
void TQV4_StripCntlSectInsNameMode::SyncFlipSelectLed() {
    if (GetFaderFlipRow() >= 0) mFlipSelectKey->Clear();
}

// ---- Token reactions ------------------------------------------------------------------------------------------

void TQV4_StripCntlSectInsNameMode::ResyncInsert(std::int16_t insert, bool display) {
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

void TQV4_StripCntlSectInsNameMode::TrackEffectTypeHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    if (Controller().GetGlobalChannelStripInsertMeters()) {
        // The old plug-in's meters went with it: nothing to stop, the new one's to start.
        mMeters[static_cast<std::size_t>(insert)].count = 0;
        Subscribe(insert);
    }
    ReleaseAllTouchControls();
    const auto row = InsertToRow(insert);
    if (!row) return;
    ResyncInsert(insert, true);
    if (!IsFlipRow(*row)) {
        SyncRowEQLed(*row);
        SyncRowDYNLed(*row);
    }
}

void TQV4_StripCntlSectInsNameMode::TrackEffectBypassHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    ResyncInsert(insert, true);
}

void TQV4_StripCntlSectInsNameMode::TrackEffectBypassAutoStateHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    ResyncInsert(insert, false);
}

void TQV4_StripCntlSectInsNameMode::TrackEffectRecordProtectStateHasChanged(std::int16_t /*strip*/,
                                                                            std::int16_t insert) {
    if (Controller().GetGlobalSafeEnableMode()) ResyncInsert(insert, true);
}

void TQV4_StripCntlSectInsNameMode::EffectClipHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    const auto row = InsertToRow(insert);
    if (!row) return;
    if (IsFlipRow(*row))
        SyncFlipScribble();
    else
        SyncRowScribble(*row);
}

void TQV4_StripCntlSectInsNameMode::SafeEnableModeHasChanged() {
    ReleaseAllTouchControls();
    for (std::int16_t row = 0; row < kRows; ++row) {
        if (IsFlipRow(row))
            SyncFlipFuncLed();
        else
            SyncRowFuncLed(row);
    }
}

void TQV4_StripCntlSectInsNameMode::PIAutoEnableModeHasChanged() { SafeEnableModeHasChanged(); }
