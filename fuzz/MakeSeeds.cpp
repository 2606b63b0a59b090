// Writes the seed corpus of the preference targets: the records that the units save after a short session played
// as a person would, for each unit alone and for all units together. halvern-fuzz-seeds FOLDER
#include "FuzzDesk.h"
#include "RealisticSession.h"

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
    return 0;
}
