/*
 * Builds a demo session in memory: menus, session facts, tracks with plug-ins and sends, routing
 * and groups. kCatalogue is the one source for the plug-ins: DescribePlugIn turns an entry into a
 * description with its controls, and MakePlugIn wraps that in an insert for a given track. The
 * session is also handed MakePlugIn as its plug-in maker. MakeBuiltInSession adds the tracks
 * first, then routes and groups them by id, so the order of its AddTrack calls matters.
 */
#include "host/BuiltInSession.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vandra {
namespace {

constexpr std::int16_t kMono = 1;
constexpr std::int16_t kStereo = 2;
constexpr std::int16_t kSurround51 = 6;
constexpr std::int16_t kNoAudio = 0;

// Multiples of four, so that the last group of roles is whole: 36 controls make 9 groups, 20 make
// 5 and 120 make 30.
constexpr std::int16_t kEQControls = 36;
constexpr std::int16_t kDynamicsControls = 20;
constexpr std::int16_t kDelayControls = 120;

constexpr std::int16_t kSwitchSteps = 2;

// A plug-in's controls come in groups of four roles (a band of an EQ, say): three continuous ones and a switch,
// each named after its role and the group's number.
using Roles = std::array<const char*, 4>;
// Control i has role i % 4 in group i / 4 + 1. For the EQ, i = 5 gives "Gain2" with 0 steps, and i
// = 7 gives "In2", the switch, with 2.
std::vector<Insert::Control> Controls(const Roles& roles, std::int16_t count) {
    std::vector<Insert::Control> controls;
    for (std::int16_t i = 0; i < count; ++i) {
        const auto role = static_cast<std::size_t>(i % 4);
        const bool last = role + 1 == roles.size();
        controls.push_back({roles[role] + std::to_string(i / 4 + 1), last ? kSwitchSteps : std::int16_t{0}});
    }
    return controls;
}

// Lookups compare `id` and take the first match, so ids must differ. The fourth role becomes the
// switch, so the order of `roles` matters.
struct CatalogueEntry {
    const char* name;
    std::uint32_t id;
    EPlugInCategory category;
    Roles roles;
    std::int16_t controls;
    std::uint32_t pageTable; // 0 for none
    bool multiMono;          // one stream per channel of its track
};
constexpr CatalogueEntry kCatalogue[] = {
    {"EQ", PlugIn::kEQ, kCategoryEQ, {"Freq", "Gain", "Q", "In"}, kEQControls, PageTable::kEQ, false},
    {"Comp",
     PlugIn::kCompressor,
     kCategoryDynamics,
     {"Thr", "Ratio", "Atk", "Knee"},
     kDynamicsControls,
     PageTable::kCompressor,
     false},
    {"Gate",
     PlugIn::kGate,
     kCategoryDynamics,
     {"Thr", "Range", "Hold", "Key"},
     kDynamicsControls,
     PageTable::kGate,
     false},
    {"Delay", PlugIn::kDelay, kCategoryNone, {"Time", "Fdbk", "Mix", "Sync"}, kDelayControls, 0, true},
};

// The stem format of a track of that many channels.
ESMgr_StemFormat StemOf(std::int16_t channels) {
    switch (channels) {
    case kStereo:
        return kStemStereo;
    case kSurround51:
        return kStem51;
    default:
        return kStemMono;
    }
}

constexpr std::int32_t kNumInputs = 16;
constexpr std::int32_t kNumOutputs = 16;
constexpr std::int32_t kNumBusses = 8;
// Follows on from the 16 ports, so that ports and busses in one menu have different ids: "In 1" to
// "In 16" get 1 to 16, "Bus 1" to "Bus 8" get 17 to 24.
constexpr std::int32_t kFirstBusId = 17;
constexpr std::int16_t kMultichannelOutputs = 8;

// Sub-menus of the input and output menus, and the plug-in menu's categories.
enum PortMenu : std::int32_t { kPorts = 1, kBusses = 2 };
enum Category : std::int32_t { kEQCategory = 1, kDynamicsCategory = 2, kDelayCategory = 3, kFavourites = 4 };

// The root owns the new sub-menu; the reference serves to fill it and holds only as long as the
// root keeps it.
SDSMenuData& SubMenu(SDSMenuData& root, std::string_view name, std::int32_t id) {
    return *root.AppendChild(std::make_unique<SDSMenuData>(SDSMenuData::kSubMenu, name, id, 0));
}

void Items(SDSMenuData& subMenu, const std::string& prefix, std::int32_t firstId, std::int32_t count) {
    for (std::int32_t n = 1; n <= count; ++n)
        subMenu.AppendChild(
            std::make_unique<SDSMenuData>(SDSMenuData::kItem, prefix + std::to_string(n), firstId + n - 1, 0));
}

// The item's id is the plug-in's own id, so it is not unique in the menu: Comp has the same one
// under Dynamics and under Favs.
void Item(SDSMenuData& subMenu, std::string_view name, std::uint32_t plugInId) {
    subMenu.AppendChild(
        std::make_unique<SDSMenuData>(SDSMenuData::kItem, name, static_cast<std::int32_t>(plugInId), 0));
}

// Inputs and outputs: the interface's ports and the busses. Plug-ins by category, and the favourites, which reach
// the same plug-ins again.
void BuildMenus(Session& s) {
    Items(SubMenu(s.GetInputMenu(), "Inputs", kPorts), "In ", 1, kNumInputs);
    Items(SubMenu(s.GetInputMenu(), "Busses", kBusses), "Bus ", kFirstBusId, kNumBusses);
    Items(SubMenu(s.GetOutputMenu(), "Outputs", kPorts), "Out ", 1, kNumOutputs);
    Items(SubMenu(s.GetOutputMenu(), "Busses", kBusses), "Bus ", kFirstBusId, kNumBusses);
    SDSMenuData& plugIns = s.GetPlugInMenu();
    Item(SubMenu(plugIns, "EQ", kEQCategory), "EQ", PlugIn::kEQ);
    SDSMenuData& dynamics = SubMenu(plugIns, "Dynamics", kDynamicsCategory);
    Item(dynamics, "Comp", PlugIn::kCompressor);
    Item(dynamics, "Gate", PlugIn::kGate);
    Item(SubMenu(plugIns, "Delay", kDelayCategory), "Delay", PlugIn::kDelay);
    SDSMenuData& favourites = SubMenu(plugIns, "Favs", kFavourites);
    Item(favourites, "Comp", PlugIn::kCompressor);
    Item(favourites, "EQ", PlugIn::kEQ);
}

// Null for an id that is not in the catalogue. A track with 0 channels still counts as one. The
// Delay on a stereo track is made with 2 channels and kStemStereo; the other plug-ins are made
// without a channel count.
std::unique_ptr<Insert> MakePlugIn(std::uint32_t plugInId, const Track& track) {
    for (const CatalogueEntry& entry : kCatalogue) {
        if (entry.id != plugInId) continue;
        const std::int16_t channels = std::max<std::int16_t>(track.GetNumChannels(), 1);
        auto insert = entry.multiMono ? std::make_unique<Insert>(DescribePlugIn(plugInId), channels, StemOf(channels))
                                      : std::make_unique<Insert>(DescribePlugIn(plugInId));
        // A dynamics plug-in also meters the gain it takes away.
        if (entry.category == kCategoryDynamics)
            insert->SetMeters({Insert::kLevelMeter, Insert::kLevelMeter, Insert::kReductionMeter});
        return insert;
    }
    return nullptr;
}

std::vector<MenuChoice> Ports(std::int16_t first, std::int16_t count) {
    std::vector<MenuChoice> ports;
    for (std::int16_t n = 0; n < count; ++n)
        ports.push_back({kPorts, static_cast<std::int16_t>(first + n)});
    return ports;
}

// Indexes count from 0 within the sub-menu, unlike names and item ids: Bus(0) is "Bus 1", whose
// item id is 17.
MenuChoice Bus(std::int16_t index) { return {kBusses, index}; }

// Audio tracks take the input of their number while there are ports; MIDI and master tracks have none. Every
// main output feeds the first pair of outputs, the surround track eight; sends feed busses.
void Route(Track& track) {
    // Track 1 takes index 0, "In 1", and track 16 the last port; later audio tracks and aux tracks
    // get kNoneChoice. MIDI and master tracks get a default MenuChoice instead, so the two cases
    // must stay apart.
    const bool audio = track.GetType() == TrackType::Audio;
    if (track.GetType() == TrackType::Midi || track.GetType() == TrackType::Master)
        track.SetInput(MenuChoice{});
    else if (audio && track.GetTrackID() <= static_cast<std::uint32_t>(kNumInputs))
        track.SetInput({kPorts, static_cast<std::int16_t>(track.GetTrackID() - 1)});
    else
        track.SetInput(kNoneChoice);
    track.GetMainOutput().SetOutputs(Ports(0, track.GetNumChannels() > kStereo ? kMultichannelOutputs : kStereo));
}

} // namespace

// An unknown id gives an empty description, not an error. A page table is listed only if the entry
// names one, so the Delay has none.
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
    BuildMenus(s);
    s.SetPlugInMaker(&MakePlugIn);
    SRX_SessionInfo& info = s.GetInfo();
    constexpr std::string_view kName = "Demo Session";
    // Copies 12 characters and no closing zero: `name` must have room for them, and what follows
    // them stays as it was.
    std::copy(kName.begin(), kName.end(), info.name.begin());
    info.bitDepth = SRX_SessionInfo::k24Bit;
    info.sampleRate = 48000;
    info.fileType = SRX_SessionInfo::kWav;
    info.faderScale = 0;
    info.timecodeRate = 2; // 25 frames a second

    // Each track reference is used only before the next AddTrack call, so nothing here relies on
    // tracks staying in place while more are added.
    Track& kick = s.AddTrack("Kick", TrackType::Audio, kMono);
    kick.PutInsert(0, MakePlugIn(PlugIn::kEQ, kick));
    kick.PutInsert(1, MakePlugIn(PlugIn::kCompressor, kick));
    kick.AddSend(0).SetOutputs({Bus(0)});
    kick.AddSend(1).SetOutputs({Bus(1)});
    kick.SetMicPreamp(true);

    Track& snare = s.AddTrack("Snare", TrackType::Audio, kMono);
    snare.PutInsert(0, MakePlugIn(PlugIn::kGate, snare));
    snare.PutInsert(1, MakePlugIn(PlugIn::kEQ, snare));

    s.AddTrack("Bass", TrackType::Audio, kMono);

    Track& keys = s.AddTrack("Keys", TrackType::Audio, kStereo);
    keys.PutInsert(0, MakePlugIn(PlugIn::kDelay, keys));

    Track& choir = s.AddTrack("Choir", TrackType::Audio, kSurround51);
    choir.AddSend(0).SetOutputs({Bus(2), Bus(3)});

    s.AddTrack("Reverb", TrackType::Aux, kStereo);
    s.AddTrack("Synth", TrackType::Midi, kNoAudio);
    s.AddTrack("Master", TrackType::Master, kStereo);
    // Eight tracks are named above, so the filling up starts with "Trk9".
    while (s.GetNumTracks() < kBuiltInTracks)
        s.AddTrack("Trk" + std::to_string(s.GetNumTracks() + 1), TrackType::Audio, kMono);

    // FindTrack must know each id from 1 to the number of tracks, as its result is followed at
    // once. Running after the last AddTrack, the loop routes the filler tracks too.
    for (std::uint32_t id = 1; id <= s.GetNumTracks(); ++id)
        Route(*s.FindTrack(id));

    std::vector<std::uint32_t> all;
    for (std::uint32_t id = 1; id <= s.GetNumTracks(); ++id)
        all.push_back(id);
    s.AddGroup({Group::kAllTracksId, "All", Group::kEnabled | Group::kMix | Group::kEdit, std::move(all)});
    // Member ids go by the order of the AddTrack calls: 1 and 2 are Kick and Snare, 3, 4 and 7 are
    // Bass, Keys and Synth, 5 is Choir. A track added before these would shift them.
    s.AddGroup({1, "Drums", Group::kEnabled | Group::kMix | Group::kEdit, {1, 2}});
    s.AddGroup({2, "Music", Group::kEnabled | Group::kMix, {3, 4, 7}});
    s.AddGroup({3, "Vox", Group::kEdit, {5}});
    return session;
}

} // namespace vandra
