/*
 * Checks a record layer built over typed streams. A writer object frames whatever is written
 * during its lifetime with a header, and a reader object finds a record by id, confines reads to
 * it and moves past it when destroyed. The braces in the tests therefore matter: the end of a
 * scope closes a record or leaves it. Helpers write into a vector and read back from a heap copy
 * of exact size, so tests can compare bytes, values and positions. The later tests put a nested
 * document through a round trip, truncation and byte damage.
 */
#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_MemBufferOutStream.h"
#include "platform/cask/Cmn_VectorOutStream.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/cask/Sys_StreamError.h"
#include "platform/cask/Sys_Umid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr auto kTOC = FF_StreamHeaderReader::kUseExtendedTOC;

// A typed in-stream over its own copy of exactly the given bytes, so that any read past them is caught.
class Reading {
public:
    // The streams take the buffer's address before the body fills it, which works because nothing
    // is read until the copy is done. An empty span still allocates one byte, but the stream's
    // range stays empty, so a read from it fails.
    explicit Reading(std::span<const std::uint8_t> bytes)
        : mBytes(std::make_unique<std::uint8_t[]>(std::max<std::size_t>(bytes.size(), 1)))
        , mMemory(mBytes.get(), mBytes.get() + bytes.size())
        , mIn(mMemory) {
        std::ranges::copy(bytes, mBytes.get());
    }
    Sys_TypedInStream& In() { return mIn; }

private:
    // Declaration order is build order: the memory stream points into mBytes and the typed stream
    // refers to mMemory. Moving one of them up would use a member before it exists.
    std::unique_ptr<std::uint8_t[]> mBytes;
    Cmn_MemBufferInStream mMemory;
    Sys_CrossPlatformInStream mIn;
};

// A record writer created in body must also be destroyed there, because the vector is returned as
// soon as body ends.
std::vector<std::uint8_t> Write(const std::function<void(Sys_TypedOutStream&)>& body) {
    std::vector<std::uint8_t> bytes;
    Cmn_VectorOutStream vector(bytes);
    Sys_CrossPlatformOutStream out(vector);
    body(out);
    return bytes;
}

// The record closes when the function returns, so its length covers just the four-byte value and
// the whole record takes 8 + 4 = 12 bytes. Several tests compute offsets from that size.
void WriteRecord(Sys_TypedOutStream& out, std::int16_t id, std::int16_t version, std::int32_t value) {
    FF_StreamHeaderWriter record(nullptr, out, id, version);
    out.Write(value);
}

// Reads one record as the callers do: a record that is not there, or whose reading fails, yields nothing, and
// reading goes on with the next.
bool ReadRecord(Sys_TypedInStream& in, std::int16_t id, const std::function<void(std::int16_t version)>& body) {
    // The reader is local to the try block, so when body throws, its destructor runs before the
    // handler does. By the time false is returned the reader has already let go of the record.
    try {
        FF_StreamHeaderReader record(nullptr, in, id, kTOC, false);
        if (!record.IsPresent()) return false;
        body(record.GetVersion());
        return true;
    } catch (const Sys_StreamError&) {
        return false;
    }
}

// Throws Sys_StreamError when fewer than four bytes are left in the record being read.
std::int32_t ReadValue(Sys_TypedInStream& in) {
    std::int32_t value = 0;
    in.Read(&value);
    return value;
}

TEST(CaskRecord, HeaderIsIdVersionAndLengthInEightBytes) {
    const auto bytes = Write([](Sys_TypedOutStream& out) {
        FF_StreamHeaderWriter record(nullptr, out, 0x0102, 3);
        out.Write(std::int16_t{0x0506});
    });
    // Each header field is little-endian: id 0x0102 gives 02 01, version 3 gives 03 00 and the
    // length gives 02 00 00 00. The length counts the data alone, here one int16, and not the
    // eight header bytes.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x02, 0x01, 0x03, 0x00, 0x02, 0x00, 0x00, 0x00, 0x06, 0x05}));

    // A record of twelve data bytes, written into a strip's fixed buffer, takes twenty.
    std::array<std::uint8_t, 460> block{};
    Cmn_MemBufferOutStream memory(block.data(), static_cast<std::uint32_t>(block.size()));
    Sys_CrossPlatformOutStream out(memory);
    {
        FF_StreamHeaderWriter record(nullptr, out, 7, 1);
        for (std::int32_t i = 0; i < 3; ++i)
            out.Write(i);
    }
    EXPECT_EQ(memory.GetEndPos(), 20u);
}

TEST(CaskRecord, ReadsAreConfinedToTheRecordAndItsReaderLeavesAfterIt) {
    const auto bytes = Write([](Sys_TypedOutStream& out) {
        {
            FF_StreamHeaderWriter record(nullptr, out, 1, 4);
            out.Write(std::int16_t{11});
            out.Write(std::int16_t{22});
            out.Write(std::int16_t{33});
        }
        out.Write(std::int16_t{99});
    });
    Reading reading(bytes);
    Sys_TypedInStream& in = reading.In();
    {
        FF_StreamHeaderReader record(nullptr, in, 1, kTOC, false);
        ASSERT_TRUE(record.IsPresent());
        EXPECT_EQ(record.GetVersion(), 4);
        // An open record leaves the stream at its first data byte. The three int16 values fill
        // first to first + 6, and the value 99 lies directly behind them.
        const std::int32_t first = in.GetPos();
        in.SetPos(in.GetPos() + 2);
        std::int16_t value = 0;
        in.Read(&value);
        EXPECT_EQ(value, 22);
        in.Read(&value);
        // The position is now first + 6, the record's end. Two more bytes do exist in the stream,
        // so just the record's bound can make this read fail.
        EXPECT_THROW(in.Read(&value), Sys_StreamError);
        std::array<std::uint8_t, 4> block{};
        // Two bytes are left from here, so a block of four would run into the value behind the
        // record.
        in.SetPos(first + 4);
        EXPECT_THROW(in.ReadBlock(block.data(), 4), Sys_StreamError);
        // first + 7 is one past the record's end, and first - 1 falls inside its own header. Both
        // are valid positions in the whole stream but not while the record is open.
        EXPECT_THROW(in.SetPos(first + 7), Sys_StreamError);
        EXPECT_THROW(in.SetPos(first - 1), Sys_StreamError);
        // Leaving a record unread is fine: the reader skips the rest.
        in.SetPos(first);
    }
    std::int16_t after = 0;
    in.Read(&after);
    EXPECT_EQ(after, 99);
}

TEST(CaskRecord, NestedRecordsAreFoundWithinTheirParentOnly) {
    const auto bytes = Write([](Sys_TypedOutStream& out) {
        {
            // The two inner records take 12 bytes each, so the outer one holds 24 bytes of data
            // and record 13 starts at offset 32.
            FF_StreamHeaderWriter outer(nullptr, out, 10, 2);
            WriteRecord(out, 11, 1, 111);
            WriteRecord(out, 12, 1, 122);
        }
        WriteRecord(out, 13, 5, 133);
    });
    Reading reading(bytes);
    Sys_TypedInStream& in = reading.In();
    {
        FF_StreamHeaderReader outer(nullptr, in, 10, kTOC, false);
        ASSERT_TRUE(outer.IsPresent());
        // The search starts at record 11 and steps over it by its length, so a sibling that is not
        // wanted need not be read.
        EXPECT_TRUE(ReadRecord(in, 12, [&](std::int16_t) { EXPECT_EQ(ReadValue(in), 122); }));
        // Past the parent's end and behind the position: neither can be found from here.
        const std::int32_t position = in.GetPos();
        EXPECT_FALSE(ReadRecord(in, 13, [](std::int16_t) {}));
        EXPECT_FALSE(ReadRecord(in, 11, [](std::int16_t) {}));
        // A search that finds nothing must put the position back, or a failed lookup would hide
        // the records that follow.
        EXPECT_EQ(in.GetPos(), position);
    }
    std::int16_t version = 0;
    EXPECT_TRUE(ReadRecord(in, 13, [&](std::int16_t v) {
        version = v;
        EXPECT_EQ(ReadValue(in), 133);
    }));
    EXPECT_EQ(version, 5);
}

TEST(CaskRecord, MissingRecordReadsVersionZeroAndLeavesThePosition) {
    const auto bytes = Write([](Sys_TypedOutStream& out) {
        WriteRecord(out, 1, 3, 10);
        WriteRecord(out, 2, 3, 20);
    });
    Reading reading(bytes);
    Sys_TypedInStream& in = reading.In();
    {
        FF_StreamHeaderReader missing(nullptr, in, 9, kTOC, false);
        EXPECT_FALSE(missing.IsPresent());
        EXPECT_EQ(missing.GetVersion(), 0);
        EXPECT_EQ(in.GetPos(), 0);
    }
    // Destroying a reader that found nothing must not move the stream either, as there is no
    // record to skip. Record 2 can be found below because the search still starts at 0.
    EXPECT_EQ(in.GetPos(), 0);
    EXPECT_TRUE(ReadRecord(in, 2, [&](std::int16_t) { EXPECT_EQ(ReadValue(in), 20); }));
}

TEST(CaskRecord, NextRecordIsFoundAfterAnUnknownOneAndAfterOneWhoseReadingFailed) {
    const auto bytes = Write([](Sys_TypedOutStream& out) {
        WriteRecord(out, 1, 1, 10);
        {
            // No reader asks for id 77. The search for record 2 has to pass its 37 bytes by the
            // length in the header, without knowing what they hold.
            FF_StreamHeaderWriter unknown(nullptr, out, 77, 1);
            const std::array<std::uint8_t, 37> junk{};
            out.WriteBlock(junk.data(), static_cast<std::int32_t>(junk.size()));
        }
        WriteRecord(out, 2, 1, 20);
        WriteRecord(out, 3, 1, 30);
    });
    Reading reading(bytes);
    Sys_TypedInStream& in = reading.In();
    // Record 1 holds a single value; reading two throws inside the record.
    EXPECT_FALSE(ReadRecord(in, 1, [&](std::int16_t) {
        ReadValue(in);
        ReadValue(in);
    }));
    EXPECT_TRUE(ReadRecord(in, 2, [&](std::int16_t) { EXPECT_EQ(ReadValue(in), 20); }));
    EXPECT_TRUE(ReadRecord(in, 3, [&](std::int16_t) { EXPECT_EQ(ReadValue(in), 30); }));
}

TEST(CaskRecord, DamagedHeadersReadAsNotPresent) {
    const auto good = Write([](Sys_TypedOutStream& out) {
        WriteRecord(out, 1, 1, 10);
        WriteRecord(out, 2, 1, 20);
    });
    struct Case {
        const char* name;
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
        std::int16_t id;
    };
    // The good bytes are two records of 12, so the length fields lie at offsets 4 and 16 and the
    // total is 24. Length 0x11 ends the first record at 8 + 17 = 25, one too far; 0x20 would put
    // the next header at 40; and 5 in the second record ends it at 20 + 5 = 25.
    const Case cases[] = {
        {"length one past the end of the bytes", 4, {0x11, 0, 0, 0}, 1},
        {"negative length", 4, {0xFF, 0xFF, 0xFF, 0xFF}, 1},
        {"length past the end breaks the walk to the next", 4, {0x20, 0, 0, 0}, 2},
        {"second header's length past the end", 16, {0x05, 0, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = good;
        std::ranges::copy(c.bytes, bytes.begin() + static_cast<std::ptrdiff_t>(c.offset));
        Reading reading(bytes);
        {
            FF_StreamHeaderReader record(nullptr, reading.In(), c.id, kTOC, false);
            EXPECT_FALSE(record.IsPresent());
            EXPECT_EQ(record.GetVersion(), 0);
        }
        EXPECT_EQ(reading.In().GetPos(), 0);
    }
    // A header that is cut short is not a record either.
    Reading shortHeader{std::span(good).first(7)};
    EXPECT_FALSE(ReadRecord(shortHeader.In(), 1, [](std::int16_t) {}));
}

// A document as the callers write one: a record holding two nested records, and a record after it.
struct Document {
    std::int16_t mode = 0;
    bool flag = false;
    Sys_Umid track;
    std::int32_t value = 0;
    std::vector<std::int16_t> list;
    std::int32_t tail = 0;
    // Compares all members, so a field added to Document is covered by the round trip test without
    // further changes there.
    bool operator==(const Document&) const = default;
};

enum : std::int16_t { kMainId = 40, kTrackId = 41, kListId = 42, kTailId = 43 };

// The order of the writes is the format: ReadDocument must read the fields of a record in the same
// order. The track and list records are nested in the main one, and the tail record starts after
// the main scope has closed.
void WriteDocument(Sys_TypedOutStream& out, const Document& document) {
    {
        FF_StreamHeaderWriter main(nullptr, out, kMainId, 3);
        out.Write(document.mode);
        out.Write(document.flag);
        {
            FF_StreamHeaderWriter track(nullptr, out, kTrackId, 1);
            out.WriteBlock(document.track.GetBytes().data(), Sys_Umid::kSize);
            out.Write(document.value);
        }
        {
            FF_StreamHeaderWriter list(nullptr, out, kListId, 2);
            // The count goes first because the reader takes the number of entries from it, not
            // from the record's length.
            out.Write(static_cast<std::int32_t>(document.list.size()));
            for (std::int16_t entry : document.list)
                out.Write(entry);
        }
    }
    FF_StreamHeaderWriter tail(nullptr, out, kTailId, 1);
    out.Write(document.tail);
}

// A flag is true when its record was found and its body ran to the end without an uncaught stream
// error.
struct Loaded {
    Document document;
    bool main = false;
    bool track = false;
    bool list = false;
    bool tail = false;
};

// Nested lookups catch their own stream errors, so main can be true while track or list is false.
// Fields read before a failure keep their values in the result.
Loaded ReadDocument(Sys_TypedInStream& in) {
    Loaded loaded;
    Document& document = loaded.document;
    loaded.main = ReadRecord(in, kMainId, [&](std::int16_t) {
        in.Read(&document.mode);
        in.Read(&document.flag);
        loaded.track = ReadRecord(in, kTrackId, [&](std::int16_t) {
            // The id is read into a local block first, so a failed read leaves document.track as
            // it was.
            std::array<std::uint8_t, Sys_Umid::kSize> bytes{};
            in.ReadBlock(bytes.data(), Sys_Umid::kSize);
            document.track = Sys_Umid(bytes);
            in.Read(&document.value);
        });
        loaded.list = ReadRecord(in, kListId, [&](std::int16_t) {
            std::int32_t count = 0;
            in.Read(&count);
            // The count comes from the stream and may be damaged. The cap of 64 bounds the loop, a
            // negative count reads no entries, and a count larger than the record's data ends in a
            // throw from Read.
            for (std::int32_t i = 0; i < std::min(count, std::int32_t{64}); ++i) {
                std::int16_t entry = 0;
                in.Read(&entry);
                document.list.push_back(entry);
            }
        });
    });
    loaded.tail = ReadRecord(in, kTailId, [&](std::int16_t) { in.Read(&document.tail); });
    return loaded;
}

class CaskDocument : public ::testing::Test {
protected:
    const Document mDocument{-3,     true,       Sys_Umid::FromParts(0x0102030405060708, 0x1112131415161718),
                             123456, {5, -6, 7}, -42};
    // Must stay below mDocument, since its initializer serializes that member.
    const std::vector<std::uint8_t> mBytes = Write([this](Sys_TypedOutStream& out) { WriteDocument(out, mDocument); });
};

TEST_F(CaskDocument, WriteReadWriteGivesTheSameBytes) {
    Reading reading(mBytes);
    const Loaded loaded = ReadDocument(reading.In());
    EXPECT_TRUE(loaded.main && loaded.track && loaded.list && loaded.tail);
    EXPECT_EQ(loaded.document, mDocument);
    EXPECT_EQ(Write([&](Sys_TypedOutStream& out) { WriteDocument(out, loaded.document); }), mBytes);
}

TEST_F(CaskDocument, EveryTruncationFailsCleanly) {
    for (std::size_t size = 0; size < mBytes.size(); ++size) {
        SCOPED_TRACE(size);
        Reading reading{std::span(mBytes).first(size)};
        const Loaded loaded = ReadDocument(reading.In());
        // The last record is always the one cut; anything read before it is what was written.
        EXPECT_FALSE(loaded.tail);
        // A record whose length runs past the end reads as not present, so main is true only if
        // all of its bytes survived the cut. Its mode and list must then be complete.
        if (loaded.main) {
            EXPECT_EQ(loaded.document.mode, mDocument.mode);
            EXPECT_EQ(loaded.document.list, mDocument.list);
        }
        EXPECT_LE(reading.In().GetPos(), static_cast<std::int32_t>(size));
    }
}

TEST_F(CaskDocument, DamageInsideARecordNeverReachesTheNextOne) {
    // Damage to the main header or to the tail record may lose the tail, so those offsets are only
    // required to be read without an escaping exception.
    constexpr std::size_t kMainHeader = 8;
    // The tail record is the last 12 bytes: a header of 8 and an int32.
    const std::size_t tailStart = mBytes.size() - 12;
    for (std::size_t offset = 0; offset < mBytes.size(); ++offset) {
        for (int value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            SCOPED_TRACE(testing::Message() << "byte " << offset << " = " << value);
            auto bytes = mBytes;
            bytes[offset] = static_cast<std::uint8_t>(value);
            Reading reading(bytes);
            const Loaded loaded = ReadDocument(reading.In());
            // Whatever the main record's bytes say, its own header still carries the reader past it.
            if (offset >= kMainHeader && offset < tailStart) {
                EXPECT_TRUE(loaded.tail);
                EXPECT_EQ(loaded.document.tail, mDocument.tail);
            }
        }
    }
}

// In 14 bytes the header takes 8 and the first value ends at 12. The second would need 16, so it
// throws without writing a part of itself, and the writer's destructor closes the record during
// unwinding.
TEST(CaskRecord, WriterClosesTheRecordOverWhatFitWhenWritingFails) {
    std::array<std::uint8_t, 14> block{};
    Cmn_MemBufferOutStream memory(block.data(), static_cast<std::uint32_t>(block.size()));
    Sys_CrossPlatformOutStream out(memory);
    EXPECT_THROW(
        {
            FF_StreamHeaderWriter record(nullptr, out, 5, 1);
            for (std::int32_t i = 1; i <= 3; ++i)
                out.Write(i);
        },
        Sys_StreamError);
    ASSERT_EQ(memory.GetEndPos(), 12u);

    Reading reading{std::span(block).first(memory.GetEndPos())};
    std::vector<std::int32_t> values;
    EXPECT_TRUE(ReadRecord(reading.In(), 5, [&](std::int16_t) {
        values.push_back(ReadValue(reading.In()));
        // Shows that the stored length is 4 and not 12. The throw is caught here inside the body,
        // so ReadRecord still returns true.
        EXPECT_THROW(ReadValue(reading.In()), Sys_StreamError);
    }));
    EXPECT_EQ(values, std::vector<std::int32_t>{1});
}

} // namespace
