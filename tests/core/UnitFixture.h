// A small world for testing a unit on its own: a token task, a host that records what it is told, and units
// started in it, without the desk.
#pragma once

#include "core/TQV4_CenterSection.h"
#include "core/TQV4_FaderPack.h"
#include "platform/cask/Sys_FileLoc.h"
#include "platform/srx/TSRX_Command.h"
#include "platform/srx/TTokenTask.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/srx/TVandraLink.h"

#include <memory>
#include <string>
#include <vector>

// Stands in for the application. Commands and strip requests are kept with their arguments, value
// changes are merely counted, and strip and effect tokens are dropped.
class RecordingHost : public TVandraLink {
public:
    void ReceiveStripToken(TSRX_Controller&, std::int16_t, std::uint32_t, const SZunSDSToken&) override {}
    void ReceiveEffectSectionToken(TSRX_Controller&, std::int16_t, std::uint32_t, std::int16_t,
                                   const SZunSDSToken&) override {}
    void ReceiveCommand(TSRX_Controller&, const TSRX_Command& command) override { commands.push_back(command); }
    // No track is ever found by id, so a test that needs one hands it to the unit itself.
    TTrackDataIf* FindTrack(std::uint32_t) override { return nullptr; }
    TTrackDataIf* FindTrack(const Sys_Umid&) override { return nullptr; }
    const AppStateRecord& GetAppState() const override { return state; }
    SDSMenuData* GetGroupMenu() override { return nullptr; }
    void RequestStripTrack(TSRX_Controller& unit, std::int16_t strip, TTrackDataIf* track, bool flag) override {
        // Keeps plain pointers: unit and track must still exist when a test follows them.
        requests.push_back({&unit, strip, track, flag});
    }
    void IncChangeCount() override { ++changes; }
    // The setters and assignments share this one counter. It tells that something was set, not
    // what; session changes are counted apart, in changes.
    void SetTrackValue(TTrackDataIf&, ETrackValue, std::int32_t, ETrackExtent) override { ++valueChanges; }
    void SetOutputValue(TTrackDataIf&, bool, std::int16_t, EOutputValue, std::int32_t, ETrackExtent) override {
        ++valueChanges;
    }
    void SetPanValue(TTrackDataIf&, bool, std::int16_t, EPanControlType, bool, EPanValue, std::int32_t,
                     ETrackExtent) override {
        ++valueChanges;
    }
    void SetTracksValue(ETrackExtent, ETrackValue, std::int32_t) override { ++valueChanges; }
    void SetTracksOutputValue(ETrackExtent, EOutputValue, std::int32_t) override { ++valueChanges; }
    void SetAppStateValue(EAppStateValue, std::uint32_t) override { ++valueChanges; }
    void AssignInput(TTrackDataIf&, const MenuChoice&) override { ++valueChanges; }
    void AssignOutput(TTrackDataIf&, bool, std::int16_t, const MenuChoice&) override { ++valueChanges; }
    void AssignPlugIn(TTrackDataIf&, std::int16_t, std::uint32_t, ETrackExtent, bool) override { ++valueChanges; }
    void SetInsertActive(TTrackDataIf&, std::int16_t, bool) override { ++valueChanges; }

    struct Request {
        TSRX_Controller* unit;
        std::int16_t strip;
        TTrackDataIf* track;
        bool flag;
    };
    AppStateRecord state;
    std::vector<TSRX_Command> commands;
    std::vector<Request> requests;
    int changes = 0;
    int valueChanges = 0;
};

// Records every token that reaches a unit's listeners under one name, by class and id.
class TokenTap : public TSRX_TokenListenerBase {
public:
    // Keeps a reference to the log, so the log must outlive the last token that can reach the tap.
    TokenTap(std::vector<std::string>& log, const TSDSName& name, std::uint32_t tokenClass, std::uint32_t id)
        : TSRX_TokenListenerBase(name, tokenClass, id, kTokenVendor, kTokenProduct, 1, 1, 1000)
        , mLog(log) {}
    void HandleToken(const SZunSDSToken& token) override {
        const auto cls = FourCCText(token.GetClass());
        const auto id = FourCCText(token.GetID());
        // One entry per token: the class and the id as text, with a space between.
        mLog.push_back(std::string(cls.data()) + " " + id.data());
    }

private:
    std::vector<std::string>& mLog;
};

struct UnitFixture {
    // The order matters: members are destroyed in reverse, so the units go first, then the task,
    // and last the host that both were given.
    RecordingHost host;
    TTokenTask task;
    std::vector<std::unique_ptr<TSRX_Controller>> units;

    // The task knows its host before any unit can be started in it.
    UnitFixture() { task.SetHost(&host); }

    template <class Unit>
    Unit& Start(ESRX_UnitType type) {
        // The unit is created, initialised against the shared host and task, and then stored. Its
        // two numbers come from the count of units already there, so the first gets 0 and the
        // second 1; this works only because it is stored afterwards.
        auto unit = std::make_unique<Unit>();
        // Taken before the pointer is moved away. The unit itself stays where it is on the heap,
        // so the reference stays valid while the fixture lives, even when the vector grows.
        Unit& ref = *unit;
        char name[32] = "unit";
        ref.IController(type, &host, &task, nullptr, Sys_FileLoc(), nullptr, static_cast<std::int16_t>(units.size()),
                        static_cast<std::int16_t>(units.size()), &name, 0, 4096, 0, nullptr);
        units.push_back(std::move(unit));
        return ref;
    }

    // Taps the echoes of `ids` that reach `unit` under its own name.
    void TapEchoes(TSRX_Controller& unit, std::vector<std::string>& log, std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            // Packs the first four characters, the first in the highest byte: "QNSF" becomes
            // 0x514E5346. Each id must have at least four characters.
            const std::uint32_t code = (static_cast<std::uint32_t>(id[0]) << 24) |
                                       (static_cast<std::uint32_t>(id[1]) << 16) |
                                       (static_cast<std::uint32_t>(id[2]) << 8) | static_cast<std::uint32_t>(id[3]);
            // Listens for the current class alone, so a token that sets a value is not logged,
            // only the echo of it.
            unit.GetTokenListenerMgr()->RegisterSRXListener(
                new TokenTap(log, unit.GetSDSControllerName(), TokenClass::kCurrent, code));
        }
    }
};
