// The session mode shared by the EQ and dynamics panels. It chooses which plug-in insert of the strip's track the
// panel edits, maps panel control i onto control i of the chosen page of the panel's page table, and remembers the
// choice per track and insert, also across sessions. It owns the keys that every panel has, the two displays and
// the lights of those keys, the clip light and the meter bridge; the derived modes add their knobs, control keys and
// lights from a table of their own, which this mode refreshes through `FindShown`, and say where their meters show.
//
// The mode never changes a parameter itself: it targets the strip at an insert and maps its controls, and the
// framework's plug-in behaviours on that strip do the rest, so any other strip that shows the same control moves
// with it.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"
#include "platform/cask/Sys_Umid.h"
#include "platform/srx/SRX_Types.h"
#include "platform/srx/TInsertValues.h"
#include "plugins/SectionPlugInRecord.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

class TInsertSectionDataIf;
class TQV4_Controller;
class TQV4_DedicatedPISection;
class TSRX_Led;
class TSRX_MeterBridge;
class TSRX_Rotary;
class TSRX_Scribble;
class TSRX_Switch;
class TTrackDataIf;

class TQV4_DedicatedPIMainMode : public TQV4_Mode {
public:
    // Plug-in controls a strip can map; a panel uses 36 or 20 of them.
    static constexpr std::int16_t kMaxControls = 52;
    static constexpr std::int16_t kNumChannelKeys = 9;

    // The components that every panel has, by index; a derived panel's own start at kFirstOwnComponent.
    enum Component : std::int16_t {
        kTopDisplay = 0,
        kBottomDisplay = 1,
        kCycleKey = 2,
        kSafeKey = 3,
        kAutoKey = 4,
        kMasterBypassKey = 5,
        kLinkKey = 6,
        kFirstChannelKey = 7,
        kWindowKey = 16,
        kCompareKey = 17,
        kLockKey = 18,
        kSaveSettingsKey = 19,
        kChannelKeyModeKey = 20,
        kFirstChannelKeyModeLed = 21,
        kFirstOwnComponent = 24,
    };

    TQV4_DedicatedPIMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set, std::int16_t strip,
                             std::uint32_t pageTable, std::int16_t id);
    ~TQV4_DedicatedPIMainMode() override;

    void CreateSDSListeners() override;
    void Activate() override;
    void Deactivate() override;
    void OpenSession(bool open) override;
    void SyncComponents() override;
    bool SelectTargetInsert() override;
    bool SyncPlugInControlTarget(bool force) override;
    void ResetLocalState() override;
    void ReleaseAllTouchControls() override;
    void StripTargetAboutToChange(std::int16_t strip) override;
    void StripTargetHasChanged(std::int16_t strip, bool flag) override;
    void UpdateMeters(const MeterDataRecord& meters, const double& time) override;
    void StripPlugInControlTargetAboutToChange(std::int16_t strip) override;
    void StripPlugInControlTargetHasChanged(std::int16_t strip) override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void LoadL10NStrings() override;
    void StreamInSessionPreferences(Sys_TypedInStream& stream) override;
    void StreamOutSessionPreferences(Sys_TypedOutStream& stream) override;

    // ---- What a derived panel supplies -----------------------------------------------------------------------
    virtual void SyncControlComponents(std::int16_t /*strip*/, std::int16_t /*control*/) {}
    // The lights that show a control's automation: the light beside its knob, its In key in the enable view, or
    // the Link light.
    virtual void SyncControlAutoLeds(std::int16_t strip, std::int16_t control);
    // The next insert from `insert` on whose plug-in has the panel's table; `includeStart` lets `insert` count.
    virtual bool FindNextSectionPlugIn(std::int16_t strip, std::int16_t& insert, bool includeStart) = 0;
    // Whether a key of the panel, not a knob, shows the control.
    virtual bool IsSwitchPlugInControl(std::int16_t control) const;
    virtual std::int16_t GetSectionControlCount() const { return 0; }
    virtual std::uint32_t NormalizePageTableType(std::uint32_t type) const { return type; }
    virtual void HandlePageLinkSwitch(bool /*pressed*/) {}
    virtual void SyncPageLinkLed();
    // The channel keys of a plug-in that is not multi-mono, and every channel key's release: key n shows and turns
    // to page n of the panel's table.
    void HandlePageChannelSwitch(ESRX_EffectStream key, bool pressed);
    void SyncPageChannelLed(ESRX_EffectStream key, TSRX_Led* led);
    // The clip light, when the strip targets insert `insert`.
    virtual void SyncInsertClipLed(std::int16_t strip, std::int16_t insert);

    // ---- Keys ------------------------------------------------------------------------------------------------
    void HandleCycleSwitch(bool pressed);
    void HandleSafeSwitch(bool pressed);
    void HandleAutoSwitch(bool pressed);
    void HandleMasterBypassSwitch(bool pressed);
    void HandleLinkSwitch(bool pressed);
    void HandleChannelSwitch(std::int16_t key, bool pressed);
    void HandleWindowSwitch(bool pressed);
    void HandleCompareSwitch(bool pressed);
    void HandleLockSwitch(bool pressed);
    void HandleSaveSettingsSwitch(bool pressed);
    void HandleSelLinkBypSwitch(bool pressed);

    // ---- Control knobs and keys, by section control ------------------------------------------------------------
    void HandleControlRotary(std::int16_t control, std::int16_t delta, TSRX_Rotary* rotary);
    void HandleControlTouch(std::int16_t control, bool touched);
    void HandleControlSwitch(std::int16_t control, bool pressed);

    // ---- Vandra's state --------------------------------------------------------------------------------------
    void PlugInControlValueHasChanged(std::int16_t strip, std::int16_t control);
    void PlugInControlAutoStateHasChanged(std::int16_t strip, std::int16_t control);
    void PlugInControlTouchHasChanged(std::int16_t strip, std::int16_t control, std::uint32_t mask, bool touched);
    void PIAutoEnableModeHasChanged();
    void DisplayModeHasChanged();
    void TrackNameHasChanged();
    void EffectTypeHasChanged(std::int16_t strip, std::int16_t insert);
    void EffectBypassHasChanged(std::int16_t strip, std::int16_t insert);
    void EffectBypassAutoStateHasChanged(std::int16_t strip, std::int16_t insert);
    void EffectSafeStateHasChanged(std::int16_t strip, std::int16_t insert);
    void EffectLinkStateHasChanged(std::int16_t strip, std::int16_t insert);
    void EffectCompareStateHasChanged(std::int16_t strip, std::int16_t insert, std::int16_t stream);
    void EffectSetEnablesHasChanged(std::int16_t strip, std::int16_t insert);
    void EffectClipHasChanged(std::int16_t strip, std::int16_t insert);
    void EffectBullseyeHasChanged();
    void OpenOrCloseTargetWindow(std::uint8_t open);
    void SyncWindowLed();

    // ---- What the panel remembers --------------------------------------------------------------------------
    void SetLastInsert(const Sys_Umid& track, std::int16_t insert);
    bool GetLastInsert(const Sys_Umid& track, std::int16_t& insert) const;
    void StoreSectionPlugInRecord(const Sys_Umid& track, std::int16_t insert, const SectionPlugInRecord& record);
    void GetSectionPlugInRecord(const Sys_Umid& track, std::int16_t insert, SectionPlugInRecord& record) const;
    static void ValidateSectionPlugInRecord(const TTrackDataIf* track, std::int16_t insert,
                                            SectionPlugInRecord& record);

    // ---- A derived panel's elements: a knob or a key each, and the lights beside it --------------------------
    // What operates an element, and so which of its parts show the value and the automation of its control.
    enum class PartKind : std::uint8_t { Unused, Knob, InKey, TypeKey, Key, Link };
    // The components of one element: its knob or key, its type lights and its automation light.
    struct Parts {
        TSRX_Rotary* knob = nullptr;
        TSRX_Switch* key = nullptr;
        std::array<TSRX_Led*, 2> typeLeds{};
        TSRX_Led* autoLed = nullptr;
        // The ring and the automation light are cleared before every refresh.
        bool clearedFirst = false;
    };
    // The element that shows a control of the table shown now: its parts, what operates it, and the control that
    // it shows now, which may be another of the element's than the one asked for.
    struct Shown {
        const Parts* parts = nullptr;
        PartKind kind = PartKind::Unused;
        std::int16_t control = -1;
    };

    // What the channel keys do on a multi-mono plug-in.
    enum class ChannelKeyMode : std::uint32_t { Select = 0, SetEnable = 1, Bypass = 2 };
    ChannelKeyMode GetChannelKeyMode() const { return mChannelKeyMode; }

protected:
    TQV4_DedicatedPISection& Section() const;
    bool HasInsertTarget() const;
    std::int16_t TargetInsert() const;
    std::int16_t TargetStream() const;
    // The interface of the insert the strip targets, or none.
    TInsertSectionDataIf* TargetPlugIn() const;
    // Whether the knobs and keys show and set automation enables in place of values.
    bool IsEnableView() const;

    void SyncTopScribble();
    void SyncBottomScribble();
    void SyncLinkLed();
    void SyncClipLed();
    TSRX_Switch* LinkLed() const { return mKeys.link; }
    TSRX_Scribble* BottomDisplay() const { return mKeys.bottom; }

    // ---- Refreshing a derived panel's elements ---------------------------------------------------------------
    virtual Shown FindShown(std::int16_t control) const = 0;
    // Binds the panel's clip light and its meter bridge.
    void BindClipLedAndMeters(std::int16_t clipLed, std::int16_t meterBridge, const Components& components);
    // What shows a control: its knob's ring, its key, its automation light; a type light, lit while the first
    // mapped control of `controls` (a negative number is none) stands at `value`. In the enable view, the In keys
    // and the automation lights show the controls' automation enables, and the rest is dark.
    void SyncControlKnob(std::int16_t control, const Parts& parts);
    void SyncControlKey(std::int16_t control, PartKind kind, const Parts& parts);
    void SyncControlAutoLed(std::int16_t control, const Parts& parts);
    void SyncTypeLight(TSRX_Led* led, std::int32_t value, std::span<const std::int16_t> controls);

    // ---- The targeted stream's meters, by meter group (0 the input level, 1 the output level, ...) -----------
    static constexpr std::size_t kMaxMeterGroups = 4;
    // How many groups, from group 0 on, the panel shows; meter n of the bridge is set up for one as Activate
    // gives it: its scale and its peak hold.
    virtual std::size_t GetNumMeterGroups() const { return 0; }
    virtual std::uint32_t GetMeterSetting(std::int16_t /*meter*/) const { return 0; }
    // The meter of the bridge that shows a group, and whether it shows the group's lowest reading (else its
    // loudest).
    struct MeterPlace {
        std::int16_t meter;
        bool lowest;
    };
    virtual MeterPlace GetMeterPlace(std::size_t group) const { return {static_cast<std::int16_t>(group), false}; }
    // Asks Vandra for every meter of the shown groups of the targeted stream, or gives up those asked for.
    void SubscribeMeters(bool on);

    std::int16_t mStrip;
    std::int16_t mInsert = 0;
    std::int16_t mStream = 0;
    std::uint32_t mPageTable;
    std::int16_t mPage = 0;
    bool mAlternateView = false;

private:
    // How the framework holds a section control, so that its release goes back the same way.
    enum class Held : std::uint8_t { None, Touch, Key };
    struct BypassPress {
        bool accepted = false;
        ETrackExtent extent = kExtentThisTrack;
        std::int16_t insert = 0;
    };
    using InsertRecords = std::map<std::int16_t, SectionPlugInRecord>;

    // Targets the current choice with the window rule `window`; true when the strip was retargeted.
    bool TargetChoice(EWindowManagement window, bool clearWithoutPlugIn);
    // The window rule of the panel's own keys.
    EWindowManagement KeyWindowManagement() const;
    void SelectStream(ESRX_EffectStream key);
    // A touch while the joystick is being assigned goes to the joystick; true when it was taken.
    bool AssignControlToJoystick(bool touched, std::int16_t control);
    // Asks Vandra to open the targeted plug-in's window, or to close it.
    void SendOpenWindow(std::int32_t flag);
    void SendCloseWindow();
    bool IsMultiMonoTarget() const;
    void SyncChannelLed(std::size_t key);
    void SyncChannelLeds();
    void SyncCompareLed();
    void SyncModeLeds();
    void ClearControlTouches();
    void SyncMasterBypassLed();
    void SyncSafeLed();
    void SyncAutoLed();
    void SyncLockLed();

    struct Keys {
        TSRX_Scribble* top = nullptr;
        TSRX_Scribble* bottom = nullptr;
        TSRX_Switch* cycle = nullptr;
        TSRX_Switch* safe = nullptr;
        TSRX_Switch* autoView = nullptr;
        TSRX_Switch* masterBypass = nullptr;
        TSRX_Switch* link = nullptr;
        std::array<TSRX_Switch*, kNumChannelKeys> channels{};
        TSRX_Switch* window = nullptr;
        TSRX_Switch* compare = nullptr;
        TSRX_Switch* lock = nullptr;
        TSRX_Switch* saveSettings = nullptr;
        TSRX_Switch* channelKeyMode = nullptr;
        std::array<TSRX_Led*, 3> modeLeds{};
    } mKeys;
    // The window of the targeted plug-in as last read while it was open.
    struct WindowState {
        bool open = false;
        std::uint8_t flag = 0;
        std::int16_t value1 = 0;
        std::int16_t value2 = 0;
    };

    BypassPress mBypassPress;
    std::array<BypassPress, kNumChannelKeys> mStreamBypassPresses{};
    WindowState mWindow;
    ChannelKeyMode mChannelKeyMode = ChannelKeyMode::Select;
    std::array<Held, kMaxControls> mHeld{};
    std::array<std::uint32_t, kMaxControls> mTouchMasks{};
    std::int32_t mLastTouched = -1;
    std::int32_t mLastShown = -1;
    std::map<Sys_Umid, InsertRecords> mRecords;
    std::map<Sys_Umid, std::int16_t> mLastInserts;
    bool mAutoView = false;
    std::array<std::vector<std::uint32_t>, kMaxMeterGroups> mMeterIds;
    TSRX_Led* mClipLed = nullptr;
    TSRX_MeterBridge* mMeters = nullptr;

    static std::string sNoInsertText;
    static std::string sAutoText;
    static bool sTextsLoaded;
};
