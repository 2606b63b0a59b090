/*
 * Checks how text is stepped through character by character under the Japanese and Western code
 * pages, and how a resource library is found by path. The code page is global, so the fixture sets
 * the Japanese one for each of its tests and the Western one afterwards, which the test of Western
 * text relies on.
 */
#include "platform/cask/I18N_Utils.h"
#include "platform/system/Sys_CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class I18N_UtilsJapanese : public testing::Test {
protected:
    void SetUp() override { Sys_SetCodePage(kSysCodePageJapanese); }
    void TearDown() override { Sys_SetCodePage(kSysCodePageWestern); }
};

} // namespace

TEST_F(I18N_UtilsJapanese, SizesTheCharacterAtAPosition) {
    struct Case {
        const char* text;
        std::int32_t type;
        std::int32_t size;
        std::ptrdiff_t step;
    };
    // Type 1 marks a lead byte, size is the character's length and step is how far _CharNext
    // moves. An empty text has size 1 but step 0, so a loop cannot pass the terminator.
    const Case cases[] = {
        {"A", 0, 1, 1},        {"\x82\xA0", 1, 2, 2},
        {"\xE0\x40", 1, 2, 2}, {"\x82", 1, 1, 1}, // a lead byte at the end stops at the end
        {"\xA0\x82", 0, 1, 1},                    // a single-byte katakana
        {"\xFF", 0, 1, 1},     {"", 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(I18N_Utils::I18NCharacterByteType(c.text), c.type) << c.text;
        EXPECT_EQ(I18N_Utils::I18NCharacterByteSize(c.text), c.size) << c.text;
        EXPECT_EQ(I18N_Utils::_CharNext(c.text) - c.text, c.step) << c.text;
    }
}

TEST_F(I18N_UtilsJapanese, StepsThroughMixedTextToItsEnd) {
    const char* text = "M\x83\x7E-\x82";
    int characters = 0;
    for (const char* c = text; *c != '\0'; c = I18N_Utils::_CharNext(c))
        ++characters;
    // Five bytes make four characters: M, the pair 83 7E, the hyphen and the lone lead byte. The
    // pair's second byte is in the ASCII range and must not be counted on its own.
    EXPECT_EQ(characters, 4);
}

TEST(I18N_Utils, WesternTextIsSingleBytes) {
    EXPECT_EQ(I18N_Utils::I18NCharacterByteType("\x82\xA0"), 0);
    EXPECT_EQ(I18N_Utils::I18NCharacterByteSize("\x82\xA0"), 1);
}

TEST(I18N_Utils, ANullTextHasNoCharacter) {
    EXPECT_EQ(I18N_Utils::I18NCharacterByteType(nullptr), 0);
    EXPECT_EQ(I18N_Utils::I18NCharacterByteSize(nullptr), 0);
    EXPECT_EQ(I18N_Utils::_CharNext(nullptr), nullptr);
}

TEST(I18N_Utils, FindsAResourceLibraryWithOrWithoutItsExtension) {
    const std::string path = HALVERN_L10N_RESOURCE;
    HMODULE named = I18N_Utils::GetResourceDLL(path.c_str());
    // Drops the last three characters of the path; the lookup must still arrive at the same
    // module.
    HMODULE completed = I18N_Utils::GetResourceDLL(path.substr(0, path.size() - 3).c_str());
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(completed, named);
    EXPECT_EQ(I18N_Utils::GetResourceDLL((path + "_Missing").c_str()), nullptr);
    EXPECT_EQ(I18N_Utils::GetResourceDLL(nullptr), nullptr);
    // Both lookups succeeded, so each is matched by its own FreeLibrary even though the handles
    // are equal.
    FreeLibrary(named);
    FreeLibrary(completed);
}
