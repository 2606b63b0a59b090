/*
 * Stateless helpers: a linear rescaling in whole-number arithmetic, and lookups in small constant
 * tables. The two 14-bit conversions call InterpolateValue with the same pair of scales exchanged,
 * so its rounding is what makes the round trip hold. The two stream conversions read one table of
 * stem layouts through FindStemLayout, one by position and the other by search, which keeps them
 * inverses of each other. When either fails, it returns false and leaves its output argument as it
 * was.
 */
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/SRX_Shared.h"

#include "platform/kova/Kova.h"
#include "platform/srx/FourCC.h"
#include "platform/srx/TInsertSectionDataIf.h"

#include <algorithm>
#include <array>
#include <utility>

namespace TSRX_Utils {

std::int32_t InterpolateValue(std::int32_t inLow, std::int32_t inHigh, std::int32_t value, std::int32_t outLow,
                              std::int32_t outHigh) {
    // This also keeps the division below from dividing by zero.
    if (inLow == inHigh) return outLow;
    // Both scales turn together, which leaves the mapping unchanged: 10 to 0 onto 0 to 5 becomes 0
    // to 10 onto 5 to 0. std::clamp requires its lower bound first.
    if (inLow > inHigh) {
        std::swap(inLow, inHigh);
        std::swap(outLow, outHigh);
    }
    value = std::clamp(value, inLow, inHigh);

    // Both spans reach 2^32 - 1, so their product needs all 64 bits of an unsigned word; the sign of the output
    // span is kept apart. The quotient never exceeds the output span, so the result stays between its ends.
    const auto inSpan = static_cast<std::uint64_t>(static_cast<std::int64_t>(inHigh) - inLow);
    // Widened before subtracting, since a difference of two 32-bit values can overflow 32 bits.
    // After the clamp it lies between 0 and inSpan.
    const auto offset = static_cast<std::uint64_t>(static_cast<std::int64_t>(value) - inLow);
    const std::int64_t outSpan = static_cast<std::int64_t>(outHigh) - outLow;
    const auto outMagnitude = static_cast<std::uint64_t>(outSpan < 0 ? -outSpan : outSpan);
    // Adding half the divisor rounds to nearest, and an exact half moves away from outLow: 3 on 0
    // to 10 onto 0 to 5 gives (15 + 5) / 10 = 2. Even with both spans at 2^32 - 1, the added half
    // still fits in 64 bits.
    const std::uint64_t step = (offset * outMagnitude + inSpan / 2) / inSpan;
    const std::int64_t signedStep = outSpan < 0 ? -static_cast<std::int64_t>(step) : static_cast<std::int64_t>(step);
    return static_cast<std::int32_t>(outLow + signedStep);
}

// One 14-bit step spans about 131080 extended units. 8192 becomes 65540, not 0, because neither
// scale has a whole number at its middle.
std::int32_t MIDI14BitToExtValue(std::int32_t value) {
    return InterpolateValue(0, kMax14BitValue, value, kMinExtValue, kMaxExtValue);
}

// Rounding absorbs the fraction lost on the way out: 65540 comes back as 8192.
std::int32_t ExtValueToMIDI14Bit(std::int32_t value) {
    return InterpolateValue(kMinExtValue, kMaxExtValue, value, 0, kMax14BitValue);
}

} // namespace TSRX_Utils

std::int16_t TSRX_Utils::GetNumPlugInControlsPerPage(std::uint32_t pageTable, bool switches) {
    struct Layout {
        std::uint32_t code;
        std::int16_t controls;
        std::int16_t switches;
    };
    static constexpr Layout kLayouts[] = {
        {PageTable::kEQ, 36, 36},
        {PageTable::kCompressor, 20, 20},
        {PageTable::kGate, 20, 20},
        {PageTable::kStrip, 14, 14},
        // The superfader bank's page: a rotary and a function key for each of eight strips.
        {PageTable::kSuperfader, 16, 8},
    };
    for (const Layout& layout : kLayouts)
        if (layout.code == pageTable) return switches ? layout.switches : layout.controls;
    return 0;
}

std::int32_t TSRX_Utils::BankFilterTypeParamToGroupId(std::uint32_t param) {
    constexpr std::uint32_t kLastGroup = 26;
    if (param == 0) return -1;
    // The parameter is unsigned, so a negative index converted by a caller arrives as a huge
    // number and gives 0 as well.
    return param <= kLastGroup ? static_cast<std::int32_t>(param) : 0;
}

bool TSRX_Utils::EffectHasCategory(const TInsertSectionDataIf* insert, EPlugInCategory category) {
    // The order matters: the pointer is tested before it is used, and the category is asked for
    // only when there is a plug-in.
    return insert != nullptr && insert->HasPlugIn() && insert->HasCategory(category);
}

namespace {
// The channels of each stem format, in stream order.
struct StemLayout {
    ESMgr_StemFormat format;
    std::array<ESRX_EffectStream, 8> streams;
    // Slots of `streams` from here on are zero-filled, not marked as empty, so both lookups must
    // stop at this count.
    std::int16_t count;
};
// A channel's index depends on the format: kStreamRight is 1 in stereo, 2 in LCR and 4 in 7.1.
// Within a row each channel appears once, so a search has one answer at most.
constexpr StemLayout kStemLayouts[] = {
    {kStemMono, {kStreamCenter}, 1},
    {kStemStereo, {kStreamLeft, kStreamRight}, 2},
    {kStemLCR, {kStreamLeft, kStreamCenter, kStreamRight}, 3},
    {kStemQuad, {kStreamLeft, kStreamRight, kStreamLeftSurround, kStreamRightSurround}, 4},
    {kStemLCRS, {kStreamLeft, kStreamCenter, kStreamRight, kStreamCenterSurround}, 4},
    {kStem50, {kStreamLeft, kStreamCenter, kStreamRight, kStreamLeftSurround, kStreamRightSurround}, 5},
    {kStem51, {kStreamLeft, kStreamCenter, kStreamRight, kStreamLeftSurround, kStreamRightSurround, kStreamLFE}, 6},
    {kStem60,
     {kStreamLeft, kStreamCenter, kStreamRight, kStreamLeftSurround, kStreamCenterSurround, kStreamRightSurround},
     6},
    {kStem61,
     {kStreamLeft, kStreamCenter, kStreamRight, kStreamLeftSurround, kStreamCenterSurround, kStreamRightSurround,
      kStreamLFE},
     7},
    {kStem70,
     {kStreamLeft, kStreamLeftCenter, kStreamCenter, kStreamRightCenter, kStreamRight, kStreamLeftSurround,
      kStreamRightSurround},
     7},
    {kStem71,
     {kStreamLeft, kStreamLeftCenter, kStreamCenter, kStreamRightCenter, kStreamRight, kStreamLeftSurround,
      kStreamRightSurround, kStreamLFE},
     8},
};

const StemLayout* FindStemLayout(ESMgr_StemFormat format) {
    for (const StemLayout& layout : kStemLayouts)
        if (layout.format == format) return &layout;
    return nullptr;
}
} // namespace

bool TSRX_Utils::StreamIndex2EffectStream(std::int16_t index, ESMgr_StemFormat format, ESRX_EffectStream& stream) {
    const StemLayout* layout = FindStemLayout(format);
    if (layout == nullptr || index < 0 || index >= layout->count) return false;
    // Index 3 gives kStreamRightSurround under kStemQuad but kStreamCenterSurround under
    // kStemLCRS.
    stream = layout->streams[static_cast<std::size_t>(index)];
    return true;
}

bool TSRX_Utils::EffectStream2StreamIndex(ESRX_EffectStream stream, ESMgr_StemFormat format, std::int16_t& index) {
    const StemLayout* layout = FindStemLayout(format);
    if (layout == nullptr) return false;
    for (std::int16_t i = 0; i < layout->count; ++i) {
        if (layout->streams[static_cast<std::size_t>(i)] != stream) continue;
        index = i;
        return true;
    }
    return false;
}

bool TSRX_Utils::GetZunPlugInControlIsDiscrete(const ZunControl* control) {
    // Starting at 0 makes the control count as continuous if the call writes no step count.
    std::int32_t steps = 0;
    ZunGetPlexaControlSteps(control, steps);
    return steps > 0;
}
