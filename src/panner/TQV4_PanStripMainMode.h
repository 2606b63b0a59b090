// A pan strip's mode while a session is open: Channel and Send put its panner on the track's main output or step
// it through the sends, Custom on the custom joystick assignments, Panner Mode shows the output's panner editor
// and Lock holds the panner on its track. On a stereo track the two pan strips choose together, each on its side.
// The lights follow the panner's announcements.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"

#include <cstdint>

class TQV4_Pan;
class TQV4_PanStrip;
class TQV4_Panner;
class TQV4_PannerOutMode;
class TSRX_Switch;

class TQV4_PanStripMainMode : public TQV4_Mode {
public:
    TQV4_PanStripMainMode(TSRX_Controller* controller, TQV4_PanStrip* set, std::int16_t strip, TQV4_Pan* pan);

    void CreateSDSListeners() override;
    void SyncComponents() override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;

    void HandleChannelKey(bool pressed);
    void HandleSendKey(bool pressed);
    void HandleCustomKey(bool pressed);
    void HandlePannerModeKey(bool pressed);
    void HandleLockKey(bool pressed);
    // Puts the panner (and on a stereo track the other too) on the main output or send `send`.
    void SelectOutputTarget(bool main, std::int16_t send);

    using TChannelSwitchListener = SwitchListener<&TQV4_PanStripMainMode::HandleChannelKey>;
    using TSendSwitchListener = SwitchListener<&TQV4_PanStripMainMode::HandleSendKey>;
    using TCustomSwitchListener = SwitchListener<&TQV4_PanStripMainMode::HandleCustomKey>;
    using TPannerModeSwitchListener = SwitchListener<&TQV4_PanStripMainMode::HandlePannerModeKey>;
    using TLockSwitchListener = SwitchListener<&TQV4_PanStripMainMode::HandleLockKey>;

private:
    TQV4_Panner* Panner() const;
    TQV4_Panner* OtherPanner() const;
    bool IsStereoTrack() const;
    // Panner `panner` to the no-target mode, or on output (main, send) on side `firstSide`.
    static void ShowNoTarget(TQV4_Panner& panner);
    static void ShowOutput(TQV4_Panner& panner, bool main, std::int16_t send, bool firstSide);

    std::int16_t mStrip;
    // The pan section that built the strip, kept with it; the strip reaches its panners through its own set.
    [[maybe_unused]] TQV4_Pan* mPan;
    TSRX_Switch* mChannel = nullptr;
    TSRX_Switch* mSend = nullptr;
    TSRX_Switch* mCustom = nullptr;
    TSRX_Switch* mPannerMode = nullptr;
    TSRX_Switch* mLock = nullptr;
};
