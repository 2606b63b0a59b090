// The superfader's nine key functions, their lights and the two cells that name what the superfader bank holds.
#include "banks/SuperfaderFlip.h"
#include "banks/TQV4_SuperfaderSessMode.h"
#include "core/LocalizedStrings.h"
#include "core/TQV4_CenterSection.h"
#include "core/TQV4_GlobalTokens.h"
#include "platform/srx/SDSMenuData.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_BankBehaviours.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "resources/LibraryStrings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace {
constexpr std::int32_t kSuperfaderBank = TSRX_Controller::kSuperfaderBank;
constexpr std::uint8_t kOn = 1;
constexpr std::uint8_t kOff = 0;
constexpr std::uint8_t kModeFlag = 1;
constexpr std::uint32_t kMapOn = 1;
constexpr std::uint32_t kMapOff = 0;
// Id -1 stands for all groups: the cells show it as <All>, and the delete gesture leaves it alone.
constexpr std::int32_t kNoGroup = -1;
constexpr std::int16_t kCellWidth = 6;
constexpr std::int32_t kCloseAllWindows = 2;

// The generic table counts its pages at eight controls.
constexpr std::int16_t kGenericControlsPerPage = 8;

// Group flags in the host's menu, and the letter in its top byte.
constexpr std::uint32_t kGroupEnabled = 1u << 0;
constexpr std::uint32_t kGroupMix = 1u << 1;
constexpr std::uint32_t kGroupEdit = 1u << 2;
constexpr unsigned kLetterShift = 24;

// The gesture that clears or deletes a group. It includes the pair of modifiers 4 and 2, so a
// handler that knows both gestures must test this one first.
bool ThreeModifiers(const AppStateRecord& s) {
    return s.IsModifier4Down() && s.IsModifier3Down() && s.IsModifier2Down();
}

// A text cut or padded to `width` characters.
std::string Fit(const std::string& text, std::int16_t width) {
    // Six characters and the terminator. The smaller of the two widths is used, so a larger
    // request cannot overrun the cell.
    std::array<char, kCellWidth + 1> cell{};
    TSRX_StringUtils::NormalizeStringLength(text.c_str(), std::min(width, kCellWidth), cell);
    return cell.data();
}

// A group's cell: its letter, `gap` blanks, and the name fitted to the rest of the six characters.
std::string Cell(char letter, const char* name, std::int16_t gap) {
    std::array<char, kCellWidth + 1> cell{};
    // The name gets what the letter and the gap leave: 6 - 1 - 1 = 4 characters with a gap of 1.
    // For letter a and the name " -- " the cell reads "a  -- ". With a gap of 0 there is room for
    // the five characters of "<All>".
    TSRX_StringUtils::NormalizeStringLength(name, static_cast<std::int16_t>(kCellWidth - 1 - gap), cell);
    for (std::int16_t i = 0; i < gap; ++i)
        TSRX_StringUtils::PrependChar(cell, ' ');
    // The letter is put in last, because each prepend pushes the earlier text to the right.
    TSRX_StringUtils::PrependChar(cell, letter);
    return cell.data();
}
} // namespace

// ---- Building --------------------------------------------------------------------------------------------------

void TQV4_SuperfaderSessMode::BindComponents(const Components& components) {
    // A function's two keys are neighbours at 2 * key and 2 * key + 1. The nine functions take
    // components 0 to 17 and the cells follow from 18.
    for (std::int16_t index = 0; index < 2 * kNumKeys; ++index)
        BindComponent(mKeys[static_cast<std::size_t>(index)], index, components);
    for (std::int16_t cell = 0; cell < kNumCells; ++cell)
        BindComponent(mCells[static_cast<std::size_t>(cell)], static_cast<std::int16_t>(2 * kNumKeys + cell),
                      components);
    // Flashing and idling components are registered only where binding found one, so a missing key
    // or cell is passed over.
    for (const Key key : {kCustom, kGroups, kPlugIn, kMap})
        for (const std::size_t which : {0u, 1u})
            if (TSRX_Switch* led = mKeys[static_cast<std::size_t>(2 * key) + which]) AddFlashComponent(led);
    for (TSRX_Scribble* cell : mCells)
        if (cell != nullptr) AddIdleComponent(cell);
}

void TQV4_SuperfaderSessMode::CreateInMessageListeners() {
    // Gives both keys of a function a listener of the same type, so either one of the pair does
    // the same. The listener type cannot be deduced from the argument, hence the explicit
    // operator() calls below.
    const auto pair = [this]<class Listener>(Key key) {
        for (const std::size_t which : {0u, 1u})
            AddIncomingMessageListener(new Listener(mKeys[static_cast<std::size_t>(2 * key) + which], this));
    };
    pair.operator()<TSuperfaderCustomSwitchListener>(kCustom);
    pair.operator()<TSuperfaderWindowSwitchListener>(kWindow);
    pair.operator()<TSuperfaderGroupsSwitchListener>(kGroups);
    pair.operator()<TSuperfaderFlipSwitchListener>(kFlip);
    pair.operator()<TSuperfaderMastersSwitchListener>(kMasters);
    pair.operator()<TSuperfaderMapSwitchListener>(kMap);
    pair.operator()<TSuperfaderLockSwitchListener>(kLock);
    pair.operator()<TSuperfaderPlugInSwitchListener>(kPlugIn);
    pair.operator()<TSuperfaderBankSwitchListener>(kBank);
}

// ---- Keys ------------------------------------------------------------------------------------------------------

bool TQV4_SuperfaderSessMode::ScrubBlocks() const { return Center().GetAppStateRecord()->IsScrubbingOrShuttling(true); }

// The mode goes out as a token and is not stored here. The change count is raised with it, so
// callers need not do that themselves.
void TQV4_SuperfaderSessMode::SetMode(SuperfaderMode mode) {
    Broadcast(SSetGlobalSuperfaderModeToken(static_cast<std::int16_t>(mode), kModeFlag));
    mController->IncChangeCount();
}

// Sends nothing unless the setup mode is on, so the mode keys can call it without a check of their
// own.
void TQV4_SuperfaderSessMode::LeaveSetupMode() {
    if (Center().GetGlobalSFPISetupMode()) Broadcast(SSetGlobalSFPISetupModeToken(kOff, 0, kOff));
}

// The first press enters the custom groups mode. In that mode a plain press goes back to normal,
// and a press with the three modifiers clears the shown group and stays.
void TQV4_SuperfaderSessMode::HandleSuperfaderCustomSwitch(bool pressed) {
    if (!pressed || ScrubBlocks()) return;
    LeaveSetupMode();
    TQV4_Controller& unit = Center();
    // Entering comes before the modifier test. Three modifiers held in another mode therefore only
    // open the custom groups and cannot clear a group that is not on show.
    if (Mode() != SuperfaderMode::CustomGroups) {
        SetMode(SuperfaderMode::CustomGroups);
        return;
    }
    if (ThreeModifiers(*unit.GetAppStateRecord())) {
        unit.SendCommandToken(BankCommand::kClearCustomGroup, kSuperfaderBank,
                              static_cast<std::int32_t>(unit.GetBankState(kSuperfaderBank).GetFilterParam()), 1);
        return;
    }
    // Assigning ends before the mode is left, so it does not stay on behind another mode.
    if (unit.GetGlobalSuperfaderCustomGroupAssignMode())
        Broadcast(SSetGlobalSuperfaderCustomGroupAssignModeToken(kOff));
    SetMode(SuperfaderMode::Normal);
}

// A toggle: from any other mode to masters, and from masters to normal.
void TQV4_SuperfaderSessMode::HandleSuperfaderMastersSwitch(bool pressed) {
    if (!pressed || ScrubBlocks()) return;
    LeaveSetupMode();
    SetMode(Mode() == SuperfaderMode::Masters ? SuperfaderMode::Normal : SuperfaderMode::Masters);
}

// The id is set even when null is returned, since callers need it without an item, for the delete
// command or for the letter in the cell. Null means that there is no menu or that it does not hold
// the group.
const SDSMenuData* TQV4_SuperfaderSessMode::FindShownGroupItem(std::int32_t& id) const {
    id = TSRX_Utils::BankFilterTypeParamToGroupId(mController->GetBankState(kSuperfaderBank).GetFilterParam());
    const SDSMenuData* menu = mController->GetGroupMenu();
    return menu != nullptr ? menu->FindItem(id, SDSMenuData::kItem, nullptr) : nullptr;
}

// Leaving the groups mode is decided at the release, because a press held long enough means
// something else: Idle then turns on the group enable mode. The press only notes in mGroupsLeave
// that a short tap is to leave.
void TQV4_SuperfaderSessMode::HandleSuperfaderGroupsSwitch(bool pressed) {
    if (ScrubBlocks()) return;
    TQV4_Controller& unit = Center();
    if (!pressed) {
        // The flag is still set only if the press asked to leave and the hold has not run out
        // meanwhile, as Idle clears it.
        if (mGroupsLeave) SetMode(SuperfaderMode::Normal);
        mGroupsLeave = false;
        mGroupsHold.Cancel();
        return;
    }
    mGroupsLeave = false;
    mGroupsHold.Start();
    // While groups are being enabled, a press ends that and nothing more. The leave flag stays
    // false, so the release keeps the groups mode.
    if (unit.GetGlobalSuperfaderGroupEnableMode()) {
        Broadcast(SSetGlobalSuperfaderGroupEnableModeToken(kOff));
        return;
    }
    LeaveSetupMode();
    // The press that enters the mode returns without setting the leave flag, or its own release
    // would leave again.
    if (Mode() != SuperfaderMode::Groups) {
        SetMode(SuperfaderMode::Groups);
        return;
    }
    const AppStateRecord& state = *unit.GetAppStateRecord();
    std::int32_t id = kNoGroup;
    const SDSMenuData* item = FindShownGroupItem(id);
    // Tested before the pair of modifiers 4 and 2, which is also down when all three are.
    if (ThreeModifiers(state)) {
        if (id != kNoGroup) unit.SendCommandToken(GroupCommand::kDelete, id, 1);
        return;
    }
    if (state.IsModifier4Down() && state.IsModifier2Down()) {
        if (item == nullptr) return;
        const std::uint32_t flags = item->GetFlags();
        // True for flags with the edit bit and without the mix bit. Flags of 4 give true and send
        // 0; flags of 2 or of 6 give false and send 1.
        const bool editOnly = (flags & kGroupEdit) != 0 && (flags & kGroupMix) == 0;
        unit.SendCommandToken(GroupCommand::kToggle, id, editOnly ? 0 : 1, 1);
        return;
    }
    if (unit.GetGlobalSuperfaderGroupAssignMode()) Broadcast(SSetGlobalSuperfaderGroupAssignModeToken(kOff));
    // A plain press in the groups mode arms the leaving; the release carries it out.
    mGroupsLeave = true;
}

// Works like the groups key, with a tap to leave and a hold for something else, here the plug-in
// setup mode that Idle turns on.
void TQV4_SuperfaderSessMode::HandleSuperfaderPlugInSwitch(bool pressed) {
    if (ScrubBlocks()) return;
    if (!pressed) {
        // The timer no longer runs when the hold has run out and Idle has already acted. The
        // release then has nothing left to do.
        if (!mPlugInHold.IsRunning()) return;
        mPlugInHold.Cancel();
        if (mPlugInLeave) SetMode(SuperfaderMode::Normal);
        mPlugInLeave = false;
        return;
    }
    mPlugInHold.Start();
    // Three cases: from another mode the press enters the plug-in mode, in the setup mode it ends
    // the setup, and otherwise it arms the leaving. In the first two the release changes nothing.
    if (Mode() != SuperfaderMode::PlugIn)
        SetMode(SuperfaderMode::PlugIn);
    else if (Center().GetGlobalSFPISetupMode())
        Broadcast(SSetGlobalSFPISetupModeToken(kOff, 0, kOff));
    else
        mPlugInLeave = true;
}

// What the key maps depends on the mode: the plug-in's controls, the shown group or the shown
// custom group. In the other modes it does nothing.
void TQV4_SuperfaderSessMode::HandleSuperfaderMapSwitch(bool pressed) {
    if (ScrubBlocks()) return;
    switch (Mode()) {
    case SuperfaderMode::PlugIn: {
        // The plug-in map switches at the press and has no hold, so the release is dropped here.
        // Without a valid insert index there is no plug-in to map.
        if (!pressed || !TSRX_Utils::ValidEffectIndex(Center().GetGlobalSuperfaderPlugInEffectIndex())) return;
        // Works on a copy of the state block; the change takes effect through the request and not
        // by writing to the controller's block.
        SuperfaderPlugInMapBlock block = *Center().GetGlobalSuperfaderPlugInState();
        // Anything other than the plain map becomes the map, and only the map itself is switched
        // off.
        block.faderMapMode = block.faderMapMode == kMapOn ? kMapOff : kMapOn;
        RequestPlugInState(block);
        mController->IncChangeCount();
        return;
    }
    case SuperfaderMode::Groups:
        // The release is passed on as well, unlike in the plug-in case, because the group map
        // tells a tap from a hold. While members are being assigned the key is dead.
        if (!Center().GetGlobalSuperfaderGroupAssignMode()) HandleGroupMapSwitch(pressed, false);
        return;
    case SuperfaderMode::CustomGroups:
        if (!Center().GetGlobalSuperfaderCustomGroupAssignMode()) HandleGroupMapSwitch(pressed, true);
        return;
    default:
        return;
    }
}

// The map mode is kept for each group, so the index of the shown group picks it. Custom groups
// have their own index and values.
std::uint32_t TQV4_SuperfaderSessMode::GroupMapMode(bool custom) const {
    const TQV4_Controller& unit = Center();
    return custom ? unit.GetGlobalSuperfaderCustomGroupMapMode(unit.GetGlobalSuperfaderCustomGroupIndex())
                  : unit.GetGlobalSuperfaderGroupMapMode(unit.GetGlobalSuperfaderGroupIndex());
}

std::int16_t TQV4_SuperfaderSessMode::GroupFlipRow(bool custom) const {
    const TQV4_Controller& unit = Center();
    return custom ? unit.GetGlobalSuperfaderCustomGroupMapFlipRow(unit.GetGlobalSuperfaderCustomGroupIndex())
                  : unit.GetGlobalSuperfaderGroupMapFlipRow(unit.GetGlobalSuperfaderGroupIndex());
}

// The token always carries mode and row together. A caller that wants to change the mode alone has
// to pass the current row along, as HandleGroupMapSwitch does with GroupFlipRow.
void TQV4_SuperfaderSessMode::SendGroupMap(bool custom, std::int32_t mapMode, std::int16_t row) {
    const TQV4_Controller& unit = Center();
    if (custom)
        Broadcast(SSetGlobalSuperfaderCustomGroupMapModeToken(unit.GetGlobalSuperfaderCustomGroupIndex(),
                                                              static_cast<std::int16_t>(mapMode), row));
    else
        Broadcast(SSetGlobalSuperfaderGroupMapModeToken(unit.GetGlobalSuperfaderGroupIndex(),
                                                        static_cast<std::int16_t>(mapMode), row));
    mController->IncChangeCount();
}

// The first press turns the map on. With the map on, a tap turns it off at the release, and a hold
// opens the map assignment through Idle.
void TQV4_SuperfaderSessMode::HandleGroupMapSwitch(bool pressed, bool custom) {
    TQV4_Controller& unit = Center();
    // Groups and custom groups have separate leave flags but share one hold timer.
    bool& leave = custom ? mCustomMapLeave : mGroupMapLeave;
    if (!pressed) {
        // Not running means that the hold already ran out, or that the press found no members and
        // never started it.
        if (!mMapHold.IsRunning()) return;
        mMapHold.Cancel();
        if (leave) SendGroupMap(custom, kMapOff, GroupFlipRow(custom));
        leave = false;
        return;
    }
    // With no members there is nothing to map, so the map is switched off. Returning before the
    // timer starts keeps a hold from opening the assignment.
    if (unit.GetBankState(kSuperfaderBank).GetNumMembers() <= 0) {
        SendGroupMap(custom, kMapOff, GroupFlipRow(custom));
        return;
    }
    mMapHold.Start();
    // Returns without arming the leave flag, or the release of this press would turn the map off
    // again.
    if (GroupMapMode(custom) != kMapOn) {
        SendGroupMap(custom, kMapOn, GroupFlipRow(custom));
        return;
    }
    // A press during the map assignment only ends the assignment; the map itself stays on.
    const bool assigning =
        custom ? unit.GetGlobalSuperfaderCustomGroupMapAssignMode() : unit.GetGlobalSuperfaderGroupMapAssignMode();
    // The two tokens are of different types, so both are converted to the common one that the
    // conditional expression and Broadcast need.
    if (assigning)
        Broadcast(custom ? SZunSDSToken(SSetGlobalSuperfaderCustomGroupMapAssignModeToken(kOff))
                         : SZunSDSToken(SSetGlobalSuperfaderGroupMapAssignModeToken(kOff)));
    else
        leave = true;
}

// Flipping is held back like mapping: in the plug-in mode it needs a valid insert index, and in
// the group modes it waits until assigning is over.
void TQV4_SuperfaderSessMode::HandleSuperfaderFlipSwitch(bool pressed) {
    if (!pressed || ScrubBlocks()) return;
    switch (Mode()) {
    case SuperfaderMode::PlugIn:
        if (TSRX_Utils::ValidEffectIndex(Center().GetGlobalSuperfaderPlugInEffectIndex())) FlipPlugIn();
        return;
    case SuperfaderMode::Groups:
        if (!Center().GetGlobalSuperfaderGroupAssignMode()) FlipGroupMap(false);
        return;
    case SuperfaderMode::CustomGroups:
        if (!Center().GetGlobalSuperfaderCustomGroupAssignMode()) FlipGroupMap(true);
        return;
    default:
        return;
    }
}

// Steps the shown group's flip from its present mode and row, with row 0 as the lowest row and
// modifier 4 as the option. An empty bank has nothing to flip, so map and row are both reset.
void TQV4_SuperfaderSessMode::FlipGroupMap(bool custom) {
    if (Center().GetBankState(kSuperfaderBank).GetNumMembers() <= 0) {
        SendGroupMap(custom, kMapOff, 0);
        return;
    }
    const SuperfaderFlip::State next = SuperfaderFlip::Step({GroupMapMode(custom), GroupFlipRow(custom)}, 0,
                                                            Center().GetAppStateRecord()->IsModifier4Down());
    // A group's flip that is left starts again from row 0.
    SendGroupMap(custom, static_cast<std::int32_t>(next.mapMode),
                 next.mapMode == SuperfaderFlip::kFlipOn ? next.row : std::int16_t{0});
}

void TQV4_SuperfaderSessMode::FlipPlugIn() {
    TQV4_Controller& unit = Center();
    // A copy again, sent as a whole by RequestPlugInState below.
    SuperfaderPlugInMapBlock block = *unit.GetGlobalSuperfaderPlugInState();
    // The generic table with eight controls to a page holds unless the insert offers one of the
    // superfader tables.
    std::uint32_t table = PageTable::kGeneric;
    std::int16_t controlsPerPage = kGenericControlsPerPage;
    // Without the insert's interface there are no page tables to ask.
    if (const TInsertSectionDataIf* data =
            mController->GetInsertSectionDataIf(mStrip, unit.GetGlobalSuperfaderPlugInEffectIndex())) {
        // The loop does not stop at the first hit, so the last table in kSuperfaderTables that the
        // insert has is the one taken. The order of that list is therefore a ranking with the
        // preferred table at the end.
        for (const std::uint32_t candidate : PageTable::kSuperfaderTables) {
            const std::int16_t perPage = TSRX_Utils::GetNumPlugInControlsPerPage(candidate, false);
            // Table and page size are taken together, because the page count asked for below is
            // only right for that pair.
            if (data->HasPageTable(candidate, perPage)) {
                table = candidate;
                controlsPerPage = perPage;
            }
        }
    }
    // How far the flip may step depends on how many pages the plug-in has in this table, on the
    // first page shown and on how much the bank covers. A group's flip passes a plain 0 here.
    const std::int16_t lowest =
        SuperfaderFlip::LowestRow(mController->GetStripNumPlugInPages(mStrip, table, controlsPerPage), block.firstPage,
                                  unit.GetSuperfaderBankCount(), unit.GetSuperfaderPlugInPageStep());
    const SuperfaderFlip::State next =
        SuperfaderFlip::Step({block.faderMapMode, block.flipRow}, lowest, unit.GetAppStateRecord()->IsModifier4Down());
    // Mode and row are changed as one; the rest of the block goes back as it was read.
    block.faderMapMode = next.mapMode;
    block.flipRow = next.row;
    // The map assignment is closed before the new state is requested, so it does not run on over a
    // flipped layout.
    if (unit.GetGlobalSuperfaderPlugInMapAssignMode()) Broadcast(SSetGlobalSuperfaderPlugInMapAssignModeToken(kOff, 0));
    RequestPlugInState(block);
    mController->IncChangeCount();
}

// Lock applies in the normal and plug-in modes only, the same two in which its light is shown.
// Unlike the other keys it also works while scrubbing.
void TQV4_SuperfaderSessMode::HandleSuperfaderLockSwitch(bool pressed) {
    const SuperfaderMode mode = Mode();
    if (!pressed || (mode != SuperfaderMode::Normal && mode != SuperfaderMode::PlugIn)) return;
    // The lock is this mode's own state and no token announces it. The lights are therefore synced
    // here directly, and the host is told that something changed.
    mLocked = !mLocked;
    SyncLockLeds();
    mController->SendCommandToken(HostCommand::kMarkChanged);
}

// In the normal and plug-in modes the key jumps to the next plug-in. In all others it turns the
// bank's page, except in the groups mode with modifier 1 down.
void TQV4_SuperfaderSessMode::HandleSuperfaderBankSwitch(bool pressed) {
    if (!pressed || ScrubBlocks()) return;
    TQV4_Controller& unit = Center();
    switch (Mode()) {
    case SuperfaderMode::Normal:
    case SuperfaderMode::PlugIn:
        JumpToNextSuperfaderPlugIn();
        return;
    case SuperfaderMode::Groups:
        if (unit.GetAppStateRecord()->IsModifier1Down()) {
            const std::uint32_t range = unit.GetGlobalSuperfaderGroupRange();
            // Goes through the three letter ranges in a circle: 0, 1, 2 and back to 0.
            // GroupRangeHasChanged shows a text for just these values.
            Broadcast(SSetGlobalSuperfaderGroupRangeToken(static_cast<std::int16_t>(range < 2 ? range + 1 : 0)));
            return;
        }
        break;
    default:
        break;
    }
    unit.SendCommandToken(BankCommand::kNextPage, unit.GetCommandSourceID(), kSuperfaderBank, 0, 1, 1);
}

// Null when the strip's target is something other than an insert, and also when the insert's
// interface is not available. Callers use it as the test for whether there is a window to speak
// of.
const TInsertSectionDataIf* TQV4_SuperfaderSessMode::TargetInsert() const {
    const FloatingStripTarget& target = mController->GetStripTarget(mStrip);
    if (target.GetTargetType() != FloatingStripTarget::kInsert) return nullptr;
    return mController->GetInsertSectionDataIf(mStrip,
                                               static_cast<std::int16_t>(target.GetEffectTarget().GetEffectIndex()));
}

// No target counts as closed. The stream of the target matters too, as the window is asked for by
// stream.
bool TQV4_SuperfaderSessMode::IsTargetWindowOpen() const {
    const TInsertSectionDataIf* data = TargetInsert();
    return data != nullptr && data->IsWindowOpen(static_cast<std::int16_t>(
                                  mController->GetStripTarget(mStrip).GetEffectTarget().GetEffectStream()));
}

void TQV4_SuperfaderSessMode::SendWindow(bool open, std::uint8_t flag) {
    const std::int32_t source = mController->GetCommandSourceID();
    // Only an opening changes the remembered flag, so closing does not lose what the window was
    // last opened with.
    if (open) mWindowFlag = flag;
    // The opening passes along the two values that SyncWindowLeds last read from the open window.
    // The closing form of the command needs neither flag nor values.
    if (open)
        mController->SendCommandToken(HostCommand::kTargetWindow, source, mStrip, 1, flag, mWindowValue2,
                                      mWindowValue1);
    else
        mController->SendCommandToken(HostCommand::kTargetWindow, source, mStrip, 0);
}

void TQV4_SuperfaderSessMode::HandleSuperfaderWindowSwitch(bool pressed) {
    if (!pressed || ScrubBlocks()) return;
    const AppStateRecord& state = *Center().GetAppStateRecord();
    // Closing windows with modifier 3 comes before the target test, so it works even when the
    // strip has no insert as its target.
    if (state.IsModifier3Down()) {
        mController->SendCommandToken(HostCommand::kCloseWindows, kCloseAllWindows);
        return;
    }
    if (TargetInsert() == nullptr) return;
    // The window's state is asked from the insert at this moment and not taken from mWindowOpen,
    // which is only as fresh as the last sync.
    if (IsTargetWindowOpen())
        SendWindow(false, 0);
    else
        SendWindow(true, state.IsModifier1Down() ? 1 : 0);
}

// Sets the window to the wanted state instead of toggling it, and sends nothing if it is already
// there.
void TQV4_SuperfaderSessMode::OpenOrCloseTargetWindow(std::uint8_t open) {
    if (TargetInsert() == nullptr) return;
    const bool isOpen = IsTargetWindowOpen();
    if (open != 0 && !isOpen) {
        const bool more = Center().GetAppStateRecord()->IsModifier1Down();
        // The whole condition before the question mark counts: the flag is 1 with modifier 1 down
        // or after a remembered 0, and otherwise 0.
        SendWindow(true, more || mWindowFlag == 0 ? 1 : 0);
    } else if (open == 0 && isOpen) {
        SendWindow(false, 0);
    }
}

// ---- Holds -----------------------------------------------------------------------------------------------------

void TQV4_SuperfaderSessMode::Idle() {
    // The holds are settled here and not in the key handlers, because nothing arrives from a key
    // that simply stays down.
    TSRX_ComponentInterpreter::Idle();
    TQV4_Controller& unit = Center();
    if (mGroupsHold.HasRunOut()) {
        // Cancelled first, so a hold acts once although Idle keeps being called.
        mGroupsHold.Cancel();
        // The hold has taken the place of the tap, so the coming release must not leave the mode.
        mGroupsLeave = false;
        // The mode is checked again, since it may have changed while the key was down.
        if (Mode() == SuperfaderMode::Groups && !unit.GetGlobalSuperfaderGroupEnableMode())
            Broadcast(SSetGlobalSuperfaderGroupEnableModeToken(kOn));
    }
    if (mMapHold.HasRunOut()) {
        mMapHold.Cancel();
        // Members, mode and assignment are all looked at afresh, as the press may be out of date
        // by now. If no case fits, the hold ends without effect.
        const bool members = unit.GetBankState(kSuperfaderBank).GetNumMembers() > 0;
        if (Mode() == SuperfaderMode::Groups && members && !unit.GetGlobalSuperfaderGroupAssignMode()) {
            mGroupMapLeave = false;
            Broadcast(SSetGlobalSuperfaderGroupMapAssignModeToken(kOn));
        } else if (Mode() == SuperfaderMode::CustomGroups && members &&
                   !unit.GetGlobalSuperfaderCustomGroupAssignMode()) {
            mCustomMapLeave = false;
            Broadcast(SSetGlobalSuperfaderCustomGroupMapAssignModeToken(kOn));
        }
    }
    if (mPlugInHold.HasRunOut()) {
        mPlugInHold.Cancel();
        mPlugInLeave = false;
        // All three assignments are closed before the setup mode opens, whichever of them was on.
        Broadcast(SSetGlobalSuperfaderGroupAssignModeToken(kOff));
        Broadcast(SSetGlobalSuperfaderCustomGroupAssignModeToken(kOff));
        Broadcast(SSetGlobalSuperfaderPlugInMapAssignModeToken(kOff, 0));
        // Another key or the host may have changed the mode during the hold, and the setup belongs
        // to the plug-in mode. The mode is therefore restored before setup is turned on.
        if (Mode() != SuperfaderMode::PlugIn) SetMode(SuperfaderMode::PlugIn);
        Broadcast(SSetGlobalSFPISetupModeToken(kOn, 0, kOff));
    }
}

// ---- Lights ----------------------------------------------------------------------------------------------------

void TQV4_SuperfaderSessMode::Light(Key key, enum Light light) {
    // Sets both keys of a function alike, so a pair cannot show two different states. A key that
    // was not bound is skipped.
    for (const std::size_t which : {0u, 1u}) {
        TSRX_Switch* led = mKeys[static_cast<std::size_t>(2 * key) + which];
        if (led == nullptr) continue;
        switch (light) {
        case Light::kOff:
            led->SetState(false);
            break;
        case Light::kLit:
            led->SetState(true);
            break;
        case Light::kFlash:
            led->Flash();
            break;
        case Light::kClear:
            led->Clear();
            break;
        }
    }
}

// This is more than drawing: SyncWindowLeds also refreshes the remembered window flag and values
// that the next opening uses.
void TQV4_SuperfaderSessMode::SyncComponents() {
    SyncWindowLeds();
    SyncMastersLeds();
    SyncPlugInLeds();
    SyncBankLeds();
    SyncLockLeds();
    SyncCustomLeds();
    SyncGroupsLeds();
    SyncMapLeds();
    SyncFlipLeds();
    SyncSuperfaderScribbles();
}

void TQV4_SuperfaderSessMode::SyncCustomLeds() {
    Light(kCustom, Mode() == SuperfaderMode::CustomGroups ? Light::kLit : Light::kOff);
}

void TQV4_SuperfaderSessMode::SyncMastersLeds() {
    Light(kMasters, Mode() == SuperfaderMode::Masters ? Light::kLit : Light::kOff);
}

void TQV4_SuperfaderSessMode::SyncGroupsLeds() {
    // Steady while the groups are shown and flashing while they are being enabled, that is, after
    // a long hold of the key.
    if (Mode() != SuperfaderMode::Groups)
        Light(kGroups, Light::kOff);
    else
        Light(kGroups, Center().GetGlobalSuperfaderGroupEnableMode() ? Light::kFlash : Light::kLit);
}

void TQV4_SuperfaderSessMode::SyncPlugInLeds() {
    if (Mode() != SuperfaderMode::PlugIn)
        Light(kPlugIn, Light::kClear);
    else
        Light(kPlugIn, Center().GetGlobalSFPISetupMode() ? Light::kFlash : Light::kLit);
}

void TQV4_SuperfaderSessMode::SyncMapLeds() {
    const TQV4_Controller& unit = Center();
    switch (Mode()) {
    case SuperfaderMode::PlugIn:
        Light(kMap, unit.GetGlobalSuperfaderPlugInState()->faderMapMode == kMapOn ? Light::kLit : Light::kOff);
        return;
    case SuperfaderMode::Groups:
        // The assignment wins over the map state: a group whose map is on flashes while its map is
        // assigned and is steady again afterwards.
        Light(kMap, unit.GetGlobalSuperfaderGroupMapAssignMode() ? Light::kFlash
                    : GroupMapMode(false) == kMapOn              ? Light::kLit
                                                                 : Light::kOff);
        return;
    case SuperfaderMode::CustomGroups:
        Light(kMap, unit.GetGlobalSuperfaderCustomGroupMapAssignMode() ? Light::kFlash
                    : GroupMapMode(true) == kMapOn                     ? Light::kLit
                                                                       : Light::kOff);
        return;
    default:
        Light(kMap, Light::kOff);
        return;
    }
}

// Map and flip lights read the same mode value, each comparing it with its own constant. In modes
// without a flip the light stays off.
void TQV4_SuperfaderSessMode::SyncFlipLeds() {
    bool flipped = false;
    switch (Mode()) {
    case SuperfaderMode::PlugIn:
        flipped = Center().GetGlobalSuperfaderPlugInState()->faderMapMode == SuperfaderFlip::kFlipOn;
        break;
    case SuperfaderMode::Groups:
        flipped = GroupMapMode(false) == SuperfaderFlip::kFlipOn;
        break;
    case SuperfaderMode::CustomGroups:
        flipped = GroupMapMode(true) == SuperfaderFlip::kFlipOn;
        break;
    default:
        break;
    }
    Light(kFlip, flipped ? Light::kLit : Light::kOff);
}

void TQV4_SuperfaderSessMode::SyncLockLeds() {
    const SuperfaderMode mode = Mode();
    // The same two modes in which HandleSuperfaderLockSwitch accepts a press, so the light is
    // cleared where the key is dead. The lock itself is kept and shows again on return.
    if (mode != SuperfaderMode::Normal && mode != SuperfaderMode::PlugIn)
        Light(kLock, Light::kClear);
    else
        Light(kLock, mLocked ? Light::kLit : Light::kOff);
}

void TQV4_SuperfaderSessMode::SyncWindowLeds() {
    const SuperfaderMode mode = Mode();
    if (mode != SuperfaderMode::Normal && mode != SuperfaderMode::PlugIn) {
        Light(kWindow, Light::kClear);
        return;
    }
    const FloatingStripTarget& target = mController->GetStripTarget(mStrip);
    if (target.GetTargetType() != FloatingStripTarget::kInsert) {
        // With no insert as target, nothing remembered applies any more. The next window starts
        // from flag 0 and values 0.
        mWindowOpen = false;
        mWindowFlag = 0;
        mWindowValue1 = mWindowValue2 = 0;
    } else {
        // While the window is open it tells what it was opened with; once closed, those are kept for the next
        // opening.
        const TInsertSectionDataIf* data = TargetInsert();
        // Read into locals first, so that a closed window cannot overwrite the remembered flag and
        // values.
        std::uint8_t flag = 0;
        std::int16_t value1 = 0;
        std::int16_t value2 = 0;
        mWindowOpen = data != nullptr &&
                      data->GetWindowState(static_cast<std::int16_t>(target.GetEffectTarget().GetEffectStream()), flag,
                                           value1, value2);
        if (mWindowOpen) {
            mWindowFlag = flag;
            mWindowValue1 = value1;
            mWindowValue2 = value2;
        }
    }
    Light(kWindow, mWindowOpen ? Light::kLit : Light::kOff);
}

void TQV4_SuperfaderSessMode::SyncBankLeds() {
    const SuperfaderMode mode = Mode();
    if (mode == SuperfaderMode::Normal || mode == SuperfaderMode::PlugIn) {
        Light(kBank, Light::kClear);
        return;
    }
    const TBankState& bank = mController->GetBankState(kSuperfaderBank);
    // Lit when there are more members than strips to show them: with 8 strips, 9 members light it
    // and 8 do not.
    Light(kBank, bank.GetNumMembers() > bank.GetNumStrips() ? Light::kLit : Light::kOff);
}

// ---- Cells -----------------------------------------------------------------------------------------------------

void TQV4_SuperfaderSessMode::SyncSuperfaderScribbles() {
    // The switch only gathers text, colour and flag, and the loop at the end writes them to both
    // cells. A shown plug-in is the exception and writes its cells itself.
    std::string text;
    std::int32_t colour = 0;
    std::int32_t flag = 0;
    bool clear = false;
    switch (Mode()) {
    case SuperfaderMode::Groups: {
        std::int32_t id = kNoGroup;
        const SDSMenuData* menu = mController->GetGroupMenu();
        const SDSMenuData* item = FindShownGroupItem(id);
        // Without a menu there is no name or flag to look up, so a fixed text in the same layout
        // stands in.
        if (menu == nullptr) {
            text = "a  -- ";
        } else if (item != nullptr) {
            const std::uint32_t flags = item->GetFlags();
            // The letter is the top byte of the flags: 0x62000001 gives 0x62, which is b, and its
            // lowest bit says that the group is enabled.
            const char letter = static_cast<char>(flags >> kLetterShift);
            char name[SDSMenuData::kMaxNameLength + 1] = {};
            item->GetName(name);
            // A zero letter is replaced by one counted from the id: 1 gives a, 3 gives c, and an
            // id of 0 or less gives a. The entry for all groups takes no gap, so that its five
            // characters fit.
            text = Cell(letter != 0 ? letter : static_cast<char>('a' + (id > 0 ? id - 1 : 0)),
                        id == kNoGroup ? "<All>" : name, id == kNoGroup ? 0 : 1);
            const AppStateRecord& state = *Center().GetAppStateRecord();
            // The flag marks a group that is not in effect now: it is disabled, or a kind it
            // belongs to is suspended. A group of both kinds is marked as soon as either is.
            if ((flags & kGroupEnabled) == 0 || ((flags & kGroupMix) != 0 && state.IsMixGroupsSuspended()) ||
                ((flags & kGroupEdit) != 0 && state.IsEditGroupsSuspended()))
                flag = 1;
            // Colour 2 sets off groups that are for editing only; all others keep 0.
            if ((flags & kGroupEdit) != 0 && (flags & kGroupMix) == 0) colour = 2;
        } else {
            // A group that the menu does not hold: its letter, and no name.
            text = Cell(static_cast<char>(id + 96), " -- ", 1);
        }
        break;
    }
    case SuperfaderMode::CustomGroups:
    case SuperfaderMode::TrackArm:
        text = Fit(mController->GetBankState(kSuperfaderBank).GetName(), kCellWidth);
        break;
    case SuperfaderMode::Masters:
        text = Fit(LoadLocalizedText(LibraryText::kMastersText), kCellWidth);
        break;
    default: {
        // The normal and plug-in modes name the plug-in that strip -2 shows.
        const std::int16_t insert = Center().GetGlobalSuperfaderPlugInEffectIndex();
        if (TSRX_Utils::ValidEffectIndex(insert)) {
            for (TSRX_Scribble* cell : mCells) {
                if (cell == nullptr) continue;
                // Colour and flag are reset because a group shown before may have left them set,
                // and the shared loop below is not reached from here.
                cell->SetProperty(0, 0);
                cell->SetProperty(1, 0);
                mController->SyncInsertNameScribbleStrip(mStrip, insert, cell, 0);
            }
            return;
        }
        // An empty strip gets blank cells, while a track without a valid insert gets the text that
        // says so.
        if (mController->GetTrackDataIf(mStrip) == nullptr)
            clear = true;
        else
            text = Fit(LoadLocalizedText(LibraryText::kNoInsertText), kCellWidth);
        break;
    }
    }
    for (TSRX_Scribble* cell : mCells) {
        if (cell == nullptr) continue;
        cell->SetProperty(0, colour);
        cell->SetProperty(1, flag);
        if (clear)
            cell->Clear();
        else
            cell->SetString(text.c_str(), 0);
    }
}

// Shows the letter range when it changes, and only while groups are on show. The text goes out
// with 1 as its second argument, where the regular cell text uses 0.
void TQV4_SuperfaderSessMode::GroupRangeHasChanged() {
    if (Mode() != SuperfaderMode::Groups) return;
    static constexpr const char* kRanges[] = {"a -> k", "l -> w", "x -> z"};
    const std::uint32_t range = Center().GetGlobalSuperfaderGroupRange();
    // Guards the table of three texts, as the range comes in from outside this method.
    if (range > 2) return;
    for (TSRX_Scribble* cell : mCells)
        if (cell != nullptr) cell->SetString(kRanges[range], 1);
}
