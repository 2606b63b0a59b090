// Small shared types of the framework: unit kinds, track extents, window management, strip numbers, and the
// callback through which a unit's frames reach its hardware.
#pragma once

#include <cstdint>

enum ESRX_UnitType : std::int32_t { kSRX_FaderPack = 1, kSRX_CenterSection = 1001 };

// Which tracks an action reaches.
enum ETrackExtent : std::int32_t {
    kExtentThisTrack = 0,
    kExtentSelectedTracks = 1,
    kExtentAllTracks = 2,
    // This track, or the selected tracks when this track is one of them.
    kExtentThisOrSelection = 3,
};

// What a retarget does with the target's window.
enum EWindowManagement : std::int32_t {
    kWindowLeave = 0,
    kWindowOpen = 1,      // open the target's window
    kWindowOpenMore = 2,  // open it beside the windows already open
    kWindowOpenAlone = 3, // close the other windows of its kind, then open it
};

// The automation enables of Vandra, one byte each in the application state.
enum EControlAutoRecEnablesType : std::int32_t {
    kAutoEnableVolume = 0,
    kAutoEnablePan = 1,
    kAutoEnableMute = 2,
    kAutoEnableSendLevel = 3,
    kAutoEnableSendMute = 4,
    kAutoEnableSendPan = 5,
    kAutoEnablePlugIn = 6,
};

// The kinds of group that can be suspended.
enum EGroupType : std::int32_t { kMixGroups = 1, kEditGroups = 2 };

// A computer-keyboard key as Vandra numbers it, and whether it goes down or up.
using ESys_VirtualKey = std::int32_t;
enum ESys_VirtualKeyEventType : std::int32_t { kVirtualKeyDown = 0, kVirtualKeyUp = 1 };

// The personality that a unit was started for; opaque to the framework, handed back with every packet.
struct TSRXPersonality;

// How a unit's packets reach its hardware.
using TSRX_SendPacketProc = void (*)(const void* packet, std::int16_t size, std::uint32_t flags,
                                     TSRXPersonality* personality);
