// Every record that the units save, after a session played as a person would: it reads back as itself, and every
// cut of it reads without harm and leaves the records that lie wholly before the cut as they were: they save again
// with the same bytes.
#include "../core/RecordCuts.h"
#include "RealisticSession.h"

#include "desk/Desk.h"
#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_VectorOutStream.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/srx/TSRX_Controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>
#include <string>
#include <vector>

namespace {

using desk::Desk;
using vandra::PreferenceStore;
using Bytes = PreferenceStore::Bytes;
using Kind = PreferenceStore::Kind;
using records::CutLengths;
using records::RecordEnds;

// The order follows the desk's unit numbers: the first test compares what GetUnit(0), GetUnit(1)
// and GetUnit(2) save with the records stored under these names at the same index, so a reordered
// list would compare different units.
constexpr const char* kUnits[] = {"center", "pack1", "pack2"};
constexpr Kind kKinds[] = {Kind::Application, Kind::Session};

const char* KindName(Kind kind) { return kind == Kind::Application ? "application" : "session"; }

Bytes Save(TSRX_Controller& unit, Kind kind) {
    Bytes bytes;
    Cmn_VectorOutStream memory(bytes);
    Sys_CrossPlatformOutStream stream(memory);
    if (kind == Kind::Application)
        unit.SaveAppPreferences(stream);
    else
        unit.SaveSessionPreferences(stream);
    return bytes;
}

// The memory stream reads between two pointers into the caller's bytes, so a cut is passed as a
// shorter span of the same record, and a length of 0 gives a stream with nothing in it.
void Load(TSRX_Controller& unit, Kind kind, std::span<const std::uint8_t> bytes) {
    Cmn_MemBufferInStream memory(bytes.data(), bytes.data() + bytes.size());
    Sys_CrossPlatformInStream stream(memory);
    if (kind == Kind::Application)
        unit.LoadAppPreferences(stream);
    else
        unit.LoadSessionPreferences(stream);
}

class SavedRecordsTest : public testing::Test {
protected:
    // Both saves run after the session is played, because Stored reads the host's preference store
    // and not the units themselves.
    SavedRecordsTest() {
        fuzz::PlayRealisticSession(desk);
        Host().SaveAppPreferences();
        Host().SaveSessionPreferences();
    }

    vandra::Host& Host() { return desk.GetHost(); }
    TSRX_Controller& Unit(const char* name) { return *Host().FindUnit(name); }
    // The record is returned by value, so a test can hold it while the desk is reopened or
    // restarted; a unit with no record of this kind gives an empty one.
    Bytes Stored(const char* name, Kind kind) {
        const Bytes* bytes = Host().GetPreferences().Find(name, kind);
        return bytes != nullptr ? *bytes : Bytes{};
    }

    // Declared before the desk, which is given a reference to it: members are built in this order
    // and destroyed in reverse.
    std::ostringstream out;
    Desk desk{Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};
};

TEST_F(SavedRecordsTest, SaveLoadAndSaveAgainGiveTheSameBytes) {
    std::vector<Bytes> application, session;
    for (const char* name : kUnits) {
        application.push_back(Stored(name, Kind::Application));
        session.push_back(Stored(name, Kind::Session));
    }
    ASSERT_EQ(RecordEnds(application[0]).back(), application[0].size());

    // The records are not what a unit saves untouched.
    {
        // A second desk opens a session with nothing played on it. Were its records equal to the
        // stored ones, the round trip below could pass without restoring anything.
        std::ostringstream quiet;
        Desk untouched(Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, quiet);
        untouched.OpenSession();
        EXPECT_NE(Save(*untouched.GetUnit(0), Kind::Application), application[0]);
        for (std::size_t unit = 0; unit < std::size(kUnits); ++unit)
            EXPECT_NE(Save(*untouched.GetUnit(unit), Kind::Session), session[unit]) << kUnits[unit];
    }

    // The session records are compared after a reopened session, the application records only
    // after a restart. Unit looks each unit up by name again every time, so no reference is held
    // across either step.
    desk.ReopenSession();
    for (std::size_t unit = 0; unit < std::size(kUnits); ++unit)
        EXPECT_EQ(Save(Unit(kUnits[unit]), Kind::Session), session[unit]) << kUnits[unit] << " session";
    desk.Restart();
    for (std::size_t unit = 0; unit < std::size(kUnits); ++unit)
        EXPECT_EQ(Save(Unit(kUnits[unit]), Kind::Application), application[unit]) << kUnits[unit] << " application";
}

TEST_F(SavedRecordsTest, EveryCutReadsSafelyAndKeepsTheRecordsBeforeIt) {
    for (const char* name : kUnits) {
        for (Kind kind : kKinds) {
            const Bytes saved = Stored(name, kind);
            const std::vector<std::size_t> ends = RecordEnds(saved);
            ASSERT_TRUE(saved.empty() || ends.back() == saved.size()) << name << " " << KindName(kind);
            TSRX_Controller& unit = Unit(name);
            // What the unit saves after reading the records that lie wholly before a cut, and nothing more.
            const auto readOnly = [&](std::size_t length) {
                // The whole record is loaded first so that each cut starts from the same state.
                // Without it, whatever a cut leaves unset would keep its value from the cut
                // before, and the result would no longer depend on the length alone.
                Load(unit, kind, saved);
                Load(unit, kind, std::span(saved).first(length));
                return Save(unit, kind);
            };
            std::size_t intact = 0;
            Bytes expected = readOnly(0);
            for (std::size_t length : CutLengths(saved)) {
                // With ends at 10, 25 and 40, cuts at 9, 10 and 30 leave 0, 1 and 2 records
                // intact, and the expected bytes come from reading 0, 10 and 25 bytes. The count
                // only grows, so the cut lengths must come in ascending order; the expected bytes
                // are worked out again only when another record fits.
                if (intact < ends.size() && ends[intact] <= length) {
                    while (intact < ends.size() && ends[intact] <= length)
                        ++intact;
                    expected = readOnly(ends[intact - 1]);
                }
                const std::size_t kept = intact > 0 ? ends[intact - 1] : 0;
                // The size is tested first because the comparison forms an iterator that many
                // bytes into the expected record, which must not run past its end.
                ASSERT_TRUE(expected.size() >= kept &&
                            std::equal(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(kept),
                                       expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(kept)))
                    << name << " " << KindName(kind) << ": the records before " << kept << " save as they were";
                // A record cut short is passed over whole: the cut reads as the records before it.
                ASSERT_EQ(readOnly(length), expected) << name << " " << KindName(kind) << " cut at " << length;
            }
            // After all its cuts the unit must still take the whole record back, which also puts
            // it in its saved state before the next kind is tried.
            Load(unit, kind, saved);
            EXPECT_EQ(Save(unit, kind), saved) << name << " " << KindName(kind);
        }
    }
}

} // namespace
