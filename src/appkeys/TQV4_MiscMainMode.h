// The edit keys section's mode while a session is open: the selection counter switch with its two lights, the link
// of the edit and timeline selections, the counter mode keys, the Start, End and Length time-entry keys, the four
// edit modes, the track size, explode and go-to keys, and Cut, Copy, Paste and Repeat.
//
// Almost every key hands press and release to one framework behaviour. What the mode decides itself: the selection
// counter mode, a global surface mode that it switches and that chooses the entry fields of Start, End and Length,
// and the lights it derives from Vandra's state.
#pragma once

#include "core/TQV4_KeyMode.h"

#include <array>
#include <cstdint>

class TQV4_Controller;
class TSRX_Led;
class TSRX_Switch;
struct AppStateRecord;

class TQV4_MiscMainMode : public TQV4_KeyMode {
public:
    enum EntryKey : std::size_t { kStart, kEnd, kLength, kNumEntryKeys };
    // The edit-mode keys in the set's order, and the menu items whose enables light the four edit keys.
    enum EditModeKey : std::size_t { kGrid, kSpot, kSlip, kShuffle, kNumEditModeKeys };
    enum MenuKey : std::size_t { kCut, kCopy, kPaste, kRepeat, kNumMenuKeys };

    TQV4_MiscMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set);

    void CreateSDSListeners() override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void SyncComponents() override;

    // ---- Keys ---------------------------------------------------------------------------------------------------
    void HandleSelectionCounterKey(bool pressed);
    void HandleMainCounterModeKey(bool pressed);
    void HandleSubCounterModeKey(bool pressed);
    void HandleEntryKey(EntryKey key, bool pressed);
    template <EntryKey Key>
    void HandleEntryKeyOf(bool pressed) {
        HandleEntryKey(Key, pressed);
    }
    template <EditModeKey Key>
    void HandleEditModeKey(bool pressed) {
        mController->HandleEditModeSwitch(kEditModes[Key], pressed);
    }
    void HandleTrackSizeUpKey(bool pressed);
    void HandleTrackSizeDownKey(bool pressed);
    void HandleExplodeKey(bool pressed);
    void HandleGotoKey(bool pressed);

    // ---- Lights -------------------------------------------------------------------------------------------------
    void SyncSelectionLeds();
    void SyncLinkLed();
    void SyncEntryLeds();
    void SyncEditModeLeds();
    void SyncMenuLeds();
    void SelectionCounterModeHasChanged();

    using TEditTLineSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleSelectionCounterKey>;
    using TLinkEditTLineSwitchListener =
        SwitchListener<&TQV4_MiscMainMode::PassKey<&TSRX_EditingBehaviours::HandleLinkEditTLIneSwitch>>;
    using TMainCounterModeSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleMainCounterModeKey>;
    using TSubCounterModeSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleSubCounterModeKey>;
    using TStartSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleEntryKeyOf<kStart>>;
    using TEndSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleEntryKeyOf<kEnd>>;
    using TLengthSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleEntryKeyOf<kLength>>;
    using TGridSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleEditModeKey<kGrid>>;
    using TSpotSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleEditModeKey<kSpot>>;
    using TSlipSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleEditModeKey<kSlip>>;
    using TShuffleSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleEditModeKey<kShuffle>>;
    using TTrackSizeUpSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleTrackSizeUpKey>;
    using TTrackSizeDownSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleTrackSizeDownKey>;
    using TExplodeSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleExplodeKey>;
    using TGotoSwitchListener = SwitchListener<&TQV4_MiscMainMode::HandleGotoKey>;
    using TCutSwitchListener = SwitchListener<&TQV4_MiscMainMode::PassKey<&TSRX_EditingBehaviours::HandleCutSwitch>>;
    using TCopySwitchListener = SwitchListener<&TQV4_MiscMainMode::PassKey<&TSRX_EditingBehaviours::HandleCopySwitch>>;
    using TPasteSwitchListener =
        SwitchListener<&TQV4_MiscMainMode::PassKey<&TSRX_EditingBehaviours::HandlePasteSwitch>>;
    using TRepeatSwitchListener =
        SwitchListener<&TQV4_MiscMainMode::PassKey<&TSRX_EditingBehaviours::HandleRepeatSwitch>>;

private:
    static constexpr std::array<std::uint32_t, kNumEditModeKeys> kEditModes = {
        AppStateRecord::kGrid, AppStateRecord::kSpot, AppStateRecord::kSlip, AppStateRecord::kShuffle};

    const AppStateRecord& State() const;
    // The entry field of a time-entry key under the selection counter mode of the moment.
    std::uint32_t EntryField(EntryKey key) const;

    TSRX_Led* mEditSelectionLed = nullptr;
    TSRX_Led* mTimelineSelectionLed = nullptr;
    TSRX_Switch* mSelectionCounter = nullptr;
    TSRX_Switch* mLink = nullptr;
    TSRX_Switch* mMainCounterMode = nullptr;
    TSRX_Switch* mSubCounterMode = nullptr;
    std::array<TSRX_Switch*, kNumEntryKeys> mEntryKeys{};
    std::array<TSRX_Switch*, kNumEditModeKeys> mEditModeKeys{};
    TSRX_Switch* mTrackSizeUp = nullptr;
    TSRX_Switch* mTrackSizeDown = nullptr;
    TSRX_Switch* mExplode = nullptr;
    TSRX_Switch* mGoto = nullptr;
    std::array<TSRX_Switch*, kNumMenuKeys> mMenuKeys{};
};
