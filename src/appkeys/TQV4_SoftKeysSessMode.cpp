/*
 * Turns presses of the page keys into page changes and lights the keys by the page that is active.
 * The page set's key table drives both, and the list of switches is sized from it, so an index
 * means the same key in either. Binding must come before the listeners are made, as they take the
 * switch pointers.
 */
#include "appkeys/TQV4_SoftKeysSessMode.h"

#include "appkeys/TQV4_SoftKeysParams.h"
#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_Led.h"

using Pages = TQV4_SoftKeysParams;

TQV4_SoftKeysSessMode::TQV4_SoftKeysSessMode(TQV4_Controller* controller, TSRX_ComponentSet* set,
                                             TQV4_SoftKeysParams* pages)
    : TQV4_Mode(controller, set, 0)
    , mPages(pages)
    , mKeys(Pages::PageKeys().size(), nullptr) {}

void TQV4_SoftKeysSessMode::BindComponents(const Components& components) {
    for (std::size_t key = 0; key < mKeys.size(); ++key)
        BindComponent(mKeys[key], Pages::PageKeys()[key].component, components);
}

void TQV4_SoftKeysSessMode::CreateInMessageListeners() {
    for (std::size_t key = 0; key < mKeys.size(); ++key)
        AddIncomingMessageListener(new TPageSwitchListener(mKeys[key], this, static_cast<std::int16_t>(key)));
}

void TQV4_SoftKeysSessMode::HandlePageSwitch(std::int16_t key, bool down) {
    if (key < 0 || static_cast<std::size_t>(key) >= mKeys.size()) return;
    const Pages::PageKey& row = Pages::PageKeys()[static_cast<std::size_t>(key)];
    if (!down || row.shows == Pages::kNoPage || mPages == nullptr) return;
    if (row.needsSession && !mController->IsSessionOpen()) return;
    // A second press of a page's key goes back to the first page.
    mPages->ChangeActiveInterpreter(mPages->GetActiveInterpreterIndex() == row.shows ? Pages::kNoMode : row.shows);
    // Redraws all the lights, since the key of the page just left must go dark as the new one
    // lights.
    SyncComponents();
}

void TQV4_SoftKeysSessMode::SyncPageLed(std::int16_t key) {
    if (key < 0 || static_cast<std::size_t>(key) >= mKeys.size()) return;
    const Pages::PageKey& row = Pages::PageKeys()[static_cast<std::size_t>(key)];
    TSRX_Switch* led = mKeys[static_cast<std::size_t>(key)];
    // The light follows `litBy`, which the table keeps apart from `shows`; a key without such a
    // page keeps its light untouched.
    if (led == nullptr || row.litBy == Pages::kNoPage || mPages == nullptr) return;
    led->SetState(mPages->GetActiveInterpreterIndex() == row.litBy);
}

void TQV4_SoftKeysSessMode::SyncComponents() {
    TSRX_ComponentInterpreter::SyncComponents();
    for (const std::uint8_t key : Pages::PageKeyLightOrder())
        SyncPageLed(key);
}
