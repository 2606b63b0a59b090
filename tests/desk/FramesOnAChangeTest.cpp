// What the hardware is sent, played on the desk: whatever one press, one value of Vandra's or one tick changes, each
// element gets its last state once, and never a frame that repeats what it shows.
#include "../banks/CenterDesk.h"

#include "desk/ElementResolver.h"
#include "platform/srx/TTokenTask.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <tuple>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kClipColour = "02";

class FramesOnAChangeTest : public banks::CenterDesk {
protected:
    // A traced frame: its unit and its bytes as the trace writes them.
    struct Frame {
        std::string unit;
        std::vector<std::string> bytes;
        std::string Text() const {
            std::string text;
            for (const std::string& byte : bytes)
                text += (text.empty() ? "" : " ") + byte;
            return text;
        }
    };
    using Frames = std::vector<Frame>;

    Frames FramesWhile(const std::function<void()>& act) {
        Frames frames;
        for (const std::string& line : Traced("frame ", act)) {
            std::istringstream words(line.substr(6));
            Frame frame;
            words >> frame.unit;
            for (std::string byte; words >> byte;)
                frame.bytes.push_back(byte);
            frames.push_back(std::move(frame));
        }
        return frames;
    }

    // The frames of `frames` that went to `element`, as the trace writes their bytes.
    std::vector<std::string> To(const Frames& frames, const std::string& element) {
        std::string error;
        const auto found = desk.GetResolver().Resolve(element, error);
        EXPECT_TRUE(found) << error;
        std::vector<std::string> sent;
        if (!found) return sent;
        const std::string unit = desk::ElementResolver::UnitName(found->unit);
        for (const Frame& frame : frames)
            if (frame.unit == unit && frame.bytes.size() >= 4 && frame.bytes[2] == Hex(found->id.First()) &&
                frame.bytes[3] == Hex(found->id.Second()))
                sent.push_back(frame.Text());
        return sent;
    }

    // The elements (unit, type, id bytes) that `frames` sent more than one frame to.
    static std::vector<std::string> SentTwice(const Frames& frames) {
        std::map<std::tuple<std::string, std::string, std::string, std::string>, int> count;
        std::vector<std::string> twice;
        for (const Frame& frame : frames)
            if (frame.bytes.size() >= 4 && ++count[{frame.unit, frame.bytes[0], frame.bytes[2], frame.bytes[3]}] == 2)
                twice.push_back(frame.unit + " " + frame.Text());
        return twice;
    }

    static std::string Hex(std::uint16_t value) {
        char text[3];
        std::snprintf(text, sizeof text, "%02X", value & 0xFFu);
        return text;
    }
    // The attribute byte of a scribble frame: the colour code, with 0x80 for the flag.
    static std::string AttributeOf(const std::string& frame) { return frame.substr(12, 2); }
};

// The strip's display resets its colour to the plain one before the name or value takes the clip colour: a clipping
// track's cell is sent once, in the clip colour, and only when what it shows changes.
TEST_F(FramesOnAChangeTest, AClippingTracksCellIsSentOnlyWhatChangesInTheClipColour) {
    desk.Run("value 1 main clip 1");
    ASSERT_EQ(desk.Value("strip1.fader.display"), "\"Kick  \"");
    ASSERT_EQ(desk.StateOf("strip1.fader.display")->cell->attribute, 2);
    EXPECT_THAT(To(FramesWhile([&] { desk.Run("value 1 main level 500"); }), "strip1.fader.display"), IsEmpty())
        << "the name shows as it showed";

    // With the volume on the display, the new value goes out once, already in the clip colour.
    desk.Tap("global1.faderdisplay");
    desk.Tap("global1.faderdisplay");
    const std::string before = desk.Value("strip1.fader.display");
    const Frames frames = FramesWhile([&] { desk.Run("value 1 main level 100000000"); });
    const std::vector<std::string> sent = To(frames, "strip1.fader.display");
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(AttributeOf(sent[0]), kClipColour) << sent[0];
    EXPECT_NE(desk.Value("strip1.fader.display"), before);
    EXPECT_THAT(SentTwice(frames), IsEmpty());
}

// The superfader bank spreads the focus track's plug-in over its strips' displays: a change of the plug-in sends the
// cells whose text changes, once each, and nothing to the head cell that stays or to the blank cells past the name.
TEST_F(FramesOnAChangeTest, APlugInBankSendsOnlyTheCellsWhoseTextChanges) {
    desk.Tap("strip4.fader.select");
    desk.Tap("superfader.plugin");
    ASSERT_EQ(desk.Value("strip13.fader.display"), "\"Keys :\"");
    ASSERT_EQ(desk.Value("strip14.fader.display"), "\"Delay \"");
    ASSERT_EQ(desk.Value("strip16.fader.display"), "\"      \"");

    // A bypassed plug-in's name is upper-cased.
    const Frames frames = FramesWhile([&] { desk.Run("value 4 insert 0 bypass 1"); });
    EXPECT_THAT(To(frames, "strip13.fader.display"), IsEmpty());
    const std::vector<std::string> name = To(frames, "strip14.fader.display");
    ASSERT_THAT(name, SizeIs(1));
    EXPECT_EQ(desk.Value("strip14.fader.display"), "\"DELAY \"");
    EXPECT_THAT(To(frames, "strip15.fader.display"), SizeIs(1));
    for (int strip = 16; strip <= 20; ++strip)
        EXPECT_THAT(To(frames, "strip" + std::to_string(strip) + ".fader.display"), IsEmpty()) << strip;
    EXPECT_THAT(SentTwice(frames), IsEmpty());

    // The same value again changes nothing that any cell shows.
    EXPECT_THAT(FramesWhile([&] { desk.Run("value 4 insert 0 bypass 1"); }), IsEmpty());
}

// A strip that takes another track is told the new track's colour and name together: a cell is sent once, with the
// name that it now shows in the colour of the track that it now shows.
TEST_F(FramesOnAChangeTest, ABankMoveSendsEachCellItsNewTrackOnce) {
    desk.Run("value 2 main clip 1");
    const Frames frames = FramesWhile([&] { desk.Press("bank.right1"); });
    const std::vector<std::string> first = To(frames, "strip1.fader.display");
    ASSERT_THAT(first, SizeIs(1));
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"Snare \"");
    EXPECT_EQ(AttributeOf(first[0]), kClipColour) << "Snare clips";
    const std::vector<std::string> second = To(frames, "strip2.fader.display");
    ASSERT_THAT(second, SizeIs(1));
    EXPECT_EQ(desk.Value("strip2.fader.display"), "\"Bass  \"");
    EXPECT_EQ(AttributeOf(second[0]), "01") << "Bass does not clip";
    EXPECT_THAT(SentTwice(frames), IsEmpty()) << "every element of both packs";
    desk.Release("bank.right1");
}

// The hand puts a fader where the motor did not, so the motor's next frame goes out even when it names the position
// that the motor was last sent. A plug-in bank's fader that maps no control stays at the bottom: let go after a
// move, it is sent back there.
TEST_F(FramesOnAChangeTest, AFaderMovedByHandIsSentBackWhereItWas) {
    desk.Tap("strip4.fader.select");
    desk.Tap("superfader.plugin");
    ASSERT_EQ(desk.Value("strip14.fader.fader"), "0");
    const Frames frames = FramesWhile([&] {
        desk.Press("strip14.fader.fader");
        desk.Move("strip14.fader.fader", 700);
        desk.Release("strip14.fader.fader");
    });
    EXPECT_THAT(To(frames, "strip14.fader.fader"), ElementsAre("03 06 0D 0C 00 00"));
}

// An invalidated element is sent what it shows again, once: a forced re-sync of a whole unit, as one call, repeats
// every element's frame, and after it the surface is sent only changes again.
TEST_F(FramesOnAChangeTest, AnInvalidatedElementIsSentAgainOnce) {
    desk.Tap("strip1.fader.mute");
    TSRX_Controller& pack = *desk.GetUnit(1);
    const Frames resync = FramesWhile([&] {
        const TTokenTask::Scope call(&Host().GetTokenTask());
        pack.ClearComponentsCache(true);
        pack.SyncComponents(true);
    });
    EXPECT_THAT(To(resync, "strip1.fader.mute"), ElementsAre("00 05 00 04 01"));
    EXPECT_THAT(To(resync, "strip1.fader.display"), SizeIs(1));
    EXPECT_THAT(SentTwice(resync), IsEmpty());
    EXPECT_THAT(FramesWhile([&] {
                    pack.SyncComponents(true);
                    desk.Run("value 1 main mute 1");
                }),
                IsEmpty());
}

} // namespace
