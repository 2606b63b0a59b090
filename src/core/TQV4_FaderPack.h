// The controller of a fader pack of sixteen strips.
//
// Its sets are sixteen channel strips and the track meter section; its one mode handles the four modifier keys.
// It routes the framework's strip notifications to the strip concerned and the track meters, and keeps the saved
// strip states: when a strip's state is worth saving the pack streams it and announces it to every unit; every
// pack keeps the announced states in 41 maps (the main bank, the superfader's masters view, 12 custom groups and
// 27 groups), and a strip that is given a track gets back what was saved for it. The maps live in the session
// preferences.
#pragma once

#include "core/TQV4_Controller.h"
#include "core/TQV4_SavedStripStates.h"

#include <array>
#include <cstdint>

class TQV4_FaderPack : public TQV4_Controller {
public:
    static constexpr std::int16_t kNumStrips = 16;
    static constexpr std::int16_t kTrackMetersSubSet = 16;
    static constexpr std::int16_t kStreamID = 1;
    static constexpr std::int16_t kSessionPrefsVersion = 6;
    // The bank views that a saved state belongs to.
    enum StripStateSelector : std::uint32_t {
        kMainBankView = 0,
        kMastersView = 1,
        kFirstCustomGroupView = 2,
        kFirstGroupView = 14,
        kLastView = 40,
    };

    TQV4_FaderPack();
    ~TQV4_FaderPack() override;

    void IController(ESRX_UnitType unitType, void* context, TTokenTask* tokenTask, TTokenTask* reserved,
                     const Sys_FileLoc& location, TSRX_SendPacketProc send, std::int16_t unitNumber,
                     std::int16_t commandSourceId, char (*name)[32], std::int32_t flags, std::int16_t maxPacket,
                     std::int16_t reserved2, TSRXPersonality* personality) override;

    // ---- Framework questions ----------------------------------------------------------------------------------
    std::int16_t GetNumBankStrips() const override { return kNumStrips; }
    std::int16_t GetStripNumPlugInControls(std::int16_t strip) override;
    bool IsStripTargetTypeSupported(std::int16_t strip, std::int32_t type) override;
    bool HighlightStripPlugInControls(std::int16_t strip) override { return IsLocalStrip(strip); }

    // ---- Component-set part -----------------------------------------------------------------------------------
    void CreateSDSListeners() override;
    TSRX_ComponentSet* CreateSubSet(std::int16_t index) override;
    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    void OpenSession(bool open) override;
    void StripTrackAboutToChangeX(std::int16_t strip) override;
    void StripTrackHasChangedX(std::int16_t strip, bool flag) override;
    void StripTargetAboutToChangeX(std::int16_t strip) override;
    void StripTargetHasChangedX(std::int16_t strip, bool flag) override;
    void StripPlugInControlTargetAboutToChangeX(std::int16_t strip) override;
    void StripPlugInControlTargetHasChangedX(std::int16_t strip) override;
    void UpdateMetersX(const MeterDataRecord& meters, const double& time) override;

    // ---- Preferences ------------------------------------------------------------------------------------------
    void StreamInSessionPreferences(Sys_TypedInStream& stream) override;
    void StreamOutSessionPreferences(Sys_TypedOutStream& stream) override;

    // ---- Saved states -----------------------------------------------------------------------------------------
    void SaveChannelStripState(std::int16_t strip);
    void StoreSavedChannelStripState(const Sys_Umid& track, const Sys_Umid& instance, std::uint32_t selector,
                                     const LocalStateBlock& state);
    void GroupMemberHasChanged(std::int16_t group, bool member, std::uint32_t value, const Sys_Umid& track);
    // The map that a selector names; none above the last view.
    const TQV4_SavedStripStates* GetSavedStates(std::uint32_t selector) const;
    // The selector of a strip's current view; none when the strip's view keeps no saved states.
    bool SelectorOf(std::int16_t strip, std::uint32_t& selector) const;

private:
    TQV4_SavedStripStates* FindStates(std::uint32_t selector);
    void RestoreChannelStripState(std::int16_t strip, const TQV4_SavedStripStates* states);
    void StreamIn(TSRX_ComponentSet& strip, const LocalStateBlock& state);
    void ResetAndAnnounce(std::int16_t strip);
    bool RestoreFrom(std::int16_t strip, const TQV4_SavedStripStates* states, const Sys_Umid& instance);
    TSRX_ComponentSet* ChannelStrip(std::int16_t strip) const;
    TSRX_ComponentSet* TrackMeters() const { return GetSubSet(kTrackMetersSubSet); }

    // The main bank's states, the masters view's, then the custom groups' and the groups', in selector order.
    std::array<TQV4_SavedStripStates, kLastView + 1> mStates;
};
