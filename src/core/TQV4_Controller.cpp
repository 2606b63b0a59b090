/*
 * Keeps this unit's copy of the global surface modes in mGlobals and holds all units in agreement
 * through tokens. A change is broadcast as a set token, each controller's listener passes its
 * fields to the matching setter, and the setter stores the value and, for most kinds of mode,
 * sends an echo token that says it changed. The TQV4_GLOBAL_MODES table generates the ids, the
 * listeners, the session reset and the simple setters. Modes whose change has side effects have
 * setters written out below, and some of those call one another, so their order of steps matters.
 */
#include "core/TQV4_Controller.h"

#include "core/RotaryVelocitySpeed.h"
#include "core/ScribbleCharMap.h"
#include "core/SurfaceComponentFactory.h"
#include "core/TQV4_GlobalTokens.h"
#include "core/TQV4_IOMgr.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_ComponentInterpreter.h"
#include "platform/srx/TSRX_Rotary.h"

#include <array>
#include <cstddef>
#include <span>

namespace {
using C = TQV4_Controller;

constexpr std::int16_t kStripsPerBank = 8;
constexpr std::int32_t kPagesPerBank = 6;

// Which twelve groups the bank-number keys show for a group index.
std::int32_t GroupRangeOf(std::int16_t index) {
    // Indexes 0 to 11 give range 0 and 12 to 23 give range 1. Everything else gives 2, negative
    // indexes included.
    if (index >= 0 && index < 12) return 0;
    if (index >= 12 && index < 24) return 1;
    return 2;
}

// The plug-in state travels as a whole block, which the setter takes by address.
class SuperfaderPlugInStateListener : public TSRX_TokenListener<C> {
public:
    static constexpr std::uint32_t kClass = SSetGlobalSuperfaderPlugInStateToken::kClass;
    static constexpr std::uint32_t kId = SSetGlobalSuperfaderPlugInStateToken::kId;
    SuperfaderPlugInStateListener(const TSDSName& source, C* owner, std::uint16_t flag)
        : TSRX_TokenListener<C>(source, owner, kClass, kId, flag) {}

protected:
    void Notify(const SZunSDSToken& token) override {
        // A token that Read cannot take apart gives no fields and is ignored.
        if (const auto fields = SSetGlobalSuperfaderPlugInStateToken::Read(token)) {
            const auto& [track, insert, block] = *fields;
            // The block lives only as long as the fields of this if statement, which is enough
            // because the setter copies it into mGlobals before it returns.
            mOwner->SetGlobalSuperfaderPlugInState(track, insert, &block);
        }
    }
};

// Each unit's controller hears every unit's 'SETV' of a global surface mode and calls its setter with the token's
// fields; the plug-in state has the listener above.
template <class SetTokenT, auto Setter>
struct Hearing {
    using Listener = TQV4_TokenListener<C, SetTokenT, Setter>;
};
// The specialisation catches this one token type. Its Setter argument is accepted so that the
// table can treat all modes alike, but the listener calls the setter by itself.
template <auto Setter>
struct Hearing<SSetGlobalSuperfaderPlugInStateToken, Setter> {
    using Listener = SuperfaderPlugInStateListener;
};
template <class SetTokenT, auto Setter>
using Hears = typename Hearing<SetTokenT, Setter>::Listener;

// Every mode has an id of its own.
#define TQV4_ID(Name, Id, ...) FourCC(Id),
// The table takes one macro for each of its four kinds of mode; passing the same macro four times
// collects the ids of all kinds in table order.
constexpr std::array kGlobalModeIds = {TQV4_GLOBAL_MODES(TQV4_ID, TQV4_ID, TQV4_ID, TQV4_ID)};
#undef TQV4_ID
// Compares each pair once, at compile time.
constexpr bool AllDiffer(std::span<const std::uint32_t> ids) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j)
            if (ids[i] == ids[j]) return false;
    return true;
}
// Two modes with the same id would answer each other's tokens, so a duplicate stops the build.
static_assert(AllDiffer(kGlobalModeIds));

// The parameter is signed and wide, so a negative group is refused here, before the callers cast
// it to an array index.
bool IsGroup(std::int32_t group) { return group >= 0 && group < GlobalLimits::kGroups; }
bool IsCustomGroup(std::int32_t group) { return group >= 0 && group < GlobalLimits::kCustomGroups; }
} // namespace

TQV4_Controller::TQV4_Controller(std::int16_t numStrips, std::int16_t numVirtualStrips, std::int16_t value3,
                                 std::int16_t value4)
    : TSRX_Controller(numStrips, numVirtualStrips, value3, value4) {
    // This class has no sections of its own, so the count starts at zero. The single interpreter
    // is the one that CreateInterpreter makes.
    mNumSubSets = 0;
    mNumInterpreters = 1;
}

TQV4_Controller::~TQV4_Controller() = default;

void TQV4_Controller::IController(ESRX_UnitType unitType, void* context, TTokenTask* tokenTask, TTokenTask* reserved,
                                  const Sys_FileLoc& location, TSRX_SendPacketProc send, std::int16_t unitNumber,
                                  std::int16_t commandSourceId, char (*name)[32], std::int32_t flags,
                                  std::int16_t maxPacket, std::int16_t reserved2, TSRXPersonality* personality) {
    // The character map is built before the framework's own set-up runs, so it is ready for
    // anything that is created there.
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
    // The first match wins: the two global switches come before any modifier key, and Do-To-All
    // before Do-To-Selected.
    if (IsGlobalSwitchDown(GlobalSwitch::DoToAll)) return kExtentAllTracks;
    if (IsGlobalSwitchDown(GlobalSwitch::DoToSelected)) return kExtentSelectedTracks;
    // Modifier 3 alone means all tracks, and together with modifier 1 the selected ones.
    if (state.IsModifier3Down()) return state.IsModifier1Down() ? kExtentSelectedTracks : kExtentAllTracks;
    // Without `ask` the answer falls back to this track. With it, the wider this-or-selection is
    // the default and modifier 2 narrows it to this track.
    if (!ask) return kExtentThisTrack;
    return state.IsModifier2Down() ? kExtentThisTrack : kExtentThisOrSelection;
}

// Turns a new filter on the superfader bank into a broadcast of the group index, so that the
// units' group displays follow the bank. Changes to other banks stop at the framework call.
void TQV4_Controller::BankStateHasChanged(std::int16_t bank, const TBankState& state) {
    TSRX_Controller::BankStateHasChanged(bank, state);
    if (bank != kSuperfaderBank) return;
    // Read again: the framework's copy, not the argument, is what the units share.
    const TBankState& current = GetBankState(kSuperfaderBank);
    const auto parameter = static_cast<std::int16_t>(current.GetFilterParam());
    // Filters of other types send nothing, so both indexes keep their last values while such a
    // filter is on.
    if (current.GetFilterType() == TBankState::kCustomGroup)
        SendAllControllersToken(SSetGlobalSuperfaderCustomGroupIndexToken(parameter));
    else if (current.GetFilterType() == TBankState::kGroup)
        SendAllControllersToken(SSetGlobalSuperfaderGroupIndexToken(parameter));
}

// ---- Component-set part ---------------------------------------------------------------------------------------

void TQV4_Controller::CreateSDSListeners() {
    TSRX_Controller::CreateSDSListeners();
    // The modes' listeners, in the table's order.
    const TSDSName& all = GetSDSAllControllersName();
// Each row is pasted into a token name and a setter name, so a mode in the table needs both
// SSetGlobal...Token and SetGlobal... spelt alike. Listening on the name of all controllers means
// that a unit also hears its own broadcasts, which is how a sender's copy gets updated.
#define TQV4_HEARS(Name, ...) Listen<Hears<SSetGlobal##Name##Token, &C::SetGlobal##Name>>(*this, all, this);
    TQV4_GLOBAL_MODES(TQV4_HEARS, TQV4_HEARS, TQV4_HEARS, TQV4_HEARS)
#undef TQV4_HEARS
}

TSRX_ComponentInterpreter* TQV4_Controller::CreateInterpreter(std::int16_t /*index*/) {
    return new TSRX_ComponentInterpreter(this, this, 0);
}

void TQV4_Controller::OpenSession(bool open) {
    // Every section sees the change before the modes move.
    TSRX_Controller::OpenSession(open);
    // Opening a session resets nothing here; the modes go back to their starting values when one
    // closes.
    if (!open) ResetSessionModes();
}

void TQV4_Controller::ResetSessionModes() {
    // Quietly: no section listens while the session goes away.
    const GlobalModes initial;
// Each row compares its lifetime with kSession at compile time, so modes of another lifetime
// produce no assignment and keep their values. Writing to mGlobals directly bypasses the setters
// and so sends no echoes.
#define TQV4_RESET(Name, Id, Field, Kept, Start, Life, ...)                                                            \
    if constexpr (GlobalModeLife::Life == GlobalModeLife::kSession) mGlobals.Name = initial.Name;
    TQV4_GLOBAL_MODES(TQV4_RESET, TQV4_RESET, TQV4_RESET, TQV4_RESET)
#undef TQV4_RESET
    // The joystick's panner and axis stay.
    mGlobals.JoystickCustomAssignMode.active = initial.JoystickCustomAssignMode.active;
}

// ---- The superfader bank --------------------------------------------------------------------------------------

std::int16_t TQV4_Controller::GetSuperfaderBankCount() const {
    // The division drops a remainder: 24 strips make 3 banks, 20 make 2, and fewer than 8 make
    // none.
    return static_cast<std::int16_t>(GetBankState(kSuperfaderBank).GetNumStrips() / kStripsPerBank);
}

// Three superfader banks give a step of 18 pages, and no bank gives a step of 0.
std::int32_t TQV4_Controller::GetSuperfaderPlugInPageStep() const { return kPagesPerBank * GetSuperfaderBankCount(); }

void TQV4_Controller::RequestGlobalSuperfaderPlugInState(std::uint32_t trackId, std::uint16_t insert,
                                                         const SuperfaderPlugInMapBlock* block) {
    // The request is dropped without a block, and also while the transport is scrubbing or
    // shuttling.
    if (block == nullptr || GetAppStateRecord()->IsScrubbingOrShuttling(true)) return;
    // Nothing is stored here. This unit takes the state through its listener, like all the others.
    SendAllControllersToken(SSetGlobalSuperfaderPlugInStateToken(trackId, insert, *block));
}

// ---- Getters with an argument ---------------------------------------------------------------------------------

bool TQV4_Controller::IsGlobalSwitchDown(std::int16_t index) const {
    // The range is checked before the shift, because shifting by a negative amount or by the full
    // width is undefined in C++. Index 3 tests bit 3.
    return index >= 0 && index < GlobalLimits::kSwitches && ((mGlobals.SwitchDown >> index) & 1u) != 0;
}

bool TQV4_Controller::GetGlobalJoystickCustomAssignModeAll(std::uint8_t& pannerFlag, std::uint32_t& axis) const {
    // Both outputs are filled even when the mode is inactive and the result is false, so a caller
    // can still read the last panner and axis.
    pannerFlag = mGlobals.JoystickCustomAssignMode.pannerFlag;
    axis = mGlobals.JoystickCustomAssignMode.axis;
    return mGlobals.JoystickCustomAssignMode.active != 0;
}

std::uint32_t TQV4_Controller::GetGlobalSuperfaderGroupMapMode(std::int32_t group) const {
    // A group outside the range reads as mode 0 and, in the getter below, as flip row 0, instead
    // of reaching outside the array.
    return IsGroup(group) ? mGlobals.SuperfaderGroupMapMode[static_cast<std::size_t>(group)].mode : 0;
}

std::int16_t TQV4_Controller::GetGlobalSuperfaderGroupMapFlipRow(std::int32_t group) const {
    return IsGroup(group) ? mGlobals.SuperfaderGroupMapMode[static_cast<std::size_t>(group)].flipRow : std::int16_t{0};
}

std::uint32_t TQV4_Controller::GetGlobalSuperfaderCustomGroupMapMode(std::int16_t customGroup) const {
    return IsCustomGroup(customGroup)
               ? mGlobals.SuperfaderCustomGroupMapMode[static_cast<std::size_t>(customGroup)].mode
               : 0;
}

std::int16_t TQV4_Controller::GetGlobalSuperfaderCustomGroupMapFlipRow(std::int16_t customGroup) const {
    return IsCustomGroup(customGroup)
               ? mGlobals.SuperfaderCustomGroupMapMode[static_cast<std::size_t>(customGroup)].flipRow
               : std::int16_t{0};
}

// ---- Setters --------------------------------------------------------------------------------------------------

template <class EchoToken>
void TQV4_Controller::Echo() {
    // The token carries no value; whoever hears it reads the new one through the getter.
    SendControllerEchoToken(EchoToken());
}

template <class EchoToken, class T, class V>
bool TQV4_Controller::Update(T& stored, V value) {
    // The value is converted before it is compared, so the comparison is made in the stored type.
    // A -1 for a 32-bit unsigned mode becomes 0xFFFFFFFF and equals the one already stored.
    const auto next = static_cast<T>(value);
    // An unchanged value sends no echo, so a broadcast that repeats the present state goes no
    // further.
    if (next == stored) return false;
    stored = next;
    Echo<EchoToken>();
    return true;
}

// The setters of the table's modes: a plain one stores a change and echoes it, a quiet one stores the value.
#define TQV4_STORE_AND_ECHO(Name, Id, Field, Kept, Start, Life, Value, Argument)                                       \
    void TQV4_Controller::SetGlobal##Name(Argument value) {                                                            \
        Update<SGlobal##Name##HasChangedToken>(mGlobals.Name, value);                                                  \
    }
#define TQV4_STORE(Name, Id, Field, Kept, Start, Life, Value, Argument)                                                \
    void TQV4_Controller::SetGlobal##Name(Argument value) { mGlobals.Name = static_cast<Kept>(value); }
// Rows of the last two kinds expand to nothing, so each of them needs a setter written by hand
// below; the listeners refer to it by name.
#define TQV4_OWN_SETTER(...)
// The order of the macros matches the kinds in the table: store and echo, store quietly, then the
// two kinds with their own setters.
TQV4_GLOBAL_MODES(TQV4_STORE_AND_ECHO, TQV4_STORE, TQV4_OWN_SETTER, TQV4_OWN_SETTER)
#undef TQV4_STORE_AND_ECHO
#undef TQV4_STORE
#undef TQV4_OWN_SETTER

void TQV4_Controller::SetGlobalSwitchDown(std::int16_t index, bool down) {
    if (index < 0 || index >= GlobalLimits::kSwitches) return;
    // The one is 64 bits wide, because shifting a plain int would fail for an index above 31.
    const std::uint64_t bit = std::uint64_t{1} << index;
    mGlobals.SwitchDown = down ? (mGlobals.SwitchDown | bit) : (mGlobals.SwitchDown & ~bit);
    // Do-To-All wins over Do-To-Selected.
    const std::uint64_t toAll = std::uint64_t{1} << static_cast<int>(GlobalSwitch::DoToAll);
    const std::uint64_t toSelected = std::uint64_t{1} << static_cast<int>(GlobalSwitch::DoToSelected);
    // Pressing Do-To-Selected while Do-To-All is down therefore has no effect, and releasing
    // Do-To-All does not bring it back.
    if ((mGlobals.SwitchDown & toAll) != 0) mGlobals.SwitchDown &= ~toSelected;
    // The echo goes out even if the bit already had this state, and names the switch that was
    // asked for.
    SendControllerEchoToken(SGlobalSwitchDownHasChangedToken(index));
}

// Changes the superfader's mode and ends the assignments that belonged to the old one. `flag` is
// not stored; it only travels in the echo.
void TQV4_Controller::SetGlobalSuperfaderMode(std::int32_t mode, bool flag) {
    const auto next = static_cast<std::uint32_t>(mode);
    if (next == mGlobals.SuperfaderMode) return;
    // The assign and enable modes end before the new mode is stored, so their echoes go out while
    // the old superfader mode still stands. The mode's own echo comes last, when everything has
    // settled.
    SetGlobalSuperfaderGroupAssignMode(false);
    SetGlobalSuperfaderCustomGroupAssignMode(false);
    SetGlobalSuperfaderGroupMapAssignMode(false);
    SetGlobalSuperfaderCustomGroupMapAssignMode(false);
    SetGlobalSuperfaderGroupEnableMode(false);
    mGlobals.SuperfaderMode = next;
    const auto asMode = static_cast<SuperfaderMode>(next);
    // Remembers the last of the two group modes, so that it stays known while the superfader is in
    // some other mode.
    if (asMode == SuperfaderMode::Groups || asMode == SuperfaderMode::CustomGroups)
        mGlobals.SuperfaderLastGroupMode = next;
    SendControllerEchoToken(SGlobalSuperfaderModeHasChangedToken(flag ? 1 : 0));
}

void TQV4_Controller::SetGlobalSuperfaderGroupEnableMode(bool on) {
    // The early return also ends the chain when SetGlobalSuperfaderMode switches off an enable
    // mode that is already off.
    if (on == (mGlobals.SuperfaderGroupEnableMode != 0)) return;
    mGlobals.SuperfaderGroupEnableMode = on ? 1 : 0;
    SetGlobalSuperfaderGroupAssignMode(false);
    Echo<SGlobalSuperfaderGroupEnableModeHasChangedToken>();
    // While enable mode is on, SetGlobalSuperfaderGroupIndex leaves the range alone, so on leaving
    // it the range is worked out again from the bank's filter. A filter parameter of 14 brings
    // back range 1.
    if (!on)
        SetGlobalSuperfaderGroupRange(
            GroupRangeOf(static_cast<std::int16_t>(GetBankState(kSuperfaderBank).GetFilterParam())));
}

void TQV4_Controller::SetGlobalSuperfaderGroupIndex(std::int16_t index) {
    // There is no check for an unchanged index: a repeated one is echoed again and sets the range
    // again.
    mGlobals.SuperfaderGroupIndex = index;
    Echo<SGlobalSuperfaderGroupIndexHasChangedToken>();
    // In enable mode the shown range must not jump with the index, so it stays until that mode
    // ends.
    if (mGlobals.SuperfaderGroupEnableMode == 0) SetGlobalSuperfaderGroupRange(GroupRangeOf(index));
}

void TQV4_Controller::SetGlobalSuperfaderPlugInState(std::uint32_t trackId, std::uint16_t insert,
                                                     const SuperfaderPlugInMapBlock* block) {
    mGlobals.SuperfaderPlugInState.track = trackId;
    mGlobals.SuperfaderPlugInState.insert = insert;
    // Without a block the earlier map stays, while the track and insert are replaced. The echo
    // goes out in every case.
    if (block != nullptr) mGlobals.SuperfaderPlugInState.map = *block;
    Echo<SGlobalSuperfaderPlugInStateHasChangedToken>();
}

void TQV4_Controller::SetGlobalSuperfaderPlugInMapAssignMode(bool on, std::int16_t value) {
    // The stored flag is turned into a bool before it is compared; only when flag and value both
    // match is the call ignored.
    if ((mGlobals.SuperfaderPlugInMapAssignMode.on != 0) == on && mGlobals.SuperfaderPlugInMapAssignMode.value == value)
        return;
    mGlobals.SuperfaderPlugInMapAssignMode.on = on ? 1 : 0;
    mGlobals.SuperfaderPlugInMapAssignMode.value = value;
    Echo<SGlobalSuperfaderPlugInMapAssignModeHasChangedToken>();
}

void TQV4_Controller::SetGlobalSFPISetupMode(bool on, std::int32_t value, bool flag) {
    const auto next = static_cast<std::uint32_t>(value);
    // All three fields have to match for the call to count as a repeat; a change in any one stores
    // all and echoes once.
    if ((mGlobals.SFPISetupMode.on != 0) == on && mGlobals.SFPISetupMode.value == next &&
        (mGlobals.SFPISetupMode.flag != 0) == flag)
        return;
    mGlobals.SFPISetupMode.on = on ? 1 : 0;
    mGlobals.SFPISetupMode.value = next;
    mGlobals.SFPISetupMode.flag = flag ? 1 : 0;
    Echo<SGlobalSFPISetupModeHasChangedToken>();
}

void TQV4_Controller::SetGlobalJoystickCustomAssignMode(bool active, bool pannerFlag, std::int32_t axis) {
    // Stored and echoed without a comparison, so setting the same assignment again still notifies
    // the sections.
    mGlobals.JoystickCustomAssignMode.active = active ? 1 : 0;
    mGlobals.JoystickCustomAssignMode.pannerFlag = pannerFlag ? 1 : 0;
    mGlobals.JoystickCustomAssignMode.axis = static_cast<std::uint32_t>(axis);
    Echo<SGlobalJoystickCustomAssignModeHasChangedToken>();
}

void TQV4_Controller::SetGlobalRotaryMode(std::int32_t mode) {
    const auto next = static_cast<std::uint32_t>(mode);
    if (next == mGlobals.RotaryMode) return;
    mGlobals.RotaryMode = next;
    // The components are of many types, and the cast picks out the rotaries. Both properties are
    // set on each pass, so leaving velocity-sensitive or fine mode clears its property, and any
    // other mode turns both off.
    ForEachComponent([mode](TSRX_Component& component) {
        if (auto* rotary = dynamic_cast<TSRX_Rotary*>(&component)) {
            rotary->SetVelocitySensitive(mode == static_cast<std::int32_t>(RotaryMode::VelocitySensitive));
            rotary->SetFineAdjust(mode == static_cast<std::int32_t>(RotaryMode::Fine));
        }
    });
    // Sent after the rotaries are changed, so a section that reacts to it finds them in the new
    // mode.
    Echo<SGlobalRotaryModeHasChangedToken>();
}

void TQV4_Controller::SetGlobalRotaryVelocitySpeed(std::int32_t speed) {
    const auto next = static_cast<std::uint32_t>(speed);
    if (next == mGlobals.RotaryVelocitySpeed) return;
    mGlobals.RotaryVelocitySpeed = next;
    // The mode keeps the speed setting itself, while the rotaries take the factor derived from it,
    // which is worked out once for all of them.
    const double factor = GetRotaryVelocitySpeedFactor(speed);
    ForEachComponent([factor](TSRX_Component& component) {
        if (auto* rotary = dynamic_cast<TSRX_Rotary*>(&component)) rotary->SetVelocitySpeed(factor);
    });
    Echo<SGlobalRotaryVelocitySpeedHasChangedToken>();
}

void TQV4_Controller::SetGlobalSuperfaderGroupMapMode(std::int32_t group, std::int32_t mode, std::int16_t flipRow) {
    // An unknown group is ignored before the array is touched.
    if (!IsGroup(group)) return;
    MapEntry& entry = mGlobals.SuperfaderGroupMapMode[static_cast<std::size_t>(group)];
    // A repeat returns before the next step, so it does not end a map assignment in progress.
    if (entry.mode == static_cast<std::uint32_t>(mode) && entry.flipRow == flipRow) return;
    // A real change completes the assignment: assign mode ends first, then the entry is stored,
    // and its echo follows. The echo does not say which group changed.
    SetGlobalSuperfaderGroupMapAssignMode(false);
    entry.mode = static_cast<std::uint32_t>(mode);
    entry.flipRow = flipRow;
    Echo<SGlobalSuperfaderGroupMapModeHasChangedToken>();
}

void TQV4_Controller::SetGlobalSuperfaderCustomGroupMapMode(std::int16_t customGroup, std::int32_t mode,
                                                            std::int16_t flipRow) {
    // Works as the group setter above does, but with the custom groups' own limit, array and
    // assign mode. The session preferences reach it through the broadcast, one call for each
    // recorded entry within the limit.
    if (!IsCustomGroup(customGroup)) return;
    MapEntry& entry = mGlobals.SuperfaderCustomGroupMapMode[static_cast<std::size_t>(customGroup)];
    if (entry.mode == static_cast<std::uint32_t>(mode) && entry.flipRow == flipRow) return;
    SetGlobalSuperfaderCustomGroupMapAssignMode(false);
    entry.mode = static_cast<std::uint32_t>(mode);
    entry.flipRow = flipRow;
    Echo<SGlobalSuperfaderCustomGroupMapModeHasChangedToken>();
}
