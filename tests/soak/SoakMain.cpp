// halvern-soak: long runs of the random player. Prints a line for each failing burst and writes the script that
// replays it; the exit status is the number of failing seeds, at most 1 per seed. A frame that repeats what its
// element shows, or that a later frame of the same call undoes, fails its burst; the count of them ends the run.
#include "LinkedUnitFactory.h"
#include "SoakPlayer.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

struct Options {
    std::uint64_t seed = 1;
    std::size_t seeds = 1;
    std::size_t bursts = 100;
    std::size_t events = 1000;
    std::size_t packs = 5;
    // When set, seeds follow one another until this many lines were played in all.
    std::size_t total = 0;
    // Whether a failing script is shrunk before it is written.
    bool shrink = true;
    // A script to replay and check instead of random bursts.
    std::string replay;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const std::uint64_t value = std::strtoull(argv[i + 1], nullptr, 10);
        if (flag == "--replay")
            options.replay = argv[i + 1];
        else if (flag == "--seed")
            options.seed = value;
        else if (flag == "--seeds")
            options.seeds = value;
        else if (flag == "--bursts")
            options.bursts = value;
        else if (flag == "--events")
            options.events = value;
        else if (flag == "--packs")
            options.packs = value;
        else if (flag == "--total")
            options.total = value;
        else if (flag == "--shrink")
            options.shrink = value != 0;
        else
            return false;
    }
    return argc % 2 == 1;
}

std::unique_ptr<desk::Desk> MakeDesk(std::size_t packs) {
    static std::ostringstream shown;
    shown.str({});
    return std::make_unique<desk::Desk>(std::make_unique<soak::LinkedUnitFactory>(), packs, shown);
}

// The number of the burst after which the surface was not at rest, or -1; `played` counts the lines played and
// `needless` the frames repeated or undone.
int PlaySeed(const Options& options, std::uint64_t seed, std::size_t& played, std::size_t& needless) {
    const std::unique_ptr<desk::Desk> desk = MakeDesk(options.packs);
    soak::SoakPlayer player(*desk, seed);
    for (std::size_t burst = 0; burst < options.bursts; ++burst) {
        player.PlayBurst(options.events);
        const auto problems = player.CheckAtRest();
        played = player.GetNumLines();
        needless = player.GetNumNeedlessFrames();
        if (problems.empty()) continue;
        const std::string file = "soak-" + std::to_string(seed) + ".desk";
        std::ofstream script(file);
        script << "# halvern-desk --packs " << options.packs << " SCRIPT\n";
        for (const auto& line :
             options.shrink ? soak::SoakPlayer::Shrink(player.GetLines(), options.packs, MakeDesk) : player.GetLines())
            script << line << '\n';
        std::cout << "seed " << seed << ", burst " << burst << ": not at rest; " << file << " replays it\n";
        constexpr std::size_t kShown = 12;
        for (std::size_t i = 0; i < problems.size() && i < kShown; ++i)
            std::cout << "  " << problems[i] << '\n';
        if (problems.size() > kShown) std::cout << "  and " << problems.size() - kShown << " more\n";
        std::cout.flush();
        return static_cast<int>(burst);
    }
    std::cout << "seed " << seed << ": " << player.GetNumLines() << " lines, at rest after every burst, "
              << player.GetNumNeedlessFrames() << " frames repeated or undone" << std::endl;
    return -1;
}

} // namespace

// Plays the script's lines, lets go and checks; the answer is the number of problems found.
int Replay(const Options& options) {
    std::ifstream file(options.replay);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
    const std::unique_ptr<desk::Desk> desk = MakeDesk(options.packs);
    soak::SoakPlayer player(*desk, 0);
    player.Replay(lines);
    const auto problems = player.CheckAtRest();
    for (const auto& problem : problems)
        std::cout << problem << std::endl;
    if (!problems.empty()) {
        // The shortest script that still fails goes next to the one replayed.
        std::ofstream shorter(options.replay + ".short");
        shorter << "# halvern-desk --packs " << options.packs << " SCRIPT\n";
        for (const auto& line : soak::SoakPlayer::Shrink(lines, options.packs, MakeDesk))
            shorter << line << '\n';
    }
    return static_cast<int>(problems.size());
}

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << "usage: halvern-soak [--seed N] [--seeds N | --total LINES] [--bursts N] [--events N] [--packs N]"
                     " [--shrink 0|1]\n"
                     "       halvern-soak --replay SCRIPT [--packs N]\n";
        return 2;
    }
    if (!options.replay.empty()) return Replay(options);
    int failing = 0;
    std::size_t played = 0;
    std::size_t needless = 0;
    for (std::size_t i = 0; options.total > 0 ? played < options.total : i < options.seeds; ++i) {
        std::size_t lines = 0;
        std::size_t frames = 0;
        if (PlaySeed(options, options.seed + i, lines, frames) >= 0) ++failing;
        played += lines;
        needless += frames;
    }
    std::cout << played << " lines played, " << failing << " seeds not at rest, " << needless
              << " frames repeated or undone\n";
    return failing;
}
