// The library's controller base: what both kinds of unit share.
//
// It keeps this unit's copy of the global surface modes. A section never writes a copy: it broadcasts the
// mode's `'SETV'`, every unit's listener calls the setter here, and the setter stores the value and, when it
// changed, echoes `'CURV'` to its own unit's sections. It also makes the unit's components and I/O manager,
// answers the framework's questions about the unit, and returns the session-bound modes to their start when a
// session closes.
#pragma once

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
        return static_cast<std::int32_t>(mGlobals.mainBankJustification);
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
    ChannelStripMode GetGlobalChannelStripMode() const {
        return static_cast<ChannelStripMode>(mGlobals.channelStripMode);
    }
    std::int16_t GetGlobalFaderFlipRow() const { return mGlobals.faderFlipRow; }
    std::int16_t GetGlobalFaderFlopRow() const { return mGlobals.faderFlopRow; }
    std::uint32_t GetGlobalFaderScribbleDisplayMode() const { return mGlobals.faderScribbleDisplayMode; }
    std::uint32_t GetGlobalControlScribbleDisplayMode() const { return mGlobals.controlScribbleDisplayMode; }
    std::uint32_t GetGlobalMutePrePostMode() const { return mGlobals.mutePrePostMode; }
    std::uint32_t GetGlobalSelectMode() const { return mGlobals.selectMode; }
    bool IsGlobalSwitchDown(std::int16_t index) const;
    // Whether the two units hold every global mode alike, as they should once the surface is at rest.
    bool HasSameGlobalModes(const TQV4_Controller& other) const { return mGlobals == other.mGlobals; }
    bool IsGlobalSwitchDown(GlobalSwitch key) const { return IsGlobalSwitchDown(static_cast<std::int16_t>(key)); }
    SuperfaderMode GetGlobalSuperfaderMode() const { return static_cast<SuperfaderMode>(mGlobals.superfaderMode); }
    SuperfaderMode GetGlobalSuperfaderLastGroupMode() const {
        return static_cast<SuperfaderMode>(mGlobals.superfaderLastGroupMode);
    }
    bool GetGlobalSuperfaderGroupEnableMode() const { return mGlobals.superfaderGroupEnable != 0; }
    bool GetGlobalSuperfaderGroupAssignMode() const { return mGlobals.superfaderGroupAssign != 0; }
    bool GetGlobalSuperfaderCustomGroupAssignMode() const { return mGlobals.superfaderCustomGroupAssign != 0; }
    std::int16_t GetGlobalSuperfaderGroupIndex() const { return mGlobals.superfaderGroupIndex; }
    std::uint32_t GetGlobalSuperfaderGroupRange() const { return mGlobals.superfaderGroupRange; }
    std::int16_t GetGlobalSuperfaderCustomGroupIndex() const { return mGlobals.superfaderCustomGroupIndex; }
    std::int16_t GetGlobalSuperfaderMaxBankSize() const { return mGlobals.superfaderMaxBankSize; }
    std::uint32_t GetGlobalSuperfaderPlugInTrackID() const { return mGlobals.plugInTrack; }
    // The insert reads back signed, so that -1 (none) stays -1.
    std::int16_t GetGlobalSuperfaderPlugInEffectIndex() const {
        return static_cast<std::int16_t>(mGlobals.plugInInsert);
    }
    const SuperfaderPlugInMapBlock* GetGlobalSuperfaderPlugInState() const { return &mGlobals.plugInMap; }
    bool GetGlobalSuperfaderPlugInMapAssignMode() const { return mGlobals.plugInMapAssign != 0; }
    std::int16_t GetGlobalSuperfaderPlugInMapAssignIndex() const { return mGlobals.plugInMapAssignValue; }
    std::uint32_t GetGlobalSelectionCounterMode() const { return mGlobals.selectionCounterMode; }
    bool GetGlobalJoystickCustomAssignMode() const { return mGlobals.joystickActive != 0; }
    bool GetGlobalJoystickCustomAssignModeAll(std::uint8_t& pannerFlag, std::uint32_t& axis) const;
    bool GetGlobalPIAutoEnableMode() const { return mGlobals.piAutoEnable != 0; }
    bool GetGlobalSafeEnableMode() const { return mGlobals.safeEnable != 0; }
    Justification GetGlobalMainBankJustification() const {
        return static_cast<Justification>(mGlobals.mainBankJustification);
    }
    bool GetGlobalFadersOffMode() const { return mGlobals.fadersOff != 0; }
    RotaryMode GetGlobalRotaryMode() const { return static_cast<RotaryMode>(mGlobals.rotaryMode); }
    std::uint32_t GetGlobalRotaryVelocitySpeed() const { return mGlobals.rotaryVelocitySpeed; }
    bool GetGlobalSFPISetupMode() const { return mGlobals.setupOn != 0; }
    std::uint32_t GetGlobalSFPISetupModeValue() const { return mGlobals.setupValue; }
    bool GetGlobalSFPISetupModeAutoEnable() const { return mGlobals.setupFlag != 0; }
    bool GetGlobalLatchChannelSelects() const { return mGlobals.latchChannelSelects != 0; }
    bool GetGlobalBottomJustifySendsInserts() const { return mGlobals.bottomJustifySendsInserts != 0; }
    bool GetGlobalPanOnBottomEncoder() const { return mGlobals.panOnBottomEncoder != 0; }
    bool GetGlobalSupressAppTargeting() const { return mGlobals.supressAppTargeting != 0; }
    bool GetGlobalChannelStripSendMeters() const { return mGlobals.channelStripSendMeters != 0; }
    bool GetGlobalChannelStripInsertMeters() const { return mGlobals.channelStripInsertMeters != 0; }
    bool GetGlobalOpenWindowsFromChannelStrip() const { return mGlobals.openWindowsFromChannelStrip != 0; }
    bool GetGlobalPendingSaveMode() const { return mGlobals.pendingSave != 0; }
    std::int16_t GetGlobalPlugInWindowBullseyeOwner() const { return mGlobals.plugInWindowBullseyeOwner; }
    std::int16_t GetGlobalPannerWindowBullseyeOwner() const { return mGlobals.pannerWindowBullseyeOwner; }
    std::uint32_t GetGlobalSuperfaderGroupMapMode(std::int32_t group) const;
    std::int16_t GetGlobalSuperfaderGroupMapFlipRow(std::int32_t group) const;
    bool GetGlobalSuperfaderGroupMapAssignMode() const { return mGlobals.groupMapAssign != 0; }
    std::uint32_t GetGlobalSuperfaderCustomGroupMapMode(std::int16_t customGroup) const;
    std::int16_t GetGlobalSuperfaderCustomGroupMapFlipRow(std::int16_t customGroup) const;
    bool GetGlobalSuperfaderCustomGroupMapAssignMode() const { return mGlobals.customGroupMapAssign != 0; }
    std::uint32_t GetGlobalCenterSectionMeterMode() const { return mGlobals.centerSectionMeterMode; }
    Justification GetGlobalSuperfaderBankBoundaryJustification() const {
        return static_cast<Justification>(mGlobals.superfaderBankBoundaryJustification);
    }

    // ---- Setters, called by each unit's listener of the mode's 'SETV' -----------------------------------------
    void SetGlobalChannelStripMode(std::int32_t mode);
    void SetGlobalFaderFlipRow(std::int16_t row);
    void SetGlobalFaderFlopRow(std::int16_t row);
    void SetGlobalFaderScribbleDisplayMode(std::int32_t mode);
    void SetGlobalControlScribbleDisplayMode(std::int32_t mode);
    void SetGlobalMutePrePostMode(std::int32_t mode);
    void SetGlobalSelectMode(std::int32_t mode);
    void SetGlobalSwitchDown(std::int16_t index, bool down);
    virtual void SetGlobalSuperfaderMode(std::int32_t mode, bool flag);
    void SetGlobalSuperfaderLastGroupMode(std::int32_t mode);
    void SetGlobalSuperfaderGroupEnableMode(bool on);
    void SetGlobalSuperfaderGroupAssignMode(bool on);
    void SetGlobalSuperfaderCustomGroupAssignMode(bool on);
    void SetGlobalSuperfaderGroupIndex(std::int16_t index);
    void SetGlobalSuperfaderGroupRange(std::int32_t range);
    void SetGlobalSuperfaderCustomGroupIndex(std::int16_t index);
    void SetGlobalSuperfaderMaxBankSize(std::int16_t size);
    virtual void SetGlobalSuperfaderPlugInState(std::uint32_t trackId, std::uint16_t insert,
                                                const SuperfaderPlugInMapBlock* block);
    void SetGlobalSuperfaderPlugInMapAssignMode(bool on, std::int16_t value);
    void SetGlobalSelectionCounterMode(std::int32_t mode);
    void SetGlobalJoystickCustomAssignMode(bool active, bool pannerFlag, std::int32_t axis);
    void SetGlobalPIAutoEnableMode(bool on);
    void SetGlobalSafeEnableMode(bool on);
    void SetGlobalMainBankJustification(std::int32_t justification);
    void SetGlobalFadersOffMode(bool on);
    void SetGlobalRotaryMode(std::int32_t mode);
    void SetGlobalRotaryVelocitySpeed(std::int32_t speed);
    void SetGlobalSFPISetupMode(bool on, std::int32_t value, bool flag);
    void SetGlobalLatchChannelSelects(bool on);
    void SetGlobalBottomJustifySendsInserts(bool on);
    void SetGlobalPanOnBottomEncoder(bool on);
    void SetGlobalSupressAppTargeting(bool on);
    void SetGlobalChannelStripSendMeters(bool on);
    void SetGlobalChannelStripInsertMeters(bool on);
    void SetGlobalOpenWindowsFromChannelStrip(bool on);
    void SetGlobalPendingSaveMode(bool on);
    void SetGlobalPlugInWindowBullseyeOwner(std::int16_t owner);
    void SetGlobalPannerWindowBullseyeOwner(std::int16_t owner);
    void SetGlobalSuperfaderGroupMapMode(std::int32_t group, std::int32_t mode, std::int16_t flipRow);
    void SetGlobalSuperfaderGroupMapAssignMode(bool on);
    void SetGlobalSuperfaderCustomGroupMapMode(std::int16_t customGroup, std::int32_t mode, std::int16_t flipRow);
    void SetGlobalSuperfaderCustomGroupMapAssignMode(bool on);
    void SetGlobalCenterSectionMeterMode(std::int32_t mode);
    void SetGlobalSuperfaderBankBoundaryJustification(std::int32_t justification);

private:
    struct MapEntry {
        std::uint32_t mode = 0;
        std::int16_t flipRow = 0;
        friend bool operator==(const MapEntry&, const MapEntry&) = default;
    };
    // The modes in the order in which the surface keeps them.
    struct GlobalModes {
        std::uint32_t channelStripMode = 0;
        std::int16_t faderFlipRow = GlobalLimits::kNoRow;
        std::int16_t faderFlopRow = GlobalLimits::kNoRow;
        std::uint32_t faderScribbleDisplayMode = 0;
        std::uint32_t controlScribbleDisplayMode = 0;
        std::uint32_t mutePrePostMode = 0;
        std::uint32_t selectMode = 1;
        std::uint64_t switchDown = 0;
        std::uint32_t superfaderMode = 0;
        std::uint32_t superfaderLastGroupMode = 4;
        std::uint8_t superfaderGroupEnable = 0;
        std::uint8_t superfaderGroupAssign = 0;
        std::uint8_t superfaderCustomGroupAssign = 0;
        std::int16_t superfaderGroupIndex = 0;
        std::uint32_t superfaderGroupRange = 0;
        std::int16_t superfaderCustomGroupIndex = 0;
        std::int16_t superfaderMaxBankSize = 8;
        std::uint32_t plugInTrack = 0;
        std::uint16_t plugInInsert = 0;
        SuperfaderPlugInMapBlock plugInMap;
        std::uint8_t plugInMapAssign = 0;
        std::int16_t plugInMapAssignValue = 0;
        std::uint32_t selectionCounterMode = 0;
        std::uint8_t joystickActive = 0;
        std::uint8_t joystickPannerFlag = 1;
        std::uint32_t joystickAxis = 0;
        std::uint8_t piAutoEnable = 0;
        std::uint8_t safeEnable = 0;
        std::uint32_t mainBankJustification = 1;
        std::uint8_t fadersOff = 0;
        std::uint32_t rotaryMode = 0;
        std::uint32_t rotaryVelocitySpeed = 1;
        std::uint8_t setupOn = 0;
        std::uint32_t setupValue = 0;
        std::uint8_t setupFlag = 0;
        std::uint8_t latchChannelSelects = 0;
        std::uint8_t bottomJustifySendsInserts = 0;
        std::uint8_t panOnBottomEncoder = 0;
        std::uint8_t supressAppTargeting = 0;
        std::uint8_t channelStripSendMeters = 0;
        std::uint8_t channelStripInsertMeters = 0;
        std::uint8_t openWindowsFromChannelStrip = 0;
        std::uint8_t pendingSave = 0;
        std::int16_t plugInWindowBullseyeOwner = 0;
        std::int16_t pannerWindowBullseyeOwner = 0;
        std::array<MapEntry, GlobalLimits::kGroups> groupMap{};
        std::uint8_t groupMapAssign = 0;
        std::array<MapEntry, GlobalLimits::kCustomGroups> customGroupMap{};
        std::uint8_t customGroupMapAssign = 0;
        std::uint32_t centerSectionMeterMode = 0;
        std::uint32_t superfaderBankBoundaryJustification = 2;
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
