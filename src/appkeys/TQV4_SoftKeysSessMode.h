// The page keys of the soft keys: each shows its page on the soft keys, or the session information page again when
// its page is shown already, and lights while its page is shown. Most pages need a session; the setup pages and
// the first meter page do not. Three keys choose nothing. The keys, their pages and the order of their lights come
// from the page set's table (TQV4_SoftKeysParams).
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"

#include <cstdint>
#include <vector>

class TQV4_Controller;
class TQV4_SoftKeysParams;
class TSRX_Switch;

class TQV4_SoftKeysSessMode : public TQV4_Mode {
public:
    TQV4_SoftKeysSessMode(TQV4_Controller* controller, TSRX_ComponentSet* set, TQV4_SoftKeysParams* pages);

    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void SyncComponents() override;

    // `key` is the key's place among the page set's page keys.
    void HandlePageSwitch(std::int16_t key, bool down);
    void SyncPageLed(std::int16_t key);

    using TPageSwitchListener = RowSwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitch>;

private:
    TQV4_SoftKeysParams* mPages;
    std::vector<TSRX_Switch*> mKeys;
};
