// The hardware of the surface: which components each set of the center section and of a fader pack has.
//
// Component ids: a fader pack's strips use the first field 0 to 15 (their relative index), its keys 16 and its
// meter bridge 17; the center section's focus strip uses 18, the two fader-global panels 0 and 1, and every other
// set 32 plus its set id. Type codes are those of the surface's component factory.
//
// A key that is wired but has no function is named `spare` and its index in the set (`spare12`); a new key takes
// its entry and a name of its own.
#pragma once

#include "platform/srx/TSRX_ResourceMap.h"

namespace SurfaceLayout {

// Component type codes of the surface.
enum Type : std::int16_t {
    kSwitch = 0,
    kLed = 1,
    kRedGreenLed = 2,
    kCounter = 3,
    kFader = 4,
    kRotary = 5,
    kRingRotary = 6,
    kScribble = 7,
    kTrackMeters = 8,
    kMasterMeters = 9,
    kJoystick = 10,
    kEQMeters = 11,
    kDYNMeters = 12,
    kJogWheel = 13,
    kRingMeter = 14,
};

// Set ids of the layout.
enum SetId : std::int16_t {
    kControlSectionSet = 0,
    kEditSectionSet = 1,
    kFaderSectionSet = 2,
    kFaderGlobalSet = 3,
    kTransportSet = 4,
    kBankSet = 5,
    kCounterSet = 6,
    kZoomNavSet = 9,
    kMasterMeterSet = 13,
    kTrackMeterSet = 14,
    kEQSet = 15,
    kDynamicsSet = 16,
    kBankSelectSet = 17,
    kWindowsSet = 18,
    kUtilitySet = 19,
    kPageKeysSet = 20,
    kEditKeysSet = 21,
    kSoftKeysSet = 22,
    kSuperfaderSet = 23,
    // The unit's own keys, on the controller itself.
    kControllerSet = 31,
};

// The three sections of a channel strip, which both kinds of unit have.
void AddStripSets(TSRX_ResourceMap& map);

// The first id field of a center-section set that is not a strip or a panel: this plus the set id.
inline constexpr std::uint16_t kCenterSetRowBase = 32;

TSRX_ResourceMap CenterSection();
TSRX_ResourceMap FaderPack();

// The center section's sets, one source each.
void AddBankSets(TSRX_ResourceMap& map);
void AddTransportSet(TSRX_ResourceMap& map);
void AddPlugInSets(TSRX_ResourceMap& map);
void AddEditingSets(TSRX_ResourceMap& map);
void AddSoftKeySets(TSRX_ResourceMap& map);

} // namespace SurfaceLayout
