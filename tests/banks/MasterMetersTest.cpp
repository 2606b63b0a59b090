// The master meter bridge of the center section, played on the desk: the master meters move while the transport
// plays, and in the selected-track meter mode the bridge shows the focus track's channels, whose meter data the
// section asks Vandra for while it shows them.
#include "CenterDesk.h"

#include "core/TQV4_GlobalTokens.h"
#include "desk/SurfaceImage.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using banks::CenterDesk;

constexpr std::size_t kMeters = 8;
constexpr std::int16_t kFocusStrip = -1;
constexpr std::uint32_t kChoir = 5; // six channels
constexpr std::uint32_t kKeys = 4;  // two channels

class MasterMetersTest : public CenterDesk {
protected:
    void SetUp() override {
        CenterDesk::SetUp();
        Host().SetState("transport", AppStateRecord::kPlaying);
    }

    // Which meters lit at least one LED during `ticks` of playing, from the next meter pass on.
    std::vector<bool> MetersThatMoved(std::uint32_t ticks) {
        desk.Wait(vandra::Host::kMeterTicks);
        std::vector<bool> moved(kMeters, false);
        for (std::uint32_t tick = 0; tick < ticks; ++tick) {
            desk.Wait(1);
            const desk::ElementState* state = desk.StateOf("meters.bridge");
            if (state == nullptr || !state->meters) continue;
            for (std::size_t i = 0; i < kMeters && i < state->meters->size(); ++i)
                moved[i] = moved[i] || (*state->meters)[i].Lit() != 0;
        }
        return moved;
    }
    std::vector<bool> FirstMoving(std::size_t count) {
        std::vector<bool> moved(kMeters, false);
        std::fill_n(moved.begin(), count, true);
        return moved;
    }
    // The channels of a track's main output whose meter data the center section's focus strip asks for.
    std::size_t Subscribed(std::uint32_t track) {
        const auto& outputs = desk.GetHost().GetMeterSubscriptions().GetOutputs();
        return static_cast<std::size_t>(std::count_if(outputs.begin(), outputs.end(), [&](const auto& output) {
            return output.unit == desk.GetUnit(0) && output.strip == kFocusStrip && output.track == track &&
                   output.main;
        }));
    }
    void Focus(std::uint32_t track) { desk.GetUnit(0)->ChangeStripTrack(kFocusStrip, track, true); }
    void ShowFocusTrack(bool on) { Broadcast(SSetGlobalCenterSectionMeterModeToken(on ? 1 : 0)); }
};

TEST_F(MasterMetersTest, TheMasterMetersMoveWhileTheTransportPlays) {
    EXPECT_EQ(MetersThatMoved(120), FirstMoving(2)) << "the master track is stereo";
    Host().SetState("transport", AppStateRecord::kStopped);
    desk.Wait(4);
    EXPECT_EQ(MetersThatMoved(60), FirstMoving(0)) << "they fall when it stops";
}

TEST_F(MasterMetersTest, TheSelectedTrackModeShowsTheFocusTracksChannels) {
    Focus(kChoir);
    EXPECT_EQ(Subscribed(kChoir), 0u) << "the master meters need no track's data";
    ShowFocusTrack(true);
    EXPECT_EQ(Subscribed(kChoir), kMeters);
    EXPECT_EQ(MetersThatMoved(120), FirstMoving(6));

    Focus(kKeys);
    EXPECT_EQ(Subscribed(kChoir), 0u);
    EXPECT_EQ(Subscribed(kKeys), kMeters);
    EXPECT_EQ(MetersThatMoved(120), FirstMoving(2));

    ShowFocusTrack(false);
    EXPECT_EQ(Subscribed(kKeys), 0u);
    EXPECT_EQ(MetersThatMoved(120), FirstMoving(2)) << "the master meters again";
}

TEST_F(MasterMetersTest, WithoutAFocusTrackTheSelectedTrackModeShowsNothing) {
    ShowFocusTrack(true);
    EXPECT_TRUE(desk.GetHost().GetMeterSubscriptions().GetOutputs().empty() ||
                std::none_of(desk.GetHost().GetMeterSubscriptions().GetOutputs().begin(),
                             desk.GetHost().GetMeterSubscriptions().GetOutputs().end(),
                             [&](const auto& output) { return output.unit == desk.GetUnit(0); }));
    EXPECT_EQ(MetersThatMoved(60), FirstMoving(0));
    Focus(kChoir);
    EXPECT_EQ(Subscribed(kChoir), kMeters) << "a track arriving in the mode is asked for";
}

TEST_F(MasterMetersTest, WithoutASessionTheBridgeStaysDark) {
    desk.CloseSession();
    EXPECT_EQ(MetersThatMoved(60), FirstMoving(0));
}

} // namespace
