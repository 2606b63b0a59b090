// The bank-number keys while a session is open. In the superfader's group mode key k stands for group k plus
// twelve times the group range, in its custom-group mode for custom group k; from any other superfader mode a key
// enters the last group mode with its group. Held modifiers turn a key into a group command, and the group-enable
// display makes the keys toggle groups. Edit switches the assignment of members on and off; a second press within
// the double-press window commits it. All else lives in the superfader globals and the superfader bank's state.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"

#include <array>
#include <cstdint>
#include <optional>

class SDSMenuData;
class SZunSDSToken;
class TQV4_Controller;
class TSRX_Switch;

class TQV4_BankSelectSessMode : public TQV4_Mode {
public:
    static constexpr std::int16_t kNumKeys = 12;
    static constexpr std::int32_t kNumGroups = 27; // 0, all tracks, then 1 to 26
    static constexpr std::int32_t kNoKey = -1;

    TQV4_BankSelectSessMode(TSRX_Controller* controller, TSRX_ComponentSet* set);
    ~TQV4_BankSelectSessMode() override;

    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void CreateSDSListeners() override;
    void SyncComponents() override;

    // Group of a key in a range, and the key of a group in a range (kNoKey when it has none).
    static std::int32_t GroupIndexForSwitch(std::int32_t key, std::uint32_t range);
    static std::int32_t SwitchForGroupIndex(std::int32_t group, std::uint32_t range);

    void HandleBankNumberSwitch(std::int16_t key, bool pressed);
    void HandleBankSelectEditSwitch(bool pressed);

    using TBankNumberSwitchListener = RowSwitchListener<&TQV4_BankSelectSessMode::HandleBankNumberSwitch>;
    using TEditSwitchListener = SwitchListener<&TQV4_BankSelectSessMode::HandleBankSelectEditSwitch>;

private:
    void Broadcast(const SZunSDSToken& token);
    void SyncBankNumberLeds();
    void SyncEditLed();
    void ForgetEditPress() { mEditPress.reset(); }
    void SuperfaderModeHasChanged() { ForgetEditPress(), SyncComponents(); }
    void GroupIndexHasChanged() { ForgetEditPress(), SyncBankNumberLeds(); }
    void GroupMenuHasChanged();
    // The group menu's item for a group id, or null while the host has sent no menu.
    const SDSMenuData* FindGroupItem(std::int32_t id) const;
    void ToggleGroup(std::int32_t id);
    void HandleCustomGroupKey(std::int16_t key);
    void HandleGroupKey(std::int16_t key);
    void EditGroups();
    void EditCustomGroups();

    // The tick of the last single Edit press; none after a double press or a change of mode or group.
    std::optional<std::uint32_t> mEditPress;
    TSRX_Switch* mEdit = nullptr;
    std::array<TSRX_Switch*, kNumKeys> mKeys{};
};
