// The framework's controller of one surface unit: the root of the unit's component sets, the owner of its
// components, I/O manager and token listeners, and the unit's link to Vandra and to the other units.
//
// It keeps what the sections read of the world (the strips' tracks and targets, the banks, the application state,
// the session flag) and offers what they do to it: the send operations, the strip changes, and the generic
// behaviours of keys, faders and encoders. Vandra drives it through the entry points at the end: packets from the
// hardware, ticks, strip changes, banks, sessions and preferences. Each entry point is one outermost call: what it
// sends is delivered when it ends.
#pragma once

#include "platform/cask/Sys_Umid.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/SRX_SessionInfo.h"
#include "platform/srx/SRX_Types.h"
#include "platform/srx/SZunSDSToken.h"
#include "platform/srx/StripRecords.h"
#include "platform/srx/TSDSName.h"
#include "platform/srx/TSRX_AssignmentBehaviours.h"
#include "platform/srx/TSRX_AutomationBehaviours.h"
#include "platform/srx/TSRX_BankBehaviours.h"
#include "platform/srx/TSRX_ComponentID.h"
#include "platform/srx/TSRX_ComponentSet.h"
#include "platform/srx/TSRX_EditingBehaviours.h"
#include "platform/srx/TSRX_InactiveBehaviours.h"
#include "platform/srx/TSRX_InsertBehaviours.h"
#include "platform/srx/TSRX_MicPreBehaviours.h"
#include "platform/srx/TSRX_MidiBehaviours.h"
#include "platform/srx/TSRX_MixingBehaviours.h"
#include "platform/srx/TSRX_PanBehaviours.h"
#include "platform/srx/TSRX_PannerBehaviours.h"
#include "platform/srx/TSRX_PlugInBehaviours.h"
#include "platform/srx/TSRX_ResourceMap.h"
#include "platform/srx/TSRX_SendBehaviours.h"
#include "platform/srx/TSRX_SessionBehaviours.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "platform/srx/TSRX_TokenListenerMgr.h"
#include "platform/srx/TSRX_TransportBehaviours.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

class SDSMenuData;
class Sys_FileLoc;
class TInsertSectionDataIf;
class TOutputSectionDataIf;
class TSRX_Component;
class TSRX_IOMgr;
class TTokenTask;
class TTrackDataIf;
class TVandraLink;
class Sys_TypedInStream;
class Sys_TypedOutStream;
struct TSRX_Command;

// The operations through which Vandra itself starts and ends a unit.
class TBaseController {
public:
    TBaseController() = default;
    TBaseController(const TBaseController&) = delete;
    TBaseController& operator=(const TBaseController&) = delete;
    virtual ~TBaseController() = default;

    // Starts the unit. `context` is Vandra (a `TVandraLink`), `tokenTask` the queue the units share, `send` the
    // road to the unit's hardware; the unit number and command source id tell units apart.
    virtual void IController(ESRX_UnitType unitType, void* context, TTokenTask* tokenTask, TTokenTask* reserved,
                             const Sys_FileLoc& location, TSRX_SendPacketProc send, std::int16_t unitNumber,
                             std::int16_t commandSourceId, char (*name)[32], std::int32_t flags, std::int16_t maxPacket,
                             std::int16_t reserved2, TSRXPersonality* personality) = 0;
};

// The controller's behaviours are split by topic into the bases after the component set.
class TSRX_Controller : public TBaseController,
                        public TSRX_ComponentSet,
                        public TSRX_MixingBehaviours,
                        public TSRX_InsertBehaviours,
                        public TSRX_PlugInBehaviours,
                        public TSRX_SendBehaviours,
                        public TSRX_PanBehaviours,
                        public TSRX_PannerBehaviours,
                        public TSRX_BankBehaviours,
                        public TSRX_AutomationBehaviours,
                        public TSRX_TransportBehaviours,
                        public TSRX_EditingBehaviours,
                        public TSRX_AssignmentBehaviours,
                        public TSRX_InactiveBehaviours,
                        public TSRX_MicPreBehaviours,
                        public TSRX_SessionBehaviours,
                        public TSRX_MidiBehaviours {
public:
    // A strip's record key and the transport's share a name.
    using TSRX_MixingBehaviours::HandleRecordSwitch;
    using TSRX_TransportBehaviours::HandleRecordSwitch;

    static constexpr std::int16_t kMainBank = 0;
    static constexpr std::int16_t kSuperfaderBank = 1;

    TSRX_Controller(std::int16_t numStrips, std::int16_t numVirtualStrips, std::int16_t value3, std::int16_t value4);
    ~TSRX_Controller() override;

    void IController(ESRX_UnitType unitType, void* context, TTokenTask* tokenTask, TTokenTask* reserved,
                     const Sys_FileLoc& location, TSRX_SendPacketProc send, std::int16_t unitNumber,
                     std::int16_t commandSourceId, char (*name)[32], std::int32_t flags, std::int16_t maxPacket,
                     std::int16_t reserved2, TSRXPersonality* personality) override;

    // ---- What the unit answers the framework ----------------------------------------------------------------
    virtual std::int16_t GetStripNumPlugInControls(std::int16_t /*strip*/) { return 0; }
    virtual void BankStateHasChanged(std::int16_t bank, const TBankState& state);
    virtual ETrackExtent GetTrackExtent(bool /*ask*/) { return kExtentThisTrack; }
    virtual void CreateIOMgr(std::int32_t unitNumber, std::int32_t maxPacket);
    virtual bool GetLatchChannelSelects() { return false; }
    virtual TSRX_Component* CreateComponent(TSRX_ComponentID /*id*/, std::int16_t /*type*/) { return nullptr; }
    virtual bool IsStripTargetTypeSupported(std::int16_t /*strip*/, std::int32_t /*type*/) { return false; }
    virtual bool RequestToChangeStripTarget(std::int16_t /*strip*/, TTrackDataIf* /*track*/, std::int32_t /*type*/,
                                            std::int16_t /*insert*/, std::int16_t /*stream*/, bool /*flag*/) {
        return false;
    }
    virtual bool HighlightStripPlugInControls(std::int16_t /*strip*/) { return false; }
    // Called by the framework when Vandra asks for a focus track; nothing in this tree calls it.
    virtual void RequestFocusTrack(std::uint32_t /*trackId*/) {}
    // The strips this unit lends to the banks (a pack its sixteen, the center section none).
    virtual std::int16_t GetNumBankStrips() const { return 0; }
    virtual std::int32_t GetMainBankJustification() const { return 1; }
    // The layout that the unit's components are built from: its kind's, unless a unit brings its own.
    virtual const TSRX_ResourceMap& GetResourceMap() const { return TSRX_ResourceMap::ForUnit(mUnitType); }

    // ---- The unit --------------------------------------------------------------------------------------------
    ESRX_UnitType GetUnitType() const { return mUnitType; }
    std::int16_t GetUnitNumber() const { return mUnitNumber; }
    const char* GetName() const { return mName.data(); }
    std::int16_t GetNumStrips() const { return mNumStrips; }
    std::int16_t GetNumVirtualStrips() const { return mNumVirtualStrips; }
    bool IsLocalStrip(std::int16_t strip) const { return strip >= 0 && strip < mNumStrips; }
    bool IsVirtualStrip(std::int16_t strip) const { return strip < 0 && strip >= -mNumVirtualStrips; }
    bool IsStrip(std::int16_t strip) const { return IsLocalStrip(strip) || IsVirtualStrip(strip); }
    TSRX_IOMgr* GetIOMgr() const { return mIOMgr.get(); }
    TSRX_StringUtils* GetStringUtils() { return &mStringUtils; }
    TSRX_TokenListenerMgr* GetTokenListenerMgr() { return &mListenerMgr; }
    const AppStateRecord* GetAppStateRecord() const { return &mAppState; }
    std::int16_t GetCommandSourceID() const { return mCommandSourceId; }
    bool IsSessionOpen() const { return mSessionOpen; }
    const SRX_SessionInfo& GetSessionInfo() const { return mSessionInfo; }
    bool GetFlashPhase() const { return mFlashPhase; }
    SDSMenuData* GetGroupMenu() const;
    TVandraLink* GetHost() const { return mHost; }
    TTokenTask* GetTokenTask() const { return mTask; }

    // Address names.
    const TSDSName& GetSDSControllerName() const { return mControllerName; }
    const TSDSName& GetSDSAllControllersName() const { return mAllControllersName; }
    static TSDSName GetSDSControllerStripName(std::int16_t strip) { return TSDSName::ControllerStrip(strip); }
    static TSDSName GetSDSBaseName(std::int16_t strip) { return TSDSName::Base(strip); }
    static TSDSName GetSDSSectionName(std::int16_t strip, bool main, std::int16_t send) {
        return TSDSName::Section(strip, main, send);
    }
    static TSDSName GetSDSEffectName(std::int16_t strip, std::int16_t insert) {
        return TSDSName::Effect(strip, insert);
    }
    static TSDSName GetSDSPlugInControlName(std::int16_t strip, std::int32_t control) {
        return TSDSName::PlugInControl(strip, control);
    }
    static TSDSName GetSDSPanName(std::int16_t strip, bool main, std::int16_t send) {
        return TSDSName::Pan(strip, main, send);
    }
    static TSDSName GetSDSGroupName(std::int16_t group) { return TSDSName::Group(group); }
    static TSDSName GetSDSTimeSourceName() { return TSDSName::TimeSource(); }

    // Sending. Everything is queued and delivered in the order sent, but for a global setting's echo to this
    // unit, which is delivered at once.
    void SendControllerToken(const SZunSDSToken& token);
    void SendAllControllersToken(const SZunSDSToken& token);
    void SendControllerStripToken(const SZunSDSToken& token, std::int16_t strip);
    void SendStripToken(const SZunSDSToken& token, std::int16_t strip);
    void SendEffectSectionToken(const SZunSDSToken& token, std::int16_t strip, std::int16_t insert);
    void SendCommandToken(std::uint32_t code, std::int32_t a1 = 0, std::int32_t a2 = 0, std::int32_t a3 = 0,
                          std::int32_t a4 = 0, std::int32_t a5 = 0, std::int32_t a6 = 0, std::int32_t a7 = 0,
                          std::int32_t a8 = 0);
    void SendTransportCommand(std::uint32_t code, std::int32_t a1 = 0, std::int32_t a2 = 0, std::int32_t a3 = 0,
                              std::int32_t a4 = 0, std::int32_t a5 = 0);
    void SendJogWheelToken(std::int32_t a0, std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                           std::int32_t a5);
    void SendModifierKeysToken(std::uint32_t code, bool down);
    void SendKeyToken(ESys_VirtualKey key, std::int32_t value, ESys_VirtualKeyEventType eventType);

    // Preferences.
    void AddAppPrefsStreamObject(TSRX_StreamObject* object);
    void AddSessionPrefsStreamObject(TSRX_StreamObject* object);

    // Strips, targets and banks.
    TTrackDataIf* GetTrackDataIf(std::int16_t strip) const;
    TInsertSectionDataIf* GetInsertSectionDataIf(std::int16_t strip, std::int16_t insert) const;
    TOutputSectionDataIf* GetOutputSectionDataIf(std::int16_t strip, bool main, std::int16_t send) const;
    const FloatingStripTarget& GetStripTarget(std::int16_t strip) const;
    const StripPlugInControlTarget& GetStripPlugInControlTarget(std::int16_t strip) const;
    const TBankState& GetBankState(std::int16_t bank) const;
    std::int16_t GetBankIndex(std::int16_t strip) const;
    Sys_Umid GetBankStripInstanceID(std::int16_t strip) const;
    // The strip's position in its bank, 0 for the bank's first strip.
    std::int16_t GetBankStripRelBankOffset(std::int16_t strip) const;
    // Asks Vandra to put a track on a strip (the focus strip -1 on every unit).
    void ChangeStripTrack(std::int16_t strip, std::uint32_t trackId, bool flag);
    void ChangeStripTrack(std::int16_t strip, const Sys_Umid& trackId, bool flag);
    void ChangeStripTarget(std::int16_t strip, std::int32_t type, std::uint32_t trackId, std::int16_t first,
                           std::int16_t second, EWindowManagement windows, bool flag);
    void ChangeStripPlugInControlTarget(std::int16_t strip, const StripPlugInControlTarget& target);
    // The same by control numbers: strip control i drives plug-in control `controls[i]` of the targeted insert.
    void ChangeStripPlugInControlTarget(std::int16_t strip, std::span<const std::int32_t> controls);
    void IncChangeCount();

    // Components.
    TSRX_Component* FindComponent(TSRX_ComponentID id) const;
    TSRX_Component* FindOrCreateComponent(TSRX_ComponentID id, std::int16_t type);
    template <class Fn>
    void ForEachComponent(Fn&& fn) const {
        for (const auto& [id, component] : mComponents)
            fn(*component);
    }

    // Local state of a set, read from saved bytes; a damaged state resets the set instead.
    void RestoreLocalState(TSRX_ComponentSet& set, std::span<const std::uint8_t> bytes);
    // Local state of a set, written into `bytes`; returns the bytes used.
    std::size_t SaveLocalState(TSRX_ComponentSet& set, std::span<std::uint8_t> bytes);

    // ---- Entry points: what Vandra and the hardware do to the unit -------------------------------------------
    void ReceivePacket(std::span<const std::uint8_t> packet);
    // One tick of the idle loop at the clock's current tick: idle, and the flash phases when they turn.
    void RunIdleTick();
    void RunMeterPass(const MeterDataRecord& meters, double time);
    void SetAppStateRecord(const AppStateRecord& state);
    void SetSessionOpen(bool open);
    // Vandra's summary of the session; it announces a new one with 'CURV' 'HSES'.
    void SetSessionInfo(const SRX_SessionInfo& info) { mSessionInfo = info; }
    // Puts a track on a strip, with the notifications of a track change.
    void AssignStripTrack(std::int16_t strip, TTrackDataIf* track, const Sys_Umid& instanceId, std::int16_t bank,
                          bool flag, std::int16_t bankOffset = 0);
    void SetBankState(std::int16_t bank, const TBankState& state);
    // Vandra changed the plug-in in an insert of a track: every strip that targets that insert is told its target
    // anew, as Vandra's own retargeting, so that its modes map the new plug-in's controls, or none.
    void RefreshInsertTargets(std::uint32_t trackId, std::int16_t insert);
    // Vandra offers a target to a strip, as when a person picks a plug-in, an output or a send in Vandra's own
    // windows: a virtual strip takes it when the unit agrees (RequestToChangeStripTarget); a strip of the unit's own
    // takes a target of its own track that it supports. Taken, it is the strip's target with the flag of a strip that
    // Vandra itself retargets.
    bool OfferStripTarget(std::int16_t strip, TTrackDataIf* track, std::int32_t type, std::int16_t first,
                          std::int16_t second);
    void SaveAppPreferences(Sys_TypedOutStream& stream);
    void LoadAppPreferences(Sys_TypedInStream& stream);
    void SaveSessionPreferences(Sys_TypedOutStream& stream);
    void LoadSessionPreferences(Sys_TypedInStream& stream);
    // Delivery from the token task.
    void DeliverToken(const TSDSName& name, const SZunSDSToken& token);
    void DeliverHostToken(const TSDSName& name, std::uint32_t track, const SZunSDSToken& token);
    // Under the name of every strip control that maps plug-in control `control` of that insert and stream.
    void DeliverPlugInControlToken(std::uint32_t track, std::int16_t insert, std::int16_t stream, std::int32_t control,
                                   const SZunSDSToken& token);
    // The I/O manager's road out.
    void SendPacketToHardware(std::span<const std::uint8_t> packet, std::uint32_t flags);
    // Whether a call into the system runs, so that the frames it makes are held until it ends.
    bool IsInCall() const;
    // The unit's I/O manager holds its first frame of the call.
    void NoteHeldFrames();
    // The unit's I/O manager no longer knows what the element shows.
    void NoteShownForgotten(TSRX_ComponentID id);
    // The frames held while the outermost call ran go out; the token task calls it when the call ends.
    void SendHeldFrames();

protected:
    void AdoptIOMgr(TSRX_IOMgr* ioMgr);
    // A global setting's echo: to this unit's listeners at once, so that the unit's sections hold the new setting
    // before anything queued reaches them.
    void SendControllerEchoToken(const SZunSDSToken& token);

private:
    // Every token reaches this unit's listeners here, the token task's monitor told of it first.
    void Hear(const TSDSName& name, const SZunSDSToken& token);

    struct StripState {
        TTrackDataIf* track = nullptr;
        FloatingStripTarget target;
        StripPlugInControlTarget controlTarget;
        std::int16_t bank = kMainBank;
        std::int16_t bankOffset = 0;
        Sys_Umid instanceId;
    };
    StripState* FindStrip(std::int16_t strip);
    const StripState* FindStrip(std::int16_t strip) const;
    void PostCommand(const TSRX_Command& command);
    template <class Fn>
    void StreamEach(const std::vector<TSRX_StreamObject*>& objects, Fn&& fn);

    std::int16_t mNumStrips;
    std::int16_t mNumVirtualStrips;
    ESRX_UnitType mUnitType = kSRX_FaderPack;
    std::int16_t mUnitNumber = 0;
    std::int16_t mCommandSourceId = 0;
    std::array<char, 32> mName{};
    TVandraLink* mHost = nullptr;
    TTokenTask* mTask = nullptr;
    TSRX_SendPacketProc mSend = nullptr;
    TSRXPersonality* mPersonality = nullptr;
    std::unique_ptr<TSRX_IOMgr> mIOMgr;
    TSRX_StringUtils mStringUtils;
    TSRX_TokenListenerMgr mListenerMgr;
    AppStateRecord mAppState;
    bool mSessionOpen = false;
    SRX_SessionInfo mSessionInfo;
    bool mFlashPhase = false;
    bool mQuickFlashPhase = false;
    TSDSName mControllerName = TSDSName::Controller();
    TSDSName mAllControllersName = TSDSName::AllControllers();
    std::vector<StripState> mStrips;
    std::array<TBankState, 2> mBanks;
    std::map<TSRX_ComponentID, std::unique_ptr<TSRX_Component>> mComponents;
    std::vector<TSRX_StreamObject*> mAppPrefsObjects;
    std::vector<TSRX_StreamObject*> mSessionPrefsObjects;
};

// Asked for on every input, tick and token of every strip: inline, like the strip range checks they use.
inline TSRX_Controller::StripState* TSRX_Controller::FindStrip(std::int16_t strip) {
    return IsStrip(strip) ? &mStrips[static_cast<std::size_t>(strip + mNumVirtualStrips)] : nullptr;
}

inline const TSRX_Controller::StripState* TSRX_Controller::FindStrip(std::int16_t strip) const {
    return IsStrip(strip) ? &mStrips[static_cast<std::size_t>(strip + mNumVirtualStrips)] : nullptr;
}

inline TTrackDataIf* TSRX_Controller::GetTrackDataIf(std::int16_t strip) const {
    const StripState* state = FindStrip(strip);
    return state != nullptr ? state->track : nullptr;
}

inline std::int16_t TSRX_Controller::GetBankIndex(std::int16_t strip) const {
    const StripState* state = FindStrip(strip);
    return state != nullptr && IsLocalStrip(strip) ? state->bank : std::int16_t{-1};
}
