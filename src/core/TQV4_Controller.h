// The library's controller base: what both kinds of unit share.
//
// It keeps this unit's copy of the global surface modes. A section never writes a copy: it broadcasts the
// mode's `'SETV'`, every unit's listener calls the setter here, and the setter stores the value and, when it
// changed, echoes `'CURV'` to its own unit's sections. It also makes the unit's components and I/O manager,
// answers the framework's questions about the unit, and returns the session-bound modes to their start when a
// session closes.
#pragma once

#include "core/TQV4_GlobalModeTable.h"
#include "core/TQV4_GlobalValues.h"
#include "core/TQV4_Records.h"
#include "platform/srx/TSRX_Controller.h"

#include <array>
#include <cstdint>

class TQV4_Controller : public TSRX_Controller {
public:
    TQV4_Controller(std::int16_t numStrips, std::int16_t numVirtualStrips, std::int16_t value3, std::int16_t value4);
    ~TQV4_Controller() override;

    void IController(ESRX_UnitType unitType, void* context, TTokenTask* tokenTask, TTokenTask* reserved,
                     const Sys_FileLoc& location, TSRX_SendPacketProc send, std::int16_t unitNumber,
                     std::int16_t commandSourceId, char (*name)[32], std::int32_t flags, std::int16_t maxPacket,
                     std::int16_t reserved2, TSRXPersonality* personality) override;

    // ---- Framework questions ----------------------------------------------------------------------------------
    void BankStateHasChanged(std::int16_t bank, const TBankState& state) override;
    ETrackExtent GetTrackExtent(bool ask) override;
    void CreateIOMgr(std::int32_t unitNumber, std::int32_t maxPacket) override;
    bool GetLatchChannelSelects() override { return GetGlobalLatchChannelSelects(); }
    TSRX_Component* CreateComponent(TSRX_ComponentID id, std::int16_t type) override;
    std::int32_t GetMainBankJustification() const override {
        return static_cast<std::int32_t>(mGlobals.MainBankJustification);
    }

    // ---- Component-set part -----------------------------------------------------------------------------------
    void CreateSDSListeners() override;
    void OpenSession(bool open) override;
    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return 0; }
    std::int16_t GetSessionInterpreterIndex() override { return 0; }

    // ---- The superfader bank ----------------------------------------------------------------------------------
    // How many 8-strip banks the superfader bank spans, and how many plug-in pages it shows at once.
    std::int16_t GetSuperfaderBankCount() const;
    std::int32_t GetSuperfaderPlugInPageStep() const;
    // Asks every unit to take a new superfader plug-in state; dropped while the host scrubs or shuttles.
    void RequestGlobalSuperfaderPlugInState(std::uint32_t trackId, std::uint16_t insert,
                                            const SuperfaderPlugInMapBlock* block);

    // ---- Getters of the global surface modes ------------------------------------------------------------------
    // One for each mode whose row the table keeps (TQV4_GlobalModeTable.h), and these for the modes of several
    // values or of a setter of their own form.
#define TQV4_GETTER(Name, Id, Field, Kept, Start, Life, Value, Argument)                                               \
    Value GetGlobal##Name() const { return static_cast<Value>(mGlobals.Name); }
#define TQV4_OWN_GETTERS(...)
    TQV4_GLOBAL_MODES(TQV4_GETTER, TQV4_GETTER, TQV4_GETTER, TQV4_OWN_GETTERS)
#undef TQV4_GETTER
#undef TQV4_OWN_GETTERS
    bool IsGlobalSwitchDown(std::int16_t index) const;
    bool IsGlobalSwitchDown(GlobalSwitch key) const { return IsGlobalSwitchDown(static_cast<std::int16_t>(key)); }
    // Whether the two units hold every global mode alike, as they should once the surface is at rest.
    bool HasSameGlobalModes(const TQV4_Controller& other) const { return mGlobals == other.mGlobals; }
    SuperfaderMode GetGlobalSuperfaderMode() const { return static_cast<SuperfaderMode>(mGlobals.SuperfaderMode); }
    std::uint32_t GetGlobalSuperfaderPlugInTrackID() const { return mGlobals.SuperfaderPlugInState.track; }
    // The insert reads back signed, so that -1 (none) stays -1.
    std::int16_t GetGlobalSuperfaderPlugInEffectIndex() const {
        return static_cast<std::int16_t>(mGlobals.SuperfaderPlugInState.insert);
    }
    const SuperfaderPlugInMapBlock* GetGlobalSuperfaderPlugInState() const {
        return &mGlobals.SuperfaderPlugInState.map;
    }
    bool GetGlobalSuperfaderPlugInMapAssignMode() const { return mGlobals.SuperfaderPlugInMapAssignMode.on != 0; }
    std::int16_t GetGlobalSuperfaderPlugInMapAssignIndex() const {
        return mGlobals.SuperfaderPlugInMapAssignMode.value;
    }
    bool GetGlobalJoystickCustomAssignMode() const { return mGlobals.JoystickCustomAssignMode.active != 0; }
    bool GetGlobalJoystickCustomAssignModeAll(std::uint8_t& pannerFlag, std::uint32_t& axis) const;
    bool GetGlobalSFPISetupMode() const { return mGlobals.SFPISetupMode.on != 0; }
    std::uint32_t GetGlobalSFPISetupModeValue() const { return mGlobals.SFPISetupMode.value; }
    bool GetGlobalSFPISetupModeAutoEnable() const { return mGlobals.SFPISetupMode.flag != 0; }
    std::uint32_t GetGlobalSuperfaderGroupMapMode(std::int32_t group) const;
    std::int16_t GetGlobalSuperfaderGroupMapFlipRow(std::int32_t group) const;
    std::uint32_t GetGlobalSuperfaderCustomGroupMapMode(std::int16_t customGroup) const;
    std::int16_t GetGlobalSuperfaderCustomGroupMapFlipRow(std::int16_t customGroup) const;

    // ---- Setters, called by each unit's listener of the mode's 'SETV' -----------------------------------------
    // One for each mode but those of several values or of a setter of their own form, which follow.
#define TQV4_SETTER(Name, Id, Field, Kept, Start, Life, Value, Argument) void SetGlobal##Name(Argument value);
#define TQV4_OWN_SETTER(...)
    TQV4_GLOBAL_MODES(TQV4_SETTER, TQV4_SETTER, TQV4_SETTER, TQV4_OWN_SETTER)
#undef TQV4_SETTER
#undef TQV4_OWN_SETTER
    void SetGlobalSwitchDown(std::int16_t index, bool down);
    virtual void SetGlobalSuperfaderMode(std::int32_t mode, bool flag);
    virtual void SetGlobalSuperfaderPlugInState(std::uint32_t trackId, std::uint16_t insert,
                                                const SuperfaderPlugInMapBlock* block);
    void SetGlobalSuperfaderPlugInMapAssignMode(bool on, std::int16_t value);
    void SetGlobalJoystickCustomAssignMode(bool active, bool pannerFlag, std::int32_t axis);
    void SetGlobalSFPISetupMode(bool on, std::int32_t value, bool flag);
    void SetGlobalSuperfaderGroupMapMode(std::int32_t group, std::int32_t mode, std::int16_t flipRow);
    void SetGlobalSuperfaderCustomGroupMapMode(std::int16_t customGroup, std::int32_t mode, std::int16_t flipRow);

private:
    // The state of the modes that keep several values, each compared whole.
    struct MapEntry {
        std::uint32_t mode = 0;
        std::int16_t flipRow = 0;
        friend bool operator==(const MapEntry&, const MapEntry&) = default;
    };
    using GroupMap = std::array<MapEntry, GlobalLimits::kGroups>;
    using CustomGroupMap = std::array<MapEntry, GlobalLimits::kCustomGroups>;
    struct PlugInState {
        std::uint32_t track = 0;
        std::uint16_t insert = 0;
        SuperfaderPlugInMapBlock map;
        friend bool operator==(const PlugInState&, const PlugInState&) = default;
    };
    struct PlugInMapAssign {
        std::uint8_t on = 0;
        std::int16_t value = 0;
        friend bool operator==(const PlugInMapAssign&, const PlugInMapAssign&) = default;
    };
    struct JoystickAssign {
        std::uint8_t active = 0;
        std::uint8_t pannerFlag = 1;
        std::uint32_t axis = 0;
        friend bool operator==(const JoystickAssign&, const JoystickAssign&) = default;
    };
    struct SetupMode {
        std::uint8_t on = 0;
        std::uint32_t value = 0;
        std::uint8_t flag = 0;
        friend bool operator==(const SetupMode&, const SetupMode&) = default;
    };
    // Every mode, under its name in the table, with its value at start.
    struct GlobalModes {
#define TQV4_MODE(Name, Id, Field, Kept, Start, ...) Kept Name = Start;
        TQV4_GLOBAL_MODES(TQV4_MODE, TQV4_MODE, TQV4_MODE, TQV4_MODE)
#undef TQV4_MODE
        friend bool operator==(const GlobalModes&, const GlobalModes&) = default;
    };

    // Stores a changed value and echoes it; an unchanged one sends nothing. Returns whether it changed.
    template <class EchoToken, class T, class V>
    bool Update(T& stored, V value);
    template <class EchoToken>
    void Echo();
    void ResetSessionModes();

    GlobalModes mGlobals;
};
