#include "host/BuiltInSession.h"

#include <string>

namespace vandra {
namespace {

constexpr std::int16_t kMono = 1;
constexpr std::int16_t kStereo = 2;
constexpr std::int16_t kSurround51 = 6;
constexpr std::int16_t kNoAudio = 0;

constexpr std::int16_t kEQControls = 36;
constexpr std::int16_t kDynamicsControls = 20;
constexpr std::int16_t kDelayControls = 120;

std::unique_ptr<Insert> EQ() {
    return std::make_unique<Insert>("EQ", PlugIn::kEQ, kEQControls,
                                    std::vector<Insert::PageTable>{{PageTable::kEQ, kEQControls}});
}

std::unique_ptr<Insert> Compressor() {
    return std::make_unique<Insert>("Comp", PlugIn::kCompressor, kDynamicsControls,
                                    std::vector<Insert::PageTable>{{PageTable::kCompressor, kDynamicsControls}});
}

std::unique_ptr<Insert> Gate() {
    return std::make_unique<Insert>("Gate", PlugIn::kGate, kDynamicsControls,
                                    std::vector<Insert::PageTable>{{PageTable::kGate, kDynamicsControls}});
}

// One stream per channel of the track it sits on.
std::unique_ptr<Insert> MultiMonoDelay(std::int16_t streams) {
    return std::make_unique<Insert>("Delay", PlugIn::kDelay, kDelayControls, std::vector<Insert::PageTable>{}, streams);
}

} // namespace

std::unique_ptr<Session> MakeBuiltInSession() {
    auto session = std::make_unique<Session>();
    Session& s = *session;

    Track& kick = s.AddTrack("Kick", TrackType::Audio, kMono);
    kick.PutInsert(0, EQ());
    kick.PutInsert(1, Compressor());
    kick.AddSend(0);
    kick.AddSend(1);
    kick.SetMicPreamp(true);

    Track& snare = s.AddTrack("Snare", TrackType::Audio, kMono);
    snare.PutInsert(0, Gate());
    snare.PutInsert(1, EQ());

    s.AddTrack("Bass", TrackType::Audio, kMono);

    Track& keys = s.AddTrack("Keys", TrackType::Audio, kStereo);
    keys.PutInsert(0, MultiMonoDelay(kStereo));

    Track& choir = s.AddTrack("Choir", TrackType::Audio, kSurround51);
    choir.AddSend(0);

    s.AddTrack("Reverb", TrackType::Aux, kStereo);
    s.AddTrack("Synth", TrackType::Midi, kNoAudio);
    s.AddTrack("Master", TrackType::Master, kStereo);
    while (s.GetNumTracks() < kBuiltInTracks)
        s.AddTrack("Trk" + std::to_string(s.GetNumTracks() + 1), TrackType::Audio, kMono);

    std::vector<std::uint32_t> all;
    for (std::uint32_t id = 1; id <= s.GetNumTracks(); ++id)
        all.push_back(id);
    s.AddGroup({Group::kAllTracksId, "All", Group::kEnabled | Group::kMix | Group::kEdit, std::move(all)});
    s.AddGroup({1, "Drums", Group::kEnabled | Group::kMix | Group::kEdit, {1, 2}});
    s.AddGroup({2, "Music", Group::kEnabled | Group::kMix, {3, 4, 7}});
    s.AddGroup({3, "Vox", Group::kEdit, {5}});
    return session;
}

} // namespace vandra
