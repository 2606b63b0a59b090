// Saved channel-strip states as the units exchange them: each a 'QNCS' token that a neighbouring pack announces to
// every unit, with the local-state records of the strip's sections and their views inside, then loaded where it
// belongs. A session is open on a center section and two packs; the second pack announces.
//
// The input is a list of states: a control byte, then the token's payload as it travels (track id, strip-instance
// id, view, the 460 state bytes and their used size), padded with zeros. The control byte's low bits say how the
// state is loaded: not at once, onto the focus strip (Vandra offers the track to it), or onto the packs' strips (the
// main bank moved away and back, so that every strip takes its track anew). Its next bits are ticks to run.
//
// A state touches its own entry alone: while the input's states are stored and loaded, every entry of another key
// that any unit kept when the input began is still there, unchanged. (An entry that the input stored may change
// again as a strip loads it and saves what it made of it.)
#include "FuzzDesk.h"
#include "FuzzTarget.h"

#include "core/TQV4_CenterSection.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_FaderPack.h"
#include "platform/srx/TTrackDataIf.h"

#include <cstdio>
#include <cstdlib>
#include <set>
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

    explicit StripStatesTarget(std::size_t /*start*/) {
        world.desk.OpenSession();
        for (const Entries* map : AllMaps())
            atStart.push_back(*map);
    }

    void Play(std::span<const std::uint8_t> bytes);
    // Every entry of every map of every unit, in one list.
    std::vector<const Entries*> AllMaps() const;
    void LoadOntoFocusStrip(const Sys_Umid& track);
    void RequireOthersKept(const std::set<TQV4_SavedStripStates::Key>& own) const;

    fuzz::FuzzDesk world{kPacks};
    // Every entry as the input finds it: the same for every input, so it is taken once, with the start.
    std::vector<Entries> atStart;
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

// A key as the fault report names it: the track's and the strip instance's ids in hexadecimal.
std::string Named(const TQV4_SavedStripStates::Key& key) {
    std::string text;
    for (const Sys_Umid* id : {&key.first, &key.second}) {
        text += text.empty() ? "track " : ", instance ";
        for (std::uint8_t byte : id->GetBytes()) {
            constexpr const char* kDigits = "0123456789abcdef";
            text += kDigits[byte >> 4];
            text += kDigits[byte & 15];
        }
    }
    return text;
}

void StripStatesTarget::RequireOthersKept(const std::set<TQV4_SavedStripStates::Key>& own) const {
    const std::vector<const Entries*> after = AllMaps();
    for (std::size_t map = 0; map < atStart.size(); ++map) {
        for (const auto& [key, state] : atStart[map]) {
            if (own.contains(key)) continue;
            const auto found = after[map]->find(key);
            if (found != after[map]->end() && found->second.SameAs(state)) continue;
            std::fprintf(stderr, "map %zu: the entry of %s was %s\n", map, Named(key).c_str(),
                         found == after[map]->end() ? "erased" : "changed");
            std::abort();
        }
    }
}

void StripStatesTarget::Play(std::span<const std::uint8_t> bytes) {
    fuzz::Input input(bytes);
    std::vector<std::uint8_t> token(SSetSavedChannelStripStateToken::kSize, 0);
    std::set<TQV4_SavedStripStates::Key> own;
    while (!input.Empty()) {
        const std::uint8_t control = input.Byte();
        std::fill(token.begin(), token.end(), 0);
        const std::span<const std::uint8_t> payload = input.Take(kPayload);
        std::copy(payload.begin(), payload.end(), token.begin() + TokenLayout::kHeaderSize);
        WriteTokenHeader(token, TokenClass::kSet, FourCC("QNCS"), 0, 0);
        const std::span<const std::uint8_t, Sys_Umid::kSize> track(
            token.data() + TokenLayout::kHeaderSize + kTrackIdOffset, Sys_Umid::kSize);
        const std::span<const std::uint8_t, Sys_Umid::kSize> instance(
            token.data() + TokenLayout::kHeaderSize + kInstanceIdOffset, Sys_Umid::kSize);
        const TQV4_SavedStripStates::Key key{Sys_Umid(track), Sys_Umid(instance)};
        own.insert(key);

        world.desk.GetUnit(kAnnouncer)->SendAllControllersToken(SZunSDSToken(token));
        switch (control & 3) {
        case kOntoFocusStrip:
            LoadOntoFocusStrip(key.first);
            break;
        case kOntoPackStrips:
            world.desk.Tap("bank.right");
            world.desk.Tap("bank.left");
            break;
        default:
            break;
        }
        world.desk.Wait(control >> 2 & 7);
        RequireOthersKept(own);
    }
    world.desk.Wait(2);
}

} // namespace

HALVERN_FUZZ_TARGET(StripStatesTarget)
