// A saved strip state that a neighbouring pack announces damaged: every unit stores it, and the strips that load
// it (a pack's strip as its track comes back, the focus strip as the track is offered to it) load it without harm
// and go on showing their track. No other entry of any unit changes or goes.
#include "core/TQV4_CenterSection.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_FaderPack.h"
#include "desk/Desk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using desk::Desk;
using Entries = std::map<TQV4_SavedStripStates::Key, LocalStateBlock>;

constexpr std::size_t kAnnouncer = 2;
constexpr std::uint32_t kKick = 1;

class DamagedStripStateTest : public testing::Test {
protected:
    // Kick's strip in the sends view with a send turned, Snare's in the pan view: states worth saving.
    DamagedStripStateTest() {
        desk.OpenSession();
        for (const char* line :
             {"tap strip1.edit.sends", "turn strip1.control.rotary1 -12", "tap strip2.edit.pan", "wait 4"})
            desk.Run(line);
    }

    const TQV4_FaderPack& Pack(std::size_t unit) const {
        return static_cast<const TQV4_FaderPack&>(*desk.GetUnit(unit));
    }
    std::vector<Entries> AllEntries() const {
        std::vector<Entries> maps{
            static_cast<const TQV4_CenterSection&>(*desk.GetUnit(0)).GetAnnouncedStates().Entries()};
        for (std::size_t unit = 1; unit <= desk.GetNumPacks(); ++unit)
            for (std::uint32_t view = 0; view <= TQV4_FaderPack::kLastView; ++view)
                maps.push_back(Pack(unit).GetSavedStates(view)->Entries());
        return maps;
    }
    // Every entry but the ones under `own`: its map, its key and its bytes.
    using Entry = std::tuple<std::size_t, TQV4_SavedStripStates::Key, std::vector<std::uint8_t>>;
    static std::vector<Entry> Others(const std::vector<Entries>& maps, const TQV4_SavedStripStates::Key& own) {
        std::vector<Entry> others;
        for (std::size_t map = 0; map < maps.size(); ++map)
            for (const auto& [key, state] : maps[map])
                if (key != own)
                    others.emplace_back(map, key, std::vector<std::uint8_t>(state.Used().begin(), state.Used().end()));
        return others;
    }

    std::ostringstream out;
    Desk desk{Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};
};

TEST_F(DamagedStripStateTest, LoadsWithoutHarmAndTouchesNoOtherEntry) {
    const Sys_Umid kick = desk.GetHost().GetSession().FindTrack(kKick)->GetUniqueID();
    const TQV4_SavedStripStates::Key own{kick, Sys_Umid()};
    const LocalStateBlock* saved = Pack(1).GetSavedStates(TQV4_FaderPack::kMainBankView)->Find(own);
    ASSERT_NE(saved, nullptr) << "the pack keeps the state of the strip that shows Kick";
    ASSERT_GT(saved->GetSize(), 8u);
    const std::uint32_t size = saved->GetSize();

    struct Damage {
        const char* what;
        std::function<void(LocalStateBlock&)> apply;
    };
    std::vector<Damage> damages{
        {"every byte set", [](LocalStateBlock& s) { s.data.fill(0xFF); }},
        {"the whole block in use, zeros past the state",
         [](LocalStateBlock& s) { s.size = LocalStateBlock::kCapacity; }},
        {"an unknown record id", [](LocalStateBlock& s) { s.data[0] = s.data[1] = 0xFF; }},
        {"a version yet to come", [](LocalStateBlock& s) { s.data[2] = 0xFF, s.data[3] = 0x7F; }},
        {"the first record's length past the end", [](LocalStateBlock& s) { s.data[6] = 0x7F; }},
        {"a negative length", [](LocalStateBlock& s) { s.data[7] = 0x80; }},
        {"the active index out of range", [](LocalStateBlock& s) { s.data[8] = 0xFF, s.data[9] = 0x7F; }},
    };
    for (std::uint32_t cut = 1; cut < size; cut += 5)
        damages.push_back({"cut short", [cut](LocalStateBlock& s) { s.size = cut; }});
    for (std::uint32_t at = 0; at < size; at += 3)
        damages.push_back({"one byte flipped", [at](LocalStateBlock& s) { s.data[at] ^= 0xA5; }});

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        LocalStateBlock state = *saved;
        damage.apply(state);
        const std::vector<Entry> before = Others(AllEntries(), own);
        desk.GetUnit(kAnnouncer)->SendAllControllersToken(SSetSavedChannelStripStateToken(kick, Sys_Umid(), 0, state));
        desk.Tap("bank.right");
        desk.Tap("bank.left");
        desk.Run("offer focus 1 main");
        desk.Wait(2);
        EXPECT_EQ(desk.Value("strip1.fader.display"), "\"Kick  \"");
        EXPECT_EQ(desk.Value("focus.fader.display"), "\"Kick  \"");
        // Strips that bank onto tracks that have none yet save theirs: an entry may come, none may go or change.
        const std::vector<Entry> after = Others(AllEntries(), own);
        EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end()))
            << "another entry changed or went";
    }
}

} // namespace
