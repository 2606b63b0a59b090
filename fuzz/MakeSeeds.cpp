// Writes the seed corpus: the records that the units save after a short session played as a person would, for each
// unit alone and for all units together; the strip states that the pack kept meanwhile, as it announced them; and a
// few frames and tokens. halvern-fuzz-seeds FOLDER
#include "FuzzDesk.h"
#include "RealisticSession.h"

#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_FaderPack.h"
#include "desk/InputFrame.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using vandra::PreferenceStore;

void Write(const std::filesystem::path& file, const PreferenceStore::Bytes& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::printf("%s: %zu bytes\n", file.c_str(), bytes.size());
}

void WriteSeeds(fuzz::FuzzDesk& world, PreferenceStore::Kind kind, const std::filesystem::path& folder) {
    PreferenceStore::Bytes all;
    int units = 0;
    for (const char* name : fuzz::FuzzDesk::kUnitNames) {
        const PreferenceStore::Bytes* bytes = world.Host().GetPreferences().Find(name, kind);
        if (bytes == nullptr || bytes->empty()) continue;
        Write(folder / name, *bytes);
        all.insert(all.end(), bytes->begin(), bytes->end());
        ++units;
    }
    if (units > 1) Write(folder / "all", all);
}

// Packets of a few frames each, as the packets target reads them, with a session open.
void WritePackets(fuzz::FuzzDesk& world, const std::filesystem::path& folder) {
    using desk::InputFrame::Fader;
    using desk::InputFrame::Rotary;
    using desk::InputFrame::Switch;
    const auto id = [&](const char* element) {
        std::string error;
        return world.desk.GetResolver().Resolve(element, error)->id;
    };
    PreferenceStore::Bytes input{1};
    const auto add = [&](std::uint8_t unit, std::uint8_t ticks, const auto& frame) {
        input.push_back(static_cast<std::uint8_t>(unit | ticks << 1));
        input.push_back(static_cast<std::uint8_t>(frame.size()));
        input.insert(input.end(), frame.begin(), frame.end());
    };
    add(1, 0, Switch(id("strip1.fader.fader"), true));
    add(1, 4, Fader(id("strip1.fader.fader"), 900));
    add(1, 0, Switch(id("strip1.fader.fader"), false));
    add(1, 0, Switch(id("strip2.fader.mute"), true));
    add(1, 0, Switch(id("strip2.fader.mute"), false));
    add(1, 0, Rotary(id("strip1.control.rotary1"), -3));
    add(0, 0, Switch(id("superfader.groups"), true));
    add(0, 0, Switch(id("superfader.groups"), false));
    add(0, 0, Rotary(id("transport.jog"), 4));
    Write(folder / "frames", input);
}

// The states that the pack kept, each as the strip-states target reads it: how to load it, then the token's payload
// as the pack announced it. One file for each view that holds any, with its first states, and one with them all.
void WriteStripStates(fuzz::FuzzDesk& world, const std::filesystem::path& folder) {
    constexpr std::uint8_t kLoadOntoFocusStrip = 1;
    constexpr std::uint8_t kLoadOntoPackStrips = 2;
    constexpr std::size_t kStatesAFile = 4;
    const auto& pack = static_cast<const TQV4_FaderPack&>(*world.desk.GetUnit(1));
    PreferenceStore::Bytes all;
    for (std::uint32_t view = 0; view <= TQV4_FaderPack::kLastView; ++view) {
        PreferenceStore::Bytes input;
        std::size_t states = 0;
        for (const auto& [key, state] : pack.GetSavedStates(view)->Entries()) {
            if (states++ == kStatesAFile) break;
            const SSetSavedChannelStripStateToken token(key.first, key.second, view, state);
            const std::span<const std::uint8_t> payload = token.View().Payload();
            input.push_back(states % 2 == 0 ? kLoadOntoFocusStrip : kLoadOntoPackStrips);
            input.insert(input.end(), payload.begin(), payload.end());
        }
        if (input.empty()) continue;
        Write(folder / ("view" + std::to_string(view)), input);
        all.insert(all.end(), input.begin(), input.end());
    }
    Write(folder / "all", all);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: halvern-fuzz-seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    {
        fuzz::FuzzDesk frames;
        WritePackets(frames, folder / "packets");
        Write(folder / "tokens" / "session", {1});
    }
    fuzz::FuzzDesk world;
    fuzz::PlayRealisticSession(world.desk);
    world.Host().SaveAppPreferences();
    world.Host().SaveSessionPreferences();
    WriteSeeds(world, PreferenceStore::Kind::Application, folder / "app-preferences");
    WriteSeeds(world, PreferenceStore::Kind::Session, folder / "session-preferences");
    WriteStripStates(world, folder / "strip-states");
    return 0;
}
