// The two preference targets: the input stored as every unit's preferences of one kind, read as the host reads
// them, a few frames played, then saved and read by new units (a restart, or the session opened again) twice over.
// The two last saves must agree, whatever the input was. The first read may still change what is saved: a focus
// strip shows, once its track is selected onto it again, the state that the packs announced for the track.
#pragma once

#include "FuzzDesk.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fuzz {

using vandra::PreferenceStore;

inline void StoreForEveryUnit(FuzzDesk& world, PreferenceStore::Kind kind, std::span<const std::uint8_t> bytes) {
    for (const char* name : FuzzDesk::kUnitNames)
        world.Host().GetPreferences().Put(name, kind, PreferenceStore::Bytes(bytes.begin(), bytes.end()));
}

// A few things that a person does: they reach the modes that the records just set.
inline void PlayAFewFrames(FuzzDesk& world) {
    world.desk.Wait(3);
    world.desk.Tap("strip1.fader.select");
    world.desk.Tap("strip1.edit.insert");
    world.desk.Turn("strip1.control.rotary1", 2);
    world.desk.Tap("superfader.plugin");
    world.desk.Wait(20);
}

inline std::vector<PreferenceStore::Bytes> Saved(FuzzDesk& world, PreferenceStore::Kind kind) {
    std::vector<PreferenceStore::Bytes> saved;
    for (const char* name : FuzzDesk::kUnitNames) {
        const PreferenceStore::Bytes* bytes = world.Host().GetPreferences().Find(name, kind);
        saved.push_back(bytes != nullptr ? *bytes : PreferenceStore::Bytes{});
    }
    return saved;
}

// A fault for the fuzzer: what was saved did not read back as itself.
inline void RequireSame(const std::vector<PreferenceStore::Bytes>& first,
                        const std::vector<PreferenceStore::Bytes>& second) {
    for (std::size_t unit = 0; unit < first.size(); ++unit) {
        const PreferenceStore::Bytes& a = first[unit];
        const PreferenceStore::Bytes& b = second[unit];
        if (a == b) continue;
        const auto differs = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
        std::fprintf(stderr, "%s saved %zu bytes, then %zu, which differ from byte %zu on\n",
                     FuzzDesk::kUnitNames[unit], a.size(), b.size(),
                     static_cast<std::size_t>(differs.first - a.begin()));
        std::abort();
    }
}

} // namespace fuzz
