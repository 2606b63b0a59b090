// The fields of Vandra's application state that the surface changes or that Vandra sums up from its tracks, one
// name per field, with the `'STAT'` token that announces each change.
//
// The framework's behaviours change the first ones by name (an automation enable, the write-to target, the
// suspensions); Vandra keeps the counts and the selected tracks' automation summary itself. Either way the units'
// copies of the record hold the new value before the token arrives.
#pragma once

#include "platform/srx/FourCC.h"

#include <array>
#include <cstdint>

enum class EAppStateValue : std::uint8_t {
    // One per automation enable, in the order of EControlAutoRecEnablesType.
    AutoEnableVolume,
    AutoEnablePan,
    AutoEnableMute,
    AutoEnableSendLevel,
    AutoEnableSendMute,
    AutoEnableSendPan,
    AutoEnablePlugIn,
    AutoWriteTo,
    AutoSuspended,
    MixGroupsSuspended,
    EditGroupsSuspended,
    // Kept by Vandra from its tracks.
    SoloCount,
    MuteCount,
    AutoModesOnSelectedTracks,
    Count
};

inline constexpr std::size_t kNumAppStateValues = static_cast<std::size_t>(EAppStateValue::Count);

inline constexpr std::array<std::uint32_t, kNumAppStateValues> kAppStateValueTokens = {
    FourCC("VLAR"), // AutoEnableVolume
    FourCC("PNAR"), // AutoEnablePan
    FourCC("MTAR"), // AutoEnableMute
    FourCC("SLAR"), // AutoEnableSendLevel
    FourCC("SMAR"), // AutoEnableSendMute
    FourCC("SPAR"), // AutoEnableSendPan
    FourCC("FXAR"), // AutoEnablePlugIn
    FourCC("ATWT"), // AutoWriteTo
    FourCC("AUTS"), // AutoSuspended
    FourCC("MGRS"), // MixGroupsSuspended
    FourCC("EGRS"), // EditGroupsSuspended
    FourCC("SOLC"), // SoloCount
    FourCC("MUTC"), // MuteCount
    FourCC("AMTM"), // AutoModesOnSelectedTracks
};

constexpr std::uint32_t AppStateToken(EAppStateValue value) {
    return kAppStateValueTokens[static_cast<std::size_t>(value)];
}

// The field of one automation enable.
constexpr EAppStateValue AutoEnableValue(std::int32_t type) {
    return static_cast<EAppStateValue>(static_cast<std::uint8_t>(EAppStateValue::AutoEnableVolume) + type);
}

// The tokens of the other fields that the surface follows and Vandra alone changes.
inline constexpr std::uint32_t kTransportStateToken = FourCC("TRNS");
inline constexpr std::uint32_t kModalDialogToken = FourCC("MODL");
inline constexpr std::uint32_t kTimeEntryToken = FourCC("TMEN");
