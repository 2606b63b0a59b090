/*
 * Meter scales, lit segments and colours are checked from the threshold tables through to the
 * bytes sent to the surface. The first test reads the scales directly. The frame tests feed
 * samples with SetMeterSample, call SyncMeters to have them sent, and read the result from the
 * FrameCapture each bridge was built with. Take empties that capture, so a later check sees just
 * the frames sent since. The ring tests share a fixture and mostly read the lit and colour masks
 * straight after a sample, without a frame.
 */
#include "FrameCapture.h"

#include "core/TQV4_ChannelStripLedRingMeter.h"
#include "core/TQV4_DYNMeterBridge.h"
#include "core/TQV4_EQMeterBridge.h"
#include "core/TQV4_MasterMeterBridge.h"
#include "core/TQV4_TrackMeterBridge.h"
#include "platform/srx/TSRX_Utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = FrameCapture::Bytes;
using Scale = TSRX_MeterBridge::TMeterScale;
using TSRX_Utils::kMaxExtValue;
using TSRX_Utils::kMinExtValue;

// Both numbers are below 256, so they appear unchanged as the third and fourth byte of the frames
// below.
const TSRX_ComponentID kID(17, 0);
constexpr std::int32_t kSilence = 0;
// A full-scale sample passes even the hanging bars' first threshold of -0.01, so it lands in the
// highest band of a scale: 31 on the track level, 8 on the DYN hanging bar.
constexpr std::int32_t kFull = static_cast<std::int32_t>(TSRX_MeterBridge::kFullScale);
constexpr double kTime = 0;

} // namespace

TEST(SurfaceMeterBridge, ScalesHaveTheirThresholdsAndMasks) {
    FrameCapture io;
    const TQV4_TrackMeterBridge track(&io, nullptr, kID);
    const TQV4_MasterMeterBridge master(&io, nullptr, kID);
    const TQV4_EQMeterBridge eq(&io, nullptr, kID);
    const TQV4_DYNMeterBridge dyn(&io, nullptr, kID);
    const TQV4_ChannelStripLedRingMeter ring(&io, nullptr, kID);

    struct Shape {
        const char* what;
        const Scale* scale;
        std::int16_t thresholds;
        double first;
        double last;
        std::uint32_t clip;
    };
    // A scale with a clip keeps its top bit free for it: 31 thresholds fill 0x7FFFFFFF and leave
    // 0x80000000, 7 fill 0x7F and leave 0x80. The hanging bars use that bit as a segment, so their
    // clip mask is 0.
    const Shape shapes[] = {
        {"track level", track.GetMeterScale(0), 31, -0.5, -60, 0x80000000},
        {"track hanging bar", track.GetMeterScale(1), 32, -0.01, -60, 0},
        {"master level", master.GetMeterScale(0), 31, -0.5, -60, 0x80000000},
        {"EQ level", eq.GetMeterScale(0), 7, -1, -42, 0x80},
        {"DYN level", dyn.GetMeterScale(0), 7, -1, -42, 0x80},
        {"DYN hanging bar", dyn.GetMeterScale(1), 8, -0.01, -42, 0},
        {"ring from the left", ring.GetMeterScale(0), 15, -1, -50, 0},
        {"ring from the right", ring.GetMeterScale(1), 15, -0.5, -50, 0},
    };
    for (const Shape& s : shapes) {
        // A fatal check, because the lines after it dereference the pointer.
        ASSERT_NE(s.scale, nullptr) << s.what;
        EXPECT_EQ(s.scale->GetNumThresholds(), s.thresholds) << s.what;
        EXPECT_DOUBLE_EQ(s.scale->GetThreshold(0), s.first) << s.what;
        EXPECT_DOUBLE_EQ(s.scale->GetThreshold(static_cast<std::int16_t>(s.thresholds - 1)), s.last) << s.what;
        EXPECT_EQ(s.scale->GetClipMask(), s.clip) << s.what;
    }

    struct Band {
        const char* what;
        const Scale* scale;
        std::int16_t band;
        std::uint32_t bar;
        std::uint32_t dot;
    };
    // Band n means that n thresholds are reached. A rising bar lights the n lowest bits, so band
    // 16 gives 0xFFFF with its dot on the highest of them, 0x8000. A hanging bar clears the n
    // lowest bits, so band 3 turns 0xFF into 0xF8. The ring uses bits 15 to 1 and leaves bit 0
    // dark: from the left it fills downwards from 0x8000, from the right it loses its top bits
    // first.
    const Band bands[] = {
        {"track level", track.GetMeterScale(0), 0, 0, 0},
        {"track level", track.GetMeterScale(0), 1, 0x1, 0x1},
        {"track level", track.GetMeterScale(0), 16, 0xFFFF, 0x8000},
        {"track level", track.GetMeterScale(0), 31, 0x7FFFFFFF, 0x40000000},
        {"track hanging bar", track.GetMeterScale(1), 0, 0xFFFFFFFF, 0x1},
        {"track hanging bar", track.GetMeterScale(1), 31, 0x80000000, 0x80000000},
        {"track hanging bar", track.GetMeterScale(1), 32, 0, 0},
        {"master level", master.GetMeterScale(0), 31, 0x7FFFFFFF, 0x40000000},
        {"EQ level", eq.GetMeterScale(0), 3, 0x07, 0},
        {"EQ level", eq.GetMeterScale(0), 7, 0x7F, 0},
        {"DYN hanging bar", dyn.GetMeterScale(1), 0, 0xFF, 0},
        {"DYN hanging bar", dyn.GetMeterScale(1), 3, 0xF8, 0},
        {"DYN hanging bar", dyn.GetMeterScale(1), 7, 0x80, 0},
        {"DYN hanging bar", dyn.GetMeterScale(1), 8, 0, 0},
        {"ring from the left", ring.GetMeterScale(0), 0, 0, 0},
        {"ring from the left", ring.GetMeterScale(0), 1, 0x8000, 0},
        {"ring from the left", ring.GetMeterScale(0), 15, 0xFFFE, 0},
        {"ring from the right", ring.GetMeterScale(1), 0, 0xFFFE, 0},
        {"ring from the right", ring.GetMeterScale(1), 1, 0x7FFE, 0},
        {"ring from the right", ring.GetMeterScale(1), 14, 0x0002, 0},
        {"ring from the right", ring.GetMeterScale(1), 15, 0, 0},
    };
    for (const Band& b : bands) {
        EXPECT_EQ(b.scale->GetBar(b.band), b.bar) << b.what << " band " << b.band;
        EXPECT_EQ(b.scale->GetDot(b.band), b.dot) << b.what << " band " << b.band;
    }

    // Each class has only its own scales, and all bridges of a class share them.
    EXPECT_EQ(track.GetMeterScale(2), nullptr);
    EXPECT_EQ(track.GetMeterScale(-1), nullptr);
    EXPECT_EQ(master.GetMeterScale(1), nullptr);
    EXPECT_EQ(eq.GetMeterScale(1), nullptr);
    EXPECT_EQ(dyn.GetMeterScale(2), nullptr);
    EXPECT_EQ(ring.GetMeterScale(2), nullptr);
    EXPECT_EQ(TQV4_TrackMeterBridge(&io, nullptr, kID).GetMeterScale(1), track.GetMeterScale(1));
    // Thresholds and clip mask are equal here, so only the addresses tell the two scales apart.
    EXPECT_NE(dyn.GetMeterScale(0), eq.GetMeterScale(0));
}

TEST(SurfaceMeterBridge, TrackAndMasterSendEveryMeterInTwoColoursWithFlags1) {
    FrameCapture io;
    TQV4_TrackMeterBridge track(&io, nullptr, kID);
    EXPECT_EQ(track.GetNumMeters(), 32);
    EXPECT_TRUE(track.IsPropertySupported(TSRX_MeterBridge::kPeakHold));
    track.SetMeterSample(5, kFull, kSilence, false, kTime);
    // The fourth argument is the clip: it adds 0x80000000 to the bar that meter 5 shows without
    // it.
    track.SetMeterSample(31, kFull, kSilence, true, kTime);
    track.SyncMeters();
    std::vector<FrameCapture::Sent> sent = io.Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].flags, 1u);
    const Bytes& frame = sent[0].frame;
    // 4 header bytes and 32 meters of 8 bytes make 260. The length byte holds only the low 8 bits
    // of that, 260 - 256 = 4.
    ASSERT_EQ(frame.size(), 260u);
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 4), (Bytes{6, 4, 17, 0}));
    // Meter n starts at 4 + 8 * n, so meter 5 is at 44 and meter 31 at 252. Each colour takes four
    // bytes, highest byte first.
    EXPECT_EQ(Bytes(frame.begin() + 44, frame.begin() + 52), (Bytes{0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}))
        << "meter 5, all its segments in the first colour";
    EXPECT_EQ(Bytes(frame.begin() + 252, frame.end()), (Bytes{0x7F, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0}))
        << "meter 31, its clip in the second colour";
    track.SyncMeters();
    EXPECT_TRUE(io.Take().empty()) << "nothing changed";

    TQV4_MasterMeterBridge master(&io, nullptr, kID);
    EXPECT_EQ(master.GetNumMeters(), 8);
    // No sample was set, yet the first sync sends a whole frame: 4 + 8 * 8 = 68 bytes.
    master.SyncMeters();
    sent = io.Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].flags, 1u);
    EXPECT_EQ(sent[0].frame.size(), 68u);
    EXPECT_EQ(sent[0].frame[0], 7);
}

TEST(SurfaceMeterBridge, EQSendsTheLowByteOfEachMeter) {
    FrameCapture io;
    TQV4_EQMeterBridge eq(&io, nullptr, kID);
    EXPECT_EQ(eq.GetNumMeters(), 2);
    EXPECT_EQ(eq.GetProperty(1, TSRX_MeterBridge::kScale), 0u);
    eq.SetMeterSample(0, kFull, kSilence, false, kTime);
    eq.SetMeterSample(1, kFull, kSilence, true, kTime);
    eq.SyncMeters();
    const std::vector<FrameCapture::Sent> sent = io.Take();
    ASSERT_EQ(sent.size(), 1u);
    // One byte per meter: the full bar is 0x7F, and with the clip it becomes 0x7F | 0x80 = 0xFF.
    EXPECT_EQ(sent[0].frame, (Bytes{10, 6, 17, 0, 0x7F, 0xFF}));
    EXPECT_EQ(sent[0].flags, 0u);
}

TEST(SurfaceMeterBridge, DYNBuiltAfterEQKeepsItsHangingBars) {
    FrameCapture io;
    // Not used again, but it has to be built before the DYN bridge: that order is the condition
    // under test.
    const TQV4_EQMeterBridge eq(&io, nullptr, kID);
    TQV4_DYNMeterBridge dyn(&io, nullptr, kID);
    EXPECT_EQ(dyn.GetNumMeters(), 4);
    for (std::int16_t meter = 0; meter < 4; ++meter)
        dyn.SetMeterSample(meter, kSilence, kSilence, false, kTime);
    dyn.SyncMeters();
    EXPECT_EQ(io.TakeFrames(), (std::vector<Bytes>{{11, 8, 17, 0, 0x00, 0x00, 0xFF, 0xFF}}))
        << "silence: no level, a full hanging bar";
    dyn.SetMeterSample(0, kFull, kSilence, false, kTime);
    dyn.SetMeterSample(3, kFull, kSilence, false, kTime);
    dyn.SyncMeters();
    // Meters 0 and 1 show levels, 2 and 3 hanging bars. Full scale fills meter 0 and empties meter
    // 3, while 1 and 2 keep what the silent samples gave them.
    EXPECT_EQ(io.TakeFrames(), (std::vector<Bytes>{{11, 8, 17, 0, 0x7F, 0x00, 0xFF, 0x00}}));
}

namespace {

class RingMeter : public ::testing::Test {
protected:
    // Meter 0 after a sample at `level`, with the pointer at `pointer`.
    std::uint32_t LitAfter(std::int32_t pointer, std::int32_t level = kSilence) {
        // The pointer is set before the sample, so the mask read afterwards reflects both.
        meter.SetPointerValue(pointer);
        meter.SetMeterSample(0, level, kSilence, false, kTime);
        return meter.GetLitMask(0);
    }

    // Declared before the meter that holds its address, so it is built first and destroyed last.
    FrameCapture io;
    TQV4_ChannelStripLedRingMeter meter{&io, nullptr, TSRX_ComponentID(4, 2)};
};

} // namespace

TEST_F(RingMeter, DotShowsThePointerOnTheRingsLeds) {
    struct Case {
        std::int32_t pointer;
        std::uint32_t dot;
    };
    // The range is spread over the 15 LEDs from bit 15 at the minimum to bit 1 at the maximum,
    // with 0 on the middle one, bit 8. Half the minimum lies a quarter of the way along and lights
    // the fifth LED, bit 11. Values outside the range stay on the end LEDs.
    const Case cases[] = {
        {kMinExtValue, 0x8000}, {kMaxExtValue, 0x0002},     {-1, 0x0100}, {0, 0x0100}, {INT32_MIN, 0x8000},
        {INT32_MAX, 0x0002},    {kMinExtValue / 2, 0x0800},
    };
    for (const Case& c : cases) {
        // A new meter for each case, so that no earlier pointer value can influence the result.
        TQV4_ChannelStripLedRingMeter fresh(&io, nullptr, kID);
        fresh.SetPointerEnabled(true);
        fresh.SetPointerValue(c.pointer);
        fresh.SetMeterSample(0, kSilence, kSilence, false, kTime);
        EXPECT_EQ(fresh.GetLitMask(0), c.dot) << "the first value " << c.pointer;
        // No colours have been set yet, so each mask holds the dot alone, which therefore shows in
        // both colours.
        EXPECT_EQ(fresh.GetColourMask1(0), c.dot) << c.pointer;
        EXPECT_EQ(fresh.GetColourMask2(0), c.dot) << c.pointer;
    }

    meter.SetPointerEnabled(true);
    EXPECT_EQ(LitAfter(kMaxExtValue), 0x0002u);
    EXPECT_EQ(LitAfter(kMaxExtValue), 0x0002u) << "an unchanged pointer keeps its dot";
    EXPECT_EQ(LitAfter(-1), 0x0100u) << "a changed pointer moves it";
    // The full bar already contains 0x0100, so the dot adds no bit to the lit mask.
    EXPECT_EQ(LitAfter(-1, kFull), 0xFFFEu) << "the bar under the dot";
}

TEST_F(RingMeter, KeepsTheColoursWhileThePointerIsEnabled) {
    using P = TSRX_MeterBridge::EProperty;
    meter.SetPointerEnabled(true);
    meter.SetProperty(0, P::kColourMask1, 0x0000F000);
    meter.SetProperty(0, P::kColourMask2, 0x00000F00);
    meter.SetProperty(0, P::kScale, 1);
    EXPECT_EQ(meter.GetProperty(0, P::kColourMask1), 0xFFFFFFFFu) << "kept, not passed on";
    EXPECT_EQ(meter.GetProperty(0, P::kColourMask2), 0u);
    EXPECT_EQ(meter.GetProperty(0, P::kScale), 1u) << "the scale is passed on";

    EXPECT_EQ(LitAfter(kMinExtValue), 0xFFFEu) << "the bar from the right, full at silence";
    EXPECT_EQ(meter.GetColourMask1(0), 0xF000u | 0x8000u);
    // The kept colour has no bit 15 of its own; the dot adds it, giving 0x8F00.
    EXPECT_EQ(meter.GetColourMask2(0), 0x0F00u | 0x8000u);

    meter.SyncMeters();
    const std::vector<FrameCapture::Sent> sent = io.Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].batched);
    // Each colour is sent as lit & mask, high byte first: 0xFFFE & 0xF000 = 0xF000 and 0xFFFE &
    // 0x8F00 = 0x8F00.
    EXPECT_EQ(sent[0].frame, (Bytes{4, 8, 4, 2, 0xF0, 0x00, 0x8F, 0x00}));
}

TEST_F(RingMeter, PassesTheColoursOnAndShowsNoDotWhileThePointerIsDisabled) {
    using P = TSRX_MeterBridge::EProperty;
    EXPECT_FALSE(meter.IsPointerEnabled());
    meter.SetProperty(0, P::kColourMask1, 0x0000F000);
    EXPECT_EQ(meter.GetProperty(0, P::kColourMask1), 0xF000u);
    EXPECT_EQ(LitAfter(kMaxExtValue), 0u) << "silence on the bar from the left, and no dot";
    EXPECT_EQ(LitAfter(kMaxExtValue, kFull), 0xFFFEu);
    EXPECT_EQ(meter.GetColourMask1(0), 0xF000u);

    meter.SetPointerEnabled(true);
    // The same pointer value was already set while the pointer was disabled. The dot must appear
    // all the same, not only after a change.
    EXPECT_EQ(LitAfter(kMaxExtValue), 0x0002u);
}
