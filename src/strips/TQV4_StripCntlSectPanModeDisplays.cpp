// The pan view's displays, rings, lights and flip elements.
#include "strips/TQV4_StripCntlSectPanMode.h"

#include "core/LocalizedStrings.h"
#include "core/TQV4_Controller.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "resources/LibraryStrings.h"
#include "strips/StripFlip.h"

#include <string>

using namespace ControlSection;

namespace {
constexpr std::int16_t kAnyChannel = -1;
constexpr std::int32_t kPlainColour = 0;
constexpr std::int32_t kFlopColour = 2;
constexpr std::uint32_t kAllFirstColour = 0xFFFFFFFF;
constexpr std::uint32_t kValueDisplayMode = 1; // the control displays show values rather than names

// Shown on the bottom row of an output without a pan, loaded once for every strip.
struct Texts {
    std::string noPan;
    // A flag of its own rather than a test for empty text, so a translation that comes back empty
    // is not looked up again by every strip.
    bool loaded = false;
};
// A function-local static is built on the first call, so the texts do not depend on the order in
// which files initialise their globals.
Texts& ClassTexts() {
    static Texts texts;
    return texts;
}
} // namespace

void TQV4_StripCntlSectPanMode::LoadL10NStrings() {
    TQV4_StripCntlSectCmnMode::LoadL10NStrings();
    Texts& texts = ClassTexts();
    if (texts.loaded) return;
    texts.noPan = LoadLocalizedText(LibraryText::kNoPanText);
    texts.loaded = true;
}

// ---- Displays -----------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectPanMode::SyncRowScribble(std::int16_t row) {
    // The flipped row is drawn on mFlipDisplay by SyncFlipScribble(), so its own display is left
    // as it is.
    if (IsFlipRow(row)) return;
    TSRX_Scribble* display = mDisplays[static_cast<std::size_t>(row)];
    display->SetProperty(0, IsFlopRow(row) ? kFlopColour : kPlainColour);
    display->SetProperty(1, 0);
    SyncPanScribble(row, display);
}

// Uses the same drawing as a plain row with the flipped row's number, so code, touch and display
// mode are worked out alike. The colour stays plain even when the flipped row is also the flop
// row.
void TQV4_StripCntlSectPanMode::SyncFlipScribble() {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    mFlipDisplay->SetProperty(0, kPlainColour);
    mFlipDisplay->SetProperty(1, 0);
    SyncPanScribble(flip, mFlipDisplay);
}

// Settles the content from the outside in: no output clears the display, an output without a pan
// shows the notice on the bottom row, a row without a code is cleared, and then the LFE and the
// pan controls each choose between touched value, blank, value and name. The touch is tested
// first, so it shows a value even while the SwitchInfo key is down.
void TQV4_StripCntlSectPanMode::SyncPanScribble(std::int16_t row, TSRX_Scribble* display) {
    TQV4_Controller& controller = Controller();
    const TOutputSectionDataIf* output = Output();
    if (output == nullptr) {
        display->Clear();
        return;
    }
    if (!output->HasPanControl(kPanPosition, true)) {
        // The row as given, before the flop: the text stays on the bottom display.
        if (row == kBottomRow)
            display->SetString(ClassTexts().noPan.c_str(), TSRX_MixingBehaviours::kNormalDisplay);
        else
            display->Clear();
        return;
    }
    const std::optional<std::int16_t> code = RowToPanControl(row);
    if (!code) {
        display->Clear();
        return;
    }
    const bool values = controller.GetGlobalControlScribbleDisplayMode() == kValueDisplayMode;
    const bool info = controller.IsGlobalSwitchDown(GlobalSwitch::SwitchInfo);
    // A touched value lies over the normal text for a while, but for the values that the rows show anyway.
    const std::int16_t touchedType =
        values && !info ? TSRX_MixingBehaviours::kNormalDisplay : TSRX_MixingBehaviours::kValueDisplay;
    const auto blank = [display] { display->SetString("", TSRX_MixingBehaviours::kNormalDisplay); };
    if (*code == kLFE) {
        if (output->IsLFETouched(kAnyChannel))
            controller.SyncLFEControlValueScribbleStrip(mStrip, mMain, mSend, display, touchedType);
        else if (info)
            blank();
        else if (values)
            controller.SyncLFEControlValueScribbleStrip(mStrip, mMain, mSend, display,
                                                        TSRX_MixingBehaviours::kNormalDisplay);
        else
            controller.SyncLFEControlNameScribbleStrip(mStrip, mMain, mSend, display,
                                                       TSRX_MixingBehaviours::kNormalDisplay);
        return;
    }
    // Codes 0 to 13 set the side; 9, for instance, is 9 - 7 = 2, the third control type on the
    // second side. The LFE has to be handled before this, since DecodePanControl() would turn its
    // code into the first type.
    bool side = true;
    const EPanControlType type = DecodePanControl(*code, side);
    const EPannerType panner = output->GetPannerType();
    if (output->IsPanControlTouched(type, side, kAnyChannel))
        controller.SyncPanControlValueScribbleStrip(mStrip, mMain, mSend, side, type, panner, display, touchedType);
    else if (info)
        blank();
    else if (values)
        controller.SyncPanControlValueScribbleStrip(mStrip, mMain, mSend, side, type, panner, display,
                                                    TSRX_MixingBehaviours::kNormalDisplay);
    else
        controller.SyncPanControlNameScribbleStrip(mStrip, mMain, mSend, side, type, panner, display,
                                                   TSRX_MixingBehaviours::kNormalDisplay);
}

// ---- Rings, lights and the flip elements --------------------------------------------------------------------------

void TQV4_StripCntlSectPanMode::SyncRowRotary(std::int16_t row) {
    if (IsFlipRow(row)) return;
    TSRX_Rotary* rotary = mRotaries[static_cast<std::size_t>(row)];
    // The cast gives -1, the same 32 set bits in a signed type.
    rotary->SetProperty(1, static_cast<std::int32_t>(kAllFirstColour));
    rotary->SetProperty(2, 0);
    const std::optional<std::int16_t> code = RowToPanControl(row);
    // A row can be empty on the current page; without the clear it would keep what an earlier page
    // drew there.
    if (!code) {
        rotary->Clear();
    } else if (*code == kLFE) {
        Controller().SyncLFERotary(mStrip, mMain, mSend, rotary);
    } else {
        bool side = true;
        const EPanControlType type = DecodePanControl(*code, side);
        Controller().SyncPanRotary(mStrip, mMain, mSend, side, type, rotary);
    }
}

void TQV4_StripCntlSectPanMode::SyncRowAutoLed(std::int16_t row) {
    if (IsFlipRow(row)) return;
    TSRX_Led* led = mAutoLeds[static_cast<std::size_t>(row)];
    const std::optional<std::int16_t> code = RowToPanControl(row);
    if (!code) {
        led->Clear();
    } else if (*code == kLFE) {
        Controller().SyncLFEAutoLed(mStrip, mMain, mSend, led);
    } else {
        bool side = true;
        const EPanControlType type = DecodePanControl(*code, side);
        Controller().SyncPanAutoLed(mStrip, mMain, mSend, side, type, led);
    }
}

void TQV4_StripCntlSectPanMode::SyncFlipFader() {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    const std::optional<std::int16_t> code = RowToPanControl(flip);
    // The faders-off mode clears the fader even when the row has a control; the flip display and
    // the null lights do not ask for that mode and go on showing it.
    if (!code || Controller().GetGlobalFadersOffMode()) {
        mFlipFader->Clear();
    } else if (*code == kLFE) {
        Controller().SyncLFEFader(mStrip, mMain, mSend, mFlipFader);
    } else {
        bool side = true;
        const EPanControlType type = DecodePanControl(*code, side);
        Controller().SyncPanFader(mStrip, mMain, mSend, side, type, mFlipFader);
    }
}

// There is one pair of null lights, for the fader, so the flipped row's code alone decides them.
// With no row flipped they are not touched here.
void TQV4_StripCntlSectPanMode::SyncNullUpLed() {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    const std::optional<std::int16_t> code = RowToPanControl(flip);
    if (!code) {
        mNullUpLed->Clear();
    } else if (*code == kLFE) {
        Controller().SyncLFENullValueUpLed(mStrip, mMain, mSend, mNullUpLed);
    } else {
        bool side = true;
        const EPanControlType type = DecodePanControl(*code, side);
        Controller().SyncPanControlNullValueUpLed(mStrip, mMain, mSend, side, type, mNullUpLed);
    }
}

void TQV4_StripCntlSectPanMode::SyncNullDownLed() {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    const std::optional<std::int16_t> code = RowToPanControl(flip);
    if (!code) {
        mNullDownLed->Clear();
    } else if (*code == kLFE) {
        Controller().SyncLFENullValueDownLed(mStrip, mMain, mSend, mNullDownLed);
    } else {
        bool side = true;
        const EPanControlType type = DecodePanControl(*code, side);
        Controller().SyncPanControlNullValueDownLed(mStrip, mMain, mSend, side, type, mNullDownLed);
    }
}

// The pan view has nothing to report on the flip select key's light and only clears it. Without a
// flipped row the key is left alone.
void TQV4_StripCntlSectPanMode::SyncFlipSelectLed() {
    if (GetFaderFlipRow() != StripFlip::kNoRow) mFlipSelectKey->Clear();
}

void TQV4_StripCntlSectPanMode::SyncFlipFuncLed() {
    if (GetFaderFlipRow() != StripFlip::kNoRow) mFlipFunctionKey->Clear();
}
