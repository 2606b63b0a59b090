/*
 * Drives the pan section with key taps and joystick moves, then checks the values that arrive on
 * track outputs, the key lights and the panner modes. The link and stereo tests build on one
 * another's rules: two linked panners copy or mirror moves, while a stereo track makes them a pair
 * whose linkage lives on the output. The session tests work on raw bytes: Record wraps a body in
 * the section's own stream header, OneEntry fills that body, and Read feeds the bytes back to the
 * section. The layout test at the end needs no desk and resolves element names against the
 * resource maps.
 */
#include "PanDesk.h"

#include "desk/ElementResolver.h"

#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_VectorOutStream.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/cask/Sys_StreamError.h"

namespace panner {
namespace {

class PanSectionTest : public PanDesk {
protected:
    // Choir on the first panner's main output, the second panner on its send A.
    void ChoirOnMainAndSend() {
        Focus(kChoir);
        desk.Tap(S(2, "send"));
        // A failed ASSERT in a helper returns from the helper alone, so the calling test still
        // runs on after it.
        ASSERT_EQ(ModeOf(1), TQV4_Panner::kOutputMode);
        ASSERT_EQ(ModeOf(2), TQV4_Panner::kOutputMode);
        ASSERT_FALSE(OutMode(2).IsMain());
    }

    std::vector<std::uint8_t> Record(std::int16_t version, const std::function<void(Sys_TypedOutStream&)>& body) {
        std::vector<std::uint8_t> bytes;
        Cmn_VectorOutStream memory(bytes);
        Sys_CrossPlatformOutStream stream(memory);
        {
            // The inner scope destroys the header writer before the bytes are returned, so
            // whatever it still writes on closing is part of the result.
            FF_StreamHeaderWriter header(nullptr, stream, Pan().GetStreamID(), version);
            body(stream);
        }
        return bytes;
    }
    void Read(const std::vector<std::uint8_t>& bytes) {
        Cmn_MemBufferInStream memory(bytes.data(), bytes.data() + bytes.size());
        // Nothing is caught here: an error thrown while loading reaches the caller, which the
        // broken-record test depends on. The streams read straight from the caller's vector, which
        // must outlive the call.
        Sys_CrossPlatformInStream stream(memory);
        Pan().StreamInSessionPreferences(stream);
    }
    // One entry for the first panner: a track id, the length written and the bytes that follow.
    std::vector<std::uint8_t> OneEntry(std::int32_t count, std::int32_t length, std::int32_t present) {
        return Record(1, [&](Sys_TypedOutStream& record) {
            // The id and the length are written whatever the count says, so a count of -1 is
            // followed by the same fields as a count of 1. Length and present are separate so that
            // a record can promise more bytes than it holds, for instance 40 with 10 present.
            record.Write(count);
            const std::vector<std::uint8_t> id(16, 7);
            record.WriteBlock(id.data(), 16);
            record.Write(length);
            const std::vector<std::uint8_t> data(static_cast<std::size_t>(present), 1);
            record.WriteBlock(data.data(), present);
            if (length == present) record.Write(std::int32_t{0}); // the second panner's entries
        });
    }
};

TEST_F(PanSectionTest, TheJoystickPansTheSelectedTracksMainOutputAndShowsWhereItStands) {
    Focus(kKick);
    EXPECT_EQ(ModeOf(1), TQV4_Panner::kOutputMode);
    EXPECT_TRUE(desk.IsLit(S(1, "channel")));
    EXPECT_EQ(desk.Value(P(1, "name")), "\"Kick M\"");

    MoveJoystick(1, 200, 0);
    // Just the sign is fixed here. The joystick must then stand at the very value the output took,
    // so the two cannot drift apart.
    const std::int32_t moved = PanOf(kKick, kPanPosition);
    EXPECT_GT(moved, 0);
    EXPECT_EQ(Joystick(1).GetX(), moved);

    // Vandra moves it back; the joystick follows the token.
    SetPan(kKick, kPanPosition, -5000);
    EXPECT_EQ(Joystick(1).GetX(), -5000);
}

TEST_F(PanSectionTest, LinkedPannersMoveTogetherMirroredOnTheInvertedAxes) {
    ChoirOnMainAndSend();
    desk.Tap("pan.link");
    EXPECT_TRUE(desk.IsLit("pan.link"));

    MoveJoystick(2, 200, 40);
    // The last two arguments pick send A; the shorter call below reads the main output. The second
    // joystick was moved, so an equal value on the main output shows that the link carried the
    // move to the first panner.
    const std::int32_t x = PanOf(kChoir, kPanPosition, true, false, 0);
    EXPECT_EQ(PanOf(kChoir, kPanPosition), x);

    desk.Tap("pan.invertfront");
    desk.Tap("pan.invertfrontrear");
    EXPECT_TRUE(desk.IsLit("pan.invertfront"));
    MoveJoystick(2, 60, 220);
    const std::int32_t x2 = PanOf(kChoir, kPanPosition, true, false, 0);
    // The mirror is -x - 1, not -x: 5 becomes -6 and -6 becomes 5. A test against plain negation
    // would be off by one.
    EXPECT_EQ(PanOf(kChoir, kPanPosition), -x2 - 1);
    // A Y of 220 gives a front-rear value above zero without inversion, so a negative value on the
    // first panner shows the mirror on this axis too.
    EXPECT_LT(PanOf(kChoir, kPanFrontRear), 0);

    // Invert Rear has nothing to do while the panners are not a pair.
    desk.Tap("pan.invertrear");
    EXPECT_FALSE(desk.IsLit("pan.invertrear"));
}

TEST_F(PanSectionTest, TheMirrorMapsTheExtendedRangeOntoItself) {
    ChoirOnMainAndSend();
    desk.Tap("pan.link");
    desk.Tap("pan.invertfront");
    // The frame's ends are the range's ends.
    MoveJoystick(2, 0, 128);
    // 0xC0000000 is -1073741824, and the mirror gives 1073741824 - 1 = 1073741823, which is
    // 0x3FFFFFFF. Plain negation would land on 1073741824, one past the top of the range.
    EXPECT_EQ(PanOf(kChoir, kPanPosition, true, false, 0), static_cast<std::int32_t>(0xC0000000));
    EXPECT_EQ(PanOf(kChoir, kPanPosition), 0x3FFFFFFF);
}

TEST_F(PanSectionTest, AStereoTrackPairsThePannersAndTheKeysDriveTheOutputsLinkage) {
    ChoirOnMainAndSend();
    desk.Tap("pan.link");
    ASSERT_TRUE(Pan().IsLinked());

    // The link between the panners is on at this point. Focusing a stereo track must suspend it,
    // because a pair and a link exclude each other, and the link key then shows the output's
    // linkage, which is still off.
    Focus(kKeys);
    EXPECT_TRUE(Pan().IsStereoPair());
    EXPECT_FALSE(Pan().IsLinked());
    EXPECT_TRUE(OutMode(1).IsFirstSide());
    EXPECT_FALSE(OutMode(2).IsFirstSide());
    EXPECT_FALSE(desk.IsLit("pan.link"));

    // For a pair the same keys write to the track's main output. IsLinked stays false throughout,
    // so code that asks for the pair's linkage has to read the output value instead.
    desk.Tap("pan.link");
    desk.Tap("pan.invertrear");
    const TOutputSectionDataIf& main = *Track(kKeys).GetOutput(true, 0);
    EXPECT_EQ(main.GetOutputValue(EOutputValue::PanLinked), 1);
    EXPECT_EQ(main.GetOutputValue(EOutputValue::PanInvertRear), 1);
    EXPECT_TRUE(desk.IsLit("pan.link"));
    EXPECT_TRUE(desk.IsLit("pan.invertrear"));
    EXPECT_FALSE(Pan().IsLinked());

    // The pair's sides move on their own: nothing goes over to the other panner.
    const std::int32_t second = PanOf(kKeys, kPanPosition, false);
    MoveJoystick(1, 230, 0);
    EXPECT_NE(PanOf(kKeys, kPanPosition, true), 0);
    EXPECT_EQ(PanOf(kKeys, kPanPosition, false), second);
}

TEST_F(PanSectionTest, LeavingTheOutputModeDissolvesThePair) {
    Focus(kKeys);
    ASSERT_TRUE(Pan().IsStereoPair());
    // Putting one panner in custom mode is enough to end the pair. The link key then goes back to
    // linking the panners themselves, and the output's PanLinked value stays 0.
    desk.Tap(S(2, "custom"));
    EXPECT_FALSE(Pan().IsStereoPair());
    desk.Tap("pan.link");
    EXPECT_TRUE(Pan().IsLinked());
    EXPECT_EQ(Track(kKeys).GetOutput(true, 0)->GetOutputValue(EOutputValue::PanLinked), 0);
}

TEST_F(PanSectionTest, AskedForAPanTarget) {
    // The center section hands -3 and -6 to the pan section, and the section to the panner concerned.
    Focus(kKick);
    auto& center = dynamic_cast<TQV4_CenterSection&>(Center());
    TTrackDataIf* kick = &Track(kKick);
    // Kick is mono, so its main output is refused for side 1, while its second send is accepted
    // for side 0. An insert is refused because a panner works on outputs.
    EXPECT_FALSE(center.RequestToChangeStripTarget(kFirst, kick, FloatingStripTarget::kMainOutput, 0, 1, false));
    EXPECT_TRUE(center.RequestToChangeStripTarget(kFirst, kick, FloatingStripTarget::kSend, 1, 0, false));
    EXPECT_FALSE(center.RequestToChangeStripTarget(kFirst, kick, FloatingStripTarget::kInsert, 0, 0, false));
    // Strip -4 belongs to a joystick axis and is no panner strip, so the section refuses it even
    // for a target that exists.
    EXPECT_FALSE(Pan().RequestToChangeStripTarget(-4, kick, FloatingStripTarget::kMainOutput, 0, 0, false));
    // A send the track lacks.
    EXPECT_FALSE(center.RequestToChangeStripTarget(kFirst, kick, FloatingStripTarget::kSend, 3, 0, false));
    // The second panner takes the first side of a mono track only when the first is locked or asked with the flag.
    EXPECT_FALSE(center.RequestToChangeStripTarget(kSecond, kick, FloatingStripTarget::kSend, 1, 0, false));
    // The lock stays on for the rest of the test, and the refusal of Snare below depends on it.
    desk.Tap(S(1, "lock"));
    EXPECT_TRUE(center.RequestToChangeStripTarget(kSecond, kick, FloatingStripTarget::kSend, 1, 0, false));
    // A locked panner takes only its own track.
    EXPECT_FALSE(center.RequestToChangeStripTarget(kFirst, &Track(kSnare), FloatingStripTarget::kSend, 0, 0, false));
    // A request without a track has to be answered with a refusal, not dereferenced.
    EXPECT_FALSE(center.RequestToChangeStripTarget(kFirst, nullptr, FloatingStripTarget::kMainOutput, 0, 0, false));
}

TEST_F(PanSectionTest, AnEmptyRecordHoldsTwoCounts) {
    std::vector<std::uint8_t> bytes;
    Cmn_VectorOutStream memory(bytes);
    Sys_CrossPlatformOutStream stream(memory);
    Pan().StreamOutSessionPreferences(stream);
    // A record with an empty body measures the header alone. The remaining 8 bytes are two 32-bit
    // counts, one for each panner, written even when there is nothing to store.
    const std::vector<std::uint8_t> header = Record(1, [](Sys_TypedOutStream&) {});
    EXPECT_EQ(bytes.size(), header.size() + 8);
}

TEST_F(PanSectionTest, ABrokenRecordIsAStreamErrorAndAnEmptyBlockIsNotKept) {
    struct Case {
        const char* what;
        std::int32_t count;
        std::int32_t length;
        std::int32_t present;
        bool error;
    };
    // In the two cases with lengths past the record, the reader runs out after 10 bytes. The last
    // case is well formed, so it loads without an error, but a block of no bytes is not stored.
    const Case cases[] = {
        {"a negative count", -1, 0, 0, true},
        {"a negative length", 1, -4, 0, true},
        {"a length past the record", 1, 40, 10, true},
        {"a length past a block, past the record", 1, 500, 10, true},
        {"an empty block", 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bytes = OneEntry(c.count, c.length, c.present);
        if (c.error)
            EXPECT_THROW(Read(bytes), Sys_StreamError);
        else
            EXPECT_NO_THROW(Read(bytes));
        // The cases share one desk, so an entry left behind by a failed load would also show up in
        // the cases after it.
        EXPECT_TRUE(CustomMode(1).GetStoredAssignments().empty());
    }
    // A block larger than a local state is passed over, and the next panner's entries still load.
    const auto bytes = Record(1, [](Sys_TypedOutStream& record) {
        record.Write(std::int32_t{1});
        const std::vector<std::uint8_t> id(16, 7);
        record.WriteBlock(id.data(), 16);
        // The 500 bytes must be consumed although they are not kept. Otherwise the next count
        // would be read from the middle of the block.
        record.Write(std::int32_t{500});
        const std::vector<std::uint8_t> data(500, 1);
        record.WriteBlock(data.data(), 500);
        record.Write(std::int32_t{1});
        record.WriteBlock(id.data(), 16);
        record.Write(std::int32_t{3});
        record.WriteBlock(data.data(), 3);
    });
    Read(bytes);
    EXPECT_TRUE(CustomMode(1).GetStoredAssignments().empty());
    // Both entries carry the same track id, so this also shows that each panner keeps its own
    // store: the oversized block is missing from the first, the 3-byte block is in the second.
    EXPECT_EQ(CustomMode(2).GetStoredAssignments().size(), 1u);
}

TEST(PanLayout, TheDeskNamesEachCopyOfAPanSetAndNoStripSetThatWay) {
    const TSRX_ResourceMap center = PanCenterLayout();
    const desk::ElementResolver resolver(center, TSRX_ResourceMap::ForUnit(kSRX_FaderPack), 2);
    std::string error;
    const auto joystick = resolver.Resolve("panner2.joystick", error);
    ASSERT_TRUE(joystick) << error;
    // Names count from one and rows from zero: panner2 is the row after kPannerRow, while
    // panstrip1 below is kPanStripRow itself.
    EXPECT_EQ(joystick->id, TSRX_ComponentID(kPannerRow + 1, 0));
    const auto lock = resolver.Resolve("panstrip1.lock", error);
    ASSERT_TRUE(lock) << error;
    EXPECT_EQ(lock->id, TSRX_ComponentID(kPanStripRow, 4));
    EXPECT_FALSE(resolver.Resolve("fader1.mute", error));
}

} // namespace
} // namespace panner
