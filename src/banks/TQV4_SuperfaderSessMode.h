// The superfader while a session is open. It turns a change of the superfader mode into the bank filter command
// that fills the superfader bank; drives strip -2, which follows the focused track unless locked and shows one
// plug-in of it; remembers per track the insert shown and per track and insert the plug-in's page, stream, map and
// flip state; and runs the nine key functions with their lights and the two cells that name what the bank holds.
//
// Holds are hold timers, tested in Idle: a key held longer than the hold time arms a second meaning (the plug-in
// setup mode, the group-enable display, the map-assign modes) in place of what its release would do.
#pragma once

#include "core/TQV4_GlobalValues.h"
#include "core/TQV4_HoldTimer.h"
#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_LockableTarget.h"
#include "core/TQV4_Mode.h"
#include "core/TQV4_Records.h"
#include "platform/cask/Sys_Umid.h"
#include "platform/srx/SRX_Types.h"

#include <array>
#include <cstdint>
#include <map>

class SDSMenuData;
class SZunSDSToken;
class TQV4_CenterSection;
class TSRX_Scribble;
class TSRX_Switch;
class TInsertSectionDataIf;
class TTrackDataIf;

class TQV4_SuperfaderSessMode : public TQV4_Mode, public TQV4_LockableTarget {
public:
    enum Key : std::int16_t { kCustom, kWindow, kGroups, kFlip, kMasters, kMap, kLock, kPlugIn, kBank, kNumKeys };
    static constexpr std::int16_t kNumCells = 2;

    // The plug-in maps per plug-in id, in the order that the records keep them: the ids compared as signed 32-bit
    // numbers, so that an id with the top bit set comes first.
    struct SignedPlugInOrder {
        bool operator()(std::uint32_t a, std::uint32_t b) const {
            return static_cast<std::int32_t>(a) < static_cast<std::int32_t>(b);
        }
    };
    using PlugInMaps = std::map<std::uint32_t, SuperfaderPlugInMapBlock, SignedPlugInOrder>;

    TQV4_SuperfaderSessMode(TSRX_Controller* controller, TSRX_ComponentSet* set, std::int16_t strip, std::uint16_t id);
    ~TQV4_SuperfaderSessMode() override;

    bool IsLocked() const override { return mLocked; }

    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void CreateSDSListeners() override;
    void SyncComponents() override;
    void Idle() override;
    void OpenSession(bool open) override;
    void StripTrackHasChanged(std::int16_t strip, bool flag) override;
    void StripTargetHasChanged(std::int16_t strip, bool flag) override;

    void StreamInAppPreferences(Sys_TypedInStream& stream) override;
    void StreamOutAppPreferences(Sys_TypedOutStream& stream) override;
    void StreamInSessionPreferences(Sys_TypedInStream& stream) override;
    void StreamOutSessionPreferences(Sys_TypedOutStream& stream) override;

    // Keys: each listener hands on the pressed flag of either key of its pair.
    void HandleSuperfaderCustomSwitch(bool pressed);
    void HandleSuperfaderWindowSwitch(bool pressed);
    void HandleSuperfaderGroupsSwitch(bool pressed);
    void HandleSuperfaderFlipSwitch(bool pressed);
    void HandleSuperfaderMastersSwitch(bool pressed);
    void HandleSuperfaderMapSwitch(bool pressed);
    void HandleSuperfaderLockSwitch(bool pressed);
    void HandleSuperfaderPlugInSwitch(bool pressed);
    void HandleSuperfaderBankSwitch(bool pressed);

    using TSuperfaderCustomSwitchListener = SwitchListener<&TQV4_SuperfaderSessMode::HandleSuperfaderCustomSwitch>;
    using TSuperfaderWindowSwitchListener = SwitchListener<&TQV4_SuperfaderSessMode::HandleSuperfaderWindowSwitch>;
    using TSuperfaderGroupsSwitchListener = SwitchListener<&TQV4_SuperfaderSessMode::HandleSuperfaderGroupsSwitch>;
    using TSuperfaderFlipSwitchListener = SwitchListener<&TQV4_SuperfaderSessMode::HandleSuperfaderFlipSwitch>;
    using TSuperfaderMastersSwitchListener = SwitchListener<&TQV4_SuperfaderSessMode::HandleSuperfaderMastersSwitch>;
    using TSuperfaderMapSwitchListener = SwitchListener<&TQV4_SuperfaderSessMode::HandleSuperfaderMapSwitch>;
    using TSuperfaderLockSwitchListener = SwitchListener<&TQV4_SuperfaderSessMode::HandleSuperfaderLockSwitch>;
    using TSuperfaderPlugInSwitchListener = SwitchListener<&TQV4_SuperfaderSessMode::HandleSuperfaderPlugInSwitch>;
    using TSuperfaderBankSwitchListener = SwitchListener<&TQV4_SuperfaderSessMode::HandleSuperfaderBankSwitch>;

    // Token answers.
    void SuperfaderModeHasChanged(std::uint8_t flag);
    void SuperfaderPlugInStateHasChanged();
    void MaxBankSizeHasChanged();
    void JustificationHasChanged();
    void BankStateHasChanged();
    void GroupRangeHasChanged();
    void GroupDisplayHasChanged();
    void SetSuperfaderStream(std::uint16_t stream);
    // The clip or bypass of an insert of strip -2's track: the cells name its plug-in again.
    void EffectStateHasChanged(std::int16_t strip, std::int16_t insert);
    // Another plug-in came to the front: a window opened again starts without the stored flag.
    void EffectBullseyeHasChanged();
    // The window keys ask strip -2 to open or close its plug-in's window.
    void OpenOrCloseTargetWindow(std::uint8_t open);
    void SyncMapAndFlipLeds() { SyncMapLeds(), SyncFlipLeds(); }

    void SyncMastersLeds();
    void SyncPlugInLeds();
    void SyncMapLeds();
    void SyncFlipLeds();
    void SyncCustomLeds();
    void SyncGroupsLeds();
    void SyncBankLeds();
    void SyncWindowLeds();
    void SyncLockLeds();
    void SyncSuperfaderScribbles();

private:
    enum class Light { kOff, kLit, kFlash, kClear };

    TQV4_CenterSection& Center() const;
    SuperfaderMode Mode() const;
    void Broadcast(const SZunSDSToken& token);
    void SetMode(SuperfaderMode mode);
    void LeaveSetupMode();
    void Light(Key key, enum Light light);
    void SendSuperfaderBankFilter();
    void SendBankFilter(std::int32_t kind, std::int32_t param, std::int32_t extra);
    std::uint32_t StripTrackId(std::int16_t strip) const;
    bool ScrubBlocks() const;
    // The plug-in search of strip -2 and the target it leads to: the plug-in found, with `plugIn` for its window, or
    // no target, with `none`.
    void ShowPlugIn(std::int16_t insert, bool found, EWindowManagement plugIn, EWindowManagement none);
    void JumpToNextSuperfaderPlugIn();
    // The window request of a plug-in that the Bank key or a stream choice brings to strip -2.
    EWindowManagement StreamWindowManagement() const;
    // Per-track memory of what strip -2 showed.
    void RememberTrackInsert(const Sys_Umid& track, std::int16_t insert);
    bool FindTrackInsert(const Sys_Umid& track, std::int16_t& insert) const;
    void StorePlugInState(const Sys_Umid& track, std::int16_t insert, const SuperfaderPlugInMapBlock& block);
    void RestorePlugInState(const Sys_Umid& track, std::int16_t insert, SuperfaderPlugInMapBlock& block) const;
    void MatchPlugInStateToInsert(const TTrackDataIf* track, std::int16_t insert,
                                  SuperfaderPlugInMapBlock& block) const;
    void LoadPlugInMap(SuperfaderPlugInMapBlock& block) const;
    void RequestPlugInState(const SuperfaderPlugInMapBlock& block);
    // Map and flip of a group or custom group.
    void HandleGroupMapSwitch(bool pressed, bool custom);
    void FlipGroupMap(bool custom);
    void SendGroupMap(bool custom, std::int32_t mapMode, std::int16_t row);
    std::uint32_t GroupMapMode(bool custom) const;
    std::int16_t GroupFlipRow(bool custom) const;
    void FlipPlugIn();
    const SDSMenuData* FindShownGroupItem(std::int32_t& id) const;
    // The insert strip -2 targets, or null; and whether its window is open.
    const TInsertSectionDataIf* TargetInsert() const;
    bool IsTargetWindowOpen() const;
    void SendWindow(bool open, std::uint8_t flag);

    std::array<TSRX_Switch*, std::size_t{2} * kNumKeys> mKeys{};
    std::array<TSRX_Scribble*, kNumCells> mCells{};
    // The plug-in maps per plug-in id: the session's and the application's copy.
    PlugInMaps mAppMaps;
    PlugInMaps mSessionMaps;
    std::map<Sys_Umid, std::map<std::int32_t, SuperfaderPlugInMapBlock>> mStates;
    std::map<Sys_Umid, std::int16_t> mInserts;
    std::int16_t mStrip;
    Sys_Umid mTrack;
    TQV4_HoldTimer mPlugInHold;
    TQV4_HoldTimer mMapHold;
    TQV4_HoldTimer mGroupsHold;
    bool mPlugInLeave = false;
    bool mCustomMapLeave = false;
    bool mGroupMapLeave = false;
    bool mGroupsLeave = false;
    bool mLocked = false;
    // The window of strip -2's plug-in as last read from the host.
    bool mWindowOpen = false;
    std::uint8_t mWindowFlag = 0;
    std::int16_t mWindowValue1 = 0;
    std::int16_t mWindowValue2 = 0;
};
