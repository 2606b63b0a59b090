/*
 * Plays random desk input from four fixed seeds, up to twelve bursts of 150 events each, and
 * checks the surface at rest after every burst. The first burst with problems ends that seed's
 * run, after the script of all lines so far is written to a temporary file for replay.
 */
#include "LinkedUnitFactory.h"
#include "SoakPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace soak {
namespace {

// A short run of the random player on a center section and five packs; `halvern-soak` plays long ones.
class SoakTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(SoakTest, TheSurfaceComesToRestAfterEveryBurst) {
    std::ostringstream shown;
    desk::Desk desk(std::make_unique<LinkedUnitFactory>(), 5, shown);
    SoakPlayer player(desk, GetParam());
    for (int burst = 0; burst < 12; ++burst) {
        player.PlayBurst(150);
        const std::vector<std::string> problems = player.CheckAtRest();
        if (problems.empty()) continue;
        const std::string file = testing::TempDir() + "soak-" + std::to_string(GetParam()) + ".desk";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // FAIL leaves the test.
        std::ofstream(file) << player.Script();
        std::ostringstream message;
        for (std::size_t i = 0; i < problems.size() && i < 12; ++i)
            message << "  " << problems[i] << '\n';
        FAIL() << "after burst " << burst << ", replay " << file << " with halvern-desk --packs 5:\n" << message.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, testing::Values(1u, 2u, 3u, 4u));

} // namespace
} // namespace soak
