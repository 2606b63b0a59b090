/*
 * Checks the binary string table: texts are turned into an image at compile time, and Parse reads
 * the image back or refuses it as a whole. Two small images serve the tests. They are read alone,
 * joined with padding as several tables in one section would be, shortened, and damaged one byte
 * at a time.
 */
#include "platform/system/Sys_StringTable.h"
#include "platform/system/Sys_StringTableImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr Sys_StringResource kTexts[] = {{1, "Mute"}, {5, "Pre"}, {1091, "  Fine"}, {2002, ""}};
// The image's size is a template argument, so it has to be computed from the texts before the
// image can be built.
constexpr auto kImage = Sys_MakeStringTable<Sys_StringTableSize(kTexts)>(kTexts);

constexpr Sys_StringResource kOtherTexts[] = {{3001, "?"}, {3002, "ab"}};
constexpr auto kOtherImage = Sys_MakeStringTable<Sys_StringTableSize(kOtherTexts)>(kOtherTexts);

std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// Sums the sizes first so that the result is allocated once, then copies the parts in argument
// order, each one starting where the last ended.
template <class... Parts>
std::vector<std::uint8_t> Concatenated(const Parts&... parts) {
    std::vector<std::uint8_t> bytes((parts.size() + ...));
    auto end = bytes.begin();
    ((end = std::copy(parts.begin(), parts.end(), end)), ...);
    return bytes;
}

} // namespace

TEST(Sys_StringTable, ReadsBackWhatWasBuilt) {
    const std::optional<Sys_StringTable> table = Sys_StringTable::Parse(kImage.bytes);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Ids(), (std::vector<std::uint32_t>{1, 5, 1091, 2002}));
    EXPECT_EQ(table->Find(1), "Mute");
    EXPECT_EQ(table->Find(1091), "  Fine");
    // An empty text is found and empty, whereas the unknown id 2 gives no value at all.
    EXPECT_EQ(table->Find(2002), "");
    EXPECT_FALSE(table->Find(2));
    EXPECT_EQ(kImage.bytes.size() % 4, 0u);
}

TEST(Sys_StringTable, ReadsTablesLaidEndToEndWithAlignmentBetween) {
    // Twelve zero bytes are three whole words, which Parse skips between and after tables. The two
    // zero bytes in the next test are not a whole word and are refused.
    const std::vector<std::uint8_t> padding(12, 0);
    const std::optional<Sys_StringTable> table =
        Sys_StringTable::Parse(Concatenated(kImage.bytes, padding, kOtherImage.bytes, padding));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Size(), 6u);
    EXPECT_EQ(table->Find(5), "Pre");
    EXPECT_EQ(table->Find(3002), "ab");
}

TEST(Sys_StringTable, RejectsASectionThatIsNotWhole) {
    const std::vector<std::uint8_t> empty;
    const std::vector<std::uint8_t> junk = {'S', 'T', 'B', 'L', 0, 0};
    const std::vector<std::uint8_t> oddPadding = {0, 0};
    EXPECT_FALSE(Sys_StringTable::Parse(empty));
    EXPECT_FALSE(Sys_StringTable::Parse(Concatenated(kImage.bytes, kImage.bytes))) << "an id twice";
    EXPECT_FALSE(Sys_StringTable::Parse(Concatenated(kImage.bytes, junk)));
    EXPECT_FALSE(Sys_StringTable::Parse(Concatenated(kImage.bytes, oddPadding)));
}

TEST(Sys_StringTable, RejectsEveryTruncation) {
    for (std::size_t size = 0; size < kImage.bytes.size(); ++size)
        EXPECT_FALSE(Sys_StringTable::Parse(std::span(kImage.bytes).first(size))) << "cut to " << size;
}

TEST(Sys_StringTable, DamagedBytesNeverLeadOutsideTheSection) {
    for (std::size_t position = 0; position < kImage.bytes.size(); ++position) {
        for (const std::uint8_t value : std::initializer_list<std::uint8_t>{0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            std::vector<std::uint8_t> damaged = Bytes(kImage.bytes);
            damaged[position] = value;
            const std::optional<Sys_StringTable> table = Sys_StringTable::Parse(damaged);
            // Some damage, such as a changed letter, still leaves a valid table. What counts then
            // is that each listed id can be found and that the texts together are no longer than
            // the section.
            if (!table) continue;
            std::size_t textBytes = 0;
            for (const std::uint32_t id : table->Ids())
                textBytes += table->Find(id)->size();
            EXPECT_LE(textBytes, damaged.size()) << "byte " << position << " = " << int{value};
        }
    }
}

TEST(Sys_StringTable, RejectsDamageToTheLayout) {
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
    };
    // The header takes 16 bytes and each entry 12, with the id at 0, the text's offset at 4 and
    // its length at 8. So 16 + 12 is the second entry's id: setting it to 0 puts it below the
    // first id, 1. In the table size, 0xFF in byte 13 means at least 65280 bytes.
    const Case cases[] = {
        {"magic", 0, 'X'},
        {"version", 4, 2},
        {"reserved", 6, 1},
        {"entry count beyond the table", 8, 0xFF},
        {"table size not whole words", 12, static_cast<std::uint8_t>(kImage.bytes[12] + 1)},
        {"table size beyond the section", 13, 0xFF},
        {"ids out of order", 16 + 12, 0},
        {"text before the entries", 16 + 4, 0},
        {"text length beyond the table", 16 + 8, 0xFF},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh copy, so a refusal is due to that one byte.
        std::vector<std::uint8_t> damaged = Bytes(kImage.bytes);
        damaged[c.offset] = c.value;
        EXPECT_FALSE(Sys_StringTable::Parse(damaged)) << c.what;
    }
}
