/*
 * Outgoing surface messages are serialized and compared byte by byte with written-out frames.
 * Frame does the serializing and checks that nothing past the reported length was touched;
 * ExpectFrames compares a table of such results, and ExpectColourMeterFrame builds the long meter
 * frames in code. The frames share a layout: kind, length byte, the low byte of each half of the
 * component id, then the content. The last test gives each message a buffer of exactly the right
 * size and then smaller ones.
 */
#include "appkeys/TQV4_App2SRXTransportPlayMessage.h"
#include "core/SurfaceMessageType.h"
#include "core/TQV4_App2SRXCounterMessage.h"
#include "core/TQV4_App2SRXDYNMeterMessage.h"
#include "core/TQV4_App2SRXEQMeterMessage.h"
#include "core/TQV4_App2SRXFaderMessage.h"
#include "core/TQV4_App2SRXLedMessage.h"
#include "core/TQV4_App2SRXMasterMeterMessage.h"
#include "core/TQV4_App2SRXRedGreenLedRingMessage.h"
#include "core/TQV4_App2SRXScribbleStripMessage.h"
#include "core/TQV4_App2SRXTrackMeterMessage.h"
#include "platform/srx/TSRX_Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A filler that occurs in none of the expected frames, so a stray write shows up as a changed
// byte.
constexpr std::uint8_t kUntouched = 0xEE;

// The frame a message writes, checked to stay within the length it reports.
Bytes Frame(const TSRX_OutMessage& message) {
    // Larger than the longest frame, 260 bytes, so there are always bytes behind the frame to
    // check.
    std::array<std::uint8_t, 300> buffer;
    buffer.fill(kUntouched);
    const std::size_t length = message.Serialize(buffer);
    EXPECT_TRUE(std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(length), buffer.end(),
                            [](std::uint8_t byte) { return byte == kUntouched; }));
    return Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
}

Bytes Cell(std::string_view text) { return Bytes(text.begin(), text.end()); }

const TSRX_ComponentID kID(0x0102, 0x0304); // a frame carries 0x02 0x04

// The frame is already serialized when the table is built; ExpectFrames only compares.
struct Case {
    const char* what;
    Bytes frame;
    Bytes expected;
};

void ExpectFrames(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(c.frame, c.expected) << c.what;
}

} // namespace

TEST(SurfaceOutMessage, LedFaderAndRingFrames) {
    using TSRX_Utils::kMaxExtValue;
    using TSRX_Utils::kMinExtValue;
    // The fader position has ten bits: the first byte carries the lowest two, the second the upper
    // eight. The top, 0x3FF, gives 0x03 0xFF, and the middle, 0x200, gives 0x00 0x80. Values past
    // the top are held there. The ring sends lit & colour for each colour, high byte first:
    // 0xFFFF8001 & 0x00018000 is 0x00018000, of which 0x80 0x00 is sent.
    ExpectFrames({
        {"led", Frame(TQV4_App2SRXLedMessage(kID, 3)), {0x00, 0x05, 0x02, 0x04, 0x03}},
        {"fader top", Frame(TQV4_App2SRXFaderMessage(kID, kMaxExtValue, 1)), {0x03, 0x06, 0x02, 0x04, 0x03, 0xFF}},
        {"fader past the top", Frame(TQV4_App2SRXFaderMessage(kID, INT32_MAX, 0)), {3, 6, 2, 4, 0x03, 0xFF}},
        {"fader bottom", Frame(TQV4_App2SRXFaderMessage(kID, kMinExtValue, 0)), {3, 6, 2, 4, 0x00, 0x00}},
        {"fader middle", Frame(TQV4_App2SRXFaderMessage(kID, 0, 0)), {3, 6, 2, 4, 0x00, 0x80}},
        {"ring",
         Frame(TQV4_App2SRXRedGreenLedRingMessage(kID, 0xFFFF, 0x00F0, 0x0F0F)),
         {4, 8, 2, 4, 0x00, 0xF0, 0x0F, 0x0F}},
        {"ring keeps the low 16 bits of lit and colour",
         Frame(TQV4_App2SRXRedGreenLedRingMessage(kID, 0xFFFF8001, 0x00018000, 0xFFFF0001)),
         {4, 8, 2, 4, 0x80, 0x00, 0x00, 0x01}},
        {"ring unlit", Frame(TQV4_App2SRXRedGreenLedRingMessage(kID, 0, 0xFFFF, 0xFFFF)), {4, 8, 2, 4, 0, 0, 0, 0}},
    });
}

TEST(SurfaceOutMessage, CounterShowsSevenSegmentCodes) {
    // The length is 4 header bytes, the low byte of the last argument (0x34 of 0x1234) and eight
    // characters, 13 in all. Bit 0 is the middle bar: '-' lights it alone as 0x01, '8' is 0x7F,
    // and '0' is 0x7E, all but that bar. ',' and ':' are the characters just outside '-' to '9'.
    // 0xB0 is '0' with bit 7 set, negative where char is signed. The explicit length 8 keeps the
    // view from ending at the embedded zero.
    ExpectFrames({
        {"digits",
         Frame(TQV4_App2SRXCounterMessage(kID, std::string_view("-0123456"), 0x1234)),
         {0x02, 0x0D, 0x02, 0x04, 0x34, 0x01, 0x7E, 0x30, 0x6D, 0x79, 0x33, 0x5B, 0x5F}},
        {"rest of the table and blanks",
         Frame(TQV4_App2SRXCounterMessage(kID, std::string_view("789./ "), 0)),
         {2, 13, 2, 4, 0, 0x70, 0x7F, 0x7B, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"neighbours of the table are dark",
         Frame(TQV4_App2SRXCounterMessage(kID,
                                          std::string_view(",:A\xB0\x7F\0"
                                                           "99",
                                                           8),
                                          0)),
         {2, 13, 2, 4, 0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7B, 0x7B}},
        {"only eight characters",
         Frame(TQV4_App2SRXCounterMessage(kID, std::string_view("0123456789"), 0)),
         {2, 13, 2, 4, 0, 0x7E, 0x30, 0x6D, 0x79, 0x33, 0x5B, 0x5F, 0x70}},
    });
}

TEST(SurfaceOutMessage, ScribbleAttributeAndBlanks) {
    // Six characters follow the attribute byte, so the length is 4 + 1 + 6 = 11. A nonzero flag
    // adds 0x80 to the colour, whatever its value: colour 2 with flag 5 gives 0x82. If all six
    // characters are blanks, colour and flag are dropped and the attribute is 0. Zero bytes do not
    // count as blanks and keep the colour.
    ExpectFrames({
        {"text",
         Frame(TQV4_App2SRXScribbleStripMessage(kID, Cell("Kick  "), 2, 0)),
         {0x05, 0x0B, 0x02, 0x04, 0x02, 'K', 'i', 'c', 'k', ' ', ' '}},
        {"flag sets bit 7",
         Frame(TQV4_App2SRXScribbleStripMessage(kID, Cell("Kick  "), 2, 5)),
         {5, 11, 2, 4, 0x82, 'K', 'i', 'c', 'k', ' ', ' '}},
        {"six blanks",
         Frame(TQV4_App2SRXScribbleStripMessage(kID, Cell("      "), 3, 1)),
         {5, 11, 2, 4, 0x00, ' ', ' ', ' ', ' ', ' ', ' '}},
        {"no text at all",
         Frame(TQV4_App2SRXScribbleStripMessage(kID, {}, 0x7F, 1)),
         {5, 11, 2, 4, 0x00, ' ', ' ', ' ', ' ', ' ', ' '}},
        {"short text is filled with blanks",
         Frame(TQV4_App2SRXScribbleStripMessage(kID, Cell("ab"), 1, 0)),
         {5, 11, 2, 4, 0x01, 'a', 'b', ' ', ' ', ' ', ' '}},
        {"long text is cut",
         Frame(TQV4_App2SRXScribbleStripMessage(kID, Cell("Snare drum"), 1, 0)),
         {5, 11, 2, 4, 0x01, 'S', 'n', 'a', 'r', 'e', ' '}},
        {"a zero byte is no blank",
         Frame(TQV4_App2SRXScribbleStripMessage(kID, Bytes(6, 0x00), 1, 0)),
         {5, 11, 2, 4, 0x01, 0, 0, 0, 0, 0, 0}},
    });
}

TEST(SurfaceOutMessage, PlayAndSectionMeterFrames) {
    // Only the low byte of each meter is sent, so the higher bits here must vanish: 0x1234 becomes
    // 0x34, and 0x100 becomes 0x00.
    const std::array<std::uint32_t, 2> eq = {0x1234, 0xAB};
    const std::array<std::uint32_t, 4> dyn = {0x100, 0x1FF, 0x07, 0xFFFFFFFF};
    ExpectFrames({
        {"playing", Frame(TQV4_App2SRXTransportPlayMessage(true)), {0x09, 0x05, 0x00, 0x00, 0x01}},
        {"stopped", Frame(TQV4_App2SRXTransportPlayMessage(false)), {0x09, 0x05, 0x00, 0x00, 0x00}},
        {"eq meters", Frame(TQV4_App2SRXEQMeterMessage(kID, eq)), {0x0A, 0x06, 0x02, 0x04, 0x34, 0xAB}},
        {"dyn meters", Frame(TQV4_App2SRXDYNMeterMessage(kID, dyn)), {0x0B, 0x08, 0x02, 0x04, 0x00, 0xFF, 0x07, 0xFF}},
    });
}

// Two-colour meter bridges: eight bytes per meter in meter order, the lit segments of each colour.
template <class Message>
void ExpectColourMeterFrame(std::uint8_t type, std::uint8_t lengthByte, std::size_t length) {
    // Zeroed first, so the meters not set below must come out as eight zero bytes each.
    std::array<std::uint32_t, Message::kMeterCount> lit{}, first{}, second{};
    // Each colour is masked by the lit segments: 0xFF & 0x0F gives 0x0F for the first, 0xFF & 0xF0
    // gives 0xF0 for the second.
    lit.front() = 0x000000FF, first.front() = 0x0000000F, second.front() = 0x000000F0;
    lit.back() = 0x80000001, first.back() = 0xFFFFFFFF, second.back() = 0x00000001;
    // Both colours are full but no segment is lit, so meter 1 must stay zero in the frame.
    first[1] = second[1] = 0xFFFFFFFF; // lit nowhere

    Bytes expected(length, 0x00);
    // The length byte is a parameter of its own because a frame of 260 bytes does not fit one
    // byte.
    expected[0] = type, expected[1] = lengthByte, expected[2] = 0x02, expected[3] = 0x04;
    const Bytes firstMeter = {0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00, 0xF0};
    const Bytes lastMeter = {0x80, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01};
    std::copy(firstMeter.begin(), firstMeter.end(), expected.begin() + 4);
    // The last meter ends the frame, so it is placed from the back, whatever the meter count.
    std::copy(lastMeter.begin(), lastMeter.end(), expected.end() - 8);

    EXPECT_EQ(Frame(Message(kID, lit, first, second)), expected);
}

TEST(SurfaceOutMessage, TrackMeterFrameIs260BytesWithLengthByteFour) {
    // 4 + 32 * 8 = 260, of which the length byte keeps 260 & 0xFF = 4.
    ExpectColourMeterFrame<TQV4_App2SRXTrackMeterMessage>(0x06, 4, 260);
}

TEST(SurfaceOutMessage, MasterMeterFrameIs68Bytes) {
    // 4 + 8 * 8 = 68 fits a byte, so length and length byte agree.
    ExpectColourMeterFrame<TQV4_App2SRXMasterMeterMessage>(0x07, 68, 68);
}

// Every message needs room for its whole frame: into anything smaller it writes nothing and answers 0. Each
// buffer is exactly as large as it claims, where a write past it would be caught.
TEST(SurfaceOutMessage, TooSmallBufferIsLeftAlone) {
    const std::array<std::uint32_t, 32> track{};
    const std::array<std::uint32_t, 8> master{};
    const std::array<std::uint32_t, 4> dyn{};
    const std::array<std::uint32_t, 2> eq{};
    const TQV4_App2SRXLedMessage led(kID, 1);
    const TQV4_App2SRXCounterMessage counter(kID, std::string_view("01234567"), 0);
    const TQV4_App2SRXFaderMessage fader(kID, 0, 0);
    const TQV4_App2SRXRedGreenLedRingMessage ring(kID, 1, 1, 1);
    const TQV4_App2SRXScribbleStripMessage scribble(kID, {}, 0, 0);
    const TQV4_App2SRXTrackMeterMessage trackMeter(kID, track, track, track);
    const TQV4_App2SRXMasterMeterMessage masterMeter(kID, master, master, master);
    const TQV4_App2SRXTransportPlayMessage play(true);
    const TQV4_App2SRXEQMeterMessage eqMeter(kID, eq);
    const TQV4_App2SRXDYNMeterMessage dynMeter(kID, dyn);

    // The pointers refer to the named messages above, which live until the test ends.
    const std::pair<const TSRX_OutMessage*, std::size_t> messages[] = {
        {&led, SurfaceFrame::kLedLength},
        {&counter, SurfaceFrame::kCounterLength},
        {&fader, SurfaceFrame::kFaderMotorLength},
        {&ring, SurfaceFrame::kLedRingLength},
        {&scribble, SurfaceFrame::kScribbleStripLength},
        {&trackMeter, SurfaceFrame::kTrackMeterLength},
        {&masterMeter, SurfaceFrame::kMasterMeterLength},
        {&play, SurfaceFrame::kTransportPlayLength},
        {&eqMeter, SurfaceFrame::kEQMeterLength},
        {&dynMeter, SurfaceFrame::kDYNMeterLength},
    };
    for (const auto& [message, length] : messages) {
        // Names the message kind in a failure, since all messages run through the same checks.
        SCOPED_TRACE(testing::Message() << "kind " << message->GetKind());
        Bytes exact(length, kUntouched);
        EXPECT_EQ(message->Serialize(exact), length);
        EXPECT_EQ(exact[0], message->GetKind());
        // One byte short is the nearest miss; one byte has room for the kind alone, so a message
        // that wrote before checking would be seen.
        for (std::size_t size : {length - 1, std::size_t{1}, std::size_t{0}}) {
            Bytes small(size, kUntouched);
            EXPECT_EQ(message->Serialize(small), 0u);
            // Compares content as well as the return value: answering 0 after a partial write
            // would fail here.
            EXPECT_EQ(small, Bytes(size, kUntouched));
        }
    }
}
