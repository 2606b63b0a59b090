#include "host/BuiltInSession.h"

#include <array>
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
constexpr std::int16_t kSwitchSteps = 2;

// A plug-in's controls come in groups of four roles (a band of an EQ, say): three continuous ones and a switch,
// each named after its role and the group's number.
using Roles = std::array<const char*, 4>;
std::vector<Insert::Control> Controls(const Roles& roles, std::int16_t count) {
    std::vector<Insert::Control> controls;
    for (std::int16_t i = 0; i < count; ++i) {
        const auto role = static_cast<std::size_t>(i % 4);
        const bool last = role + 1 == roles.size();
        controls.push_back({roles[role] + std::to_string(i / 4 + 1), last ? kSwitchSteps : std::int16_t{0}});
    }
    return controls;
}

struct CatalogueEntry {
    const char* name;
    std::uint32_t id;
    EPlugInCategory category;
    Roles roles;
    std::int16_t controls;
    std::uint32_t pageTable; // 0 for none
};
constexpr CatalogueEntry kCatalogue[] = {
    {"EQ", PlugIn::kEQ, kCategoryEQ, {"Freq", "Gain", "Q", "In"}, kEQControls, PageTable::kEQ},
    {"Comp",
     PlugIn::kCompressor,
     kCategoryDynamics,
     {"Thr", "Ratio", "Atk", "Knee"},
     kDynamicsControls,
     PageTable::kCompressor},
    {"Gate", PlugIn::kGate, kCategoryDynamics, {"Thr", "Range", "Hold", "Key"}, kDynamicsControls, PageTable::kGate},
    {"Delay", PlugIn::kDelay, kCategoryNone, {"Time", "Fdbk", "Mix", "Sync"}, kDelayControls, 0},
};

std::unique_ptr<Insert> Make(std::uint32_t plugInId, std::int16_t streams = 1, ESMgr_StemFormat format = kStemMono) {
    return std::make_unique<Insert>(DescribePlugIn(plugInId), streams, format);
}

} // namespace

Insert::Description DescribePlugIn(std::uint32_t plugInId) {
    for (const CatalogueEntry& entry : kCatalogue) {
        if (entry.id != plugInId) continue;
        std::vector<Insert::PageTable> tables;
        if (entry.pageTable != 0) tables.push_back({entry.pageTable, entry.controls});
        return {entry.name, entry.id, entry.category, Controls(entry.roles, entry.controls), std::move(tables)};
    }
    return {};
}

std::unique_ptr<Session> MakeBuiltInSession() {
    auto session = std::make_unique<Session>();
    Session& s = *session;

    Track& kick = s.AddTrack("Kick", TrackType::Audio, kMono);
    kick.PutInsert(0, Make(PlugIn::kEQ));
    kick.PutInsert(1, Make(PlugIn::kCompressor));
    kick.AddSend(0);
    kick.AddSend(1);
    kick.SetMicPreamp(true);

    Track& snare = s.AddTrack("Snare", TrackType::Audio, kMono);
    snare.PutInsert(0, Make(PlugIn::kGate));
    snare.PutInsert(1, Make(PlugIn::kEQ));

    s.AddTrack("Bass", TrackType::Audio, kMono);

    Track& keys = s.AddTrack("Keys", TrackType::Audio, kStereo);
    // A multi-mono plug-in: one stream per channel of its track.
    keys.PutInsert(0, Make(PlugIn::kDelay, kStereo, kStemStereo));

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
