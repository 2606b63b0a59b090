/*
 * Shows four meter settings as text and switches each between two values on the press. Three are
 * settings shared by the controllers and are sent to all of them, while the meter mode belongs to
 * the application and goes out as a command. No handler changes the text itself: it is redrawn
 * when a listener reports the new value, so the cells show what is in force and not what was asked
 * for.
 */
#include "appkeys/TQV4_SoftKeysMeterPages.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "core/TQV4_GlobalTokens.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_SessionCommands.h"
#include "resources/LibraryStrings.h"

using namespace SoftKey;
using namespace LibraryText;
using Page = TQV4_SoftKeysMeter1Mode;

namespace {
constexpr std::uint16_t kPreFader = 0;
constexpr std::uint32_t kMasterOutputs = 0;

// The page's name for the insert meters' echo.
template <class Owner, auto Method>
using TQV4_GlobalGlobalChannelStripInsertMetersHasChangedListener =
    TQV4_GlobalChannelStripInsertMetersHasChangedListener<Owner, Method>;

// Sends the opposite of the present value: on sends 0, off sends 1. The getter is a template
// argument so that one function serves both the send and the insert meters.
template <class TokenT, bool (TQV4_Controller::*Get)() const>
void Toggle(Page& page, bool down) {
    if (down)
        page.Controller().SendAllControllersToken(
            TokenT(static_cast<std::uint8_t>((page.Controller().*Get)() ? 0 : 1)));
}
// Has to be given the same getter as the row's Toggle, or the text would report another setting
// than the key switches.
template <bool (TQV4_Controller::*Get)() const>
std::int16_t OnOff(Page& page) {
    return (page.Controller().*Get)() ? kOnValueText : kOffValueText;
}

void HostMeterModeKey(Page& page, bool down) {
    // Pre-fader, 0, asks for 1; every other value asks for 0, just as the text shows every other
    // value as post-fader.
    if (down)
        page.Controller().SendCommandToken(SessionCommand::kMeterMode,
                                           page.State().GetMeterMode() == kPreFader ? 1 : 0);
}

void CenterMeterModeKey(Page& page, bool down) {
    if (!down) return;
    // Outputs, 0, asks for 1, and anything else returns to 0.
    const bool outputs = page.Controller().GetGlobalCenterSectionMeterMode() == kMasterOutputs;
    page.Controller().SendAllControllersToken(
        SSetGlobalCenterSectionMeterModeToken(static_cast<std::int16_t>(outputs ? 1 : 0)));
}

} // namespace

std::span<const Page::Row> Page::Keys() {
    using C = TQV4_Controller;
    // Only four rows, so the span is shorter than on the six-key pages. The null entries mean that
    // these keys have no light function; the text alone tells the state.
    static constexpr std::array<Row, 4> kKeys = {{
        {kSendMetersText, kBlank, Toggle<SSetGlobalChannelStripSendMetersToken, &C::GetGlobalChannelStripSendMeters>,
         nullptr, OnOff<&C::GetGlobalChannelStripSendMeters>},
        {kInsertMetersText, kBlank,
         Toggle<SSetGlobalChannelStripInsertMetersToken, &C::GetGlobalChannelStripInsertMeters>, nullptr,
         OnOff<&C::GetGlobalChannelStripInsertMeters>},
        {kMetersText, kBlank, HostMeterModeKey, nullptr,
         [](Page& p) { return p.State().GetMeterMode() == kPreFader ? kPreFaderText : kPostFaderText; }},
        {kCenterMetersText, kBlank, CenterMeterModeKey, nullptr,
         [](Page& p) {
             return p.Controller().GetGlobalCenterSectionMeterMode() == kMasterOutputs ? kOutputText : kTrackValueText;
         }},
    }};
    return kKeys;
}

std::span<const std::int16_t> Page::ShownTexts() {
    // Holds both texts of each setting, On and Off being shared by the first two rows.
    static constexpr std::array kTexts = {kOnValueText,   kOffValueText, kPreFaderText,
                                          kPostFaderText, kOutputText,   kTrackValueText};
    return kTexts;
}

void TQV4_SoftKeysMeter1Mode::CreateSDSListeners() {
    TQV4_SoftKeysParamsMode::CreateSDSListeners();
    TSRX_Controller& unit = *mController;
    const TSDSName& name = unit.GetSDSControllerName();
    // The first three subscriptions follow the controllers' shared settings and the last one the
    // application's meter mode. Dropping one would leave its cell showing the old value after a
    // press.
    Listen<TQV4_GlobalChannelStripSendMetersHasChangedListener<Page, &Page::SyncParamDisplay>>(unit, name, this);
    Listen<TQV4_GlobalGlobalChannelStripInsertMetersHasChangedListener<Page, &Page::SyncParamDisplay>>(unit, name,
                                                                                                       this);
    Listen<TQV4_GlobalCenterSectionMeterModeHasChangedListener<Page, &Page::SyncParamDisplay>>(unit, name, this);
    Listen<TSRX_AppStateMeterModeHasChangedListener<Page, &Page::SyncParamDisplay>>(unit, name, this);
}
