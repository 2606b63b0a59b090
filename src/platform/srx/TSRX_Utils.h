// Value conversions that every section shares.
//
// Positions and control values live in the extended range, a signed 32-bit value from kMinExtValue to
// kMaxExtValue. The surface speaks in 14-bit values (faders and joysticks send fewer bits, placed at the top of
// the 14). Both directions are the same linear map, rounded to the nearest step, so that a 14-bit value survives
// the trip to the extended range and back unchanged.
#pragma once

#include "platform/srx/TInsertValues.h"

#include <cstdint>

class TInsertSectionDataIf;
class ZunControl;

namespace TSRX_Utils {

inline constexpr std::int32_t kMinExtValue = -1073741824; // 0xC0000000
inline constexpr std::int32_t kMaxExtValue = 1073741823;  // 0x3FFFFFFF
inline constexpr std::int32_t kMax14BitValue = 16383;

// `value` on the scale from `inLow` to `inHigh`, mapped linearly onto the scale from `outLow` to `outHigh` and
// rounded to the nearest whole number. A value outside the input scale counts as its nearer end. Either scale may
// run downwards; an input scale of one point gives `outLow`. Exact over the whole 32-bit range.
std::int32_t InterpolateValue(std::int32_t inLow, std::int32_t inHigh, std::int32_t value, std::int32_t outLow,
                              std::int32_t outHigh);

// 0 to 16383 onto the extended range: 0 is its bottom, 16383 its top. Out-of-range input is clamped.
std::int32_t MIDI14BitToExtValue(std::int32_t value);

// The extended range onto 0 to 16383, the inverse of MIDI14BitToExtValue on every 14-bit value. Clamped.
std::int32_t ExtValueToMIDI14Bit(std::int32_t value);

// The number of plug-in controls on one page of a page table (the EQ section's 36, the dynamics sections' 20, a
// channel strip's 14); with `switches`, the number of switch controls on the page. 0 for an unknown table.
std::int16_t GetNumPlugInControlsPerPage(std::uint32_t pageTable, bool switches);

// The group id of a bank filtered by group index `param`: index 0, the group of all tracks, is id -1; indices 1
// to 26 are their own ids; any other index names no group (0).
std::int32_t BankFilterTypeParamToGroupId(std::uint32_t param);

// Inserts and sends are numbered 0 to 4.
constexpr bool ValidEffectIndex(std::int32_t insert) { return insert >= 0 && insert < 5; }
constexpr bool ValidSendIndex(std::int32_t send) { return send >= 0 && send < 5; }
// Where a search of the inserts or sends from `index` begins: at `index` itself when it may be the answer, else
// after it; an index that names none begins at the first.
constexpr std::int16_t SearchStart(std::int16_t index, bool fromCurrent) {
    if (!ValidEffectIndex(index)) return 0;
    return static_cast<std::int16_t>(fromCurrent ? index : index + 1);
}

// The engine's control is stepped.
bool GetZunPlugInControlIsDiscrete(const ZunControl* control);

// The insert holds a plug-in of `category`; false without an insert or a plug-in.
bool EffectHasCategory(const TInsertSectionDataIf* insert, EPlugInCategory category);

// The channel that stream `index` of a multi-mono plug-in stands for under stem format `format`; false for a
// stream the format does not have.
bool StreamIndex2EffectStream(std::int16_t index, ESMgr_StemFormat format, ESRX_EffectStream& stream);
// The other way: the stream index of channel `stream` under `format`; false for a channel the format does not have.
bool EffectStream2StreamIndex(ESRX_EffectStream stream, ESMgr_StemFormat format, std::int16_t& index);

} // namespace TSRX_Utils
