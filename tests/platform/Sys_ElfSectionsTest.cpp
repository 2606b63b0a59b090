/*
 * Checks that a named section can be read from a 64-bit ELF image, and that a damaged or cut image
 * yields a status instead of a read outside its bounds. ElfImage lays out a tiny image in memory,
 * Read wraps its bytes in a byte source and asks for one section, and the tests change the bytes
 * between those two steps. The Sys_ElfModuleFile fixture then goes through a real file: it loads a
 * built library, writes a whole or shortened copy to disk and reads the string table from that
 * copy.
 */
#include "platform/system/Sys_ElfSections.h"
#include "platform/cask/Cmn_Bytes.h"
#include "platform/system/Sys_ByteSource.h"
#include "platform/system/Sys_StringTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A small 64-bit little-endian image: a null section, the section names, a few named sections with contents
// and, last of all, the section header table.
class ElfImage {
public:
    struct Section {
        std::string name;
        std::vector<std::uint8_t> contents;
        std::uint32_t type = 1; // bits of the program
    };

    explicit ElfImage(std::vector<Section> sections)
        : mSections(std::move(sections)) {}

    // When set, the header's own count and name index hold marker values and the real numbers go
    // into section zero, as ELF does for images with too many sections for 16 bits.
    bool extendedNumbering = false;

    // Works in two passes: contents are appended first while their offsets are noted, then the
    // headers are poked in once the table's position is known. For kImage the contents start at
    // 64, 67 and 71, the 36 bytes of names at 72 and the table at 108, which makes 428 bytes in
    // all.
    std::vector<std::uint8_t> Bytes() const {
        // The leading zero byte makes name offset 0 the empty name, which the null section uses.
        std::vector<std::uint8_t> names(1, 0);
        std::vector<std::uint32_t> nameOffsets;
        for (const Section& section : AllSections()) {
            nameOffsets.push_back(static_cast<std::uint32_t>(names.size()));
            names.insert(names.end(), section.name.begin(), section.name.end());
            names.push_back(0);
        }
        std::vector<Section> all = AllSections();
        // AllSections puts the names section last, and its contents are known only after every
        // name, its own included, has been collected.
        all.back().contents = names;

        std::vector<std::uint8_t> image(kHeaderSize, 0);
        std::vector<std::uint64_t> offsets;
        for (const Section& section : all) {
            offsets.push_back(image.size());
            // A section without bits gets an offset and keeps its size in the header, but adds no
            // bytes to the image.
            if (section.type != kNoBits) image.insert(image.end(), section.contents.begin(), section.contents.end());
        }
        const std::uint64_t tableOffset = image.size();
        // One more than the listed sections, for the null section at index 0. The names section is
        // therefore at count - 1, which is 4 of 5 for kImage.
        const std::uint16_t count = static_cast<std::uint16_t>(all.size() + 1);
        image.resize(image.size() + std::size_t{kSectionHeaderSize} * count, 0);

        Cmn_ByteWriter header(image);
        header.WriteBytes(std::vector<std::uint8_t>{0x7F, 'E', 'L', 'F', 2, 1, 1});
        header.PokeLE<std::uint16_t>(0x10, 3); // shared object
        header.PokeLE<std::uint16_t>(0x12, 62);
        header.PokeLE<std::uint64_t>(0x28, tableOffset);
        header.PokeLE<std::uint16_t>(0x34, kHeaderSize);
        header.PokeLE<std::uint16_t>(0x3A, kSectionHeaderSize);
        const auto namesIndex = static_cast<std::uint16_t>(count - 1);
        header.PokeLE<std::uint16_t>(0x3C, extendedNumbering ? std::uint16_t{0} : count);
        header.PokeLE<std::uint16_t>(0x3E, extendedNumbering ? std::uint16_t{0xFFFF} : namesIndex);
        if (extendedNumbering) {
            // Offsets 32 and 40 are the size and link fields of section zero, where ELF keeps the
            // real count and the real index of the names section.
            header.PokeLE<std::uint64_t>(tableOffset + 32, count);
            header.PokeLE<std::uint32_t>(tableOffset + 40, namesIndex);
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            // The i + 1 skips the null section, whose header stays zero apart from the extended
            // numbering.
            const std::size_t at = tableOffset + kSectionHeaderSize * (i + 1);
            header.PokeLE<std::uint32_t>(at, nameOffsets[i]);
            header.PokeLE<std::uint32_t>(at + 4, all[i].type);
            header.PokeLE<std::uint64_t>(at + 24, offsets[i]);
            header.PokeLE<std::uint64_t>(at + 32, all[i].contents.size());
        }
        return image;
    }

    static constexpr std::uint32_t kNoBits = 8;

private:
    static constexpr std::uint16_t kHeaderSize = 64;
    static constexpr std::uint16_t kSectionHeaderSize = 64;

    std::vector<Section> AllSections() const {
        std::vector<Section> all = mSections;
        all.push_back({".shstrtab", {}, 3});
        return all;
    }

    std::vector<Section> mSections;
};

const ElfImage kImage({{".text", {0x90, 0x90, 0xC3}}, {".sys.strings", {1, 2, 3, 4}}, {".data", {9}}});

Sys_ElfSection Read(const std::vector<std::uint8_t>& image, std::string_view name = ".sys.strings") {
    return Sys_ReadElfSection(Sys_MemoryByteSource(image), name);
}

} // namespace

TEST(Sys_ElfSections, FindsASectionByItsWholeName) {
    const std::vector<std::uint8_t> image = kImage.Bytes();
    const Sys_ElfSection found = Read(image);
    EXPECT_EQ(found.status, Sys_ElfSection::Status::Found);
    EXPECT_EQ(found.bytes, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(Read(image, ".data").bytes, std::vector<std::uint8_t>{9});
    // One name is a prefix of the stored name and the other extends it, so a comparison that stops
    // at the shorter length would find a section here.
    EXPECT_EQ(Read(image, ".sys").status, Sys_ElfSection::Status::Missing);
    EXPECT_EQ(Read(image, ".sys.strings.more").status, Sys_ElfSection::Status::Missing);
}

TEST(Sys_ElfSections, FollowsCountsKeptInSectionZero) {
    ElfImage image = kImage;
    image.extendedNumbering = true;
    EXPECT_EQ(Read(image.Bytes()).bytes, (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(Sys_ElfSections, ASectionWithoutBytesIsUnreadable) {
    // The header still claims four bytes, yet the image holds none for them.
    const ElfImage image({{".sys.strings", {1, 2, 3, 4}, ElfImage::kNoBits}});
    EXPECT_EQ(Read(image.Bytes()).status, Sys_ElfSection::Status::Unreadable);
}

TEST(Sys_ElfSections, OnlyReadsImagesOfItsKind) {
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
    };
    // Byte 1 belongs to the magic number, byte 4 gives the word size and byte 5 the byte order.
    for (const Case& c : {Case{"not an image", 1, 'X'}, Case{"32-bit", 4, 1}, Case{"big-endian", 5, 2}}) {
        std::vector<std::uint8_t> image = kImage.Bytes();
        image[c.offset] = c.value;
        EXPECT_EQ(Read(image).status, Sys_ElfSection::Status::Unreadable) << c.what;
    }
}

TEST(Sys_ElfSections, EveryTruncationIsUnreadable) {
    const std::vector<std::uint8_t> image = kImage.Bytes();
    // The section header table ends the image, so even a cut of one byte leaves the table
    // incomplete.
    for (std::size_t size = 0; size < image.size(); ++size) {
        const std::vector<std::uint8_t> cut(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(Read(cut).status, Sys_ElfSection::Status::Unreadable) << "cut to " << size;
    }
}

TEST(Sys_ElfSections, DamagedBytesNeverLeadOutsideTheImage) {
    const std::vector<std::uint8_t> image = kImage.Bytes();
    for (std::size_t position = 0; position < image.size(); ++position) {
        for (const std::uint8_t value : std::initializer_list<std::uint8_t>{0x00, 0x01, 0x40, 0x7F, 0x80, 0xFF}) {
            std::vector<std::uint8_t> damaged = image;
            damaged[position] = value;
            const Sys_ElfSection section = Read(damaged);
            // The status is left open, because damage to an unrelated byte can still give a valid
            // result. Only the size is bounded, and an oversized length taken from a damaged
            // header would break that bound.
            EXPECT_LE(section.bytes.size(), damaged.size()) << "byte " << position << " = " << int{value};
        }
    }
}

// The resource library that the tests build, read from its file as the system reads a module's texts.
class Sys_ElfModuleFile : public testing::Test {
protected:
    void SetUp() override {
        std::ifstream file(HALVERN_L10N_RESOURCE, std::ios::binary);
        mImage.assign(std::istreambuf_iterator<char>(file), {});
        ASSERT_FALSE(mImage.empty());
    }
    void TearDown() override { std::filesystem::remove(mCopy); }

    Sys_ImageStringTable ReadCopy(std::size_t size) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before the next line reads them. Truncating drops what an earlier, longer copy left
        // behind.
        std::ofstream(mCopy, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(mImage.data()), static_cast<std::streamsize>(size));
        return Sys_ReadImageStringTable(Sys_FileByteSource(mCopy.c_str()));
    }

    std::vector<std::uint8_t> mImage;
    // One file for each test, since tests run side by side.
    std::string mCopy =
        testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + "_module.so";
};

TEST_F(Sys_ElfModuleFile, ReadsTheTableOfABuiltModule) {
    const Sys_ImageStringTable read = ReadCopy(mImage.size());
    EXPECT_EQ(read.status, Sys_StringTableStatus::Present);
    EXPECT_EQ(read.table.Find(1), "Stumm");
    // The text comes back as its raw bytes, with no conversion to another encoding.
    EXPECT_EQ(read.table.Find(4001), "\x82\x9F");
}

TEST_F(Sys_ElfModuleFile, ACutFileGivesNoTable) {
    // 63 and 64 lie on either side of the end of the file header, and the cut of 65 bytes is one
    // more than a section header takes.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{63}, std::size_t{64}, mImage.size() / 2, mImage.size() - 65, mImage.size() - 1})
        EXPECT_EQ(ReadCopy(size).status, Sys_StringTableStatus::Damaged) << "cut to " << size;
}

TEST(Sys_ElfFile, AFileThatIsNotThereGivesNoTable) {
    const Sys_FileByteSource missing("/nonexistent/libNothing.so");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(Sys_ReadImageStringTable(missing).status, Sys_StringTableStatus::Damaged);
}
