/*
 * Checks the typed streams and the byte streams beneath them: the types they accept at compile
 * time, the exact bytes they produce, how positions move and how failures show. A typed stream
 * converts values, while the memory or vector stream it wraps refers to the bytes and sets the
 * limits. Values carry no type or length, so reads have to follow the order of the writes. The
 * failure tests expect Sys_StreamError and then look at the target, position or buffer to see that
 * nothing changed.
 */
#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_MemBufferOutStream.h"
#include "platform/cask/Cmn_VectorOutStream.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/cask/Sys_StreamError.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Only the three value types can be written or read; anything else must not convert silently.
template <class T>
concept Writable = requires(Sys_TypedOutStream& out, T value) {
    out.Write(value);
};
template <class T>
concept Readable = requires(Sys_TypedInStream& in, T* target) {
    in.Read(target);
};

static_assert(Writable<std::int16_t> && Writable<std::int32_t> && Writable<bool> && Writable<decltype(7)>);
// A long is refused even where it is 32 bits wide, as on Windows, because it is a distinct type
// from int.
static_assert(!Writable<long> && !Writable<std::int64_t> && !Writable<std::uint16_t> && !Writable<std::uint32_t>);
// By the language's own conversions a char would promote to int and a pointer would turn into a
// bool, so without a refusal such calls would compile and write the wrong thing.
static_assert(!Writable<char> && !Writable<double> && !Writable<const char*> && !Writable<const void*>);
static_assert(Readable<std::int16_t> && Readable<std::int32_t> && Readable<bool>);
static_assert(!Readable<long> && !Readable<std::uint16_t> && !Readable<std::uint32_t> && !Readable<char>);

// Takes ints so that literals such as 0xFE need no cast; each is cut to its low eight bits.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (int value : values)
        bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

// A typed in-stream over bytes that the test keeps.
struct Reading {
    // Stores pointers into the vector, so the vector must outlive this object and must not grow
    // while it is in use.
    explicit Reading(const std::vector<std::uint8_t>& bytes)
        : memory(bytes.data(), bytes.data() + bytes.size())
        , in(memory) {}
    // Must come before the typed stream, which is constructed from it.
    Cmn_MemBufferInStream memory;
    Sys_CrossPlatformInStream in;
};

TEST(CaskTypedStream, ValuesAreLittleEndianUnframedAndReadBackInOrder) {
    const std::array<std::uint8_t, 3> block{0xAB, 0x00, 0xCD};
    std::vector<std::uint8_t> bytes;
    {
        Cmn_VectorOutStream vector(bytes);
        Sys_CrossPlatformOutStream out(vector);
        out.Write(std::int16_t{-2});
        out.Write(0x01020304);
        out.Write(true);
        out.Write(false);
        out.WriteBlock(block.data(), static_cast<std::int32_t>(block.size()));
        // A null source is accepted when the length is zero and adds no bytes. With a length of
        // one it is an error, as a later test shows.
        out.WriteBlock(nullptr, 0);
        out.Write(std::numeric_limits<std::int16_t>::min());
        out.Write(std::numeric_limits<std::int16_t>::max());
        out.Write(std::numeric_limits<std::int32_t>::min());
        out.Write(std::numeric_limits<std::int32_t>::max());
    }
    // The int16 -2 gives FE FF, 0x01020304 gives 04 03 02 01, the two bools give 01 and 00, and
    // the block follows as it is, without a length in front.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 11),
              Bytes({0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x01, 0x00, 0xAB, 0x00, 0xCD}));
    ASSERT_EQ(bytes.size(), 11u + 2 + 2 + 4 + 4);

    Reading reading(bytes);
    std::int16_t small = 0;
    std::int32_t large = 0;
    // Both bools start as the opposite of what is expected, so a read that did nothing would be
    // noticed.
    bool yes = false;
    bool no = true;
    std::array<std::uint8_t, 3> readBlock{};
    reading.in.Read(&small);
    reading.in.Read(&large);
    reading.in.Read(&yes);
    reading.in.Read(&no);
    reading.in.ReadBlock(readBlock.data(), 3);
    EXPECT_EQ(small, -2);
    EXPECT_EQ(large, 0x01020304);
    EXPECT_TRUE(yes);
    EXPECT_FALSE(no);
    EXPECT_EQ(readBlock, block);
    for (std::int16_t expected : {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()}) {
        reading.in.Read(&small);
        EXPECT_EQ(small, expected);
    }
    for (std::int32_t expected : {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        reading.in.Read(&large);
        EXPECT_EQ(large, expected);
    }
    // Ending exactly at the size shows that the reads took as many bytes as the writes made.
    EXPECT_EQ(reading.in.GetPos(), static_cast<std::int32_t>(bytes.size()));
}

TEST(CaskTypedStream, AnyNonZeroByteReadsAsTrue) {
    // Writing true produces 0x01, but reading has to accept other values as well, including those
    // with the top bit set.
    const auto bytes = Bytes({0x00, 0x01, 0x02, 0x80, 0xFF});
    Reading reading(bytes);
    std::vector<bool> values;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bool value = false;
        reading.in.Read(&value);
        values.push_back(value);
    }
    EXPECT_EQ(values, (std::vector<bool>{false, true, true, true, true}));
}

TEST(CaskTypedStream, SetPosSkipsAndStaysWithinTheBytes) {
    const auto bytes = Bytes({1, 0, 2, 0, 3, 0});
    Reading reading(bytes);
    reading.in.SetPos(reading.in.GetPos() + 2);
    std::int16_t value = 0;
    reading.in.Read(&value);
    EXPECT_EQ(value, 2);
    reading.in.SetPos(0);
    reading.in.Read(&value);
    EXPECT_EQ(value, 1);
    // The position just behind the last byte is valid; one further is not, and a refused move
    // leaves the position at 6.
    reading.in.SetPos(6);
    EXPECT_THROW(reading.in.SetPos(7), Sys_StreamError);
    EXPECT_THROW(reading.in.SetPos(-1), Sys_StreamError);
    EXPECT_EQ(reading.in.GetPos(), 6);
}

TEST(CaskTypedStream, SkipPassesOverAnyCountWithinTheBytesAndRefusesTheRest) {
    const auto bytes = Bytes({1, 0, 2, 0, 3, 0});
    Reading reading(bytes);
    reading.in.Skip(2);
    std::int16_t value = 0;
    reading.in.Read(&value);
    EXPECT_EQ(value, 2);
    // Counts as a damaged record gives them: past the end, far past it (no position can hold the sum), negative.
    for (const std::int32_t count : {3, 0x7FFFFFFF, -1, -0x7FFFFFFF - 1}) {
        EXPECT_THROW(reading.in.Skip(count), Sys_StreamError) << count;
        EXPECT_EQ(reading.in.GetPos(), 4) << count;
    }
    reading.in.Skip(2);
    // Skipping nothing is allowed even at the very end.
    reading.in.Skip(0);
    EXPECT_EQ(reading.in.GetPos(), 6);
}

// Every failure is a Sys_StreamError; a failed read leaves its target and the position alone.
TEST(CaskTypedStream, FailuresThrowAndChangeNothing) {
    const auto three = Bytes({0x11, 0x22, 0x33});
    struct Case {
        const char* name;
        std::int32_t start;
        std::function<void(Sys_TypedInStream&, std::int32_t&)> read;
    };
    // Each case gives the start position in a three-byte stream and a read that must fail there.
    // Where a lambda reads into a local, it assigns target afterwards, so target changes only if
    // the read wrongly returns. The last three cases have bytes enough, so the argument itself
    // must be refused.
    const Case cases[] = {
        {"int32 with three bytes left", 0, [](auto& in, std::int32_t& target) { in.Read(&target); }},
        {"int16 with one byte left", 2,
         [](auto& in, std::int32_t& target) {
             std::int16_t value = 7;
             in.Read(&value);
             target = value;
         }},
        {"bool at the end", 3,
         [](auto& in, std::int32_t&) {
             bool value = false;
             in.Read(&value);
         }},
        {"block past the end", 1,
         [](auto& in, std::int32_t& target) {
             std::array<std::uint8_t, 4> block{};
             in.ReadBlock(block.data(), 3);
             target = block[0];
         }},
        {"negative block length", 0, [](auto& in, std::int32_t& target) { in.ReadBlock(&target, -1); }},
        {"block without a target", 0, [](auto& in, std::int32_t&) { in.ReadBlock(nullptr, 1); }},
        {"value without a target", 0, [](auto& in, std::int32_t&) { in.Read(static_cast<std::int16_t*>(nullptr)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reading reading(three);
        reading.in.SetPos(c.start);
        std::int32_t target = -99;
        EXPECT_THROW(c.read(reading.in, target), Sys_StreamError);
        EXPECT_EQ(target, -99);
        EXPECT_EQ(reading.in.GetPos(), c.start);
    }
}

TEST(CaskTypedStream, WritesPastAFixedBufferThrowAndWriteNothing) {
    std::array<std::uint8_t, 5> buffer{};
    // The filler differs from the bytes written below, so a partial write into the rest of the
    // buffer would show.
    buffer.fill(0xEE);
    Cmn_MemBufferOutStream memory(buffer.data(), 5);
    Sys_CrossPlatformOutStream out(memory);
    out.Write(std::int16_t{0x0102});
    out.Write(true);
    // Three of five bytes are used. An int32 needs four, and the two that would fit must not be
    // written either.
    EXPECT_THROW(out.Write(std::int32_t{0x7F7F7F7F}), Sys_StreamError);
    const std::array<std::uint8_t, 3> block{9, 9, 9};
    EXPECT_THROW(out.WriteBlock(block.data(), 3), Sys_StreamError);
    EXPECT_THROW(out.WriteBlock(block.data(), -1), Sys_StreamError);
    EXPECT_THROW(out.WriteBlock(nullptr, 1), Sys_StreamError);
    EXPECT_EQ(memory.GetEndPos(), 3u);
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 5>{0x02, 0x01, 0x01, 0xEE, 0xEE}));
    // The stream stays usable after the failures, and this value fills the last two bytes exactly.
    out.Write(std::int16_t{0x0304});
    EXPECT_EQ(memory.GetEndPos(), 5u);
    EXPECT_THROW(out.Write(false), Sys_StreamError);
}

TEST(CaskTypedStream, EndPosIsTheHighestPositionAndSetPosCannotPassIt) {
    std::array<std::uint8_t, 16> buffer{};
    Cmn_MemBufferOutStream memory(buffer.data(), static_cast<std::uint32_t>(buffer.size()));
    Sys_CrossPlatformOutStream out(memory);
    out.Write(std::int32_t{0});
    out.Write(std::int32_t{0});
    // Going back and overwriting bytes 2 and 3 moves the position to 4, while the end stays at 8.
    out.SetPos(2);
    out.Write(std::int16_t{0x0A0B});
    EXPECT_EQ(out.GetPos(), 4);
    EXPECT_EQ(memory.GetEndPos(), 8u);
    EXPECT_EQ(buffer[2], 0x0B);
    // The buffer has room for 16 bytes, but the limit is what has been written, so a move cannot
    // leave a gap of unwritten bytes.
    EXPECT_THROW(out.SetPos(9), Sys_StreamError);
    EXPECT_THROW(out.SetPos(-1), Sys_StreamError);
    out.SetPos(8);
    EXPECT_EQ(out.GetPos(), 8);
}

TEST(CaskTypedStream, VectorStreamAppendsGrowsAndPatchesInPlace) {
    std::vector<std::uint8_t> bytes = Bytes({0x55});
    Cmn_VectorOutStream vector(bytes);
    Sys_CrossPlatformOutStream out(vector);
    // The stream starts behind what the vector already holds and keeps it.
    EXPECT_EQ(out.GetPos(), 1);
    for (std::int32_t i = 0; i < 100; ++i)
        out.Write(i);
    // One byte from before and 100 values of four bytes make 401.
    EXPECT_EQ(bytes.size(), 401u);
    out.SetPos(1);
    // Replaces the first value, at offsets 1 to 4, without changing the size. The value 1 behind
    // it stays as it was.
    out.Write(std::int32_t{-1});
    EXPECT_EQ(bytes.size(), 401u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 9),
              Bytes({0x55, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_THROW(out.SetPos(402), Sys_StreamError);
}

TEST(CaskByteStream, MemoryStreamsRefuseBadRanges) {
    std::array<std::uint8_t, 4> buffer{};
    // The refused ranges are an end before its start, a null start with a real end, and a null
    // buffer with a size.
    EXPECT_THROW(Cmn_MemBufferInStream(buffer.data() + 2, buffer.data()), Sys_StreamError);
    EXPECT_THROW(Cmn_MemBufferInStream(nullptr, buffer.data()), Sys_StreamError);
    EXPECT_THROW(Cmn_MemBufferOutStream(nullptr, 4), Sys_StreamError);

    // A null range of zero length is a valid empty stream, so the error comes with the first read
    // or write instead of at construction.
    Cmn_MemBufferInStream empty(nullptr, nullptr);
    Sys_CrossPlatformInStream in(empty);
    bool value = false;
    EXPECT_THROW(in.Read(&value), Sys_StreamError);
    Cmn_MemBufferOutStream none(nullptr, 0);
    Sys_CrossPlatformOutStream out(none);
    EXPECT_THROW(out.Write(true), Sys_StreamError);
}

} // namespace
