/*
 * Turns number-key and Edit presses into broadcast superfader globals and host commands, and
 * lights the keys from those globals and the group menu. A number press goes by the superfader
 * mode to the group or custom-group handler, or enters one of the two modes. The key handlers
 * touch no light themselves; the SDS listeners call the sync methods when a global or the menu
 * changes. Between presses this code keeps only the tick of a single Edit press, shared by group
 * and custom-group editing.
 */
#include "banks/TQV4_BankSelectSessMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "core/TQV4_GlobalTokens.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/SDSMenuData.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_BankBehaviours.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/tarnext/TarnExt.h"

namespace {
using Mode = TQV4_BankSelectSessMode;

constexpr std::int32_t kSuperfaderBank = TSRX_Controller::kSuperfaderBank;
constexpr std::int32_t kGroupFilter = 4;
constexpr std::int32_t kCustomGroupFilter = 5;
constexpr std::int32_t kNoGroup = -1;
constexpr std::uint32_t kRangeWidth = TQV4_BankSelectSessMode::kNumKeys;
constexpr std::uint8_t kOn = 1;
constexpr std::uint8_t kOff = 0;
constexpr std::uint8_t kModeFlag = 1;
// Group flags in the host's menu: bit 0 lights the key in the group-enable display; an edit-only group (bit 2
// without bit 1) is toggled with 0.
constexpr std::uint32_t kGroupEnabled = 1u << 0;
constexpr std::uint32_t kGroupMix = 1u << 1;
constexpr std::uint32_t kGroupEdit = 1u << 2;

bool ThreeModifiers(const AppStateRecord& s) {
    return s.IsModifier4Down() && s.IsModifier3Down() && s.IsModifier2Down();
}
} // namespace

TQV4_BankSelectSessMode::TQV4_BankSelectSessMode(TSRX_Controller* controller, TSRX_ComponentSet* set)
    : TQV4_Mode(controller, set, 0) {}

TQV4_BankSelectSessMode::~TQV4_BankSelectSessMode() = default;

void TQV4_BankSelectSessMode::Broadcast(const SZunSDSToken& token) { mController->SendAllControllersToken(token); }

// Range 0 covers groups 0 to 11, range 1 groups 12 to 23 and range 2 numbers 24 to 35. The result
// can pass the last group, 26, so a caller must test it: key 5 in range 2 gives 29. A range above
// 2 gives group 0 for any key.
std::int32_t TQV4_BankSelectSessMode::GroupIndexForSwitch(std::int32_t key, std::uint32_t range) {
    return range <= 2 ? key + static_cast<std::int32_t>(kRangeWidth * range) : 0;
}

std::int32_t TQV4_BankSelectSessMode::SwitchForGroupIndex(std::int32_t group, std::uint32_t range) {
    // Only a group that exists has a key, and only in the range that shows it.
    if (group < 0 || group >= kNumGroups || range > 2) return kNoKey;
    // Group 14 is key 2 in range 1. In range 0 it comes out as 14 and in range 2 as -10, both
    // outside the keys, so the result is kNoKey.
    const std::int32_t key = group - static_cast<std::int32_t>(kRangeWidth * range);
    return key >= 0 && key < kNumKeys ? key : kNoKey;
}

// ---- Building -------------------------------------------------------------------------------------------------

void TQV4_BankSelectSessMode::BindComponents(const Components& components) {
    // Component 0 is Edit, so number key 0 binds to component 1 and key 11 to component 12.
    for (std::int16_t key = 0; key < kNumKeys; ++key)
        BindComponent(mKeys[static_cast<std::size_t>(key)], static_cast<std::int16_t>(key + 1), components);
    BindComponent(mEdit, 0, components);
    if (mEdit != nullptr) AddFlashComponent(mEdit);
}

void TQV4_BankSelectSessMode::CreateInMessageListeners() {
    // The listener carries its key number, so one handler serves all twelve keys.
    for (std::int16_t key = 0; key < kNumKeys; ++key)
        AddIncomingMessageListener(new TBankNumberSwitchListener(mKeys[static_cast<std::size_t>(key)], this, key));
    AddIncomingMessageListener(new TEditSwitchListener(mEdit, this));
}

void TQV4_BankSelectSessMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    TSRX_Controller& c = *mController;
    const TSDSName& name = c.GetSDSControllerName();
    Listen<TQV4_GlobalSuperfaderModeHasChangedListener<Mode, &Mode::SuperfaderModeHasChanged>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderGroupAssignModeHasChangedListener<Mode, &Mode::SyncEditLed>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderCustomGroupAssignModeHasChangedListener<Mode, &Mode::SyncEditLed>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderGroupEnableModeHasChangedListener<Mode, &Mode::SyncBankNumberLeds>>(c, name, this);
    // A new group index also drops the stored Edit press, so the next Edit press counts as a first
    // one.
    Listen<TQV4_GlobalSuperfaderGroupIndexHasChangedListener<Mode, &Mode::GroupIndexHasChanged>>(c, name, this);
    // A new range puts other groups on the keys while the group index may stay the same, so the
    // lights have to be worked out again.
    Listen<TQV4_GlobalSuperfaderGroupRangeHasChangedListener<Mode, &Mode::SyncComponents>>(c, name, this);
    Listen<TQV4_GlobalSuperfaderCustomGroupIndexHasChangedListener<Mode, &Mode::SyncBankNumberLeds>>(c, name, this);
    Listen<TSRX_AppStateGroupMenuHasChangedListener<Mode, &Mode::GroupMenuHasChanged>>(c, name, this);
}

// ---- Keys -----------------------------------------------------------------------------------------------------

const SDSMenuData* TQV4_BankSelectSessMode::FindGroupItem(std::int32_t id) const {
    const SDSMenuData* menu = mController->GetGroupMenu();
    return menu != nullptr ? menu->FindItem(id, SDSMenuData::kItem, nullptr) : nullptr;
}

void TQV4_BankSelectSessMode::ToggleGroup(std::int32_t id) {
    const SDSMenuData* item = FindGroupItem(id);
    // Without an item the flags are unknown and nothing is sent.
    if (item == nullptr) return;
    const std::uint32_t flags = item->GetFlags();
    // Flags of 4 mean edit-only and send 0. Flags of 2 or 6 send 1, and so does a group with
    // neither bit set.
    const bool editOnly = (flags & kGroupEdit) != 0 && (flags & kGroupMix) == 0;
    mController->SendCommandToken(GroupCommand::kToggle, id, editOnly ? 0 : 1, 1);
}

void TQV4_BankSelectSessMode::HandleBankNumberSwitch(std::int16_t key, bool pressed) {
    if (!pressed) return;
    TQV4_Controller& unit = Controller();
    switch (unit.GetGlobalSuperfaderMode()) {
    case SuperfaderMode::CustomGroups:
        HandleCustomGroupKey(key);
        return;
    case SuperfaderMode::Groups:
        HandleGroupKey(key);
        return;
    default:
        break;
    }
    // Reached only when the superfader is in neither group mode. The index is broadcast before the
    // mode, so that whoever takes the tokens in order already has the group when the mode changes.
    if (unit.GetGlobalSuperfaderLastGroupMode() == SuperfaderMode::Groups) {
        const std::int32_t group = GroupIndexForSwitch(key, unit.GetGlobalSuperfaderGroupRange());
        // In range 2, key 2 gives group 26, but key 4 would give 28, which does not exist, so the
        // key's own number is used and group 4 is chosen.
        Broadcast(SSetGlobalSuperfaderGroupIndexToken(static_cast<std::int16_t>(group < kNumGroups ? group : key)));
        Broadcast(SSetGlobalSuperfaderModeToken(static_cast<std::int16_t>(SuperfaderMode::Groups), kModeFlag));
    } else {
        Broadcast(SSetGlobalSuperfaderCustomGroupIndexToken(key));
        Broadcast(SSetGlobalSuperfaderModeToken(static_cast<std::int16_t>(SuperfaderMode::CustomGroups), kModeFlag));
    }
    mController->IncChangeCount();
}

void TQV4_BankSelectSessMode::HandleCustomGroupKey(std::int16_t key) {
    TQV4_Controller& unit = Controller();
    // Tested before the shown-key case, so that with the modifiers held even the key of the
    // current custom group clears instead of leaving the mode.
    if (ThreeModifiers(*unit.GetAppStateRecord())) {
        unit.SendCommandToken(BankCommand::kClearCustomGroup, kSuperfaderBank, key, 1);
        return;
    }
    if (key == unit.GetGlobalSuperfaderCustomGroupIndex()) {
        Broadcast(SSetGlobalSuperfaderModeToken(static_cast<std::int16_t>(SuperfaderMode::Normal), kModeFlag));
        unit.IncChangeCount();
        return;
    }
    if (unit.GetGlobalSuperfaderCustomGroupMapAssignMode())
        Broadcast(SSetGlobalSuperfaderCustomGroupMapAssignModeToken(kOff));
    // The custom-group index follows from the bank state that the host announces.
    unit.SendCommandToken(BankCommand::kAddBank, kSuperfaderBank, unit.GetGlobalSuperfaderMaxBankSize(),
                          static_cast<std::int32_t>(unit.GetGlobalSuperfaderBankBoundaryJustification()),
                          static_cast<std::int32_t>(unit.GetGlobalSuperfaderBankBoundaryJustification()),
                          kCustomGroupFilter, key);
}

void TQV4_BankSelectSessMode::HandleGroupKey(std::int16_t key) {
    TQV4_Controller& unit = Controller();
    const std::int32_t group = GroupIndexForSwitch(key, unit.GetGlobalSuperfaderGroupRange());
    // In range 2 this makes keys 3 to 11 do nothing, as they would stand for 27 to 35.
    if (group >= kNumGroups) return;
    const std::int32_t id = TSRX_Utils::BankFilterTypeParamToGroupId(static_cast<std::uint32_t>(group));
    const AppStateRecord& state = *unit.GetAppStateRecord();
    // The group-enable display comes before the modifier tests, so there a key toggles its group
    // whatever is held.
    if (unit.GetGlobalSuperfaderGroupEnableMode()) {
        ToggleGroup(id);
        return;
    }
    // Must come before the two-modifier test below: three held modifiers satisfy that one too, and
    // a delete would turn into a toggle.
    if (ThreeModifiers(state)) {
        if (id != kNoGroup) unit.SendCommandToken(GroupCommand::kDelete, id, 1);
        return;
    }
    if (state.IsModifier4Down() && state.IsModifier2Down()) {
        ToggleGroup(id);
        return;
    }
    // Pressing the key of the current group again returns the superfader to its normal mode.
    if (group == unit.GetGlobalSuperfaderGroupIndex()) {
        Broadcast(SSetGlobalSuperfaderModeToken(static_cast<std::int16_t>(SuperfaderMode::Normal), kModeFlag));
        unit.IncChangeCount();
        return;
    }
    // Both group assignment modes are ended before the bank is asked to show another group, so
    // neither stays on for the new one.
    if (unit.GetGlobalSuperfaderGroupMapAssignMode()) Broadcast(SSetGlobalSuperfaderGroupMapAssignModeToken(kOff));
    if (unit.GetGlobalSuperfaderGroupAssignMode()) Broadcast(SSetGlobalSuperfaderGroupAssignModeToken(kOff));
    // No group index is broadcast here, unlike on entry from another mode.
    unit.SendCommandToken(BankCommand::kAddBank, kSuperfaderBank, unit.GetGlobalSuperfaderMaxBankSize(),
                          static_cast<std::int32_t>(unit.GetGlobalSuperfaderBankBoundaryJustification()),
                          static_cast<std::int32_t>(unit.GetGlobalSuperfaderBankBoundaryJustification()), kGroupFilter,
                          group);
}

// Edit acts on the press alone, and outside the two group modes it does nothing.
void TQV4_BankSelectSessMode::HandleBankSelectEditSwitch(bool pressed) {
    if (!pressed) return;
    const SuperfaderMode mode = Controller().GetGlobalSuperfaderMode();
    if (mode == SuperfaderMode::Groups)
        EditGroups();
    else if (mode == SuperfaderMode::CustomGroups)
        EditCustomGroups();
}

// A press within the double-press window of a stored single press commits; any other press is a single press.
void TQV4_BankSelectSessMode::EditGroups() {
    TQV4_Controller& unit = Controller();
    // The group comes from what the superfader bank is filtered by, not from the group index
    // global.
    const std::int32_t id =
        TSRX_Utils::BankFilterTypeParamToGroupId(unit.GetBankState(kSuperfaderBank).GetFilterParam());
    if (mEditPress && TarnTicksSince(*mEditPress) <= kDoublePressTicks) {
        // Forgetting the tick makes a quick third press a new single press instead of another
        // commit.
        ForgetEditPress();
        if (unit.GetGlobalSuperfaderGroupEnableMode()) return;
        // The first press of the pair may have switched assignment on, so it is switched off here
        // even if there turns out to be no group to commit.
        Broadcast(SSetGlobalSuperfaderGroupAssignModeToken(kOff));
        if (id == kNoGroup) return;
        unit.SendCommandToken(GroupCommand::kSelect, id, 0, 1);
        unit.SendCommandToken(GroupCommand::kUpdate, id, 1);
        return;
    }
    // Stored whether this press switches assignment on, off or not at all, so any single press can
    // begin a double press.
    mEditPress = TarnTickCount();
    if (unit.GetGlobalSuperfaderGroupAssignMode())
        Broadcast(SSetGlobalSuperfaderGroupAssignModeToken(kOff));
    else if (!unit.GetGlobalSuperfaderGroupEnableMode() && id != kNoGroup && FindGroupItem(id) != nullptr)
        Broadcast(SSetGlobalSuperfaderGroupAssignModeToken(kOn));
}

void TQV4_BankSelectSessMode::EditCustomGroups() {
    TQV4_Controller& unit = Controller();
    if (mEditPress && TarnTicksSince(*mEditPress) <= kDoublePressTicks) {
        ForgetEditPress();
        // Read once before anything is sent, so that both commit commands name the same custom
        // group.
        const auto shown = static_cast<std::int32_t>(unit.GetBankState(kSuperfaderBank).GetFilterParam());
        Broadcast(SSetGlobalSuperfaderCustomGroupAssignModeToken(kOff));
        unit.SendCommandToken(BankCommand::kCommitCustomGroup, kSuperfaderBank, shown, 1);
        unit.SendCommandToken(BankCommand::kCommitCustomGroup, kSuperfaderBank, shown, 0);
        return;
    }
    mEditPress = TarnTickCount();
    if (unit.GetGlobalSuperfaderCustomGroupAssignMode())
        Broadcast(SSetGlobalSuperfaderCustomGroupAssignModeToken(kOff));
    else if (!unit.GetGlobalSuperfaderCustomGroupMapAssignMode())
        Broadcast(SSetGlobalSuperfaderCustomGroupAssignModeToken(kOn));
}

// ---- Lights ---------------------------------------------------------------------------------------------------

void TQV4_BankSelectSessMode::SyncComponents() {
    SyncBankNumberLeds();
    SyncEditLed();
}

void TQV4_BankSelectSessMode::GroupMenuHasChanged() {
    // The number lights depend on the menu's flags only in the group-enable display, so at other
    // times a menu change needs no redraw.
    if (Controller().GetGlobalSuperfaderMode() == SuperfaderMode::Groups &&
        Controller().GetGlobalSuperfaderGroupEnableMode())
        SyncBankNumberLeds();
}

void TQV4_BankSelectSessMode::SyncBankNumberLeds() {
    TQV4_Controller& unit = Controller();
    const SuperfaderMode mode = unit.GetGlobalSuperfaderMode();
    const std::uint32_t range = unit.GetGlobalSuperfaderGroupRange();
    const bool enableDisplay = mode == SuperfaderMode::Groups && unit.GetGlobalSuperfaderGroupEnableMode();
    // A group outside the current range gives kNoKey, which is -1 and matches no key. Group 14 in
    // range 0 therefore leaves all number keys dark.
    const std::int32_t shownKey = SwitchForGroupIndex(unit.GetGlobalSuperfaderGroupIndex(), range);
    for (std::int16_t key = 0; key < kNumKeys; ++key) {
        TSRX_Switch* led = mKeys[static_cast<std::size_t>(key)];
        if (led == nullptr) continue;
        const std::int32_t group = GroupIndexForSwitch(key, range);
        // These keys have no group to look up in the menu, so they are cleared and skipped: in
        // range 2, keys 3 to 11.
        if (enableDisplay && group >= kNumGroups) {
            led->Clear();
            continue;
        }
        // Stays false when the superfader is in neither group mode, so the number keys go dark
        // there.
        bool lit = false;
        if (mode == SuperfaderMode::CustomGroups) {
            lit = key == unit.GetGlobalSuperfaderCustomGroupIndex();
        } else if (enableDisplay) {
            const SDSMenuData* item =
                FindGroupItem(TSRX_Utils::BankFilterTypeParamToGroupId(static_cast<std::uint32_t>(group)));
            // With no menu or no item for the group the key stays dark.
            lit = item != nullptr && (item->GetFlags() & kGroupEnabled) != 0;
        } else if (mode == SuperfaderMode::Groups) {
            lit = key == shownKey;
        }
        led->SetState(lit);
    }
}

void TQV4_BankSelectSessMode::SyncEditLed() {
    if (mEdit == nullptr) return;
    const TQV4_Controller& unit = Controller();
    const SuperfaderMode mode = unit.GetGlobalSuperfaderMode();
    // Each assignment flag counts only in its own mode, so custom-group assignment left on does
    // not make Edit flash in the group mode.
    if ((mode == SuperfaderMode::Groups && unit.GetGlobalSuperfaderGroupAssignMode()) ||
        (mode == SuperfaderMode::CustomGroups && unit.GetGlobalSuperfaderCustomGroupAssignMode()))
        mEdit->Flash();
    else
        mEdit->Clear();
}
