#include "core/TQV4_Controller.h"

#include "core/RotaryVelocitySpeed.h"
#include "core/ScribbleCharMap.h"
#include "core/SurfaceComponentFactory.h"
#include "core/TQV4_GlobalTokens.h"
#include "core/TQV4_IOMgr.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_ComponentInterpreter.h"
#include "platform/srx/TSRX_Rotary.h"

namespace {
using C = TQV4_Controller;

constexpr std::int16_t kStripsPerBank = 8;
constexpr std::int32_t kPagesPerBank = 6;

// Which twelve groups the bank-number keys show for a group index.
std::int32_t GroupRangeOf(std::int16_t index) {
    if (index >= 0 && index < 12) return 0;
    if (index >= 12 && index < 24) return 1;
    return 2;
}

// Each unit's controller hears every unit's 'SETV' of a global surface mode and calls its setter with the token's
// fields.
template <class SetTokenT, auto Setter>
using Hears = TQV4_TokenListener<C, SetTokenT, Setter>;

// The plug-in state travels as a whole block, which the setter takes by address.
class SuperfaderPlugInStateListener : public TSRX_TokenListener<C> {
public:
    static constexpr std::uint32_t kClass = SSetGlobalSuperfaderPlugInStateToken::kClass;
    static constexpr std::uint32_t kId = SSetGlobalSuperfaderPlugInStateToken::kId;
    SuperfaderPlugInStateListener(const TSDSName& source, C* owner, std::uint16_t flag)
        : TSRX_TokenListener<C>(source, owner, kClass, kId, flag) {}

protected:
    void Notify(const SZunSDSToken& token) override {
        if (const auto fields = SSetGlobalSuperfaderPlugInStateToken::Read(token)) {
            const auto& [track, insert, block] = *fields;
            mOwner->SetGlobalSuperfaderPlugInState(track, insert, &block);
        }
    }
};

template <class... Listeners>
struct ListenerTable {
    static void Register(C& unit, const TSDSName& source) { (Listen<Listeners>(unit, source, &unit), ...); }
};

// The global surface modes, one row each, in the order in which the surface keeps them.
using GlobalModeListeners = ListenerTable<
    Hears<SSetGlobalChannelStripModeToken, &C::SetGlobalChannelStripMode>,
    Hears<SSetGlobalFaderFlipRowToken, &C::SetGlobalFaderFlipRow>,
    Hears<SSetGlobalFaderFlopRowToken, &C::SetGlobalFaderFlopRow>,
    Hears<SSetGlobalFaderScribbleDisplayModeToken, &C::SetGlobalFaderScribbleDisplayMode>,
    Hears<SSetGlobalControlScribbleDisplayModeToken, &C::SetGlobalControlScribbleDisplayMode>,
    Hears<SSetGlobalMutePrePostModeToken, &C::SetGlobalMutePrePostMode>,
    Hears<SSetGlobalSelectModeToken, &C::SetGlobalSelectMode>,
    Hears<SSetGlobalSwitchDownToken, &C::SetGlobalSwitchDown>,
    Hears<SSetGlobalSuperfaderModeToken, &C::SetGlobalSuperfaderMode>,
    Hears<SSetGlobalSuperfaderLastGroupModeToken, &C::SetGlobalSuperfaderLastGroupMode>,
    Hears<SSetGlobalSuperfaderGroupEnableModeToken, &C::SetGlobalSuperfaderGroupEnableMode>,
    Hears<SSetGlobalSuperfaderGroupAssignModeToken, &C::SetGlobalSuperfaderGroupAssignMode>,
    Hears<SSetGlobalSuperfaderCustomGroupAssignModeToken, &C::SetGlobalSuperfaderCustomGroupAssignMode>,
    Hears<SSetGlobalSuperfaderGroupIndexToken, &C::SetGlobalSuperfaderGroupIndex>,
    Hears<SSetGlobalSuperfaderGroupRangeToken, &C::SetGlobalSuperfaderGroupRange>,
    Hears<SSetGlobalSuperfaderCustomGroupIndexToken, &C::SetGlobalSuperfaderCustomGroupIndex>,
    Hears<SSetGlobalSuperfaderMaxBankSizeToken, &C::SetGlobalSuperfaderMaxBankSize>,
    SuperfaderPlugInStateListener, // the plug-in state, a whole block
    Hears<SSetGlobalSuperfaderPlugInMapAssignModeToken, &C::SetGlobalSuperfaderPlugInMapAssignMode>,
    Hears<SSetGlobalSelectionCounterModeToken, &C::SetGlobalSelectionCounterMode>,
    Hears<SSetGlobalJoystickCustomAssignModeToken, &C::SetGlobalJoystickCustomAssignMode>,
    Hears<SSetGlobalPIAutoEnableModeToken, &C::SetGlobalPIAutoEnableMode>,
    Hears<SSetGlobalSafeEnableModeToken, &C::SetGlobalSafeEnableMode>,
    Hears<SSetGlobalMainBankJustificationToken, &C::SetGlobalMainBankJustification>,
    Hears<SSetGlobalFadersOffModeToken, &C::SetGlobalFadersOffMode>,
    Hears<SSetGlobalRotaryModeToken, &C::SetGlobalRotaryMode>,
    Hears<SSetGlobalRotaryVelocitySpeedToken, &C::SetGlobalRotaryVelocitySpeed>,
    Hears<SSetGlobalSFPISetupModeToken, &C::SetGlobalSFPISetupMode>,
    Hears<SSetGlobalLatchChannelSelectsToken, &C::SetGlobalLatchChannelSelects>,
    Hears<SSetGlobalBottomJustifySendsInsertsToken, &C::SetGlobalBottomJustifySendsInserts>,
    Hears<SSetGlobalPanOnBottomEncoderToken, &C::SetGlobalPanOnBottomEncoder>,
    Hears<SSetGlobalSupressAppTargetingToken, &C::SetGlobalSupressAppTargeting>,
    Hears<SSetGlobalChannelStripSendMetersToken, &C::SetGlobalChannelStripSendMeters>,
    Hears<SSetGlobalChannelStripInsertMetersToken, &C::SetGlobalChannelStripInsertMeters>,
    Hears<SSetGlobalOpenWindowsFromChannelStripToken, &C::SetGlobalOpenWindowsFromChannelStrip>,
    Hears<SSetGlobalPendingSaveModeToken, &C::SetGlobalPendingSaveMode>,
    Hears<SSetGlobalPlugInWindowBullseyeOwnerToken, &C::SetGlobalPlugInWindowBullseyeOwner>,
    Hears<SSetGlobalPannerWindowBullseyeOwnerToken, &C::SetGlobalPannerWindowBullseyeOwner>,
    Hears<SSetGlobalSuperfaderGroupMapModeToken, &C::SetGlobalSuperfaderGroupMapMode>,
    Hears<SSetGlobalSuperfaderGroupMapAssignModeToken, &C::SetGlobalSuperfaderGroupMapAssignMode>,
    Hears<SSetGlobalSuperfaderCustomGroupMapModeToken, &C::SetGlobalSuperfaderCustomGroupMapMode>,
    Hears<SSetGlobalSuperfaderCustomGroupMapAssignModeToken, &C::SetGlobalSuperfaderCustomGroupMapAssignMode>,
    Hears<SSetGlobalCenterSectionMeterModeToken, &C::SetGlobalCenterSectionMeterMode>,
    Hears<SSetGlobalSuperfaderBankBoundaryJustificationToken, &C::SetGlobalSuperfaderBankBoundaryJustification>>;

bool IsGroup(std::int32_t group) { return group >= 0 && group < GlobalLimits::kGroups; }
bool IsCustomGroup(std::int32_t group) { return group >= 0 && group < GlobalLimits::kCustomGroups; }
} // namespace

TQV4_Controller::TQV4_Controller(std::int16_t numStrips, std::int16_t numVirtualStrips, std::int16_t value3,
                                 std::int16_t value4)
    : TSRX_Controller(numStrips, numVirtualStrips, value3, value4) {
    mNumSubSets = 0;
    mNumInterpreters = 1;
}

TQV4_Controller::~TQV4_Controller() = default;

void TQV4_Controller::IController(ESRX_UnitType unitType, void* context, TTokenTask* tokenTask, TTokenTask* reserved,
                                  const Sys_FileLoc& location, TSRX_SendPacketProc send, std::int16_t unitNumber,
                                  std::int16_t commandSourceId, char (*name)[32], std::int32_t flags,
                                  std::int16_t maxPacket, std::int16_t reserved2, TSRXPersonality* personality) {
    BuildScribbleCharMap();
    TSRX_Controller::IController(unitType, context, tokenTask, reserved, location, send, unitNumber, commandSourceId,
                                 name, flags, maxPacket, reserved2, personality);
}

// ---- Framework questions --------------------------------------------------------------------------------------

void TQV4_Controller::CreateIOMgr(std::int32_t unitNumber, std::int32_t maxPacket) {
    AdoptIOMgr(new TQV4_IOMgr(unitNumber, maxPacket));
}

TSRX_Component* TQV4_Controller::CreateComponent(TSRX_ComponentID id, std::int16_t type) {
    return CreateSurfaceComponent(*this, id, type);
}

ETrackExtent TQV4_Controller::GetTrackExtent(bool ask) {
    const AppStateRecord& state = *GetAppStateRecord();
    if (IsGlobalSwitchDown(GlobalSwitch::DoToAll)) return kExtentAllTracks;
    if (IsGlobalSwitchDown(GlobalSwitch::DoToSelected)) return kExtentSelectedTracks;
    if (state.IsModifier3Down()) return state.IsModifier1Down() ? kExtentSelectedTracks : kExtentAllTracks;
    if (!ask) return kExtentThisTrack;
    return state.IsModifier2Down() ? kExtentThisTrack : kExtentThisOrSelection;
}

void TQV4_Controller::BankStateHasChanged(std::int16_t bank, const TBankState& state) {
    TSRX_Controller::BankStateHasChanged(bank, state);
    if (bank != kSuperfaderBank) return;
    // Read again: the framework's copy, not the argument, is what the units share.
    const TBankState& current = GetBankState(kSuperfaderBank);
    const auto parameter = static_cast<std::int16_t>(current.GetFilterParam());
    if (current.GetFilterType() == TBankState::kCustomGroup)
        SendAllControllersToken(SSetGlobalSuperfaderCustomGroupIndexToken(parameter));
    else if (current.GetFilterType() == TBankState::kGroup)
        SendAllControllersToken(SSetGlobalSuperfaderGroupIndexToken(parameter));
}

// ---- Component-set part ---------------------------------------------------------------------------------------

void TQV4_Controller::CreateSDSListeners() {
    TSRX_Controller::CreateSDSListeners();
    GlobalModeListeners::Register(*this, GetSDSAllControllersName());
}

TSRX_ComponentInterpreter* TQV4_Controller::CreateInterpreter(std::int16_t /*index*/) {
    return new TSRX_ComponentInterpreter(this, this, 0);
}

void TQV4_Controller::OpenSession(bool open) {
    // Every section sees the change before the modes move.
    TSRX_Controller::OpenSession(open);
    if (!open) ResetSessionModes();
}

void TQV4_Controller::ResetSessionModes() {
    // Quietly: no section listens while the session goes away.
    const GlobalModes initial;
    mGlobals.channelStripMode = initial.channelStripMode;
    mGlobals.switchDown = initial.switchDown;
    mGlobals.superfaderMode = initial.superfaderMode;
    mGlobals.superfaderLastGroupMode = initial.superfaderLastGroupMode;
    mGlobals.superfaderGroupEnable = initial.superfaderGroupEnable;
    mGlobals.superfaderGroupAssign = initial.superfaderGroupAssign;
    mGlobals.superfaderCustomGroupAssign = initial.superfaderCustomGroupAssign;
    mGlobals.superfaderCustomGroupIndex = initial.superfaderCustomGroupIndex;
    mGlobals.superfaderGroupIndex = initial.superfaderGroupIndex;
    mGlobals.joystickActive = initial.joystickActive;
    mGlobals.groupMapAssign = initial.groupMapAssign;
    mGlobals.customGroupMapAssign = initial.customGroupMapAssign;
    mGlobals.groupMap = initial.groupMap;
    mGlobals.customGroupMap = initial.customGroupMap;
}

// ---- The superfader bank --------------------------------------------------------------------------------------

std::int16_t TQV4_Controller::GetSuperfaderBankCount() const {
    return static_cast<std::int16_t>(GetBankState(kSuperfaderBank).GetNumStrips() / kStripsPerBank);
}

std::int32_t TQV4_Controller::GetSuperfaderPlugInPageStep() const { return kPagesPerBank * GetSuperfaderBankCount(); }

void TQV4_Controller::RequestGlobalSuperfaderPlugInState(std::uint32_t trackId, std::uint16_t insert,
                                                         const SuperfaderPlugInMapBlock* block) {
    if (block == nullptr || GetAppStateRecord()->IsScrubbingOrShuttling(true)) return;
    SendAllControllersToken(SSetGlobalSuperfaderPlugInStateToken(trackId, insert, *block));
}

// ---- Getters with an argument ---------------------------------------------------------------------------------

bool TQV4_Controller::IsGlobalSwitchDown(std::int16_t index) const {
    return index >= 0 && index < GlobalLimits::kSwitches && ((mGlobals.switchDown >> index) & 1u) != 0;
}

bool TQV4_Controller::GetGlobalJoystickCustomAssignModeAll(std::uint8_t& pannerFlag, std::uint32_t& axis) const {
    pannerFlag = mGlobals.joystickPannerFlag;
    axis = mGlobals.joystickAxis;
    return mGlobals.joystickActive != 0;
}

std::uint32_t TQV4_Controller::GetGlobalSuperfaderGroupMapMode(std::int32_t group) const {
    return IsGroup(group) ? mGlobals.groupMap[static_cast<std::size_t>(group)].mode : 0;
}

std::int16_t TQV4_Controller::GetGlobalSuperfaderGroupMapFlipRow(std::int32_t group) const {
    return IsGroup(group) ? mGlobals.groupMap[static_cast<std::size_t>(group)].flipRow : std::int16_t{0};
}

std::uint32_t TQV4_Controller::GetGlobalSuperfaderCustomGroupMapMode(std::int16_t customGroup) const {
    return IsCustomGroup(customGroup) ? mGlobals.customGroupMap[static_cast<std::size_t>(customGroup)].mode : 0;
}

std::int16_t TQV4_Controller::GetGlobalSuperfaderCustomGroupMapFlipRow(std::int16_t customGroup) const {
    return IsCustomGroup(customGroup) ? mGlobals.customGroupMap[static_cast<std::size_t>(customGroup)].flipRow
                                      : std::int16_t{0};
}

// ---- Setters --------------------------------------------------------------------------------------------------

template <class EchoToken>
void TQV4_Controller::Echo() {
    SendControllerEchoToken(EchoToken());
}

template <class EchoToken, class T, class V>
bool TQV4_Controller::Update(T& stored, V value) {
    const auto next = static_cast<T>(value);
    if (next == stored) return false;
    stored = next;
    Echo<EchoToken>();
    return true;
}

void TQV4_Controller::SetGlobalChannelStripMode(std::int32_t mode) {
    Update<SGlobalChannelStripModeHasChangedToken>(mGlobals.channelStripMode, mode);
}
void TQV4_Controller::SetGlobalFaderFlipRow(std::int16_t row) {
    Update<SGlobalFaderFlipRowHasChangedToken>(mGlobals.faderFlipRow, row);
}
void TQV4_Controller::SetGlobalFaderFlopRow(std::int16_t row) {
    Update<SGlobalFaderFlopRowHasChangedToken>(mGlobals.faderFlopRow, row);
}
void TQV4_Controller::SetGlobalFaderScribbleDisplayMode(std::int32_t mode) {
    Update<SGlobalFaderScribbleDisplayModeHasChangedToken>(mGlobals.faderScribbleDisplayMode, mode);
}
void TQV4_Controller::SetGlobalControlScribbleDisplayMode(std::int32_t mode) {
    Update<SGlobalControlScribbleDisplayModeHasChangedToken>(mGlobals.controlScribbleDisplayMode, mode);
}
void TQV4_Controller::SetGlobalMutePrePostMode(std::int32_t mode) {
    Update<SGlobalMutePrePostModeHasChangedToken>(mGlobals.mutePrePostMode, mode);
}
void TQV4_Controller::SetGlobalSelectMode(std::int32_t mode) {
    Update<SGlobalSelectModeHasChangedToken>(mGlobals.selectMode, mode);
}
void TQV4_Controller::SetGlobalSuperfaderLastGroupMode(std::int32_t mode) {
    mGlobals.superfaderLastGroupMode = static_cast<std::uint32_t>(mode); // kept without an echo
}
void TQV4_Controller::SetGlobalSuperfaderGroupAssignMode(bool on) {
    Update<SGlobalSuperfaderGroupAssignModeHasChangedToken>(mGlobals.superfaderGroupAssign, on);
}
void TQV4_Controller::SetGlobalSuperfaderCustomGroupAssignMode(bool on) {
    Update<SGlobalSuperfaderCustomGroupAssignModeHasChangedToken>(mGlobals.superfaderCustomGroupAssign, on);
}
void TQV4_Controller::SetGlobalSuperfaderGroupRange(std::int32_t range) {
    Update<SGlobalSuperfaderGroupRangeHasChangedToken>(mGlobals.superfaderGroupRange, range);
}
void TQV4_Controller::SetGlobalSuperfaderCustomGroupIndex(std::int16_t index) {
    Update<SGlobalSuperfaderCustomGroupIndexHasChangedToken>(mGlobals.superfaderCustomGroupIndex, index);
}
void TQV4_Controller::SetGlobalSuperfaderMaxBankSize(std::int16_t size) {
    Update<SGlobalSuperfaderMaxBankSizeHasChangedToken>(mGlobals.superfaderMaxBankSize, size);
}
void TQV4_Controller::SetGlobalSelectionCounterMode(std::int32_t mode) {
    Update<SGlobalSelectionCounterModeHasChangedToken>(mGlobals.selectionCounterMode, mode);
}
void TQV4_Controller::SetGlobalPIAutoEnableMode(bool on) {
    Update<SGlobalPIAutoEnableModeHasChangedToken>(mGlobals.piAutoEnable, on);
}
void TQV4_Controller::SetGlobalSafeEnableMode(bool on) {
    Update<SGlobalSafeEnableModeHasChangedToken>(mGlobals.safeEnable, on);
}
void TQV4_Controller::SetGlobalMainBankJustification(std::int32_t justification) {
    Update<SGlobalMainBankJustificationHasChangedToken>(mGlobals.mainBankJustification, justification);
}
void TQV4_Controller::SetGlobalFadersOffMode(bool on) {
    Update<SGlobalFadersOffModeHasChangedToken>(mGlobals.fadersOff, on);
}
void TQV4_Controller::SetGlobalLatchChannelSelects(bool on) {
    Update<SGlobalLatchChannelSelectsHasChangedToken>(mGlobals.latchChannelSelects, on);
}
void TQV4_Controller::SetGlobalBottomJustifySendsInserts(bool on) {
    Update<SGlobalBottomJustifySendsInsertsHasChangedToken>(mGlobals.bottomJustifySendsInserts, on);
}
void TQV4_Controller::SetGlobalPanOnBottomEncoder(bool on) {
    Update<SGlobalPanOnBottomEncoderHasChangedToken>(mGlobals.panOnBottomEncoder, on);
}
void TQV4_Controller::SetGlobalSupressAppTargeting(bool on) {
    Update<SGlobalSupressAppTargetingHasChangedToken>(mGlobals.supressAppTargeting, on);
}
void TQV4_Controller::SetGlobalChannelStripSendMeters(bool on) {
    Update<SGlobalChannelStripSendMetersHasChangedToken>(mGlobals.channelStripSendMeters, on);
}
void TQV4_Controller::SetGlobalChannelStripInsertMeters(bool on) {
    Update<SGlobalChannelStripInsertMetersHasChangedToken>(mGlobals.channelStripInsertMeters, on);
}
void TQV4_Controller::SetGlobalOpenWindowsFromChannelStrip(bool on) {
    Update<SGlobalOpenWindowsFromChannelStripHasChangedToken>(mGlobals.openWindowsFromChannelStrip, on);
}
void TQV4_Controller::SetGlobalPendingSaveMode(bool on) {
    Update<SGlobalPendingSaveModeHasChangedToken>(mGlobals.pendingSave, on);
}
void TQV4_Controller::SetGlobalPlugInWindowBullseyeOwner(std::int16_t owner) {
    Update<SGlobalPlugInWindowBullseyeOwnerHasChangedToken>(mGlobals.plugInWindowBullseyeOwner, owner);
}
void TQV4_Controller::SetGlobalPannerWindowBullseyeOwner(std::int16_t owner) {
    Update<SGlobalPannerWindowBullseyeOwnerHasChangedToken>(mGlobals.pannerWindowBullseyeOwner, owner);
}
void TQV4_Controller::SetGlobalSuperfaderGroupMapAssignMode(bool on) {
    Update<SGlobalSuperfaderGroupMapAssignModeHasChangedToken>(mGlobals.groupMapAssign, on);
}
void TQV4_Controller::SetGlobalSuperfaderCustomGroupMapAssignMode(bool on) {
    Update<SGlobalSuperfaderCustomGroupMapAssignModeHasChangedToken>(mGlobals.customGroupMapAssign, on);
}
void TQV4_Controller::SetGlobalCenterSectionMeterMode(std::int32_t mode) {
    Update<SGlobalCenterSectionMeterModeHasChangedToken>(mGlobals.centerSectionMeterMode, mode);
}
void TQV4_Controller::SetGlobalSuperfaderBankBoundaryJustification(std::int32_t justification) {
    Update<SGlobalSuperfaderBankBoundaryJustificationHasChangedToken>(mGlobals.superfaderBankBoundaryJustification,
                                                                      justification);
}

void TQV4_Controller::SetGlobalSwitchDown(std::int16_t index, bool down) {
    if (index < 0 || index >= GlobalLimits::kSwitches) return;
    const std::uint64_t bit = std::uint64_t{1} << index;
    mGlobals.switchDown = down ? (mGlobals.switchDown | bit) : (mGlobals.switchDown & ~bit);
    // Do-To-All wins over Do-To-Selected.
    const std::uint64_t toAll = std::uint64_t{1} << static_cast<int>(GlobalSwitch::DoToAll);
    const std::uint64_t toSelected = std::uint64_t{1} << static_cast<int>(GlobalSwitch::DoToSelected);
    if ((mGlobals.switchDown & toAll) != 0) mGlobals.switchDown &= ~toSelected;
    SendControllerEchoToken(SGlobalSwitchDownHasChangedToken(index));
}

void TQV4_Controller::SetGlobalSuperfaderMode(std::int32_t mode, bool flag) {
    const auto next = static_cast<std::uint32_t>(mode);
    if (next == mGlobals.superfaderMode) return;
    SetGlobalSuperfaderGroupAssignMode(false);
    SetGlobalSuperfaderCustomGroupAssignMode(false);
    SetGlobalSuperfaderGroupMapAssignMode(false);
    SetGlobalSuperfaderCustomGroupMapAssignMode(false);
    SetGlobalSuperfaderGroupEnableMode(false);
    mGlobals.superfaderMode = next;
    const auto asMode = static_cast<SuperfaderMode>(next);
    if (asMode == SuperfaderMode::Groups || asMode == SuperfaderMode::CustomGroups)
        mGlobals.superfaderLastGroupMode = next;
    SendControllerEchoToken(SGlobalSuperfaderModeHasChangedToken(flag ? 1 : 0));
}

void TQV4_Controller::SetGlobalSuperfaderGroupEnableMode(bool on) {
    if (on == (mGlobals.superfaderGroupEnable != 0)) return;
    mGlobals.superfaderGroupEnable = on ? 1 : 0;
    SetGlobalSuperfaderGroupAssignMode(false);
    Echo<SGlobalSuperfaderGroupEnableModeHasChangedToken>();
    if (!on)
        SetGlobalSuperfaderGroupRange(
            GroupRangeOf(static_cast<std::int16_t>(GetBankState(kSuperfaderBank).GetFilterParam())));
}

void TQV4_Controller::SetGlobalSuperfaderGroupIndex(std::int16_t index) {
    mGlobals.superfaderGroupIndex = index;
    Echo<SGlobalSuperfaderGroupIndexHasChangedToken>();
    if (mGlobals.superfaderGroupEnable == 0) SetGlobalSuperfaderGroupRange(GroupRangeOf(index));
}

void TQV4_Controller::SetGlobalSuperfaderPlugInState(std::uint32_t trackId, std::uint16_t insert,
                                                     const SuperfaderPlugInMapBlock* block) {
    mGlobals.plugInTrack = trackId;
    mGlobals.plugInInsert = insert;
    if (block != nullptr) mGlobals.plugInMap = *block;
    Echo<SGlobalSuperfaderPlugInStateHasChangedToken>();
}

void TQV4_Controller::SetGlobalSuperfaderPlugInMapAssignMode(bool on, std::int16_t value) {
    if ((mGlobals.plugInMapAssign != 0) == on && mGlobals.plugInMapAssignValue == value) return;
    mGlobals.plugInMapAssign = on ? 1 : 0;
    mGlobals.plugInMapAssignValue = value;
    Echo<SGlobalSuperfaderPlugInMapAssignModeHasChangedToken>();
}

void TQV4_Controller::SetGlobalSFPISetupMode(bool on, std::int32_t value, bool flag) {
    const auto next = static_cast<std::uint32_t>(value);
    if ((mGlobals.setupOn != 0) == on && mGlobals.setupValue == next && (mGlobals.setupFlag != 0) == flag) return;
    mGlobals.setupOn = on ? 1 : 0;
    mGlobals.setupValue = next;
    mGlobals.setupFlag = flag ? 1 : 0;
    Echo<SGlobalSFPISetupModeHasChangedToken>();
}

void TQV4_Controller::SetGlobalJoystickCustomAssignMode(bool active, bool pannerFlag, std::int32_t axis) {
    mGlobals.joystickActive = active ? 1 : 0;
    mGlobals.joystickPannerFlag = pannerFlag ? 1 : 0;
    mGlobals.joystickAxis = static_cast<std::uint32_t>(axis);
    Echo<SGlobalJoystickCustomAssignModeHasChangedToken>();
}

void TQV4_Controller::SetGlobalRotaryMode(std::int32_t mode) {
    const auto next = static_cast<std::uint32_t>(mode);
    if (next == mGlobals.rotaryMode) return;
    mGlobals.rotaryMode = next;
    ForEachComponent([mode](TSRX_Component& component) {
        if (auto* rotary = dynamic_cast<TSRX_Rotary*>(&component)) {
            rotary->SetVelocitySensitive(mode == static_cast<std::int32_t>(RotaryMode::VelocitySensitive));
            rotary->SetFineAdjust(mode == static_cast<std::int32_t>(RotaryMode::Fine));
        }
    });
    Echo<SGlobalRotaryModeHasChangedToken>();
}

void TQV4_Controller::SetGlobalRotaryVelocitySpeed(std::int32_t speed) {
    const auto next = static_cast<std::uint32_t>(speed);
    if (next == mGlobals.rotaryVelocitySpeed) return;
    mGlobals.rotaryVelocitySpeed = next;
    const double factor = GetRotaryVelocitySpeedFactor(speed);
    ForEachComponent([factor](TSRX_Component& component) {
        if (auto* rotary = dynamic_cast<TSRX_Rotary*>(&component)) rotary->SetVelocitySpeed(factor);
    });
    Echo<SGlobalRotaryVelocitySpeedHasChangedToken>();
}

void TQV4_Controller::SetGlobalSuperfaderGroupMapMode(std::int32_t group, std::int32_t mode, std::int16_t flipRow) {
    if (!IsGroup(group)) return;
    MapEntry& entry = mGlobals.groupMap[static_cast<std::size_t>(group)];
    if (entry.mode == static_cast<std::uint32_t>(mode) && entry.flipRow == flipRow) return;
    SetGlobalSuperfaderGroupMapAssignMode(false);
    entry.mode = static_cast<std::uint32_t>(mode);
    entry.flipRow = flipRow;
    Echo<SGlobalSuperfaderGroupMapModeHasChangedToken>();
}

void TQV4_Controller::SetGlobalSuperfaderCustomGroupMapMode(std::int16_t customGroup, std::int32_t mode,
                                                            std::int16_t flipRow) {
    if (!IsCustomGroup(customGroup)) return;
    MapEntry& entry = mGlobals.customGroupMap[static_cast<std::size_t>(customGroup)];
    if (entry.mode == static_cast<std::uint32_t>(mode) && entry.flipRow == flipRow) return;
    SetGlobalSuperfaderCustomGroupMapAssignMode(false);
    entry.mode = static_cast<std::uint32_t>(mode);
    entry.flipRow = flipRow;
    Echo<SGlobalSuperfaderCustomGroupMapModeHasChangedToken>();
}
