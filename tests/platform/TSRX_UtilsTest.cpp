/*
 * Checks the number conversions and the fixed-buffer text helpers. The number tests cover the step
 * between 14-bit MIDI values and extended values, in both directions, and the general linear
 * mapping between two scales, with rounding, clamping and the extremes of 32 bits. The text tests
 * work on small arrays whose size is part of the case, since the helpers must cut or drop what
 * does not fit and keep the terminator.
 */
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TSRX_StringUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

using namespace TSRX_Utils;

namespace {
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
} // namespace

TEST(TSRX_Utils, FourteenBitGridSurvivesTheRoundTripInOrder) {
    EXPECT_EQ(MIDI14BitToExtValue(0), kMinExtValue);
    EXPECT_EQ(MIDI14BitToExtValue(kMax14BitValue), kMaxExtValue);
    // Lies below the lowest extended value, so the first comparison in the loop holds as well.
    std::int32_t previous = kInt32Min;
    for (std::int32_t value = 0; value <= kMax14BitValue; ++value) {
        const std::int32_t ext = MIDI14BitToExtValue(value);
        // Strictly rising results mean that no two of the 16384 values share an extended value,
        // which the way back depends on.
        ASSERT_GT(ext, previous) << value;
        ASSERT_EQ(ExtValueToMIDI14Bit(ext), value) << value;
        previous = ext;
    }
}

TEST(TSRX_Utils, ExtendedValuesRoundToTheNearestStep) {
    const std::int32_t step1 = MIDI14BitToExtValue(1);
    const std::int32_t step2 = MIDI14BitToExtValue(2);
    // One below and one above the midpoint between two neighbouring steps must fall to different
    // sides.
    EXPECT_EQ(ExtValueToMIDI14Bit(step1 + (step2 - step1) / 2 - 1), 1);
    EXPECT_EQ(ExtValueToMIDI14Bit(step1 + (step2 - step1) / 2 + 1), 2);
    // The extended zero is the middle of the scale, and 8192 is the upper of the two middle values
    // of 0 to 16383.
    EXPECT_EQ(ExtValueToMIDI14Bit(0), 8192);
}

TEST(TSRX_Utils, ConversionsClampOutOfRangeInput) {
    EXPECT_EQ(MIDI14BitToExtValue(-1), kMinExtValue);
    EXPECT_EQ(MIDI14BitToExtValue(kInt32Min), kMinExtValue);
    EXPECT_EQ(MIDI14BitToExtValue(16384), kMaxExtValue);
    EXPECT_EQ(MIDI14BitToExtValue(kInt32Max), kMaxExtValue);
    // The extended limits lie inside the 32-bit range, so going one past them does not overflow.
    EXPECT_EQ(ExtValueToMIDI14Bit(kMinExtValue - 1), 0);
    EXPECT_EQ(ExtValueToMIDI14Bit(kInt32Min), 0);
    EXPECT_EQ(ExtValueToMIDI14Bit(kMaxExtValue + 1), kMax14BitValue);
    EXPECT_EQ(ExtValueToMIDI14Bit(kInt32Max), kMax14BitValue);
}

TEST(TSRX_Utils, InterpolateValueMapsLinearlyRoundedAndClamped) {
    struct Case {
        std::int32_t inLow, inHigh, value, outLow, outHigh, expected;
    };
    // On a falling input scale the distance is measured from inLow: 25 on 100..0 is 75 of 100
    // along, which gives 750 on 0..1000. In the full-range case that expects -1, the value 0 is
    // 2147483648 above the low end, and 2147483647 less that is -1. With both input ends equal the
    // result is outLow, with no division by zero.
    const Case cases[] = {
        // Rounding to nearest: a third rounds down, two thirds up, a half away from the low end.
        {0, 3, 1, 0, 1, 0},
        {0, 3, 2, 0, 1, 1},
        {0, 2, 1, 0, 1, 1},
        // Clamped to the ends of the input scale.
        {10, 20, 5, 100, 200, 100},
        {10, 20, 25, 100, 200, 200},
        // Scales that run downwards.
        {0, 100, 25, 1000, 0, 750},
        {100, 0, 25, 0, 1000, 750},
        {100, 0, 150, 0, 1000, 0},
        // The whole 32-bit range on both sides, where a signed 64-bit product would overflow.
        {kInt32Min, kInt32Max, kInt32Max, kInt32Min, kInt32Max, kInt32Max},
        {kInt32Min, kInt32Max, kInt32Min, kInt32Min, kInt32Max, kInt32Min},
        {kInt32Min, kInt32Max, kInt32Max, kInt32Max, kInt32Min, kInt32Min},
        {kInt32Min, kInt32Max, 0, kInt32Max, kInt32Min, -1},
        {0, 1, 1, kInt32Min, kInt32Max, kInt32Max},
        // An input scale of one point.
        {7, 7, 7, 3, 9, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inLow << ".." << c.inHigh << " @" << c.value << " -> " << c.outLow << ".."
                                        << c.outHigh);
        EXPECT_EQ(InterpolateValue(c.inLow, c.inHigh, c.value, c.outLow, c.outHigh), c.expected);
    }
}

TEST(TSRX_StringUtils, NumbersTakeTheirLastFiguresWithLeadingZerosAndStayInTheirBuffer) {
    struct Case {
        std::int32_t number;
        std::int16_t width;
        const char* text;
    };
    // The sign is dropped and the last figures are kept, so 123 in two places gives 23. The lowest
    // 32-bit number has no positive counterpart in its own type, yet its figures 2147483648 must
    // still end in 648. A width of 9 is held to the four characters that fit before the
    // terminator.
    for (const Case& c : {Case{1, 2, "01"}, Case{42, 2, "42"}, Case{123, 2, "23"}, Case{-7, 2, "07"},
                          Case{kInt32Min, 3, "648"}, Case{5, 0, ""}, Case{5, 9, "0005"}}) {
        // Filled with letters so that a missing terminator would show up in the text.
        std::array<char, 5> out{'x', 'x', 'x', 'x', 'x'};
        TSRX_StringUtils::GetNumStr(c.number, c.width, out);
        EXPECT_EQ(std::string(out.data()), c.text) << c.number << " in " << c.width;
    }
}

TEST(TSRX_StringUtils, APlugInNameKeepsWholeCellsLosesItsWidthAndGetsOneInACell) {
    struct Case {
        const char* text;
        const char* stripped; // the width suffix taken off
        const char* byCells;  // then trailing blanks taken off in runs of six
    };
    // The second case has seven trailing blanks: one run of six goes and the single blank left
    // over stays. A name that is nothing but a suffix is kept, since removing it would leave no
    // name.
    for (const Case& c : {Case{"Delay", "Delay", "Delay"}, Case{"Delay       ", "Delay       ", "Delay "},
                          Case{"EQ (mono)", "EQ", "EQ"}, Case{"Verb (st) ", "Verb", "Verb"},
                          Case{"(mono)", "(mono)", "(mono)"}, Case{"            ", "            ", ""}}) {
        // Zeroed first, because the copy below leaves out the terminator.
        std::array<char, 16> text{};
        std::copy_n(c.text, std::strlen(c.text), text.begin());
        TSRX_StringUtils::StripEffectWidthSuffix(text);
        EXPECT_EQ(std::string(text.data()), c.stripped) << c.text;
        // Works on the text that the suffix removal has just left, so the order of the two calls
        // matters for the expected result.
        TSRX_StringUtils::StripTrailingWhiteSpaceByMultiple(text, 6);
        EXPECT_EQ(std::string(text.data()), c.byCells) << c.text;
    }
    // Six characters and the terminator. Shorter suffixes are padded on the left, and with the
    // flag set an m takes the first place, so Stereo loses its last letter.
    std::array<char, 7> cell{};
    TSRX_StringUtils::GetEffectWidthLongSuffixRightJ(kStemStereo, kStemStereo, true, cell);
    EXPECT_EQ(std::string(cell.data()), "mStere");
    TSRX_StringUtils::GetEffectWidthLongSuffixRightJ(kStemMono, kStemStereo, false, cell);
    EXPECT_EQ(std::string(cell.data()), "   M>S");
    TSRX_StringUtils::GetEffectWidthLongSuffixRightJ(kStemMono, kStemMono, false, cell);
    EXPECT_EQ(std::string(cell.data()), "  Mono");

    std::array<char, 4> full{'a', 'b', '\0', '\0'};
    // Two letters in four bytes leave one free place before the terminator: the colon takes it and
    // the exclamation mark is dropped.
    TSRX_StringUtils::AppendChar(full, ':');
    TSRX_StringUtils::AppendChar(full, '!');
    TSRX_StringUtils::ToUpper(full);
    EXPECT_EQ(std::string(full.data()), "AB:") << "nothing is added past the buffer";

    std::array<char, 4> front{'c', '\0', '\0', '\0'};
    // The text grows to " c" and then "b c", which fills the buffer, so the last call changes
    // nothing.
    TSRX_StringUtils::PrependChar(front, ' ');
    TSRX_StringUtils::PrependChar(front, 'b');
    TSRX_StringUtils::PrependChar(front, 'a');
    EXPECT_EQ(std::string(front.data()), "b c") << "nothing is put before a full buffer";
}
