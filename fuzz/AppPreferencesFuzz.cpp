// Application preferences: the input as what every unit last wrote, read by units as they start, then a session
// opened, a few frames and a save. Two restarts read each save into new units: the saves after them must agree.
#include "PreferencesFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::PreferenceStore;
    fuzz::FuzzDesk world;
    fuzz::StoreForEveryUnit(world, PreferenceStore::Kind::Application, {data, size});
    // The units were started a moment ago with nothing stored: reading now is what a start does.
    world.Host().LoadAppPreferences();
    world.desk.OpenSession();
    fuzz::PlayAFewFrames(world);
    world.desk.Restart();
    world.Host().SaveAppPreferences();
    const auto first = fuzz::Saved(world, PreferenceStore::Kind::Application);

    world.desk.Restart();
    world.Host().SaveAppPreferences();
    fuzz::RequireSame(first, fuzz::Saved(world, PreferenceStore::Kind::Application));
    return 0;
}
