/*
 * Checks how texts are found in a module and how arguments are put into them. A text is asked for
 * by group and number, which make the id group * 1000 + number, and each %n gives way to the nth
 * argument or to a question mark. Some tests read the library's own table; the fixture points the
 * shared resource module at a test library instead and must put the old one back, or later tests
 * would read the wrong texts.
 */
#include "core/LocalizedStrings.h"
#include "core/ResourceModule.h"
#include "platform/cask/Sys_OSError.h"
#include "platform/system/Sys_ByteSource.h"
#include "platform/system/Sys_CodePage.h"
#include "platform/system/Sys_Error.h"
#include "platform/system/Sys_StringTable.h"
#include "resources/LibraryStrings.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

std::string FileName(HMODULE module) {
    std::array<char, 2048> buffer{};
    GetModuleFileNameA(module, buffer.data(), static_cast<std::uint32_t>(buffer.size()));
    return buffer.data();
}

std::map<std::uint32_t, int> TextsByGroup(const Sys_StringTable& table) {
    std::map<std::uint32_t, int> counts;
    // Whole division keeps the group and drops the number, so id 1003 counts towards group 1.
    for (const std::uint32_t id : table.Ids())
        ++counts[id / 1000];
    return counts;
}

// The texts come from the test resource library, loaded by hand.
class LocalizedStringsFromResource : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(mResource, nullptr);
        SetResourceModule(mResource);
    }
    void TearDown() override {
        // The old module goes back before the library is freed, so the shared setting does not
        // name an unloaded module.
        SetResourceModule(mLibrary);
        FreeLibrary(mResource);
    }

    // Read while the fixture is constructed, before SetUp changes the setting, so this is the
    // module to restore.
    HMODULE mLibrary = GetResourceModule();
    HMODULE mResource = LoadLibraryA(HALVERN_L10N_RESOURCE);
};

} // namespace

TEST(SubstituteArguments, ReplacesPlaceholdersAsStrtoulReadsThem) {
    const std::array<std::string, 10> values = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    std::array<const std::string*, 10> arguments{};
    for (std::size_t i = 0; i < values.size(); ++i)
        arguments[i] = &values[i];

    struct Case {
        std::string text;
        std::int32_t count;
        std::string expected;
    };
    // Digits are taken greedily, so %10 is the tenth argument and not the first followed by a
    // zero. A percent with no number after it stays as text: in %%1 the first one is kept and the
    // second opens the placeholder.
    const Case cases[] = {
        {"%1 and %2", 1, "A and ?"},
        {"%1%1%2", 2, "AAB"},
        {"100%", 1, "100%"},
        {"%x%", 1, "%x%"},
        {"%0", 10, "?"},
        {"%10", 10, "J"},
        {"%11", 10, "?"},
        {"%%1", 1, "%A"},
        {"% 1", 1, "A"},  // leading white space is skipped
        {"%+2", 2, "B"},  // and a sign is taken
        {"%-1", 10, "?"}, // which makes a huge number
        {"%99999999999999999999999", 10, "?"},
        {"%1", 0, "?"},
        {"%1", -3, "?"},
        {"", 1, ""},
        {std::string("a%1\0%1", 6), 1, "aA"}, // up to the first zero byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubstituteArguments(c.text, c.count, arguments.data()), c.expected) << c.text;
    // Without an argument array the count of 1 is not enough, and the placeholder counts as
    // missing.
    EXPECT_EQ(SubstituteArguments("%1", 1, nullptr), "?");
}

TEST(SubstituteArguments, APercentAfterALeadByteStillOpensAPlaceholder) {
    Sys_SetCodePage(kSysCodePageJapanese);
    const std::string argument = "A";
    const std::string* arguments[] = {&argument};
    // In this code page 82 A0 is one character, while 81 opens a character that a percent sign
    // cannot complete, so the percent after it still counts. The expected literal is split because
    // an A right after a hex escape would be read as another hex digit.
    EXPECT_EQ(SubstituteArguments("\x82\xA0%1\x81%1", 1, arguments), "\x82\xA0"
                                                                     "A\x81"
                                                                     "A");
    Sys_SetCodePage(kSysCodePageWestern);
}

TEST(LocalizedStrings, TheLibrarysOwnTableIsInEnglish) {
    EXPECT_EQ(LoadLocalizedString(0, 1), "Mute");
    EXPECT_EQ(LoadLocalizedString(1, 91), "  Fine");
    EXPECT_EQ(LoadLocalizedString(0, 100), "Sessn");
    EXPECT_EQ(LoadLocalizedString(1, 22), "Session     Loading     PleaseWait");
    EXPECT_EQ(LoadLocalizedString(2, 3), "  Fast");
    EXPECT_EQ(LoadLocalizedString(3, 58), "?");
    EXPECT_EQ(LoadLocalizedString(4, 1), "?");
}

TEST(LocalizedStrings, TheLibraryCarriesAllItsTexts) {
    // What the source table holds, group by group: every text is embedded, and nothing else.
    std::map<std::uint32_t, int> expected;
    for (const Sys_StringResource& text : LibraryStrings::kTexts)
        ++expected[text.id / 1000];
    // Both ends of a range are included, hence the added one. A range is counted wholly under the
    // group of its first id.
    for (const auto& [first, last] : LibraryStrings::kCharMapGroups)
        expected[first / 1000] += static_cast<int>(last - first + 1);

    for (const std::string& file : {FileName(GetResourceModule()), std::string(HALVERN_MODULE_DIR "/libHalvern.so")}) {
        const Sys_ImageStringTable read = Sys_ReadImageStringTable(Sys_FileByteSource(file.c_str()));
        ASSERT_EQ(read.status, Sys_StringTableStatus::Present) << file;
        EXPECT_EQ(read.table.Size(), LibraryStrings::kTextCount) << file;
        // Comparing counts by group finds surplus texts, which the lookup of each expected text
        // below would miss.
        EXPECT_EQ(TextsByGroup(read.table), expected) << file;
        for (const Sys_StringResource& text : LibraryStrings::kTexts)
            EXPECT_EQ(read.table.Find(text.id), text.text) << file << ": text " << text.id;
        EXPECT_EQ(read.table.Find(1003), "    24") << file;
    }
}

TEST(LocalizedStrings, AMissingTextThrowsTheSystemError) {
    try {
        LoadResourceString(5, 1);
        FAIL() << "no text 5001";
    } catch (const Sys_OSError& error) {
        EXPECT_EQ(error.GetError(), static_cast<std::int32_t>(kSysErrorResourceNotFound));
    }
    // A negative group also ends in the system error.
    EXPECT_THROW(LoadLocalizedString(-1, 1), Sys_OSError);
}

TEST(LocalizedStrings, AModuleWithoutTextsThrowsTheSystemError) {
    HMODULE library = GetResourceModule();
    // The module that holds LoadLibraryA serves as one that has no string table. That gives a
    // different error from a table that merely lacks the id.
    SetResourceModule(Sys_ModuleOfAddress(reinterpret_cast<const void*>(&LoadLibraryA)));
    try {
        LoadResourceString(0, 1);
        // FAIL would return from the test and skip the restore at its end; ADD_FAILURE records the
        // failure and goes on.
        ADD_FAILURE() << "the platform has no texts";
    } catch (const Sys_OSError& error) {
        EXPECT_EQ(error.GetError(), static_cast<std::int32_t>(kSysErrorResourceDataNotFound));
    }
    SetResourceModule(library);
}

TEST_F(LocalizedStringsFromResource, LoadsFromTheResourceModule) {
    EXPECT_EQ(LoadLocalizedString(0, 1), "Stumm");
    EXPECT_EQ(LoadLocalizedString(1, 91), "  Fein");
    EXPECT_EQ(LoadLocalizedString(4, 1), "\x82\x9F");
}

TEST_F(LocalizedStringsFromResource, FillsTheArgumentsBeforeTheFirstNull) {
    const std::string a = "A";
    const std::string b = "B";
    EXPECT_EQ(GetLocalizedString(2, 1, {&a, &b}), "A / B");
    EXPECT_EQ(GetLocalizedString(2, 1, {&a}), "A / ?");
    // The list ends at the first null, so the second placeholder stays unfilled although b
    // follows.
    EXPECT_EQ(GetLocalizedString(2, 1, {&a, nullptr, &b}), "A / ?");
    EXPECT_EQ(LoadLocalizedString(2, 1), "? / ?");
}

TEST_F(LocalizedStringsFromResource, TakesAtMostTenArguments) {
    std::array<std::string, 11> values;
    std::vector<const std::string*> given;
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = std::to_string(i + 1);
        given.push_back(&values[i]);
    }
    const std::initializer_list<const std::string*> eleven = {
        given[0], given[1], given[2], given[3], given[4], given[5], given[6], given[7], given[8], given[9], given[10]};
    // The eleventh argument is dropped here, while the direct call below with a count of 11 fills
    // it in.
    EXPECT_EQ(GetLocalizedString(2, 4, eleven), "10 ?");
    EXPECT_EQ(SubstituteArguments("%10 %11", 11, given.data()), "10 11") << "the limit is GetLocalizedString's";
}

TEST_F(LocalizedStringsFromResource, AnEmptyTextIsNoFailure) {
    // An empty text has length zero, just like a load that failed, so a stale error code must not
    // turn it into an exception.
    SetLastError(kSysErrorInvalidHandle); // left over from an earlier call
    EXPECT_EQ(LoadResourceString(2, 2), "");
}

TEST_F(LocalizedStringsFromResource, ALongTextIsCutToTheTextBuffer) {
    // 1023 characters and a closing zero fill 1024 bytes.
    EXPECT_EQ(LoadResourceString(2, 3), std::string(1023, 'x'));
}
