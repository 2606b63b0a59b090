// A small Vandra: the application that the surface units live in. It owns the token task that every unit shares,
// starts and stops the units, keeps their preferences, opens and closes the session, holds the application state
// that the surface shows, answers the units' requests and drives the clock.
//
// Whatever a light, fader, ring, meter or display can show is state here: changing it sends the token that the
// sections listen for. What the host does to a unit is an outermost call into it, so that what the unit sends in
// answer is delivered when the call ends; a request that a unit makes from inside a delivery is answered after
// the one in progress, never by recursing into it.
#pragma once

#include "host/BuiltInSession.h"
#include "host/HostEditing.h"
#include "host/HostManagement.h"
#include "host/HostStateField.h"
#include "host/HostTransport.h"
#include "host/MeterSubscriptions.h"
#include "host/PreferenceStore.h"
#include "host/Session.h"
#include "host/SuperfaderBank.h"
#include "platform/cask/Sys_FileLoc.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/SRX_Types.h"
#include "platform/srx/StripRecords.h"
#include "platform/srx/TTokenTask.h"
#include "platform/srx/TVandraLink.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vandra {

struct ReceivedCommand {
    std::string unit;
    TSRX_Command command;
};

class Host final : public TVandraLink {
public:
    static constexpr std::uint32_t kMeterTicks = ::kMeterTicks;
    static constexpr std::size_t kMasterMeterSamples = 8;
    static constexpr std::uint32_t kSaveStateUnsaved = AppStateRecord::kSaveUnsaved;
    // How many strip requests one outermost request may set off: a unit that asks again from every notification
    // it gets would otherwise never stop.
    static constexpr std::size_t kMaxStripRequests = 256;

    // What the host needs to start one unit: the object, its kind, its name ("center", "pack1"), and the road from
    // the unit to its hardware.
    struct UnitStart {
        TSRX_Controller* controller = nullptr;
        ESRX_UnitType kind = kSRX_FaderPack;
        std::string name;
        TSRX_SendPacketProc send = nullptr;
        TSRXPersonality* personality = nullptr;
    };

    explicit Host(std::unique_ptr<Session> session = MakeBuiltInSession());
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host() override;

    // ---- Units ---------------------------------------------------------------------------------------------
    void SetModuleLocation(Sys_FileLoc location) { mModule = std::move(location); }
    // Starts every unit (IController), then reads each one's stored application preferences.
    void StartUnits(std::span<const UnitStart> units);
    // Starts one unit; the host keeps it until it is removed.
    void AddUnit(const UnitStart& unit);
    void LoadAppPreferences();
    // Forgets every unit before they are deleted; their preferences stay.
    void RemoveAllUnits();
    TSRX_Controller& GetUnit(std::size_t index) const { return *mUnits.at(index).controller; }
    const std::string& GetUnitName(std::size_t index) const { return mUnits.at(index).name; }
    TSRX_Controller* FindUnit(std::string_view name) const;

    // ---- Preferences ---------------------------------------------------------------------------------------
    void SaveAppPreferences();
    void SaveSessionPreferences();
    PreferenceStore& GetPreferences() { return mPreferences; }

    // ---- The session ---------------------------------------------------------------------------------------
    // Each unit's session preferences, then its session flag and OpenSession, then the tracks: the banks that the
    // units asked for meanwhile, the main bank across the packs, and the strips' own requests.
    void OpenSession();
    // The tracks of every strip first, then the session flag.
    void CloseSession();
    // Saves the session preferences of every unit, closes the session and opens what was saved.
    void ReopenSession();
    bool IsSessionOpen() const { return mSessionOpen; }
    Session& GetSession() const { return *mSession; }
    // The track that every unit's focus strip shows, or null.
    TTrackDataIf* GetFocusTrack() const { return mFocus; }
    bool HasUnsavedChanges() const { return mAppState.saveState == kSaveStateUnsaved; }
    std::uint32_t GetChangeCount() const { return mChangeCount; }
    // Saved, or changed since: the save state, announced when it changes.
    void SetUnsavedChanges(bool unsaved);

    // ---- The main bank -------------------------------------------------------------------------------------
    // The strips that the units lend to the main bank, in unit order, show the session's tracks from the bank's
    // offset on; with fewer tracks than strips the tracks lie as the main bank's justification says. A move or
    // Home that changes the tracks on the strips announces the bank's state to every unit, then 'CURV' 'HCBS'.
    void MoveMainBank(std::int32_t strips);
    void HomeMainBank();

    // ---- Application state ---------------------------------------------------------------------------------
    // Every unit's copy of the record first, then the field's token.
    void SetState(const HostStateField& field, std::uint32_t value);
    // False for an unknown field or a value beyond it; nothing changes then.
    bool SetState(std::string_view field, std::uint32_t value);
    std::uint32_t GetState(std::string_view field) const;
    // Sets a field of the table and announces it, only when the value changes.
    void ChangeState(std::string_view field, std::uint32_t value);
    // A token from Vandra's time source: the times that the counters show.
    void PostTimeToken(const SZunSDSToken& token);
    HostEditing& GetEditing() { return mEditing; }
    const HostTransport& GetTransport() const { return mTransport; }

    // ---- Time ----------------------------------------------------------------------------------------------
    // One tick of 1/60 s: the clock, the idle loop of every unit and, every second tick while the transport
    // plays, a meter pass.
    void Tick();
    void RunTicks(std::uint32_t ticks);

    // ---- What the units said -------------------------------------------------------------------------------
    const std::vector<ReceivedCommand>& GetCommands() const { return mCommands; }
    const MeterSubscriptions& GetMeterSubscriptions() const { return mMeterSubscriptions; }
    // Told of every meter request that a unit sends, after the host took it in.
    using MeterMonitor = std::function<void(const MeterRequest&)>;
    void SetMeterMonitor(MeterMonitor monitor) { mMeterMonitor = std::move(monitor); }
    TTokenTask& GetTokenTask() { return mTask; }

    // ---- TVandraLink ---------------------------------------------------------------------------------------
    void ReceiveStripToken(TSRX_Controller& unit, std::int16_t strip, std::uint32_t track,
                           const SZunSDSToken& token) override;
    void ReceiveEffectSectionToken(TSRX_Controller& unit, std::int16_t strip, std::uint32_t track, std::int16_t insert,
                                   const SZunSDSToken& token) override;
    void ReceiveCommand(TSRX_Controller& unit, const TSRX_Command& command) override;
    TTrackDataIf* FindTrack(std::uint32_t trackId) override;
    TTrackDataIf* FindTrack(const Sys_Umid& uniqueId) override;
    const AppStateRecord& GetAppState() const override { return mAppState; }
    SDSMenuData* GetGroupMenu() override;
    void RequestStripTrack(TSRX_Controller& unit, std::int16_t strip, TTrackDataIf* track, bool flag) override;
    void IncChangeCount() override;
    void SetTrackValue(TTrackDataIf& track, ETrackValue value, std::int32_t number, ETrackExtent extent) override;
    void SetOutputValue(TTrackDataIf& track, bool main, std::int16_t send, EOutputValue value, std::int32_t number,
                        ETrackExtent extent) override;
    void SetInsertValue(TTrackDataIf& track, std::int16_t insert, EInsertValue value, std::int32_t number,
                        ETrackExtent extent) override;
    void SetPlugInControlValue(TTrackDataIf& track, std::int16_t insert, std::int16_t stream, std::int32_t control,
                               EPlugInControlValue value, std::int32_t number) override;
    void SetPanValue(TTrackDataIf& track, bool main, std::int16_t send, EPanControlType type, bool side,
                     EPanValue value, std::int32_t number, ETrackExtent extent) override;

    void SetTracksValue(ETrackExtent extent, ETrackValue value, std::int32_t number) override;
    void SetTracksOutputValue(ETrackExtent extent, EOutputValue value, std::int32_t number) override;
    void SetAppStateValue(EAppStateValue value, std::uint32_t number) override;
    void AssignInput(TTrackDataIf& track, const MenuChoice& input) override;
    void AssignOutput(TTrackDataIf& track, bool main, std::int16_t send, const MenuChoice& output) override;
    void AssignPlugIn(TTrackDataIf& track, std::int16_t insert, std::uint32_t plugInId, ETrackExtent extent,
                      bool openWindow) override;
    void SetInsertActive(TTrackDataIf& track, std::int16_t insert, bool active) override;

    // Clear Clip: every output and plug-in of the session that shows a clip shows none, each announced.
    void ClearClips();

    // ---- The session's hardware ----------------------------------------------------------------------------
    // A track's remote mic preamp comes or goes.
    void ConnectMicPreamp(Track& track, bool connected);

    // ---- Vandra's own windows ------------------------------------------------------------------------------
    // A track renamed: the session changed, and the strips that show the track hear of it.
    void RenameTrack(Track& track, std::string name);
    // Whether the surface may target the track; a unit asked to take a target of one that it may not refuses.
    // Nothing that a strip shows follows from it, so no token announces it.
    void SetTrackTargetable(Track& track, bool targetable);

private:
    void OpenOutputWindow(const TSRX_Command& command);
    // 'ARMT': the machine arms the track of that zero-based number, or disarms it when it is armed.
    void ArmMachineTrack(std::int32_t number);
    // The tracks that an action on `track` reaches, and those that one on all or the selected tracks reaches.
    template <class Fn>
    void ForEachReached(TTrackDataIf& track, ETrackExtent extent, Fn&& fn);
    template <class Fn>
    void ForEachOf(ETrackExtent extent, Fn&& fn);
    void StoreTrackValue(Track& track, ETrackValue value, std::int32_t number, bool& changed);
    void StoreOutputValue(Track& track, bool main, std::int16_t send, EOutputValue value, std::int32_t number);
    // An output or a plug-in that clips lights the session's clip indicator, as anything that clips does, until
    // Clear Clip clears it.
    void NoteClip(std::int32_t clip);
    void PostTrackToken(const TSDSName& name, std::uint32_t trackId, std::uint32_t tokenId);
    // The plug-in and mic-preamp windows that the units open and close by command.
    void ApplyWindowCommand(const TSRX_Command& command);
    // What follows a change of a value of tracks: the counts and summaries that the host keeps of them.
    void TrackValuesHaveChanged(ETrackValue value, bool changed);
    // The solo and mute counts and the selected tracks' automation after a change of track values; the automation
    // summary is announced after every change of a track's automation, so that lights of one track follow too.
    void SummariseTracks(bool automationChanged);

    struct Unit {
        TSRX_Controller* controller = nullptr;
        ESRX_UnitType kind = kSRX_FaderPack;
        std::string name;
        std::vector<MeterDataRecord::Sample> meters;
    };
    struct StripRequest {
        TSRX_Controller* unit = nullptr;
        std::int16_t strip = 0;
        TTrackDataIf* track = nullptr;
        bool flag = false;
    };

    bool TracksVisible() const { return mSessionOpen || mOpening; }
    const Unit* Find(const TSRX_Controller& controller) const;
    void AssignMainBank();
    void WithdrawMainBank();
    std::int32_t CountMainBankStrips() const;
    std::int32_t MaxMainBankOffset() const;
    // Puts the tracks from `offset` on the main bank's strips; announces the bank when a strip changed or when
    // `announce` asks for it.
    void LayMainBank(std::int32_t offset, bool announce);
    void SetMainBankState(std::int16_t strips, std::int16_t members);
    void RunBankCommand(const TSRX_Command& command);
    // Bank 1: its filter, its strips and their tracks, then the main bank over the strips that are left.
    void RunSuperfaderCommand(const TSRX_Command& command);
    void RunGroupCommand(const TSRX_Command& command);
    // Plug-in windows that a unit opens or closes for the insert one of its strips targets.
    void RunWindowCommand(TSRX_Controller& unit, const TSRX_Command& command);
    // The window of a strip's new target, which the retarget asked for.
    void OpenTargetWindow(const TSRX_Command& command);
    // Closes every window of a kind ('CLSW'), but the one of `keepTrack` at `keep`.
    void CloseWindows(std::int32_t kind, const Track* keepTrack, std::int16_t keep);
    // Opens the plug-in window of an insert on `stream`, or closes it with -1; announces the window and the bullseye.
    void ShowPlugInWindow(Track& track, std::int16_t slot, std::int16_t stream);
    // Opens or closes the pan window of an output and the mic-pre window of a track, and announces it.
    void ShowPanWindow(Track& track, bool main, std::int16_t send, bool open);
    void ShowMicPreWindow(Track& track, bool open);
    void LaySuperfaderBank();
    void RemoveSuperfaderBank();
    // Every strip of the surface that a bank can take, in unit order.
    template <class Fn>
    void ForEachBankStrip(Fn&& fn) const;
    std::int32_t CountBankStrips() const;
    void ApplyStripRequests();
    void ApplyStripRequest(const StripRequest& request);
    void PostState(std::uint32_t tokenClass, std::uint32_t tokenId);
    void RunMeterPass(std::uint32_t tick, bool playing);

    TTokenTask mTask;
    std::unique_ptr<Session> mSession;
    // The track whose output the center section's meters show.
    const Track* mMaster = nullptr;
    Sys_FileLoc mModule;
    std::vector<Unit> mUnits;
    PreferenceStore mPreferences;
    AppStateRecord mAppState;
    bool mSessionOpen = false;
    bool mOpening = false;
    // The opened session's first tracks are being laid.
    bool mLayingSession = false;
    TTrackDataIf* mFocus = nullptr;
    std::deque<StripRequest> mRequests;
    std::vector<TSRX_Command> mOpeningBankCommands;
    bool mApplyingRequests = false;
    std::uint32_t mChangeCount = 0;
    bool mMetersShowLevels = false;
    std::vector<ReceivedCommand> mCommands;
    MeterSubscriptions mMeterSubscriptions;
    MeterMonitor mMeterMonitor;
    std::int32_t mBankOffset = 0;
    SuperfaderBank mSuperfader;
    HostTransport mTransport{*this};
    HostEditing mEditing{*this};
    HostManagement mManagement{*this};
};

} // namespace vandra
