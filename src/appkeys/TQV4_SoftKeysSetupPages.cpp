/*
 * Steps and broadcasts the global surface modes from two tables of soft keys. A key function reads
 * the value the controller holds, works out the next one and sends it to all controllers; it
 * stores and draws nothing itself. The pages' listeners wait for the controller's change notice
 * and call `SyncParamDisplay`, and the text function in the same table row reads the held value
 * afresh. The largest bank size is the exception: it is a number, which page 14 writes after the
 * table has drawn the key.
 */
#include "appkeys/TQV4_SoftKeysSetupPages.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "core/TQV4_GlobalTokens.h"
#include "platform/srx/TSRX_BankBehaviours.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "resources/LibraryStrings.h"

using namespace SoftKey;
using namespace LibraryText;
using Setup1 = TQV4_SoftKeysSetup1Mode;
using Setup2 = TQV4_SoftKeysSetup2Mode;

namespace {
// The place of the largest bank's row in the table of page 14; the two must move together.
constexpr std::int16_t kMaxSizeKey = 2;
constexpr std::int16_t kBankStep = 8;
constexpr std::int16_t kNumberWidth = 6;
// The main bank, as the bank command names it.
constexpr std::int32_t kMainBank = 0;
constexpr std::int32_t kMainBankBoundary = 1;
constexpr std::int32_t kMainBankKind = 1;

// ---- Values ---------------------------------------------------------------------------------------------------

constexpr std::array<std::int16_t, 3> kJustifications = {kLeftText, kCenterText, kRightText};
// This table and the next are indexed by the stored value itself, 0 to 2, so their order is the
// order in which a key steps.
constexpr std::array<std::int16_t, 3> kRotaryModes = {kFixedText, kVelocitySensitiveText, kFineText};
constexpr std::array<std::int16_t, 3> kRotarySpeeds = {kSlowText, kMediumText, kFastText};
constexpr std::uint32_t kNumRotaryValues = 3;

// Left, center, right in turn; a justification that is none of them starts again in the center.
std::int32_t NextJustification(Justification held) {
    switch (held) {
    case Justification::Left:
        return static_cast<std::int32_t>(Justification::Center);
    case Justification::Center:
        return static_cast<std::int32_t>(Justification::Right);
    case Justification::Right:
        return static_cast<std::int32_t>(Justification::Left);
    }
    return static_cast<std::int32_t>(Justification::Center);
}
// A justification that is none of the three has no text: the cell keeps what it showed.
std::int16_t JustificationText(Justification held) {
    // The values count from 1, so 1 reads entry 0 and 3 reads entry 2, while 0 and 4 keep the
    // cell's text. As an unsigned number a negative value lies far above the limit and is turned
    // away too.
    const auto value = static_cast<std::uint32_t>(held);
    return value >= 1 && value <= kJustifications.size() ? kJustifications[value - 1] : kKeepText;
}

// The three rotary modes and speeds in turn; a stored value beyond them steps to the first.
std::int16_t NextRotaryValue(std::uint32_t held) {
    // 0 gives 1, 1 gives 2 and 2 gives 0; a stored 7 gives 0 as well.
    return static_cast<std::int16_t>(held < kNumRotaryValues ? (held + 1) % kNumRotaryValues : 0);
}
std::int16_t RotaryText(const std::array<std::int16_t, 3>& texts, std::uint32_t held) {
    // A value out of range blanks the cell here, where a justification would leave the old text.
    return held < kNumRotaryValues ? texts[held] : kBlank;
}

// The superfader's largest bank steps by eight strips up to the first multiple of eight that holds all the
// strips of both banks, then starts again at eight.
std::int16_t NextMaxBankSize(const TQV4_Controller& unit) {
    // The strips of both banks together decide where the cycle ends. With 20 strips, 8 steps to 16
    // and 16 to 24; 24 is no longer below 20, so the next press gives 8.
    const auto total = static_cast<std::int16_t>(unit.GetBankState(TSRX_Controller::kMainBank).GetNumStrips() +
                                                 unit.GetBankState(TSRX_Controller::kSuperfaderBank).GetNumStrips());
    const std::int16_t held = unit.GetGlobalSuperfaderMaxBankSize();
    const auto next = static_cast<std::int16_t>(held < total ? held + kBankStep : kBankStep);
    // Rounds down to a multiple of eight, for a held size that is none: 12 becomes 20 and then 16.
    return static_cast<std::int16_t>(next - next % kBankStep);
}

// ---- Keys -----------------------------------------------------------------------------------------------------

template <class Page, class TokenT, bool (TQV4_Controller::*Get)() const>
void Toggle(Page& page, bool down) {
    // Acts on the press alone. The new value is the opposite of what the controller holds at that
    // moment, sent as 0 or 1.
    if (down)
        page.Controller().SendAllControllersToken(
            TokenT(static_cast<std::uint8_t>((page.Controller().*Get)() ? 0 : 1)));
}
// The getter and both texts are template arguments, so the table can hold a plain function
// pointer, and a flag is shown inverted by swapping the texts.
template <class Page, bool (TQV4_Controller::*Get)() const, std::int16_t On, std::int16_t Off>
std::int16_t FlagText(Page& page) {
    return (page.Controller().*Get)() ? On : Off;
}

void MainBankJustificationKey(Setup1& page, bool down) {
    if (!down) return;
    TQV4_Controller& unit = page.Controller();
    // Worked out once and used for both sends, so the setting and the bank command carry the same
    // justification.
    const std::int32_t next = NextJustification(unit.GetGlobalMainBankJustification());
    unit.SendAllControllersToken(SSetGlobalMainBankJustificationToken(next));
    unit.SendCommandToken(BankCommand::kAddBank, kMainBank, 0, next, kMainBankBoundary, kMainBankKind);
}

void SuperfaderJustificationKey(Setup1& page, bool down) {
    if (!down) return;
    // Steps like the main bank's key, but sends the setting alone, without a bank command.
    const auto next =
        static_cast<std::int16_t>(NextJustification(page.Controller().GetGlobalSuperfaderBankBoundaryJustification()));
    page.Controller().SendAllControllersToken(SSetGlobalSuperfaderBankBoundaryJustificationToken(next));
}

void MaxBankSizeKey(Setup1& page, bool down) {
    // While Vandra scrubs or shuttles the key only lights.
    if (!down || page.State().IsScrubbingOrShuttling(true)) return;
    page.Controller().SendAllControllersToken(SSetGlobalSuperfaderMaxBankSizeToken(NextMaxBankSize(page.Controller())));
}

void RotaryModeKey(Setup1& page, bool down) {
    if (!down) return;
    const auto held = static_cast<std::uint32_t>(page.Controller().GetGlobalRotaryMode());
    page.Controller().SendAllControllersToken(SSetGlobalRotaryModeToken(NextRotaryValue(held)));
}

void RotarySpeedKey(Setup1& page, bool down) {
    if (!down) return;
    page.Controller().SendAllControllersToken(
        SSetGlobalRotaryVelocitySpeedToken(NextRotaryValue(page.Controller().GetGlobalRotaryVelocitySpeed())));
}

} // namespace

// ---- Page 14 --------------------------------------------------------------------------------------------------

std::span<const Setup1::Row> Setup1::Keys() {
    using C = TQV4_Controller;
    // Every key lights while it is held.
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kBankJustifyText, kBlank, MainBankJustificationKey, nullptr,
         [](Setup1& p) { return JustificationText(p.Controller().GetGlobalMainBankJustification()); }, true},
        {kSuperfaderJustifyText, kBlank, SuperfaderJustificationKey, nullptr,
         [](Setup1& p) { return JustificationText(p.Controller().GetGlobalSuperfaderBankBoundaryJustification()); },
         true},
        {kMaxSizeText, kBlank, MaxBankSizeKey, nullptr, [](Setup1&) { return kKeepText; }, true},
        {kRotaryText, kBlank, RotaryModeKey, nullptr,
         [](Setup1& p) {
             return RotaryText(kRotaryModes, static_cast<std::uint32_t>(p.Controller().GetGlobalRotaryMode()));
         },
         true},
        {kSelectText, kBlank, Toggle<Setup1, SSetGlobalLatchChannelSelectsToken, &C::GetGlobalLatchChannelSelects>,
         nullptr, FlagText<Setup1, &C::GetGlobalLatchChannelSelects, kLatchText, kExclusiveText>, true},
        {kRotaryText, kBlank, RotarySpeedKey, nullptr,
         [](Setup1& p) { return RotaryText(kRotarySpeeds, p.Controller().GetGlobalRotaryVelocitySpeed()); }, true},
    }};
    // The table is static, so the span stays valid after the return.
    return kKeys;
}

// Texts that the value functions can return. A value added to one of them belongs here too, since
// `Text` gives an empty string for an id that has not been loaded.
std::span<const std::int16_t> Setup1::ShownTexts() {
    static constexpr std::array kTexts = {kLeftText, kCenterText, kRightText,     kFixedText, kVelocitySensitiveText,
                                          kFineText, kLatchText,  kExclusiveText, kSlowText,  kMediumText,
                                          kFastText};
    return kTexts;
}

void TQV4_SoftKeysSetup1Mode::SyncParamLabel(std::int16_t key) {
    // The table goes first: its value function for the largest bank returns `kKeepText`, and the
    // number is then written into the second cell over whatever stands there.
    TQV4_SoftKeysTablePage::SyncParamLabel(key);
    if (key != kMaxSizeKey) return;
    std::array<char, kNumberWidth + 1> number{};
    TSRX_StringUtils::GetNumStr(Controller().GetGlobalSuperfaderMaxBankSize(), kNumberWidth, number);
    Write(SecondCell(key), number.data());
}

// Takes in the frame's listeners, without which the page would miss dialogs, loading sessions and
// messages. The six below cover the six keys, one value each, so a value that changes without a
// press here is redrawn too.
void TQV4_SoftKeysSetup1Mode::CreateSDSListeners() {
    TQV4_SoftKeysParamsMode::CreateSDSListeners();
    TSRX_Controller& unit = *mController;
    const TSDSName& name = unit.GetSDSControllerName();
    Listen<TQV4_GlobalSuperfaderMaxBankSizeHasChangedListener<Setup1, &Setup1::SyncParamDisplay>>(unit, name, this);
    Listen<TQV4_GlobalMainBankJustificationHasChangedListener<Setup1, &Setup1::SyncParamDisplay>>(unit, name, this);
    Listen<TQV4_GlobalRotaryModeHasChangedListener<Setup1, &Setup1::SyncParamDisplay>>(unit, name, this);
    Listen<TQV4_GlobalRotaryVelocitySpeedHasChangedListener<Setup1, &Setup1::SyncParamDisplay>>(unit, name, this);
    Listen<TQV4_GlobalLatchChannelSelectsHasChangedListener<Setup1, &Setup1::SyncParamDisplay>>(unit, name, this);
    Listen<TQV4_GlobalSuperfaderBankBoundaryJustificationHasChangedListener<Setup1, &Setup1::SyncParamDisplay>>(
        unit, name, this);
}

// ---- Page 15 --------------------------------------------------------------------------------------------------

std::span<const Setup2::Row> Setup2::Keys() {
    using C = TQV4_Controller;
    // Five rows for six keys: the sixth keeps the defaults of `Row`. The encoder and faders rows
    // alone ask for a light while held. The faders row is swapped like the targeting one: with the
    // off mode set it reads `kOffValueText`.
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kPanBottomText, kBlank, Toggle<Setup2, SSetGlobalPanOnBottomEncoderToken, &C::GetGlobalPanOnBottomEncoder>,
         nullptr, FlagText<Setup2, &C::GetGlobalPanOnBottomEncoder, kYesText, kNoText>},
        {kEncoderText, kBlank,
         Toggle<Setup2, SSetGlobalBottomJustifySendsInsertsToken, &C::GetGlobalBottomJustifySendsInserts>, nullptr,
         FlagText<Setup2, &C::GetGlobalBottomJustifySendsInserts, kBottomTopText, kTopBottomText>, true},
        // Shown the other way round: "Yes" while Vandra may target the surface.
        {kTargetingText, kBlank, Toggle<Setup2, SSetGlobalSupressAppTargetingToken, &C::GetGlobalSupressAppTargeting>,
         nullptr, FlagText<Setup2, &C::GetGlobalSupressAppTargeting, kNoText, kYesText>},
        {kFadersText, kBlank, Toggle<Setup2, SSetGlobalFadersOffModeToken, &C::GetGlobalFadersOffMode>, nullptr,
         FlagText<Setup2, &C::GetGlobalFadersOffMode, kOffValueText, kOnValueText>, true},
        {kWindowsText, kBlank,
         Toggle<Setup2, SSetGlobalOpenWindowsFromChannelStripToken, &C::GetGlobalOpenWindowsFromChannelStrip>, nullptr,
         FlagText<Setup2, &C::GetGlobalOpenWindowsFromChannelStrip, kYesText, kNoText>},
    }};
    return kKeys;
}

std::span<const std::int16_t> Setup2::ShownTexts() {
    static constexpr std::array kTexts = {kYesText,       kNoText,      kBottomTopText,
                                          kTopBottomText, kOnValueText, kOffValueText};
    return kTexts;
}

void TQV4_SoftKeysSetup2Mode::CreateSDSListeners() {
    // The frame's listeners come first, then one for each of the five flags. Without its listener
    // a key would send the new value but go on showing the old one until something else redraws
    // the page.
    TQV4_SoftKeysParamsMode::CreateSDSListeners();
    TSRX_Controller& unit = *mController;
    const TSDSName& name = unit.GetSDSControllerName();
    Listen<TQV4_GlobalFadersOffModeHasChangedListener<Setup2, &Setup2::SyncParamDisplay>>(unit, name, this);
    Listen<TQV4_GlobalSupressAppTargetingHasChangedListener<Setup2, &Setup2::SyncParamDisplay>>(unit, name, this);
    Listen<TQV4_GlobalOpenWindowsFromChannelStripHasChangedListener<Setup2, &Setup2::SyncParamDisplay>>(unit, name,
                                                                                                        this);
    Listen<TQV4_GlobalBottomJustifySendsInsertsHasChangedListener<Setup2, &Setup2::SyncParamDisplay>>(unit, name, this);
    Listen<TQV4_GlobalPanOnBottomEncoderHasChangedListener<Setup2, &Setup2::SyncParamDisplay>>(unit, name, this);
}
