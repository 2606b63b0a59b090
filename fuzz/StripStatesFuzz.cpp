// Saved channel-strip states as the units exchange them: each a 'QNCS' token that a neighbouring pack announces to
// every unit, with the local-state records of the strip's sections and their views inside, then loaded where it
// belongs. A session is open on a center section and two packs; the second pack announces.
//
// The input is a list of states: a control byte, then the token's payload as it travels (track id, strip-instance
// id, view, the 460 state bytes and their used size), padded with zeros. The control byte's low bits say how the
// state is loaded: not at once, onto the focus strip (Vandra offers the track to it), or onto the packs' strips (the
// main bank moved away and back, so that every strip takes its track anew). Its next bits are ticks to run.
//
// A state touches its own entry alone: after it is stored and loaded, every other entry that any unit kept before
// is still there, unchanged.
#include "FuzzDesk.h"
#include "FuzzTarget.h"

#include "core/TQV4_CenterSection.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_FaderPack.h"
#include "platform/srx/TTrackDataIf.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Entries = std::map<TQV4_SavedStripStates::Key, LocalStateBlock>;

constexpr std::size_t kPacks = 2;
constexpr std::size_t kAnnouncer = 2;
constexpr std::size_t kPayload = SSetSavedChannelStripStateToken::kSize - TokenLayout::kHeaderSize;
constexpr std::size_t kTrackIdOffset = 0;
constexpr std::size_t kInstanceIdOffset = Sys_Umid::kSize;

enum Load : std::uint8_t { kStoreOnly = 0, kOntoFocusStrip = 1, kOntoPackStrips = 2 };

struct StripStatesTarget {
    static constexpr std::size_t kStarts = 1;
    static std::size_t StartOf(std::span<const std::uint8_t> /*input*/) { return 0; }

    explicit StripStatesTarget(std::size_t /*start*/) { world.desk.OpenSession(); }

    void Play(std::span<const std::uint8_t> bytes);
    // Every entry of every map of every unit, in one list.
    std::vector<const Entries*> AllMaps() const;
    void LoadOntoFocusStrip(const Sys_Umid& track);
    void RequireOthersKept(const std::vector<Entries>& before, const TQV4_SavedStripStates::Key& own) const;

    fuzz::FuzzDesk world{kPacks};
};

std::vector<const Entries*> StripStatesTarget::AllMaps() const {
    std::vector<const Entries*> maps;
    maps.push_back(&static_cast<TQV4_CenterSection&>(*world.desk.GetUnit(0)).GetAnnouncedStates().Entries());
    for (std::size_t unit = 1; unit <= kPacks; ++unit) {
        const auto& pack = static_cast<const TQV4_FaderPack&>(*world.desk.GetUnit(unit));
        for (std::uint32_t view = 0; view <= TQV4_FaderPack::kLastView; ++view)
            maps.push_back(&pack.GetSavedStates(view)->Entries());
    }
    return maps;
}

void StripStatesTarget::LoadOntoFocusStrip(const Sys_Umid& track) {
    const TTrackDataIf* shown = world.Host().FindTrack(track);
    if (shown == nullptr) return;
    world.desk.Run("offer focus " + std::to_string(shown->GetTrackID()) + " main");
}

void StripStatesTarget::RequireOthersKept(const std::vector<Entries>& before,
                                          const TQV4_SavedStripStates::Key& own) const {
    const std::vector<const Entries*> after = AllMaps();
    for (std::size_t map = 0; map < before.size(); ++map) {
        for (const auto& [key, state] : before[map]) {
            if (key == own) continue;
            const auto found = after[map]->find(key);
            if (found != after[map]->end() && found->second.SameAs(state)) continue;
            std::fprintf(stderr, "map %zu: another entry was %s by a state that was stored and loaded\n", map,
                         found == after[map]->end() ? "erased" : "changed");
            std::abort();
        }
    }
}

void StripStatesTarget::Play(std::span<const std::uint8_t> bytes) {
    fuzz::Input input(bytes);
    std::vector<std::uint8_t> token(SSetSavedChannelStripStateToken::kSize, 0);
    while (!input.Empty()) {
        const std::uint8_t control = input.Byte();
        std::fill(token.begin(), token.end(), 0);
        const std::span<const std::uint8_t> payload = input.Take(kPayload);
        std::copy(payload.begin(), payload.end(), token.begin() + TokenLayout::kHeaderSize);
        WriteTokenHeader(token, TokenClass::kSet, FourCC("QNCS"), 0, 0);
        const std::span<const std::uint8_t, Sys_Umid::kSize> track(token.data() + TokenLayout::kHeaderSize +
                                                                       kTrackIdOffset,
                                                                   Sys_Umid::kSize);
        const std::span<const std::uint8_t, Sys_Umid::kSize> instance(token.data() + TokenLayout::kHeaderSize +
                                                                          kInstanceIdOffset,
                                                                      Sys_Umid::kSize);
        const TQV4_SavedStripStates::Key own{Sys_Umid(track), Sys_Umid(instance)};

        std::vector<Entries> before;
        for (const Entries* map : AllMaps())
            before.push_back(*map);
        world.desk.GetUnit(kAnnouncer)->SendAllControllersToken(SZunSDSToken(token));
        switch (control & 3) {
        case kOntoFocusStrip:
            LoadOntoFocusStrip(own.first);
            break;
        case kOntoPackStrips:
            world.desk.Tap("bank.right");
            world.desk.Tap("bank.left");
            break;
        default:
            break;
        }
        world.desk.Wait(control >> 2 & 7);
        RequireOthersKept(before, own);
    }
    world.desk.Wait(2);
}

} // namespace

HALVERN_FUZZ_TARGET(StripStatesTarget)
