// The page keys of the soft keys: each shows its page on the soft keys, or the session information page again when
// its page is shown already, and lights while its page is shown. Most pages need a session; the setup pages and
// the first meter page do not. Three keys choose nothing.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"

#include <array>
#include <cstdint>

class TQV4_Controller;
class TQV4_SoftKeysParams;
class TSRX_Switch;

class TQV4_SoftKeysSessMode : public TQV4_Mode {
public:
    // The page keys, in the order of the mode's fields.
    enum PageKey : std::size_t {
        kSetup1,
        kSetup2,
        kMeter1,
        kMeter2,
        kEditModes,
        kEditTools,
        kEditFunc1,
        kEditFunc2,
        kEditFunc3,
        kMgmtWin,
        kMgmtPList,
        kMgmtTrack,
        kMgmtGroup,
        kShowHide,
        kMidi1,
        kMidi2,
        kAudioFile,
        kMemLoc1,
        kMemLoc2,
        kNumPageKeys,
    };

    TQV4_SoftKeysSessMode(TQV4_Controller* controller, TSRX_ComponentSet* set, TQV4_SoftKeysParams* pages);

    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void SyncComponents() override;

    void HandlePageSwitch(PageKey key, bool down);
    template <PageKey Key>
    void HandlePageSwitchOf(bool down) {
        HandlePageSwitch(Key, down);
    }
    void SyncPageLed(PageKey key);

    using TSetup1SwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kSetup1>>;
    using TSetup2SwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kSetup2>>;
    using TMeter1SwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kMeter1>>;
    using TMeter2SwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kMeter2>>;
    using TEditModesSwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kEditModes>>;
    using TEditToolsSwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kEditTools>>;
    using TEditFunc1SwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kEditFunc1>>;
    using TEditFunc2SwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kEditFunc2>>;
    using TEditFunc3SwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kEditFunc3>>;
    using TMgmtWinSwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kMgmtWin>>;
    using TMgmtPListSwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kMgmtPList>>;
    using TMgmtTrackSwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kMgmtTrack>>;
    using TMgmtGroupSwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kMgmtGroup>>;
    using TShowHideSwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kShowHide>>;
    using TMidi1SwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kMidi1>>;
    using TMidi2SwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kMidi2>>;
    using TAudioFileSwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kAudioFile>>;
    using TMemLoc1SwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kMemLoc1>>;
    using TMemLoc2SwitchListener = SwitchListener<&TQV4_SoftKeysSessMode::HandlePageSwitchOf<kMemLoc2>>;

private:
    TQV4_SoftKeysParams* mPages;
    std::array<TSRX_Switch*, kNumPageKeys> mKeys{};
};
