// The input, idle and meter paths allocate nothing once warm: a fader move, an encoder turn, an idle tick and a
// tick with the meter pass are played on a desk with the session open, and every operator new of the process (the
// module's as well) is counted while they run. The input goes in as frames made beforehand, so that the desk's own
// reading of element names is not counted; the decoding of the frames that come out is.
#include "core/TQV4_GlobalTokens.h"
#include "desk/Desk.h"
#include "desk/InputFrame.h"
#include "host/Insert.h"
#include "host/Track.h"
#include "platform/srx/TSRX_Controller.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {

thread_local bool gCounting = false;
thread_local std::size_t gAllocations = 0;

void* Allocate(std::size_t size) {
    if (gCounting) ++gAllocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (gCounting) ++gAllocations;
    const auto align = static_cast<std::size_t>(alignment);
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

void* OrThrow(void* block) {
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

} // namespace

// Every form of the global operator new, so that no block goes to a delete of another allocator.
void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return OrThrow(AllocateAligned(size, alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return OrThrow(AllocateAligned(size, alignment)); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }

namespace {

constexpr int kWarmUp = 8;
constexpr int kCounted = 64;

class HeapAllocationTest : public testing::Test {
protected:
    std::ostringstream out;
    desk::Desk desk{desk::Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};

    void SetUp() override { desk.OpenSession(); }

    // Every strip in the sends view, with the send meters on the rings.
    void ShowSendsWithRingMeters() {
        desk.GetUnit(0)->SendAllControllersToken(SSetGlobalChannelStripSendMetersToken(1));
        for (std::size_t strip = 1; strip <= desk.GetNumPacks() * 16; ++strip)
            desk.Tap("strip" + std::to_string(strip) + ".edit.sends");
    }
    // The element's unit takes `frame` as the hardware would send it.
    desk::Element Find(std::string_view name) {
        std::string error;
        const auto element = desk.GetResolver().Resolve(name, error);
        EXPECT_TRUE(element.has_value()) << error;
        return element.value_or(desk::Element{});
    }
    void Send(const desk::Element& element, std::span<const std::uint8_t> frame) {
        desk.GetUnit(element.unit)->ReceivePacket(frame);
    }
    void Touch(const desk::Element& element, bool on) { Send(element, desk::InputFrame::Switch(element.id, on)); }
    void Move(const desk::Element& element, std::int32_t position) {
        Send(element, desk::InputFrame::Fader(element.id, position));
    }
    void Turn(const desk::Element& element, std::int32_t steps) {
        Send(element, desk::InputFrame::Rotary(element.id, steps));
    }
    void Play() {
        desk.Run("host transport 1");
        desk.Wait(60);
    }

    // The allocations of `step` played kCounted times, after kWarmUp times uncounted.
    static std::size_t AllocationsOf(const std::function<void(int)>& step) {
        for (int i = 0; i < kWarmUp; ++i)
            step(i);
        gAllocations = 0;
        gCounting = true;
        for (int i = kWarmUp; i < kWarmUp + kCounted; ++i)
            step(i);
        gCounting = false;
        return gAllocations;
    }
};

TEST_F(HeapAllocationTest, TheCounterSeesAnAllocation) {
    EXPECT_GT(AllocationsOf([](int) { delete new int(1); }), 0u);
}

TEST_F(HeapAllocationTest, AFaderMoveWithItsTouchAllocatesNothing) {
    Play();
    const desk::Element fader = Find("strip1.fader.fader");
    Touch(fader, true);
    EXPECT_EQ(AllocationsOf([&](int i) { Move(fader, (i * 37) % 1024); }), 0u) << "a touched fader";
    Touch(fader, false);
    const desk::Element other = Find("strip2.fader.fader");
    EXPECT_EQ(AllocationsOf([&](int i) {
                  Touch(other, true);
                  Move(other, (i * 53) % 1024);
                  Touch(other, false);
              }),
              0u)
        << "a touch, a move and the release";
}

TEST_F(HeapAllocationTest, AnEncoderTurnAllocatesNothing) {
    Play();
    const desk::Element pan = Find("strip1.control.rotary6");
    EXPECT_EQ(AllocationsOf([&](int i) { Turn(pan, i % 2 == 0 ? 3 : -3); }), 0u) << "the pan encoder";
    ShowSendsWithRingMeters();
    const desk::Element sendA = Find("strip1.control.rotary1");
    EXPECT_EQ(AllocationsOf([&](int i) { Turn(sendA, i % 2 == 0 ? 5 : -5); }), 0u)
        << "a send's encoder with its ring meter";
}

TEST_F(HeapAllocationTest, AnIdleTickAllocatesNothing) {
    desk.Wait(60);
    EXPECT_EQ(AllocationsOf([this](int) { desk.Wait(1); }), 0u) << "transport stopped";
    Play();
    EXPECT_EQ(AllocationsOf([this](int) { desk.Wait(1); }), 0u) << "transport playing, meters on every other tick";
}

TEST_F(HeapAllocationTest, AMeterPassOfEveryStripWithRingMetersAllocatesNothing) {
    ShowSendsWithRingMeters();
    Play();
    EXPECT_EQ(AllocationsOf([this](int) { desk.Wait(2); }), 0u);
}

// Kick's compressor with twelve meters, more than an insert's list of meters holds at the start: once its list has
// grown, neither the meter pass nor asking for the meters again allocates.
TEST_F(HeapAllocationTest, TheInsertMetersOfAPlugInWithManyMetersAllocateNothingOnceWarm) {
    std::vector<vandra::Insert::MeterKind> kinds(11, vandra::Insert::kLevelMeter);
    kinds.push_back(vandra::Insert::kReductionMeter);
    desk.GetHost().GetSession().FindTrack(1)->FindInsert(1)->SetMeters(kinds);
    desk.GetUnit(0)->SendAllControllersToken(SSetGlobalChannelStripInsertMetersToken(1));
    for (std::size_t strip = 1; strip <= desk.GetNumPacks() * 16; ++strip)
        desk.Tap("strip" + std::to_string(strip) + ".edit.insert");
    Play();
    EXPECT_EQ(AllocationsOf([this](int) { desk.Wait(2); }), 0u) << "the meter pass";

    const desk::Element sends = Find("strip1.edit.sends");
    const desk::Element inserts = Find("strip1.edit.insert");
    EXPECT_EQ(AllocationsOf([&](int) {
                  Touch(sends, true);
                  Touch(sends, false);
                  Touch(inserts, true);
                  Touch(inserts, false);
              }),
              0u)
        << "leaving the insert names and coming back asks for the twelve meters again";
}

} // namespace
