// The edit section's mode while a session is open: the eight edit keys switch the control section between its
// views (sends, pan, mic preamp, insert names, one insert), open and close the windows of what they show with a
// modifier, bypass or mute what the view shows, and find the track's next EQ or dynamics plug-in. While Do-To-All
// or Do-To-Selected is held a key acts on every strip of its bank. Holding Insert over a multi-mono plug-in lists
// its streams. The keys' lights tell the view shown, clips, bypass and mute, and which categories the track has.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"
#include "platform/srx/SRX_Types.h"

#include <cstdint>
#include <string>

class TQV4_Controller;
class TQV4_StripCntlSectInsrtMode;
class TSRX_Switch;

class TQV4_StripEditSectMainMode : public TQV4_Mode {
public:
    // The views that a bank-wide key names.
    enum View : std::uint16_t {
        kNoView = 0,
        kEQ = 1,
        kDYN = 2,
        kInput = 3,
        kMicPre = 4,
        kInsert = 5,
        kPan = 6,
        kSends = 7
    };
    TQV4_StripEditSectMainMode(TQV4_Controller* controller, TSRX_ComponentSet* editSection,
                               TSRX_ComponentSet* controlSection, std::int16_t strip, std::int16_t id);

    void CreateSDSListeners() override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void LoadL10NStrings() override;
    void Idle() override;
    void Deactivate() override;
    void SyncComponents() override;
    void ReleaseAllTouchControls() override { HandleBypassMuteKey(false); }

    // ---- Keys --------------------------------------------------------------------------------------------------
    void HandleSendsKey(bool pressed, bool remote);
    void HandlePanKey(bool pressed, bool remote);
    void HandleMicPreKey(bool pressed, bool remote);
    void HandleInputKey(bool pressed, bool remote);
    void HandleInsertKey(bool pressed, bool remote);
    void HandleBypassMuteKey(bool pressed);
    void HandleEQKey(bool pressed, bool remote) { HandleCategoryKey(pressed, remote, kEQ); }
    void HandleDYNKey(bool pressed, bool remote) { HandleCategoryKey(pressed, remote, kDYN); }

    void OnSends(bool pressed) { HandleSendsKey(pressed, false); }
    void OnPan(bool pressed) { HandlePanKey(pressed, false); }
    void OnMicPre(bool pressed) { HandleMicPreKey(pressed, false); }
    void OnInput(bool pressed) { HandleInputKey(pressed, false); }
    void OnInsert(bool pressed) { HandleInsertKey(pressed, false); }
    void OnEQ(bool pressed) { HandleEQKey(pressed, false); }
    void OnDYN(bool pressed) { HandleDYNKey(pressed, false); }

    using TSendsSwitchListener = SwitchListener<&TQV4_StripEditSectMainMode::OnSends>;
    using TPanSwitchListener = SwitchListener<&TQV4_StripEditSectMainMode::OnPan>;
    using TMicPreSwitchListener = SwitchListener<&TQV4_StripEditSectMainMode::OnMicPre>;
    using TInputSwitchListener = SwitchListener<&TQV4_StripEditSectMainMode::OnInput>;
    using TInsertSwitchListener = SwitchListener<&TQV4_StripEditSectMainMode::OnInsert>;
    using TBypassMuteSwitchListener = SwitchListener<&TQV4_StripEditSectMainMode::HandleBypassMuteKey>;
    using TEQSwitchListener = SwitchListener<&TQV4_StripEditSectMainMode::OnEQ>;
    using TDYNSwitchListener = SwitchListener<&TQV4_StripEditSectMainMode::OnDYN>;

    // ---- Token reactions ---------------------------------------------------------------------------------------
    // A bank-wide view: every local strip of the bank (with a selected track, when asked) plays the view's key.
    void ApplyChannelStripMode(std::uint16_t view, std::uint16_t bank, std::uint8_t selectedOnly);
    void ChannelStripModeChanged();
    void SendMuteChanged(std::int16_t strip, bool main, std::int16_t send);
    void SendClipChanged(std::int16_t strip, bool main, std::int16_t send);
    void InsertPlugInChanged(std::int16_t strip, std::int16_t insert);
    void InsertBypassChanged(std::int16_t strip, std::int16_t insert);
    void InsertClipChanged(std::int16_t strip, std::int16_t insert);
    void ControlSectionModeChanged();
    void PIAutoEnableModeChanged();

    // ---- Lights ------------------------------------------------------------------------------------------------
    void SyncSendsLed();
    void SyncPanLed();
    void SyncMicPreLed();
    void SyncInsertLed();
    void SyncBypassMuteLed();
    void SyncEQLed();
    void SyncDYNLed();

private:
    std::int16_t ActiveView() const;
    TQV4_StripCntlSectInsrtMode* InsertView() const;
    bool IsBankWide(bool remote) const;
    // Tells the bank; this strip has done its part already and lets its own announcement pass.
    void Announce(View view);
    void SwitchTo(std::int16_t view);
    void HandleCategoryKey(bool pressed, bool remote, View view);
    // Opens the insert view's plug-in window, or closes it when it is open.
    void TogglePlugInWindow();
    void OpenPlugInWindow(std::int16_t insert);
    std::int32_t Modifier1() const;

    TSRX_ComponentSet* mControlSection;
    std::int16_t mStrip;
    // The Insert hold: when the press was, while one is pending.
    bool mInsertHeld = false;
    std::uint32_t mInsertPressTick = 0;
    bool mAllInsertsBypassHeld = false;
    bool mInsertBypassAccepted = false;
    bool mSendsMuteHeld = false;
    ETrackExtent mBypassExtent = kExtentThisTrack;
    std::int16_t mBypassInsert = 0;
    ETrackExtent mMuteExtent = kExtentThisTrack;
    View mOwnAnnouncement = kNoView;

    TSRX_Switch* mSendsKey = nullptr;
    TSRX_Switch* mPanKey = nullptr;
    TSRX_Switch* mMicPreKey = nullptr;
    TSRX_Switch* mInputKey = nullptr;
    TSRX_Switch* mInsertKey = nullptr;
    TSRX_Switch* mBypassMuteKey = nullptr;
    TSRX_Switch* mEQKey = nullptr;
    TSRX_Switch* mDYNKey = nullptr;

    static std::string sNotAvailableText;
    static bool sTextsLoaded;
};
