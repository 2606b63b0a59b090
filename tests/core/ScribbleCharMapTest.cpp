#include "core/ScribbleCharMap.h"
#include "core/ResourceModule.h"
#include "platform/system/Sys_CodePage.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The test resource library in code page 932: group 4 holds the hiragana from 0x82 0x9F on, group 3 the katakana
// from 0x83 0x40 on, but 3001 repeats the character of 4001.
class ScribbleCharMapLocalised : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(mResource, nullptr);
        Sys_SetCodePage(kSysCodePageJapanese);
        SetResourceModule(mResource);
    }
    void TearDown() override {
        SetResourceModule(mLibrary);
        FreeLibrary(mResource);
        Sys_SetCodePage(kSysCodePageWestern);
    }

    static constexpr std::uint16_t Code(std::uint8_t lead, std::uint8_t trail) {
        return static_cast<std::uint16_t>(lead | trail << 8);
    }

    HMODULE mLibrary = GetResourceModule();
    HMODULE mResource = LoadLibraryA(HALVERN_L10N_RESOURCE);
};

} // namespace

// The map is built once for the life of the library: each of these tests needs a process of its own.
TEST(ScribbleCharMap, TheLibrarysOwnTableMapsOnlyTheQuestionMark) {
    BuildScribbleCharMap();
    EXPECT_EQ(ScribbleCharMap::Instance().Entries(), (std::map<std::uint16_t, std::uint8_t>{{'?', 128}}));
}

TEST_F(ScribbleCharMapLocalised, GivesTheDisplayCodesInTheOrderOfTheTexts) {
    BuildScribbleCharMap();
    const ScribbleCharMap& map = ScribbleCharMap::Instance();
    const struct {
        const char* text;
        std::uint16_t character;
        std::uint8_t display;
    } cases[] = {
        {"4001", Code(0x82, 0x9F), 128}, {"4055", Code(0x82, 0xD5), 182}, {"3056", Code(0x83, 0x77), 183},
        {"3058", Code(0x83, 0x79), 185}, {"3002", Code(0x83, 0x41), 187}, {"3055", Code(0x83, 0x76), 240},
        {"4056", Code(0x82, 0xD6), 241}, {"4057", Code(0x82, 0xD7), 242},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.Find(c.character), c.display) << c.text;
    // 3001 repeats 4001's character, which keeps 128; code 186 goes to no one.
    EXPECT_FALSE(map.Find(Code(0x83, 0x40)));
    EXPECT_EQ(map.Size(), 114u);
}

TEST_F(ScribbleCharMapLocalised, IsBuiltOnlyOnce) {
    BuildScribbleCharMap();
    const std::map<std::uint16_t, std::uint8_t> built = ScribbleCharMap::Instance().Entries();
    SetResourceModule(mLibrary); // a second unit set up, with other texts to hand
    BuildScribbleCharMap();
    EXPECT_EQ(ScribbleCharMap::Instance().Entries(), built);
}

TEST(DoubleByteCharCode, PutsTheFirstByteLow) {
    Sys_SetCodePage(kSysCodePageJapanese);
    EXPECT_EQ(DoubleByteCharCode("A"), 0x41);
    EXPECT_EQ(DoubleByteCharCode("\x82\xA0z"), 0xA082);
    EXPECT_EQ(DoubleByteCharCode("\x82"), 0x82) << "a lead byte at the end is one byte";
    EXPECT_EQ(DoubleByteCharCode(""), 0);
    EXPECT_EQ(DoubleByteCharCode(nullptr), 0);
    Sys_SetCodePage(kSysCodePageWestern);
    EXPECT_EQ(DoubleByteCharCode("\x82\xA0"), 0x82) << "one byte in a single-byte code page";
}

TEST(DoubleByteCharCode, OnlySizesOneAndTwoHaveACode) {
    const char* text = "\x82\xA0\x41";
    const struct {
        std::int32_t size;
        std::uint16_t code;
    } cases[] = {{1, 0x82}, {2, 0xA082}, {3, 0}, {0, 0}, {-1, 0}, {-2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CharacterCode(text, c.size), c.code) << c.size;
}
