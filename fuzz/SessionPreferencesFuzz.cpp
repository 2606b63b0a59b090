// Session preferences: the input as what every unit last wrote for the session, read as the session opens, then a
// few frames and a save. The session is opened again twice, each time from the last save: the saves after them
// must agree.
#include "PreferencesFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::PreferenceStore;
    fuzz::FuzzDesk world;
    fuzz::StoreForEveryUnit(world, PreferenceStore::Kind::Session, {data, size});
    world.desk.OpenSession();
    fuzz::PlayAFewFrames(world);
    world.desk.ReopenSession();
    world.Host().SaveSessionPreferences();
    const auto first = fuzz::Saved(world, PreferenceStore::Kind::Session);

    world.desk.ReopenSession();
    world.Host().SaveSessionPreferences();
    fuzz::RequireSame(first, fuzz::Saved(world, PreferenceStore::Kind::Session));
    return 0;
}
