// The window keys while a session is open. Nine keys show and hide Vandra's windows through the framework; Pan and
// Mic Pre open and close the windows of the focused track; Plug-In asks the three sections that show plug-ins (the
// superfader and the EQ and dynamics panels) to open their plug-ins' windows when none is open, and to close them
// otherwise. Each light is read from the window's state in Vandra.
#pragma once

#include "core/TQV4_KeyMode.h"

#include <array>
#include <cstdint>

class TQV4_Controller;

class TQV4_WinMgmtMainMode : public TQV4_KeyMode {
public:
    enum Key : std::int16_t {
        kMIDIEventKey = 0,
        kMIDIOpsKey = 1,
        kTempoKey = 2,
        kPanKey = 3,
        kBigCounterKey = 4,
        kWorkspaceKey = 5,
        kMemLocKey = 6,
        kTransportKey = 7,
        kMicPreKey = 8,
        kMixKey = 9,
        kEditKey = 10,
        kPlugInKey = 11,
        kNumKeys = 12,
    };

    TQV4_WinMgmtMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set);
    ~TQV4_WinMgmtMainMode() override;

    void CreateSDSListeners() override;
    void SyncComponents() override;
    void StripTrackHasChanged(std::int16_t strip, bool flag) override;
    void StripTargetHasChanged(std::int16_t strip, bool flag) override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;

    template <EFloaterWindow Window>
    void HandleFloaterKey(bool pressed) {
        mController->HandleFloaterWindowShowHideSwitch(Window, pressed);
    }
    template <ENonFloaterWindow Window>
    void HandleNonFloaterKey(bool pressed) {
        mController->HandleNonFloaterWindowShowHideSwitch(Window, pressed);
    }
    void HandlePanWindowKey(bool pressed);
    void HandleMicPreWindowKey(bool pressed);
    void HandlePlugInWindowKey(bool pressed);

    // ---- Vandra's state ------------------------------------------------------------------------------------------
    void FloaterWindowsHaveChanged();
    void NonFloaterWindowsHaveChanged();
    void PanWindowHasChanged(std::uint8_t main, std::uint16_t send);
    void SyncPanWindowLed();
    void SyncMicPreWindowLed();
    void SyncPlugInWindowLed();

private:
    void SyncKeyLed(std::int16_t key);
    // Whether the superfader or a dedicated panel shows a plug-in whose window is open.
    bool IsAnyPlugInWindowOpen() const;

    std::array<TSRX_Switch*, kNumKeys> mKeys{};
};
