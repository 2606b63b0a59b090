// What a unit's I/O manager puts on the wire: while a call into the system runs it holds the frames, each element's
// last one going out when the call ends, and it never sends a frame that shows its element what the element shows,
// unless the element was invalidated. A meter pass's frames go out at once, in its one packet.
#include "core/TQV4_ChannelStripLedRingMeter.h"
#include "core/TQV4_Fader.h"
#include "core/TQV4_RedGreenLed.h"
#include "core/TQV4_RedGreenLedRingRotary.h"
#include "core/TQV4_TrackMeterBridge.h"
#include "platform/cask/Sys_FileLoc.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_IOMgr.h"
#include "platform/srx/TTokenTask.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Bytes = std::vector<std::uint8_t>;

struct Packet {
    Bytes bytes;
    std::uint32_t flags = 0;
    friend bool operator==(const Packet&, const Packet&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Packet& packet) {
        out << "{flags " << packet.flags << ":";
        for (const std::uint8_t byte : packet.bytes)
            out << ' ' << int{byte};
        return out << '}';
    }
};

// A pack of the framework's own, with no sections, whose hardware is a list of the packets it was sent.
class SurfaceFrames : public testing::Test {
protected:
    SurfaceFrames() {
        char name[32] = "pack";
        unit.IController(kSRX_FaderPack, nullptr, &task, nullptr, Sys_FileLoc(), &Receive, 0, 0, &name, 0, 4096, 0,
                         reinterpret_cast<TSRXPersonality*>(&sent));
        sent.clear();
    }

    static void Receive(const void* packet, std::int16_t size, std::uint32_t flags, TSRXPersonality* personality) {
        const auto* bytes = static_cast<const std::uint8_t*>(packet);
        reinterpret_cast<std::vector<Packet>*>(personality)->push_back({Bytes(bytes, bytes + size), flags});
    }
    std::vector<Packet> Take() { return std::exchange(sent, {}); }
    TSRX_IOMgr* IO() { return unit.GetIOMgr(); }

    std::vector<Packet> sent;
    TTokenTask task;
    TSRX_Controller unit{16, 2, 24, 1};
};

Packet Led(std::uint8_t first, std::uint8_t state) { return {{0x00, 0x05, first, 9, state}, 0}; }

TEST_F(SurfaceFrames, ACallSendsEachElementItsLastStateWhenItEnds) {
    TQV4_RedGreenLed a(IO(), {1, 9});
    TQV4_RedGreenLed b(IO(), {2, 9});
    a.SetState(false);
    b.SetState(false);
    EXPECT_THAT(Take(), ElementsAre(Led(1, 0), Led(2, 0))) << "outside a call a frame goes at once";
    {
        const TTokenTask::Scope call(&task);
        b.SetState(true);
        a.SetState(true);
        a.SetProperty(0, 0);
        a.SetState(true);
        b.SetState(false);
        b.SetState(true);
        EXPECT_THAT(Take(), IsEmpty()) << "held while the call runs";
    }
    EXPECT_THAT(Take(), ElementsAre(Led(2, 2), Led(1, 1))) << "each element's last frame, in the order they changed";

    // A call whose frames undo each other sends nothing.
    {
        const TTokenTask::Scope call(&task);
        a.SetState(false);
        a.SetState(true);
    }
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SurfaceFrames, AFrameThatShowsWhatTheElementShowsGoesOutOnlyAfterAnInvalidate) {
    TQV4_RedGreenLed light(IO(), {1, 9});
    light.SetState(false);
    Take();
    // A dark light sends 0 whatever its colour: the light sends again, and the wire is spared it.
    light.SetProperty(0, 0);
    light.SetState(false);
    EXPECT_THAT(Take(), IsEmpty());
    light.Invalidate();
    light.SetState(false);
    EXPECT_THAT(Take(), ElementsAre(Led(1, 0))) << "invalidated: sent, though it shows the same";
    light.SetState(false);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SurfaceFrames, AFaderLetGoIsSentItsPositionOnlyWhenAHandMovedIt) {
    TQV4_Fader fader(IO(), {3, 12});
    const Packet bottom{{0x03, 0x06, 3, 12, 0, 0}, 0};
    fader.SetPosition(TSRX_Fader::kBottom, true);
    ASSERT_THAT(Take(), ElementsAre(bottom));
    // Touched and let go where it was, the fader shows what the motor put there.
    fader.NoteTouch(true);
    fader.NoteTouch(false);
    EXPECT_THAT(Take(), IsEmpty());
    // Moved by the hand, it goes back on release, though the motor was last sent the same.
    fader.NoteTouch(true);
    IO()->ForgetShown({3, 12});
    fader.NoteTouch(false);
    EXPECT_THAT(Take(), ElementsAre(bottom));
}

// An encoder and its ring meter draw one ring: the manager knows what the ring shows, whichever drew it last.
TEST_F(SurfaceFrames, AMeterPassSendsItsRingsInOnePacketAndOnlyWhatTheRingsDoNotShow) {
    constexpr TSRX_ComponentID kRing(4, 32);
    TQV4_RedGreenLedRingRotary rotary(IO(), kRing);
    TQV4_ChannelStripLedRingMeter meter(IO(), &unit, TSRX_ComponentID(5, 40));
    meter.SetFrameID(kRing);
    rotary.SyncLEDRing();
    ASSERT_THAT(Take(), ElementsAre(Packet{{0x04, 0x08, 4, 32, 0, 0, 0, 0}, 0})) << "an encoder offline: dark";

    const TTokenTask::Scope pass(&task);
    const double time = 0;
    IO()->StartBatchPacket();
    meter.SetMeterSample(0, 0, 0, false, time);
    meter.SyncMeters();
    IO()->EndBatchPacket(1);
    EXPECT_THAT(Take(), IsEmpty()) << "silence on a dark ring shows what it shows";

    IO()->StartBatchPacket();
    meter.SetMeterSample(0, TSRX_MeterBridge::kFullScale, 0, false, time);
    meter.SyncMeters();
    IO()->EndBatchPacket(1);
    const std::vector<Packet> loud = Take();
    ASSERT_EQ(loud.size(), 1u) << "at once, in the pass's packet";
    EXPECT_EQ(loud[0].flags, 1u);
    EXPECT_EQ(Bytes(loud[0].bytes.begin(), loud[0].bytes.begin() + 4), (Bytes{0x04, 0x08, 4, 32}));

    // A long meter row with flags of its own goes at once too, and not again while it shows the same.
    TQV4_TrackMeterBridge bridge(IO(), &unit, TSRX_ComponentID(0, 17));
    bridge.SyncMeters();
    const std::vector<Packet> row = Take();
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].flags, 1u);
    EXPECT_EQ(row[0].bytes.size(), 260u);
    bridge.Clear();
    EXPECT_THAT(Take(), IsEmpty()) << "cleared, it shows the dark row it showed";
}

} // namespace
