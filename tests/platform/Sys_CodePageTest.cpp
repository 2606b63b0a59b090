/*
 * Checks which bytes start a two-byte character under the Western and Japanese code pages.
 */
#include "platform/system/Sys_CodePage.h"

#include <gtest/gtest.h>

namespace {

int LeadByteCount() {
    int count = 0;
    // Goes one past each end of the byte range, so out-of-range input is counted too.
    for (int byte = -1; byte <= 0x100; ++byte)
        count += Sys_IsLeadByte(byte) ? 1 : 0;
    return count;
}

} // namespace

TEST(Sys_CodePage, WesternHasNoLeadBytes) {
    EXPECT_EQ(Sys_GetCodePage(), kSysCodePageWestern) << "the default";
    EXPECT_EQ(LeadByteCount(), 0);
}

TEST(Sys_CodePage, JapaneseLeadBytesAreTheTwoRanges) {
    ASSERT_TRUE(Sys_SetCodePage(kSysCodePageJapanese));
    for (const int byte : {0x81, 0x9F, 0xE0, 0xFC})
        EXPECT_TRUE(Sys_IsLeadByte(byte)) << byte;
    // -127 and 0x181 both have 0x81 as their low byte, so cutting the argument to a byte would
    // wrongly accept them.
    for (const int byte : {0x00, 0x40, 0x80, 0xA0, 0xDF, 0xFD, 0xFF, -1, -127, 0x181})
        EXPECT_FALSE(Sys_IsLeadByte(byte)) << byte;
    EXPECT_EQ(LeadByteCount(), (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1));
    // The code page outlives the test, and the Western test expects the default.
    Sys_SetCodePage(kSysCodePageWestern);
}

TEST(Sys_CodePage, AnUnknownCodePageChangesNothing) {
    ASSERT_TRUE(Sys_SetCodePage(kSysCodePageJapanese));
    EXPECT_FALSE(Sys_SetCodePage(936));
    EXPECT_EQ(Sys_GetCodePage(), kSysCodePageJapanese);
    Sys_SetCodePage(kSysCodePageWestern);
}
