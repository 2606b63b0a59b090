// The framework's automation behaviours of the whole session: the automation enables, where a pass writes to,
// the suspensions, the automation modes of the selected tracks, and clearing every solo and mute.
//
// Each is one of a few shapes written once below it: a key that flips a field of Vandra's application state, a key
// that chooses a value of a field, a key that changes a value of many tracks, a light that shows a field. Vandra
// announces every change with its 'STAT' token, and the sections' lights follow from that token.
#pragma once

#include "platform/srx/AppStateRecord.h"
#include "platform/srx/SRX_Types.h"
#include "platform/srx/TAppStateValues.h"
#include "platform/srx/TTrackValues.h"

#include <cstdint>

class TSRX_Controller;
class TSRX_Led;

// The commands of automation passes whose effect no light shows.
namespace AutomationCommand {
inline constexpr std::uint32_t kWriteToCurrent = FourCC("ATWC");
inline constexpr std::uint32_t kWriteToAllEnabled = FourCC("ATWE");
} // namespace AutomationCommand

class TSRX_AutomationBehaviours {
public:
    // ---- Keys ---------------------------------------------------------------------------------------------------
    void HandleGlobalAutoEnableSwitch(std::int32_t type, bool pressed);
    // Each chooses its target for the next pass, or none when it is the target already.
    void HandleAutoWriteToStartSwitch(bool pressed, TSRX_Led* led);
    void HandleAutoWriteToAllSwitch(bool pressed, TSRX_Led* led);
    void HandleAutoWriteToEndSwitch(bool pressed, TSRX_Led* led);
    // Write at once; the key is lit while it is held.
    void HandleAutoWriteToCurrentSwitch(bool pressed, TSRX_Led* led);
    void HandleAutoWriteToAllEnabledSwitch(bool pressed, TSRX_Led* led);
    void HandleAutoSuspendSwitch(bool pressed, TSRX_Led* led);
    void HandleSuspendGroupsSwitch(EGroupType type, bool pressed);
    // The automation mode, or the trim, of the selected tracks.
    void HandleGlobalAutoModeSwitch(EAutoMode mode, bool pressed);
    void HandleGlobalAutoTrimSwitch(bool pressed);
    void ClearAllSolos();
    void ClearAllMutes();

    // ---- Lights -------------------------------------------------------------------------------------------------
    // A chosen target and a suspension flash.
    void SyncAutoWriteToStartLed(TSRX_Led* led);
    void SyncAutoWriteToAllLed(TSRX_Led* led);
    void SyncAutoWriteToEndLed(TSRX_Led* led);
    void SyncAutoSuspendLed(TSRX_Led* led);
    void SyncSuspendGroupsLed(EGroupType type, TSRX_Led* led);
    // Lit while a selected track is in the mode, or trims.
    void SyncAutoModesOnSelectedTracksLed(EAutoMode mode, TSRX_Led* led);
    void SyncAutoTrimOnSelectedTracksLed(TSRX_Led* led);

protected:
    TSRX_AutomationBehaviours() = default;
    ~TSRX_AutomationBehaviours() = default;

private:
    TSRX_Controller& Unit();
    const AppStateRecord& State();
    // The shapes.
    void SetState(EAppStateValue value, std::uint32_t number);
    void ToggleOnPress(EAppStateValue value, bool on, bool pressed);
    void ChooseOnPress(EAppStateValue value, std::uint32_t current, std::uint32_t chosen, std::uint32_t none,
                       bool pressed);
    void RunWhileHeld(std::uint32_t command, bool pressed, TSRX_Led* led);
    void SetSelectedTracks(ETrackValue value, std::int32_t number, bool pressed);
    void FlashWhile(bool on, TSRX_Led* led);
    void LightWhile(bool on, TSRX_Led* led);
};
