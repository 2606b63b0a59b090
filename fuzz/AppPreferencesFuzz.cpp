// Application preferences: the input as what every unit last wrote, read by units as they start, then a session
// opened, a few frames and a save. Two restarts read each save into new units: the saves after them must agree.
//
// A restart is new units that start with nothing stored and read what the last ones saved; those units are built
// with the rest before the input is read, as every input starts them the same way.
#include "FuzzTarget.h"
#include "PreferencesFuzz.h"

namespace {

using fuzz::PreferenceStore;
constexpr PreferenceStore::Kind kKind = PreferenceStore::Kind::Application;

struct AppPreferencesTarget {
    static constexpr std::size_t kStarts = 1;
    static std::size_t StartOf(std::span<const std::uint8_t> /*input*/) { return 0; }

    explicit AppPreferencesTarget(std::size_t /*start*/) {}

    void Play(std::span<const std::uint8_t> bytes) {
        fuzz::StoreForEveryUnit(world, kKind, bytes);
        // The units were started a moment ago with nothing stored: reading now is what a start does.
        world.Host().LoadAppPreferences();
        world.desk.OpenSession();
        fuzz::PlayAFewFrames(world);
        world.Host().SaveAppPreferences();

        const auto first = Restart(world, firstRestart);
        fuzz::RequireSame(first, Restart(firstRestart, secondRestart));
    }

    // What `next`'s units save once they have read what `last`'s saved.
    static std::vector<PreferenceStore::Bytes> Restart(fuzz::FuzzDesk& last, fuzz::FuzzDesk& next) {
        for (const char* name : fuzz::FuzzDesk::kUnitNames)
            if (const PreferenceStore::Bytes* saved = last.Host().GetPreferences().Find(name, kKind))
                next.Host().GetPreferences().Put(name, kKind, *saved);
        next.Host().LoadAppPreferences();
        next.Host().SaveAppPreferences();
        return fuzz::Saved(next, kKind);
    }

    fuzz::FuzzDesk world;
    fuzz::FuzzDesk firstRestart;
    fuzz::FuzzDesk secondRestart;
};

} // namespace

HALVERN_FUZZ_TARGET(AppPreferencesTarget)
