// A seeded random player for a whole desk: it presses, holds and lets go of keys, moves faders, turns encoders,
// changes Vandra's state and its tracks' values as its own automation and audio would, has Vandra offer the strips
// targets, rename tracks or make them untargetable, and the machine arm tracks, banks, reopens the session and
// restarts the units, in bursts. After each burst it lets go of everything, lets the surface come to rest, and checks
// what must hold of a surface at rest:
//   - the token queue has drained;
//   - Vandra holds no key or modifier down and no fader, encoder, pan or plug-in control touched;
//   - every meter that Vandra sends is for the track that the asking strip shows;
//   - every unit holds the same global modes;
//   - a forced re-sync of every unit changes no light, ring, fader, text or counter;
//   - no element was sent a frame that shows what it already showed, nor two frames within one call (FrameAudit);
//   - after each reopen of the session: every saved strip state is the one it was before, every strip that shows a
//     track in a view that keeps saved states has one, and shows what it showed before the reopen.
//
// Everything it does is a line of a halvern-desk script, so that a failure comes with the script that replays it.
#pragma once

#include "FrameAudit.h"

#include "desk/Desk.h"

#include "platform/cask/Sys_Umid.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace soak {

class SoakPlayer {
public:
    // Plays `desk`, which must have a session open or none; the same seed plays the same lines.
    SoakPlayer(desk::Desk& desk, std::uint64_t seed);

    // One burst of `events` lines, then everything let go and some time to come to rest.
    void PlayBurst(std::size_t events);
    // What is wrong with the surface at rest; empty when all holds. The check lets two flash phases pass, as a line
    // of the script.
    std::vector<std::string> CheckAtRest();
    // Every line played since the start, as a script for a desk of the same size.
    std::string Script() const;
    std::size_t GetNumLines() const { return mLines.size(); }
    // The frames that repeated what their element showed or that a later frame of the same call undid, since the
    // start.
    std::size_t GetNumNeedlessFrames() const { return mAudit.GetCount(); }
    const std::vector<std::string>& GetLines() const { return mLines; }

    // Plays the lines of a script as they stand, then lets go of what they left held and comes to rest.
    void Replay(const std::vector<std::string>& lines);
    // The shortest beginning of `lines` after which a new desk of `packs` packs is not at rest, with the lines that
    // let go; `lines` itself when no shorter one fails.
    using DeskMaker = std::unique_ptr<desk::Desk> (*)(std::size_t packs);
    static std::vector<std::string> Shrink(const std::vector<std::string>& lines, std::size_t packs, DeskMaker make);

private:
    struct Input {
        std::string name;
        std::int16_t type = 0;
    };
    // The elements of one section of the desk that take input.
    struct Section {
        std::vector<Input> inputs;
    };

    void Play(const std::string& line);
    std::uint32_t Next();
    std::uint32_t Below(std::uint32_t bound) { return Next() % bound; }
    bool Chance(std::uint32_t percent) { return Below(100) < percent; }
    void PlayEvent();
    void PlayInput(const Input& input);
    void PlayHostEvent();
    void PlayValueEvent();
    // A track that Vandra renames, or lets the surface target or not.
    void PlayTrackEvent();
    void PlayOffer();
    void LetGo();
    void CollectInputs();

    // What a reopen must bring back, taken just before it.
    struct ReopenSnapshot {
        bool open = false;
        // Under another channel-strip mode than the one that a session opens with, a strip writes its state
        // differently, though it reads back to the same views.
        bool channelStripMode = false;
        // Every pack's saved states: (pack, selector, track, strip instance) to the state's bytes.
        std::map<std::tuple<std::size_t, std::uint32_t, Sys_Umid, Sys_Umid>, std::vector<std::uint8_t>> saved;
        // What each strip with a saved view shows: (unit, selector, track, strip instance) to its state now; the
        // focus strip under the center and the main bank's selector.
        std::map<std::tuple<std::size_t, std::uint32_t, Sys_Umid, Sys_Umid>, std::vector<std::uint8_t>> shown;
    };
    ReopenSnapshot TakeReopenSnapshot() const;
    void CheckReopen(const ReopenSnapshot& before);
    std::string TrackName(const Sys_Umid& track) const;

    void CheckHost(std::vector<std::string>& problems) const;
    void CheckMeters(std::vector<std::string>& problems) const;
    void CheckGlobalModes(std::vector<std::string>& problems) const;
    void CheckResync(std::vector<std::string>& problems);

    desk::Desk& mDesk;
    FrameAudit mAudit;
    std::uint64_t mState;
    std::vector<Section> mSections;
    std::vector<std::string> mHeld;
    std::vector<std::string> mLines;
    // What the reopens of the burst found, reported with the rest at rest.
    std::vector<std::string> mReopenProblems;
};

} // namespace soak
