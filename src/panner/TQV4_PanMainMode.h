// The pan section's mode while a session is open: its four keys invert and link the two panners, locally or, for
// a stereo pair, through the framework's pan linkage of the pair's output.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"

#include <cstdint>

class TQV4_Pan;
class TSRX_Led;
class TSRX_Switch;

class TQV4_PanMainMode : public TQV4_Mode {
public:
    TQV4_PanMainMode(TSRX_Controller* controller, TQV4_Pan* set);

    void CreateSDSListeners() override;
    void SyncComponents() override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;

    void HandleInvertFrontKey(bool pressed);
    void HandleInvertRearKey(bool pressed);
    void HandleInvertFrontRearKey(bool pressed);
    void HandleLinkKey(bool pressed);
    void PannerLinkageHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void SyncInvertFrontPansLed();
    void SyncInvertRearPansLed();
    void SyncInvertFrontRearPansLed();
    void SyncLinkPansLed();

    using TInvertFrontSwitchListener = SwitchListener<&TQV4_PanMainMode::HandleInvertFrontKey>;
    using TInvertRearSwitchListener = SwitchListener<&TQV4_PanMainMode::HandleInvertRearKey>;
    using TInvertFrontRearSwitchListener = SwitchListener<&TQV4_PanMainMode::HandleInvertFrontRearKey>;
    using TLinkSwitchListener = SwitchListener<&TQV4_PanMainMode::HandleLinkKey>;

private:
    // The first pan strip's output: main, and the send (0 for the main output).
    struct PairOutput {
        bool main = true;
        std::int16_t send = 0;
    };
    PairOutput FirstOutput() const;
    bool FirstTargetsOutput() const;

    TQV4_Pan* mPan;
    TSRX_Switch* mInvertFront = nullptr;
    TSRX_Switch* mInvertRear = nullptr;
    TSRX_Switch* mInvertFrontRear = nullptr;
    TSRX_Switch* mLink = nullptr;
};
