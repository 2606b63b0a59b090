// The zoom and navigation section's mode while a session is open: Zoom and Navigate choose what the four arrows do,
// and five keys recall zoom presets.
//
// The choice is this unit's own and lasts as long as the mode: navigating, the arrows move Vandra's region
// selection; zooming, they change the vertical and horizontal resolution. An arrow's release goes to whatever the
// choice of the moment selects, even when the press went elsewhere.
#pragma once

#include "core/TQV4_KeyMode.h"

#include <array>
#include <cstdint>

class TQV4_Controller;
class TSRX_Switch;

class TQV4_ZoomNavMainMode : public TQV4_KeyMode {
public:
    enum State : std::uint32_t { kNavigate = 0, kZoom = 1 };
    enum Arrow : std::size_t { kUp, kDown, kLeft, kRight, kNumArrows };
    static constexpr std::size_t kNumPresets = 5;

    TQV4_ZoomNavMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set);

    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void SyncComponents() override;
    virtual void SyncZoomLed();
    virtual void SyncNavigateLed();

    void HandleZoomKey(bool pressed);
    void HandleNavigateKey(bool pressed);
    void HandleZoomNavArrow(Arrow arrow, bool pressed);
    template <Arrow A>
    void HandleArrowOf(bool pressed) {
        HandleZoomNavArrow(A, pressed);
    }
    void HandleZoomPresetKey(std::size_t preset, bool pressed);
    template <std::size_t Preset>
    void HandlePresetOf(bool pressed) {
        HandleZoomPresetKey(Preset, pressed);
    }

    using TZoomSwitchListener = SwitchListener<&TQV4_ZoomNavMainMode::HandleZoomKey>;
    using TNavigateSwitchListener = SwitchListener<&TQV4_ZoomNavMainMode::HandleNavigateKey>;
    using TUpSwitchListener = SwitchListener<&TQV4_ZoomNavMainMode::HandleArrowOf<kUp>>;
    using TDownSwitchListener = SwitchListener<&TQV4_ZoomNavMainMode::HandleArrowOf<kDown>>;
    using TLeftSwitchListener = SwitchListener<&TQV4_ZoomNavMainMode::HandleArrowOf<kLeft>>;
    using TRightSwitchListener = SwitchListener<&TQV4_ZoomNavMainMode::HandleArrowOf<kRight>>;
    using T1SwitchListener = SwitchListener<&TQV4_ZoomNavMainMode::HandlePresetOf<0>>;
    using T2SwitchListener = SwitchListener<&TQV4_ZoomNavMainMode::HandlePresetOf<1>>;
    using T3SwitchListener = SwitchListener<&TQV4_ZoomNavMainMode::HandlePresetOf<2>>;
    using T4SwitchListener = SwitchListener<&TQV4_ZoomNavMainMode::HandlePresetOf<3>>;
    using T5SwitchListener = SwitchListener<&TQV4_ZoomNavMainMode::HandlePresetOf<4>>;

private:
    void Choose(State state, bool pressed);

    std::uint32_t mState = kNavigate;
    TSRX_Switch* mZoom = nullptr;
    TSRX_Switch* mNavigate = nullptr;
    std::array<TSRX_Switch*, kNumArrows> mArrows{};
    std::array<TSRX_Switch*, kNumPresets> mPresets{};
};
