/*
 * Text given to a scribble cell is followed to the frame it sends: cut or filled to six
 * characters, unprintable ones replaced, double-byte ones looked up in a character map. FrameOf
 * builds a new cell for each text and returns the single frame expected from it, and Cell builds
 * the frame to compare with. The code page is shared by the whole process, so the fixture puts it
 * back after each test.
 */
#include "FrameCapture.h"

#include "core/ScribbleCharMap.h"
#include "core/TQV4_RedGreenScribble.h"
#include "platform/system/Sys_CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = FrameCapture::Bytes;

class Scribble : public testing::Test {
protected:
    // Runs even after a failed ASSERT, so the Japanese code page cannot leak into the next test.
    void TearDown() override { Sys_SetCodePage(kSysCodePageWestern); }

    // The frame of a fresh cell that shows `text` with the colour and flag properties given.
    Bytes FrameOf(const char* text, std::int32_t colour = 1, std::int32_t flag = 0) {
        TQV4_RedGreenScribble cell(&io, nullptr, TSRX_ComponentID(2, 9), TQV4_RedGreenScribble::kCellWidth, &map);
        cell.SetProperty(0, colour);
        cell.SetProperty(1, flag);
        // Drops whatever setting the properties may have sent, so that only the text's frame is
        // counted.
        io.Take();
        cell.Invalidate();
        cell.SetString(text);
        std::vector<FrameCapture::Sent> sent = io.Take();
        EXPECT_EQ(sent.size(), 1u) << text;
        // The count check above does not stop the function, so an empty result must not be
        // indexed.
        return sent.empty() ? Bytes{} : sent[0].frame;
    }

    static Bytes Cell(std::uint8_t attribute, const std::string& bytes) {
        Bytes frame{5, 11, 2, 9, attribute};
        frame.resize(frame.size() + bytes.size());
        std::copy(bytes.begin(), bytes.end(), frame.end() - static_cast<std::ptrdiff_t>(bytes.size()));
        return frame;
    }

    FrameCapture io;
    ScribbleCharMap map;
};

} // namespace

TEST_F(Scribble, SendsSixDisplayBytesInTheCellsColour) {
    struct Case {
        const char* what;
        const char* text;
        std::int32_t colour;
        std::int32_t flag;
        Bytes frame;
    };
    // Colours 0 to 2 are sent as 1 to 3, any other as 0, and the flag adds 0x80: colour 2 with the
    // flag gives 0x83.
    const Case cases[] = {
        {"initial colour", "Mute", 1, 0, Cell(0x02, "Mute  ")},
        {"colour 0", "Mute", 0, 0, Cell(0x01, "Mute  ")},
        {"colour 2 with the flag", "Mute", 2, 1, Cell(0x83, "Mute  ")},
        {"no such colour", "Mute", 7, 0, Cell(0x00, "Mute  ")},
        {"six blanks show no colour", "      ", 2, 1, Cell(0x00, "      ")},
        {"an empty text", "", 2, 1, Cell(0x00, "      ")},
        {"no text", nullptr, 1, 0, Cell(0x00, "      ")},
        {"cut at the width", "Kick drum", 1, 0, Cell(0x02, "Kick d")},
        {"control and high bytes", "\tA\x7F\xFF~ ", 1, 0, Cell(0x02, "?A??~ ")},
        {"a lead byte of another code page", "\x82\xA0", 1, 0, Cell(0x02, "??    ")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameOf(c.text, c.colour, c.flag), c.frame) << c.what;
}

TEST_F(Scribble, ShowsDoubleByteCharactersThroughTheCharacterMap) {
    ASSERT_TRUE(Sys_SetCodePage(kSysCodePageJapanese));
    // The key holds the lead byte in its low half; 130 is 0x82, the display byte expected below.
    map.Insert(0xA082, 130); // 0x82 0xA0
    EXPECT_EQ(FrameOf("\x82\xA0X\x82\xA2"), Cell(0x02, "\x82X?   ")) << "mapped, single, unmapped";
    // Eight characters in sixteen bytes: six are kept, where counting bytes would leave three.
    EXPECT_EQ(FrameOf("\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0"),
              Cell(0x02, "\x82\x82\x82\x82\x82\x82"))
        << "the width counts characters, not bytes";
    EXPECT_EQ(FrameOf("AB\x82"), Cell(0x02, "AB?   ")) << "a lead byte at the end";
}

TEST_F(Scribble, SupportsItsColourAndFlag) {
    const TQV4_RedGreenScribble cell(&io, nullptr, TSRX_ComponentID(2, 9), TQV4_RedGreenScribble::kCellWidth, &map);
    EXPECT_TRUE(cell.IsPropertySupported(0));
    EXPECT_TRUE(cell.IsPropertySupported(1));
    EXPECT_FALSE(cell.IsPropertySupported(2));
    EXPECT_EQ(cell.GetWidth(), 6);
}
