// Session preferences: the input as what every unit last wrote for the session, read as the session opens, then a
// few frames and a save. The session is opened again twice, each time from the last save: the saves after them
// must agree.
#include "FuzzTarget.h"
#include "PreferencesFuzz.h"

namespace {

using fuzz::PreferenceStore;
constexpr PreferenceStore::Kind kKind = PreferenceStore::Kind::Session;

struct SessionPreferencesTarget {
    static constexpr std::size_t kStarts = 1;
    static std::size_t StartOf(std::span<const std::uint8_t> /*input*/) { return 0; }

    explicit SessionPreferencesTarget(std::size_t /*start*/) {}

    void Play(std::span<const std::uint8_t> bytes) {
        fuzz::StoreForEveryUnit(world, kKind, bytes);
        world.desk.OpenSession();
        fuzz::PlayAFewFrames(world);
        world.desk.ReopenSession();
        world.Host().SaveSessionPreferences();
        const auto first = fuzz::Saved(world, kKind);

        world.desk.ReopenSession();
        world.Host().SaveSessionPreferences();
        fuzz::RequireSame(first, fuzz::Saved(world, kKind));
    }

    fuzz::FuzzDesk world;
};

} // namespace

HALVERN_FUZZ_TARGET(SessionPreferencesTarget)
