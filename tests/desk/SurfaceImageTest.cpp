/*
 * Feeds hand-built byte packets into a SurfaceImage and checks the state it keeps through the text
 * that ElementFormat makes of it. A packet is cut into frames that start with a type byte and a
 * length byte; in the component frames here the next two bytes are the id under which Find returns
 * the stored state. Value gives the whole state of one element and Picture a short form with its
 * name, and both also take a null state, which is what Find returns for a component without a
 * frame.
 */
#include "desk/SurfaceImage.h"
#include "desk/ElementFormat.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using desk::SurfaceImage;
using desk::ElementFormat::Picture;
using desk::ElementFormat::Value;
using namespace SurfaceLayout;

// A meter frame of `meters` meters; meter 0 lit in both colours, the others dark.
Bytes MeterFrame(std::uint8_t type, std::uint8_t lengthByte, std::size_t meters) {
    // The length byte is passed in, not counted, because 4 + 32 * 8 = 260 does not fit in it: 32
    // meters go with 0x04, the low byte of 0x104.
    Bytes frame{type, lengthByte, 0x11, 0x00};
    for (std::size_t i = 0; i < meters; ++i) {
        const std::uint8_t first = i == 0 ? 0x03 : 0x00;
        const std::uint8_t second = i == 0 ? 0x04 : 0x00;
        // Two four-byte numbers per meter, high byte first. Value prints the pair as one number,
        // so 3 and 4 show as 0x7.
        frame.insert(frame.end(), {0, 0, 0, first, 0, 0, 0, second});
    }
    return frame;
}

// A count of 0 still returns first, as the loop only adds the copies after it.
std::string Repeat(const std::string& first, const std::string& rest, std::size_t count) {
    std::string text = first;
    for (std::size_t i = 1; i < count; ++i)
        text += " " + rest;
    return text;
}

TEST(SurfaceImage, DecodesEveryFrameTypeToWhatPrintShows) {
    struct Case {
        const char* what;
        std::int16_t type;
        Bytes frame;
        TSRX_ComponentID id;
        std::string printed;
    };
    // A fader's first data byte holds the low two bits and its second the high eight: 0x00 0x80 is
    // 0x80 * 4 = 512, and 0x03 0xFF is 1023. A counter sends a flags byte and then eight segment
    // codes; a code that matches no character prints as a question mark, and the flags are printed
    // only when they are not 0.
    const std::vector<Case> cases{
        {"key lit", kSwitch, {0x00, 0x05, 0x20, 0x03, 0x01}, {0x20, 3}, "1"},
        {"red/green LED, third colour", kRedGreenLed, {0x00, 0x05, 0x20, 0x04, 0x03}, {0x20, 4}, "3"},
        {"fader top", kFader, {0x03, 0x06, 0x01, 0x02, 0x03, 0xFF}, {1, 2}, "1023"},
        {"fader middle", kFader, {0x03, 0x06, 0x01, 0x03, 0x00, 0x80}, {1, 3}, "512"},
        {"fader low bits", kFader, {0x03, 0x06, 0x01, 0x04, 0x01, 0x00}, {1, 4}, "1"},
        {"ring, both colours", kRingRotary, {0x04, 0x08, 0x05, 0x06, 0x01, 0x00, 0x00, 0x80}, {5, 6}, "0x0180"},
        {"cell", kScribble, {0x05, 0x0B, 0x07, 0x08, 0x02, 'K', 'i', 'c', 'k', ' ', ' '}, {7, 8}, "\"Kick  \""},
        {"cell, mapped character",
         kScribble,
         {0x05, 0x0B, 0x07, 0x09, 0x82, 0x82, 'i', ' ', ' ', ' ', ' '},
         {7, 9},
         "\"\\x82i    \""},
        {"counter digits",
         kCounter,
         {0x02, 0x0D, 0x09, 0x09, 0x00, 0x01, 0x7E, 0x30, 0x6D, 0x79, 0x33, 0x5B, 0x5F},
         {9, 9},
         "\"-0123456\""},
        {"counter flags and unknown code",
         kCounter,
         {0x02, 0x0D, 0x09, 0x0A, 0x05, 0x7F, 0x7B, 0x70, 0x00, 0x00, 0x00, 0x00, 0x55},
         {9, 10},
         "\"897    ?\" flags 0x05"},
        {"track meter", kTrackMeters, MeterFrame(0x06, 0x04, 32), {0x11, 0}, Repeat("0x7", "0x0", 32)},
        {"EQ meter", kEQMeters, {0x0A, 0x06, 0x12, 0x00, 0x0F, 0x01}, {0x12, 0}, "0xF 0x1"},
        {"DYN meter", kDYNMeters, {0x0B, 0x08, 0x13, 0x00, 0x01, 0x02, 0x03, 0x04}, {0x13, 0}, "0x1 0x2 0x3 0x4"},
    };
    for (const Case& c : cases) {
        // A new image for each case, so that the count below is that of this one frame.
        SurfaceImage image;
        image.Apply(c.frame);
        EXPECT_EQ(image.GetNumFrames(), 1u) << c.what;
        EXPECT_EQ(Value(c.type, image.Find(c.id)), c.printed) << c.what;
    }

    SurfaceImage master;
    // Eight meters make 4 + 8 * 8 = 68 bytes, which the length byte can hold.
    master.Apply(MeterFrame(0x07, 68, 8));
    EXPECT_EQ(Value(kMasterMeters, master.Find({0x11, 0})), Repeat("0x7", "0x0", 8));
}

TEST(SurfaceImage, KeepsTheLastStateOfEachKindPerComponent) {
    SurfaceImage image;
    // LED on, fader, LED off, all for component (1, 1): the later LED frame replaces the first and
    // leaves the fader alone. The fader reads 0x40 * 4 + 2 = 258.
    image.Apply(Bytes{0x00, 0x05, 0x01, 0x01, 0x01, 0x03, 0x06, 0x01, 0x01, 0x02, 0x40, 0x00, 0x05, 0x01, 0x01, 0x00});
    const desk::ElementState* state = image.Find({1, 1});
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->led, 0);
    EXPECT_EQ(state->fader, 258);
    EXPECT_EQ(image.Find({1, 2}), nullptr);
    // Without a state an element prints as dark or blank, and a kind that has nothing to show
    // prints a dash.
    EXPECT_EQ(Value(kSwitch, nullptr), "0");
    EXPECT_EQ(Value(kScribble, nullptr), "\"      \"");
    EXPECT_EQ(Value(kJoystick, nullptr), "-");
}

TEST(SurfaceImage, CutsPacketsByTheLengthOfEachType) {
    Bytes packet{0x00, 0x05, 0x01, 0x00, 0x01};      // LED
    packet.insert(packet.end(), {0x08, 0x03, 0xEE}); // a type the surface does not know, by its length
    const Bytes meters = MeterFrame(0x06, 0x04, 32); // says 4, is 260 bytes
    packet.insert(packet.end(), meters.begin(), meters.end());
    packet.insert(packet.end(), {0x09, 0x05, 0x00, 0x00, 0x01}); // play light
    packet.insert(packet.end(), {0x03, 0x06, 0x02});             // cut short by the end of the packet

    std::vector<std::size_t> lengths;
    desk::OutputFrame::ForEach(packet, [&](std::span<const std::uint8_t> frame) { lengths.push_back(frame.size()); });
    // The unknown type and the cut-off frame are still handed to the callback, the latter with the
    // 3 bytes that are left of its 6.
    EXPECT_THAT(lengths, testing::ElementsAre(5u, 3u, 260u, 5u, 3u));

    SurfaceImage image;
    image.Apply(packet);
    // Only the LED, the meters and the play light count; the unknown type and the cut-off fader
    // change nothing.
    EXPECT_EQ(image.GetNumFrames(), 3u);
    EXPECT_TRUE(image.IsPlaying());
    EXPECT_EQ(image.Find({2, 0}), nullptr);

    lengths.clear();
    desk::OutputFrame::ForEach(Bytes{0x0C, 0x00, 0x01, 0x02, 0x00, 0x05, 0x01, 0x00, 0x01},
                               [&](std::span<const std::uint8_t> frame) { lengths.push_back(frame.size()); });
    EXPECT_THAT(lengths, testing::ElementsAre(9u)) << "a length of 0 ends the packet";
}

TEST(ElementFormat, PicturesForShow) {
    // One state gathers a field per kind as the test goes on, and each picture reads only the
    // field of its own kind.
    desk::ElementState state;
    EXPECT_EQ(Picture("mute", kSwitch, nullptr), "mute[ ]");
    state.led = 1;
    EXPECT_EQ(Picture("mute", kSwitch, &state), "mute[*]");
    state.led = 2;
    EXPECT_EQ(Picture("rec", kRedGreenLed, &state), "rec[2]");
    state.fader = 700;
    EXPECT_EQ(Picture("fader", kFader, &state), "fader=700");
    // The ring is drawn from bit 15 on the left to bit 1 on the right, so 0x0100 puts an o in the
    // eighth place and 0x0002 an x in the fifteenth.
    state.ring = desk::Meter{0x0100, 0x0002};
    EXPECT_EQ(Picture("pan", kRingRotary, &state), "pan(.......o......x)");
    EXPECT_EQ(Picture("pan", kRingRotary, nullptr), "pan(...............)");
    EXPECT_EQ(Picture("jog", kJogWheel, nullptr), "jog");
    // One character per meter gives the number of lit bits in both colours: 0x7 with 0x8 is 4, and
    // the 16 bits of 0xFFFF go past 9 into letters as g.
    state.meters = std::vector<desk::Meter>{{0x7, 0x8}, {0, 0}, {0xFFFF, 0}};
    EXPECT_EQ(Picture("bridge", kTrackMeters, &state), "bridge|40g|");
    state.cell = desk::ElementState::Cell{{'B', 'a', 's', 's', ' ', ' '}, 2};
    EXPECT_EQ(Picture("name", kScribble, &state), "name\"Bass  \"");
}

} // namespace
