/*
 * Drives one strip's microphone preamp from rows whose encoder and function key each stand for a
 * parameter or for none. Two fixed tables, read after the flop swap, turn a row into a parameter,
 * and the parameter's number then picks the framework call from tables of member pointers. The row
 * methods leave out the flipped row, which the flip methods serve. When the host changes a value,
 * MicPreParamHasChanged() maps the parameter back to its rows and raises a changed flag around the
 * redraw; SyncMicPreScribble() reads that flag together with the held marks to choose the text.
 */
#include "strips/TQV4_StripCntlSectPreMode.h"

#include "core/LocalizedStrings.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TTrackDataIf.h"
#include "resources/LibraryStrings.h"
#include "strips/StripFlip.h"
#include "strips/TQV4_ChannelStrip.h"

using namespace ControlSection;
using namespace MicPre;

std::string TQV4_StripCntlSectPreMode::sNoPreText;

namespace {
using Mode = TQV4_StripCntlSectPreMode;
using B = TSRX_MicPreBehaviours;
constexpr std::uint32_t kAllFirstColour = 0xFFFFFFFF;
constexpr std::int16_t kFlopColour = 2;
constexpr std::uint32_t kValuesMode = 1;
// Has to lie outside 0 to kNumParams - 1, since Of() recognises an empty row by that range alone.
constexpr std::int32_t kNone = TQV4_StripCntlSectPreMode::kNoParam;

// What each row carries before the flop: the encoder's parameter and the function key's.
constexpr std::array<std::int32_t, kRows> kRotaryParamOfRow = {kNone, kPolarity, kPad, kImpedance, kSource, kGain};
// Each parameter placed here needs an entry in kSwitchHandlers as well as in kDefaultHandlers:
// HandleRowFuncSwitch() calls through both without a null check.
constexpr std::array<std::int32_t, kRows> kSwitchParamOfRow = {kPhantom, kPolarity, kPad, kNone, kInsert, kHighPass};

// The framework's operations on each parameter; null where the parameter has no such control.
using RotaryHandler = void (B::*)(std::int16_t, std::int16_t, TSRX_Rotary*);
using FaderHandler = void (B::*)(std::int16_t, std::int32_t, TSRX_Fader*);
using SwitchHandler = void (B::*)(std::int16_t);
using DefaultHandler = void (B::*)(std::int16_t, ETrackExtent);
using RotarySync = void (B::*)(std::int16_t, TSRX_Rotary*);
using FaderSync = void (B::*)(std::int16_t, TSRX_Fader*);
using LedSync = void (B::*)(std::int16_t, TSRX_Led*);
using NameSync = void (B::*)(std::int16_t, TSRX_Scribble*, std::int16_t, const char*);
using ValueSync = void (B::*)(std::int16_t, TSRX_Scribble*, std::int16_t);

// This table and those below are indexed by the parameter's number, so their entries must keep the
// order of the parameter constants: gain, source, impedance, pad, polarity, phantom, high-pass,
// insert. A new parameter needs a place in each of them.
constexpr std::array<RotaryHandler, kNumParams> kRotaryHandlers = {&B::HandleMicPreInputGainRotary,
                                                                   &B::HandleMicPreSourceRotary,
                                                                   &B::HandleMicPreZRotary,
                                                                   &B::HandleMicPrePadRotary,
                                                                   &B::HandleMicPrePolarityRotary,
                                                                   nullptr,
                                                                   nullptr,
                                                                   nullptr};
constexpr std::array<FaderHandler, kNumParams> kFaderHandlers = {&B::HandleMicPreInputGainFader,
                                                                 &B::HandleMicPreSourceFader,
                                                                 &B::HandleMicPreZFader,
                                                                 &B::HandleMicPrePadFader,
                                                                 &B::HandleMicPrePolarityFader,
                                                                 nullptr,
                                                                 nullptr,
                                                                 nullptr};
// Gain, source and impedance have no switch operation; pad and polarity are the two that work from
// an encoder, a fader and a key.
constexpr std::array<SwitchHandler, kNumParams> kSwitchHandlers = {nullptr,
                                                                   nullptr,
                                                                   nullptr,
                                                                   &B::HandleMicPrePadSwitch,
                                                                   &B::HandleMicPrePolaritySwitch,
                                                                   &B::HandleMicPrePhantomSwitch,
                                                                   &B::HandleMicPreHPFSwitch,
                                                                   &B::HandleMicPreInsertSwitch};
// The only handler table without a null, so a lookup needs no more than a valid parameter number.
constexpr std::array<DefaultHandler, kNumParams> kDefaultHandlers = {
    &B::HandleDefaultMicPreInputGainSwitch, &B::HandleDefaultMicPreSourceSwitch,   &B::HandleDefaultMicPreZSwitch,
    &B::HandleDefaultMicPrePadSwitch,       &B::HandleDefaultMicPrePolaritySwitch, &B::HandleDefaultMicPrePhantomSwitch,
    &B::HandleDefaultMicPreHPFSwitch,       &B::HandleDefaultMicPreInsertSwitch};
constexpr std::array<RotarySync, kNumParams> kRotarySyncs = {&B::SyncMicPreInputGainRotary,
                                                             &B::SyncMicPreSourceRotary,
                                                             &B::SyncMicPreZRotary,
                                                             &B::SyncMicPrePadRotary,
                                                             &B::SyncMicPrePolarityRotary,
                                                             nullptr,
                                                             nullptr,
                                                             nullptr};
constexpr std::array<FaderSync, kNumParams> kFaderSyncs = {&B::SyncMicPreInputGainFader,
                                                           &B::SyncMicPreSourceFader,
                                                           &B::SyncMicPreZFader,
                                                           &B::SyncMicPrePadFader,
                                                           &B::SyncMicPrePolarityFader,
                                                           nullptr,
                                                           nullptr,
                                                           nullptr};
// Filled for the same five parameters as kSwitchHandlers, so a key that does something also has a
// light to show it.
constexpr std::array<LedSync, kNumParams> kLedSyncs = {nullptr,
                                                       nullptr,
                                                       nullptr,
                                                       &B::SyncMicPrePadLed,
                                                       &B::SyncMicPrePolarityLed,
                                                       &B::SyncMicPrePhantomLed,
                                                       &B::SyncMicPreHPFLed,
                                                       &B::SyncMicPreInsertLed};
constexpr std::array<NameSync, kNumParams> kNameSyncs = {
    &B::SyncMicPreInputGainNameScribble, &B::SyncMicPreSourceNameScribble,   &B::SyncMicPreZNameScribble,
    &B::SyncMicPrePadNameScribble,       &B::SyncMicPrePolarityNameScribble, &B::SyncMicPrePhantomNameScribble,
    &B::SyncMicPreHPFNameScribble,       &B::SyncMicPreInsrtNameScribble};
constexpr std::array<ValueSync, kNumParams> kValueSyncs = {
    &B::SyncMicPreInputGainValueScribble, &B::SyncMicPreSourceValueScribble,   &B::SyncMicPreZValueScribble,
    &B::SyncMicPrePadValueScribble,       &B::SyncMicPrePolarityValueScribble, &B::SyncMicPrePhantomValueScribble,
    &B::SyncMicPreHPFValueScribble,       &B::SyncMicPreInsrtValueScribble};

// Gives null both for a number outside the table and for a parameter without the operation, so
// callers need a single test. For kGain, kRotaryHandlers yields the gain handler and
// kSwitchHandlers yields null.
template <class Table>
auto Of(const Table& table, std::int32_t param) {
    return param >= 0 && param < kNumParams ? table[static_cast<std::size_t>(param)] : nullptr;
}

// Searches the layout before the flop: kGain is found at row 5 of the encoder table, while in the
// key table it gives kNoRow.
std::int16_t FindRow(const std::array<std::int32_t, kRows>& table, std::int32_t param) {
    for (std::int16_t row = 0; row < kRows; ++row)
        if (table[static_cast<std::size_t>(row)] == param) return row;
    return StripFlip::kNoRow;
}
} // namespace

void TQV4_StripCntlSectPreMode::LoadL10NStrings() {
    // The text is shared by the strips: the first one to get here loads it, and later ones find it
    // filled.
    if (sNoPreText.empty()) sNoPreText = LoadLocalizedText(LibraryText::kNoPreText);
}

void TQV4_StripCntlSectPreMode::CreateSDSListeners() {
    TQV4_StripCntlSectCmnMode::CreateSDSListeners();
    TQV4_Controller& c = Controller();
    const TSDSName base = TSRX_Controller::GetSDSBaseName(mStrip);
    // The connection decides what every row's display shows, so its change calls SyncComponents()
    // instead of the reaction for one parameter.
    Listen<TSRX_AppTrackMicPreIsConnectedListener<Mode, &Mode::SyncComponents>>(c, base, this);
    // Each of these listeners carries its parameter as a template argument; the host's limiter
    // listener stands for the pad here and its phase listener for the polarity.
    Listen<TSRX_AppTrackMicPreInputGainListener<Mode, &Mode::ParamChanged<kGain>>>(c, base, this);
    Listen<TSRX_AppTrackMicPreLimiterListener<Mode, &Mode::ParamChanged<kPad>>>(c, base, this);
    Listen<TSRX_AppTrackMicPreInputSourceListener<Mode, &Mode::ParamChanged<kSource>>>(c, base, this);
    Listen<TSRX_AppTrackMicPreInputZListener<Mode, &Mode::ParamChanged<kImpedance>>>(c, base, this);
    Listen<TSRX_AppTrackMicPrePhaseListener<Mode, &Mode::ParamChanged<kPolarity>>>(c, base, this);
    Listen<TSRX_AppTrackMicPreHPFilterListener<Mode, &Mode::ParamChanged<kHighPass>>>(c, base, this);
    Listen<TSRX_AppTrackMicPreInsertListener<Mode, &Mode::ParamChanged<kInsert>>>(c, base, this);
    Listen<TSRX_AppTrackMicPrePhantomListener<Mode, &Mode::ParamChanged<kPhantom>>>(c, base, this);
}

void TQV4_StripCntlSectPreMode::ClearMicPreChangeFlags() {
    mRotaryValueChanged.fill(0);
    mSwitchValueChanged.fill(0);
}

void TQV4_StripCntlSectPreMode::Activate() {
    // The flags are cleared before the base class runs, so a redraw during activation cannot show
    // an old change as a message.
    ClearMicPreChangeFlags();
    TQV4_StripCntlSectCmnMode::Activate();
}

// A hand still on a control when the view is left is not on it in the next view, nor when this one comes back.
void TQV4_StripCntlSectPreMode::Deactivate() {
    // The held marks are kept on the components, where SyncMicPreScribble() reads them; a mark
    // left behind would make a row show a value in place of its resting text.
    for (std::int16_t row = 0; row < kRows; ++row) {
        mRotaries[static_cast<std::size_t>(row)]->SetHeld(false);
        mFunctionKeys[static_cast<std::size_t>(row)]->SetHeld(false);
    }
    mFlipFader->SetHeld(false);
    mFlipFunctionKey->SetHeld(false);
    TQV4_StripCntlSectCmnMode::Deactivate();
}

// ---- Rows -----------------------------------------------------------------------------------------------------

std::int32_t TQV4_StripCntlSectPreMode::RowToMicPreRotaryParam(std::int16_t row) const {
    // The swap changes the local row in place, and the range is tested only afterwards, on the row
    // that indexes the table. Without a flop, row 4 gives kSource here and kInsert for the
    // function key.
    SwapFlopRow(row);
    return row >= 0 && row < kRows ? kRotaryParamOfRow[static_cast<std::size_t>(row)] : kNone;
}

std::int32_t TQV4_StripCntlSectPreMode::RowToMicPreSwitchParam(std::int16_t row) const {
    SwapFlopRow(row);
    return row >= 0 && row < kRows ? kSwitchParamOfRow[static_cast<std::size_t>(row)] : kNone;
}

// The way back: the table gives the row before the flop, and the swap turns it into the row on the
// surface. This agrees with RowToMicPreRotaryParam() only as long as swapping twice leads back to
// the start. kNoRow is kept out of the swap, as it is no row to exchange.
std::int16_t TQV4_StripCntlSectPreMode::MicPreRotaryParamToRow(std::int32_t param) const {
    std::int16_t row = FindRow(kRotaryParamOfRow, param);
    if (row != StripFlip::kNoRow) SwapFlopRow(row);
    return row;
}

std::int16_t TQV4_StripCntlSectPreMode::MicPreSwitchParamToRow(std::int32_t param) const {
    std::int16_t row = FindRow(kSwitchParamOfRow, param);
    if (row != StripFlip::kNoRow) SwapFlopRow(row);
    return row;
}

// Serves the select keys, which reset the encoder's parameter. Only gain, source and impedance are
// taken; pad and polarity also sit on a function key, and HandleRowFuncSwitch() resets them there
// while the Default key is down. Returns whether a default was sent.
bool TQV4_StripCntlSectPreMode::ResetRotaryParamToDefault(std::int32_t param) {
    TQV4_Controller& c = Controller();
    // Naming the three parameters also turns kNoParam away, which keeps the direct table index
    // below in range.
    if (!c.IsGlobalSwitchDown(GlobalSwitch::Default) || (param != kGain && param != kSource && param != kImpedance))
        return false;
    (c.*kDefaultHandlers[static_cast<std::size_t>(param)])(mStrip, c.GetTrackExtent(false));
    return true;
}

// ---- Input ----------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectPreMode::HandleRowRotary(std::int16_t row, std::int16_t delta) {
    // The flipped row's parameter is moved by the fader, so its encoder does nothing.
    if (row == GetFaderFlipRow()) return;
    if (const RotaryHandler handler = Of(kRotaryHandlers, RowToMicPreRotaryParam(row)))
        (Controller().*handler)(mStrip, delta, mRotaries[static_cast<std::size_t>(row)]);
}

void TQV4_StripCntlSectPreMode::HandleRowRotaryTouch(std::int16_t row, bool touched) {
    // Marked before the flip test, so the release is recorded even if the row was flipped while
    // the encoder was held.
    mRotaries[static_cast<std::size_t>(row)]->SetHeld(touched);
    if (row == GetFaderFlipRow()) return;
    // A release skips FlipRowWhileMapAssigning() and redraws at once; a touch redraws only if that
    // call did not use it.
    if (!touched || !FlipRowWhileMapAssigning(row)) SyncRowScribble(row);
}

void TQV4_StripCntlSectPreMode::HandleRowFuncSwitch(std::int16_t row, bool pressed) {
    // Same order as for the encoder: the key's mark follows the hand even on the flipped row.
    mFunctionKeys[static_cast<std::size_t>(row)]->SetHeld(pressed);
    if (row == GetFaderFlipRow()) return;
    // Letting go redraws the row so that the display can drop the key's value and return to its
    // resting text. A press only sets the mark; the next redraw of the row then shows the value.
    if (!pressed) {
        SyncRowScribble(row);
        return;
    }
    TQV4_Controller& c = Controller();
    const std::int32_t param = RowToMicPreSwitchParam(row);
    // Before the flop, row 3 has no key parameter. Leaving here keeps kNone out of the direct
    // table lookups below.
    if (param == kNone) return;
    if (c.IsGlobalSwitchDown(GlobalSwitch::Default))
        (c.*kDefaultHandlers[static_cast<std::size_t>(param)])(mStrip, c.GetTrackExtent(false));
    else
        (c.*kSwitchHandlers[static_cast<std::size_t>(param)])(mStrip);
}

void TQV4_StripCntlSectPreMode::HandleRowSelectSwitch(std::int16_t row, bool pressed) {
    if (!pressed || row == GetFaderFlipRow()) return;
    // Flipping comes first: a press used for that must not reset the parameter as well.
    if (!FlipRowWhileMapAssigning(row)) ResetRotaryParamToDefault(RowToMicPreRotaryParam(row));
}

void TQV4_StripCntlSectPreMode::HandleFlipFaderTouch(bool touched) {
    mFlipFader->SetHeld(touched);
    if (GetFaderFlipRow() != StripFlip::kNoRow && !Controller().GetGlobalFadersOffMode()) SyncFlipScribble();
}

void TQV4_StripCntlSectPreMode::HandleFlipFader(std::int32_t position) {
    const std::int16_t flip = GetFaderFlipRow();
    // With the faders off, movements are dropped, in step with SyncFlipFader(), which clears the
    // fader in that mode.
    if (flip == StripFlip::kNoRow || Controller().GetGlobalFadersOffMode()) return;
    // The fader takes over the encoder's parameter of the flipped row, so the row is looked up in
    // the encoder table and the operation among the fader handlers.
    if (const FaderHandler handler = Of(kFaderHandlers, RowToMicPreRotaryParam(flip)))
        (Controller().*handler)(mStrip, position, mFlipFader);
}

void TQV4_StripCntlSectPreMode::HandleFlipSelectSwitch(bool pressed) {
    const std::int16_t flip = GetFaderFlipRow();
    if (!pressed || flip == StripFlip::kNoRow) return;
    // Here a strip that shows no track leaves the press to its default key.
    if (Controller().GetTrackDataIf(mStrip) != nullptr && AddOrRemoveCustomGroupMember()) return;
    // Reached when the custom group did not take the press; it still resets only while the Default
    // key is down.
    ResetRotaryParamToDefault(RowToMicPreRotaryParam(flip));
}

void TQV4_StripCntlSectPreMode::HandleFlipFuncSwitch(bool pressed) {
    mFlipFunctionKey->SetHeld(pressed);
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    if (!pressed) {
        SyncFlipScribble();
        return;
    }
    // The flipped row may have no key parameter, as row 3 before the flop; Of() then gives null
    // and the press is dropped.
    if (const SwitchHandler handler = Of(kSwitchHandlers, RowToMicPreSwitchParam(flip)))
        (Controller().*handler)(mStrip);
}

// ---- What the host changed ------------------------------------------------------------------------------------

// The changed value shows as a message for a moment, unless the displays show values anyway.
void TQV4_StripCntlSectPreMode::MicPreParamHasChanged(std::int32_t param) {
    // A parameter can sit on an encoder, on a function key or on both, so the two halves run one
    // after the other. Without a flop, kPad has row 2 in both: ring and display are redrawn with
    // the encoder flag up, then light and display with the key flag up. kGain takes the first half
    // alone, kPhantom the second.
    const std::int16_t flip = GetFaderFlipRow();
    const std::int16_t rotaryRow = MicPreRotaryParamToRow(param);
    if (rotaryRow != StripFlip::kNoRow) {
        // The flag is up just for the redraw below, which reads it before returning. Left set, it
        // could make later redraws of the row show the value as a message again.
        mRotaryValueChanged[static_cast<std::size_t>(rotaryRow)] = 1;
        if (rotaryRow == flip) {
            SyncFlipFader();
            SyncFlipScribble();
        } else {
            SyncRowRotary(rotaryRow);
            SyncRowScribble(rotaryRow);
        }
        mRotaryValueChanged[static_cast<std::size_t>(rotaryRow)] = 0;
    }
    const std::int16_t switchRow = MicPreSwitchParamToRow(param);
    if (switchRow != StripFlip::kNoRow) {
        mSwitchValueChanged[static_cast<std::size_t>(switchRow)] = 1;
        if (switchRow == flip) {
            SyncFlipFuncLed();
            SyncFlipScribble();
        } else {
            SyncRowFuncLed(switchRow);
            SyncRowScribble(switchRow);
        }
        mSwitchValueChanged[static_cast<std::size_t>(switchRow)] = 0;
    }
}

// ---- Syncs ----------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectPreMode::SyncRowRotary(std::int16_t row) {
    if (row == GetFaderFlipRow()) return;
    TSRX_Rotary* rotary = mRotaries[static_cast<std::size_t>(row)];
    rotary->SetProperty(1, static_cast<std::int32_t>(kAllFirstColour));
    rotary->SetProperty(2, 0);
    // Gain, source, impedance, pad and polarity have a ring; on an empty row the encoder goes
    // offline instead.
    if (const RotarySync sync = Of(kRotarySyncs, RowToMicPreRotaryParam(row)))
        (Controller().*sync)(mStrip, rotary);
    else
        rotary->SetOnline(false);
}

void TQV4_StripCntlSectPreMode::SyncRowFuncLed(std::int16_t row) {
    if (row == GetFaderFlipRow()) return;
    TSRX_Led* key = mFunctionKeys[static_cast<std::size_t>(row)];
    // A key without a parameter has its light switched off explicitly, so it does not keep the
    // state of a parameter that a flop moved away.
    if (const LedSync sync = Of(kLedSyncs, RowToMicPreSwitchParam(row)))
        (Controller().*sync)(mStrip, key);
    else
        key->SetState(false);
}

void TQV4_StripCntlSectPreMode::SyncRowScribble(std::int16_t row) {
    if (row == GetFaderFlipRow()) return;
    TSRX_Scribble* display = mDisplays[static_cast<std::size_t>(row)];
    display->SetProperty(0, 0);
    display->SetProperty(1, 0);
    // The plain colour is set first and overridden here, so a row that is no longer flopped loses
    // the flop colour on its next redraw.
    if (IsFlopRow(row)) display->SetProperty(0, kFlopColour);
    SyncMicPreScribble(row, display);
}

// Picks one text by priority: held function key, changed key value, held encoder, changed encoder
// value, then the resting text. For each control the held test comes before the changed test, so a
// key that changes its value while down shows it as a held value, not as a message.
void TQV4_StripCntlSectPreMode::SyncMicPreScribble(std::int16_t row, TSRX_Scribble* scribble) {
    const TQV4_Controller& c = Controller();
    const TTrackDataIf* track = c.GetTrackDataIf(mStrip);
    if (track == nullptr) return;
    if (!track->IsMicPreConnected()) {
        // Compared with the row as given, not the swapped one, so the notice stays on the bottom
        // display under a flop as well.
        if (row == kBottomRow)
            scribble->SetString(sNoPreText.c_str(), TSRX_MixingBehaviours::kNormalDisplay);
        else
            scribble->Clear();
        return;
    }
    // Marks and flags are indexed by the row on the surface; the flop swap happens only later,
    // when the four methods below look up the parameter.
    const auto r = static_cast<std::size_t>(row);
    const bool values = c.GetGlobalControlScribbleDisplayMode() == kValuesMode;
    // For the resting text, values chooses between value and name, and info between function key
    // and encoder: values alone gives the encoder's value, both together the key's value, neither
    // the encoder's name.
    const bool info = c.IsGlobalSwitchDown(GlobalSwitch::SwitchInfo);
    using D = TSRX_MixingBehaviours;
    // A value that the displays show anyway needs no marking as held or changed.
    const auto type = [](bool plain, std::int16_t marked) { return plain ? std::int16_t{D::kNormalDisplay} : marked; };
    if (mFunctionKeys[r]->IsHeld())
        SyncMicPreSwitchValueScribble(row, scribble, type(values && info, D::kValueDisplay));
    else if (mSwitchValueChanged[r] != 0)
        SyncMicPreSwitchValueScribble(row, scribble, type(values && info, D::kMessageDisplay));
    else if (mRotaries[r]->IsHeld())
        SyncMicPreRotaryValueScribble(row, scribble, type(values && !info, D::kValueDisplay));
    else if (mRotaryValueChanged[r] != 0)
        SyncMicPreRotaryValueScribble(row, scribble, type(values && !info, D::kMessageDisplay));
    else if (values && info)
        SyncMicPreSwitchValueScribble(row, scribble, D::kNormalDisplay);
    else if (values)
        SyncMicPreRotaryValueScribble(row, scribble, D::kNormalDisplay);
    else if (info)
        SyncMicPreSwitchNameScribble(row, scribble, D::kNormalDisplay);
    else
        SyncMicPreRotaryNameScribble(row, scribble, D::kNormalDisplay);
}

// A row without a parameter gets an empty text of the same display type; before the flop that is
// row 3 for the key and row 0 for the encoder.
void TQV4_StripCntlSectPreMode::SyncMicPreSwitchNameScribble(std::int16_t row, TSRX_Scribble* scribble,
                                                             std::int16_t type) {
    if (const NameSync sync = Of(kNameSyncs, RowToMicPreSwitchParam(row)))
        (Controller().*sync)(mStrip, scribble, type, nullptr);
    else
        scribble->SetString("", type);
}

void TQV4_StripCntlSectPreMode::SyncMicPreSwitchValueScribble(std::int16_t row, TSRX_Scribble* scribble,
                                                              std::int16_t type) {
    if (const ValueSync sync = Of(kValueSyncs, RowToMicPreSwitchParam(row)))
        (Controller().*sync)(mStrip, scribble, type);
    else
        scribble->SetString("", type);
}

void TQV4_StripCntlSectPreMode::SyncMicPreRotaryNameScribble(std::int16_t row, TSRX_Scribble* scribble,
                                                             std::int16_t type) {
    if (const NameSync sync = Of(kNameSyncs, RowToMicPreRotaryParam(row)))
        (Controller().*sync)(mStrip, scribble, type, nullptr);
    else
        scribble->SetString("", type);
}

// Takes the display as an argument because the flipped row comes through here too, with its own
// number but the flip display.
void TQV4_StripCntlSectPreMode::SyncMicPreRotaryValueScribble(std::int16_t row, TSRX_Scribble* scribble,
                                                              std::int16_t type) {
    if (const ValueSync sync = Of(kValueSyncs, RowToMicPreRotaryParam(row)))
        (Controller().*sync)(mStrip, scribble, type);
    else
        scribble->SetString("", type);
}

void TQV4_StripCntlSectPreMode::SyncFlipFader() {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    // Looked up by the encoder's parameter, like the handler in HandleFlipFader(), so the fader
    // shows the same value that it moves.
    const FaderSync sync = Of(kFaderSyncs, RowToMicPreRotaryParam(flip));
    if (Controller().GetGlobalFadersOffMode() || sync == nullptr)
        mFlipFader->Clear();
    else
        (Controller().*sync)(mStrip, mFlipFader);
}

void TQV4_StripCntlSectPreMode::SyncFlipScribble() {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    // The flip display gets the plain colour even if the flipped row is the flop row.
    mFlipDisplay->SetProperty(0, 0);
    mFlipDisplay->SetProperty(1, 0);
    SyncMicPreScribble(flip, mFlipDisplay);
}

// This view shows nothing on the null lights and only clears them while a row is flipped.
void TQV4_StripCntlSectPreMode::SyncNullUpLed() {
    if (GetFaderFlipRow() != StripFlip::kNoRow) mNullUpLed->Clear();
}
void TQV4_StripCntlSectPreMode::SyncNullDownLed() {
    if (GetFaderFlipRow() != StripFlip::kNoRow) mNullDownLed->Clear();
}
void TQV4_StripCntlSectPreMode::SyncFlipSelectLed() {
    if (GetFaderFlipRow() != StripFlip::kNoRow) mFlipSelectKey->Clear();
}

void TQV4_StripCntlSectPreMode::SyncFlipFuncLed() {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow) return;
    // Follows the key parameter of the flipped row, not the one on the fader. The two can differ,
    // as in row 5 with gain on the fader and high-pass on the key, so MicPreParamHasChanged()
    // refreshes light and fader separately.
    if (const LedSync sync = Of(kLedSyncs, RowToMicPreSwitchParam(flip)))
        (Controller().*sync)(mStrip, mFlipFunctionKey);
    else
        mFlipFunctionKey->Clear();
}
