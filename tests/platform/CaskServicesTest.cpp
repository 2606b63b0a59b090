/*
 * Checks the small services beside the streams: an id's byte layout and ordering, an atomic
 * integer shared between threads, the assertion hook, and the turning of error codes into
 * exceptions. The assertion reporter is shared state behind static calls, so a fixture installs
 * its own before a test and puts the previous one back afterwards. Reports are collected in the
 * fixture's vector for comparison.
 */
#include "platform/cask/Cmn_Assert.h"
#include "platform/cask/Sys_AtomicInt32.h"
#include "platform/cask/Sys_OSError.h"
#include "platform/cask/Sys_Umid.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

TEST(CaskUmid, DefaultIsTheNullIdAndBytesRoundTrip) {
    EXPECT_TRUE(Sys_Umid().IsNull());
    EXPECT_EQ(Sys_Umid(), Sys_Umid::NoID());
    const Sys_Umid id = Sys_Umid::FromParts(0x0102030405060708, 0x090A0B0C0D0E0F10);
    EXPECT_FALSE(id.IsNull());
    EXPECT_NE(id, Sys_Umid::NoID());
    std::array<std::uint8_t, Sys_Umid::kSize> bytes{};
    std::ranges::copy(id.GetBytes(), bytes.begin());
    // The first part comes first with its high byte leading, so 0x01 is byte 0 and the low byte of
    // the second part, 0x10, is byte 15.
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[15], 0x10);
    EXPECT_EQ(Sys_Umid(bytes), id);
    EXPECT_TRUE(Sys_Umid(std::array<std::uint8_t, Sys_Umid::kSize>{}).IsNull());
}

TEST(CaskUmid, OrderIsByUnsignedBytesFirstByteFirst) {
    // Neighbours are chosen to catch wrong orderings. A large second part still sorts below a
    // first part of 1, and 0x7F before 0x80 would be reversed if bytes were compared as signed.
    const std::vector<Sys_Umid> ascending = {
        Sys_Umid::NoID(),
        Sys_Umid::FromParts(0, 1),
        Sys_Umid::FromParts(0, 0xFF00000000000000),
        Sys_Umid::FromParts(1, 0),
        Sys_Umid::FromParts(0x7F00000000000000, 0xFFFFFFFFFFFFFFFF),
        Sys_Umid::FromParts(0x8000000000000000, 0),
        Sys_Umid::FromParts(0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF),
    };
    for (std::size_t i = 0; i < ascending.size(); ++i)
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            SCOPED_TRACE(testing::Message() << i << " vs " << j);
            EXPECT_EQ(ascending[i] < ascending[j], i < j);
            EXPECT_EQ(ascending[i] == ascending[j], i == j);
            EXPECT_EQ(ascending[i] != ascending[j], i != j);
        }

    std::map<Sys_Umid, std::size_t> map;
    for (std::size_t i : {4u, 0u, 6u, 2u, 5u, 1u, 3u})
        map.emplace(ascending[i], i);
    // This key is already in the map, so emplace leaves the old entry and 99 must not show up in
    // the order.
    map.emplace(Sys_Umid::FromParts(1, 0), 99);
    std::vector<std::size_t> order;
    order.reserve(map.size());
    for (const auto& [id, index] : map)
        order.push_back(index);
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(CaskAtomicInt32, SetIsSeenByAnotherThread) {
    Sys_AtomicInt32 value(-5);
    EXPECT_EQ(value.Get(), -5);
    std::thread writer([&] { value.Set(42); });
    // The join orders the write before the next Get, so the result does not depend on timing.
    writer.join();
    EXPECT_EQ(value.Get(), 42);
}

class CaskAssert : public ::testing::Test {
protected:
    void SetUp() override {
        // The reporter captures this, so TearDown has to remove it before the fixture is
        // destroyed.
        mPrevious =
            Cmn_Assert::SetReporter([this](const char* text, std::int32_t line) { mReports.emplace_back(text, line); });
    }
    void TearDown() override { Cmn_Assert::SetReporter(mPrevious); }

    std::vector<std::pair<std::string, std::int32_t>> mReports;
    Cmn_Assert::Reporter mPrevious;
};

TEST_F(CaskAssert, OnlyAFailedConditionIsReported) {
    const std::string text = Cmn_Assert::JoinText("count > 0", "strips/Strip.cpp");
    EXPECT_EQ(text, "count > 0@$^$@strips/Strip.cpp");
    Cmn_Assert::HandleMagicAssert(true, text.c_str(), 10);
    Cmn_Assert::HandleMagicAssert(false, text.c_str(), 20);
    Cmn_Assert::HandleMagicAssert(false, nullptr, 30);
    // The passing call leaves no entry, the joined text arrives unsplit, and a null text arrives
    // as an empty string.
    EXPECT_EQ(mReports, (std::vector<std::pair<std::string, std::int32_t>>{{text, 20}, {"", 30}}));
}

TEST_F(CaskAssert, SetReporterHandsBackTheOneItReplaces) {
    std::int32_t otherLine = 0;
    // The lambda holds a reference to a local, so it must be replaced before the test returns.
    auto mine = Cmn_Assert::SetReporter([&](const char*, std::int32_t line) { otherLine = line; });
    Cmn_Assert::HandleMagicAssert(false, "x", 7);
    EXPECT_EQ(otherLine, 7);
    Cmn_Assert::SetReporter(mine);
    Cmn_Assert::HandleMagicAssert(false, "y", 8);
    EXPECT_EQ(otherLine, 7);
    EXPECT_EQ(mReports.size(), 1u);
}

TEST_F(CaskAssert, DefaultReporterWritesOneLineToStandardError) {
    // A null reporter selects the default one, which splits the joined text again and prints the
    // file and line before the condition.
    Cmn_Assert::SetReporter(nullptr);
    testing::internal::CaptureStderr();
    Cmn_Assert::HandleMagicAssert(false, Cmn_Assert::JoinText("ok", "core/Unit.cpp").c_str(), 12);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "core/Unit.cpp:12: assertion failed: ok\n");
}

TEST(CaskOSError, OnlyANonZeroErrorThrowsAndCarriesItsCode) {
    EXPECT_NO_THROW(Sys_ThrowIfOSErr(0, "open"));
    // Negative codes and the largest int32 count as errors too; zero alone passes.
    for (std::int32_t error : {-43, 1, 2147483647}) {
        SCOPED_TRACE(error);
        try {
            Sys_ThrowIfOSErr(error, "loading the string table");
            ADD_FAILURE() << "no error thrown";
        } catch (const Sys_OSError& e) {
            EXPECT_EQ(e.GetError(), error);
            EXPECT_NE(std::string(e.what()).find("loading the string table"), std::string::npos);
        }
    }
}

} // namespace
