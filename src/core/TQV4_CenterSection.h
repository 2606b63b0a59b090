// The controller of the center unit.
//
// It has no strips of its own and works through ten virtual ones: -1 the focus strip on the selected track, -2 the
// superfader, -3 to -8 the two pan strips with their panner axes, -9 the dedicated EQ and -10 the dedicated
// dynamics section. It builds the unit's sections, routes each strip notification and meter pass to the
// sections that show that strip, decides which virtual strip takes a plug-in that Vandra asks to show, keeps the
// focus track across sessions, and owns the unit's preference records and the focus strip's saved states.
#pragma once

#include "core/TQV4_Controller.h"
#include "core/TQV4_SavedStripStates.h"

#include <cstdint>

class TQV4_CenterSection : public TQV4_Controller {
public:
    // The unit's sections, by sub-set index.
    enum SubSet : std::int16_t {
        kFaderGlobal0 = 0,
        kFaderGlobal1 = 1,
        kChannelStrip = 2,
        kBank = 3,
        kBankSelect = 4,
        kCounter = 5,
        kPanSection = 6,
        kTransport = 7,
        kZoomNav = 8,
        kMasterMeters = 9,
        kEQ = 10,
        kDynamics = 11,
        kWindows = 12,
        kUtility = 13,
        kMisc = 14,
        kSuperfader = 15,
        kSoftKeys = 16,
        kNumSubSets = 17,
    };
    // The virtual strips.
    enum Strip : std::int16_t {
        kFocusStrip = -1,
        kSuperfaderStrip = -2,
        kFirstPanStrip = -3,
        kSecondPanStrip = -6,
        kLastPanStrip = -8,
        kEQStrip = -9,
        kDynamicsStrip = -10,
    };
    static constexpr std::int16_t kStreamID = 1001;
    static constexpr std::int16_t kAppPrefsVersion = 5;
    static constexpr std::int16_t kSessionPrefsVersion = 9;

    TQV4_CenterSection();
    ~TQV4_CenterSection() override;

    void IController(ESRX_UnitType unitType, void* context, TTokenTask* tokenTask, TTokenTask* reserved,
                     const Sys_FileLoc& location, TSRX_SendPacketProc send, std::int16_t unitNumber,
                     std::int16_t commandSourceId, char (*name)[32], std::int32_t flags, std::int16_t maxPacket,
                     std::int16_t reserved2, TSRXPersonality* personality) override;

    // ---- Framework questions ----------------------------------------------------------------------------------
    std::int16_t GetStripNumPlugInControls(std::int16_t strip) override;
    bool IsStripTargetTypeSupported(std::int16_t strip, std::int32_t type) override;
    bool RequestToChangeStripTarget(std::int16_t strip, TTrackDataIf* track, std::int32_t type, std::int16_t insert,
                                    std::int16_t stream, bool flag) override;
    bool HighlightStripPlugInControls(std::int16_t strip) override;
    void RequestFocusTrack(std::uint32_t trackId) override;

    // ---- Component-set part -----------------------------------------------------------------------------------
    void CreateSDSListeners() override;
    TSRX_ComponentSet* CreateSubSet(std::int16_t index) override;
    void OpenSession(bool open) override;
    void StripTrackAboutToChangeX(std::int16_t strip) override;
    void StripTrackHasChangedX(std::int16_t strip, bool flag) override;
    void StripTargetAboutToChangeX(std::int16_t strip) override;
    void StripTargetHasChangedX(std::int16_t strip, bool flag) override;
    void StripPlugInControlTargetAboutToChangeX(std::int16_t strip) override;
    void StripPlugInControlTargetHasChangedX(std::int16_t strip) override;
    void UpdateMetersX(const MeterDataRecord& meters, const double& time) override;

    // ---- Preferences ------------------------------------------------------------------------------------------
    void StreamInAppPreferences(Sys_TypedInStream& stream) override;
    void StreamOutAppPreferences(Sys_TypedOutStream& stream) override;
    void StreamInSessionPreferences(Sys_TypedInStream& stream) override;
    void StreamOutSessionPreferences(Sys_TypedOutStream& stream) override;

    // ---- The focus --------------------------------------------------------------------------------------------
    void SetFocusTrack(std::uint32_t trackId);
    EWindowManagement GetWindowManagement() const;
    const Sys_Umid& GetFocusTrackID() const { return mFocusTrack; }
    std::uint32_t GetSavedSuperfaderMode() const { return mSavedSuperfaderMode; }

    // ---- Saved states of the focus strip ----------------------------------------------------------------------
    void StoreSavedChannelStripState(const Sys_Umid& track, const Sys_Umid& instance, std::uint32_t selector,
                                     const LocalStateBlock& state);
    void SaveChannelStripState(std::int16_t strip);
    const TQV4_SavedStripStates& GetOwnStates() const { return mOwnStates; }
    const TQV4_SavedStripStates& GetAnnouncedStates() const { return mAnnouncedStates; }

private:
    void RestoreFocusStrip();
    // Stores what the focus strip shows under its track; true when the map changed.
    bool StoreFocusStripState(std::int16_t strip);
    bool CanDedicatedSectionTake(std::int16_t subSet, TInsertSectionDataIf& insert) const;
    bool IsSectionLocked(std::int16_t subSet) const;
    // Calls `fn` on the sub-set when it exists.
    template <class Fn>
    void With(std::int16_t subSet, Fn&& fn) const;

    // A strip notification goes to the section that shows the virtual strip, when the strip is of a kind that
    // the notification reaches: a kind a bit.
    enum StripKind : std::uint8_t {
        kFocusKind = 1u << 0,
        kSuperfaderKind = 1u << 1,
        kPanKind = 1u << 2,
        kEQKind = 1u << 3,
        kDynamicsKind = 1u << 4,
    };
    static constexpr std::uint8_t kEveryKind = kFocusKind | kSuperfaderKind | kPanKind | kEQKind | kDynamicsKind;
    // The strips whose touches are let go before their track changes, and whose plug-in controls are mapped.
    static constexpr std::uint8_t kAllButSuperfader = kFocusKind | kPanKind | kEQKind | kDynamicsKind;
    // The strips whose new track their section is told of; the focus strip's new track is told to many.
    static constexpr std::uint8_t kAllButFocus = kSuperfaderKind | kPanKind | kEQKind | kDynamicsKind;
    // The dedicated sections, told before their target changes.
    static constexpr std::uint8_t kDedicatedKinds = kEQKind | kDynamicsKind;
    struct Shown {
        std::uint8_t kind = 0;
        std::int16_t section = -1;
    };
    // The kind of a virtual strip and the section that shows it; kind 0 for a strip that no section shows.
    static Shown ShownBy(std::int16_t strip);
    // Calls `fn` on the section that shows `strip` when the strip's kind is in `reach` and the section exists;
    // true when the kind is in `reach`.
    template <class Fn>
    bool Route(std::int16_t strip, std::uint8_t reach, Fn&& fn) const;

    Sys_Umid mFocusTrack;
    // The focus track that the opening session reinstates, until the focus strip shows it.
    Sys_Umid mReinstatedFocus;
    std::uint32_t mSavedSuperfaderMode = 0;
    // The focus strip's own saves, streamed into the session preferences.
    TQV4_SavedStripStates mOwnStates;
    // The bank-0 states that the fader packs announce; the focus strip restores from these.
    TQV4_SavedStripStates mAnnouncedStates;
};
