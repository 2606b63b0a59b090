// A unit of either kind built in the tests instead of the module's: it writes down, in order, what the host does
// to it (preferences read, session flag, track changes with their flags, ticks, flash phases, meter passes and
// the state tokens it heard with the state its record held at that moment), and it answers hardware input the
// way a simple surface would: each key lights its LED, each fader's motor follows the hand, and the pack's keys
// send their modifier codes.
#pragma once

#include "host/HostStateField.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_TypedInStream.h"
#include "platform/cask/Sys_TypedOutStream.h"
#include "platform/srx/FourCC.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_IOMgr.h"
#include "platform/srx/TSRX_TokenListener.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/tarnext/TarnExt.h"

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testunit {

// The preferences of a test unit: one number in each record.
class Preferences : public TSRX_StreamObject {
public:
    static constexpr std::int16_t kStreamId = 77;
    Preferences()
        : TSRX_StreamObject(kStreamId) {}

    std::int32_t app = 0;
    std::int32_t session = 0;
    std::function<void(const char*)> onLoad;

    void StreamOutAppPreferences(Sys_TypedOutStream& stream) override { Write(stream, app); }
    void StreamOutSessionPreferences(Sys_TypedOutStream& stream) override { Write(stream, session); }
    void StreamInAppPreferences(Sys_TypedInStream& stream) override { Read(stream, app, "app-prefs"); }
    void StreamInSessionPreferences(Sys_TypedInStream& stream) override { Read(stream, session, "session-prefs"); }

private:
    void Write(Sys_TypedOutStream& stream, std::int32_t value) {
        FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), 1);
        stream.Write(value);
    }
    void Read(Sys_TypedInStream& stream, std::int32_t& value, const char* what) {
        FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
        if (record.IsPresent()) stream.Read(&value);
        if (onLoad) onLoad(what);
    }
};

class TestUnit;

// Hears one host state token and writes down the unit's record as it is then.
class StateListener : public TSRX_TokenListener<TestUnit> {
public:
    StateListener(TestUnit* unit, const vandra::HostStateField& field);

protected:
    void Notify(const SZunSDSToken& token) override;
};

// Answers frames from the hardware: a switch lights the LED of its id, a fader's motor follows it, an encoder's
// ring shows its last step byte.
class EchoIOMgr : public TSRX_IOMgr {
public:
    EchoIOMgr(TestUnit* unit, std::int32_t number, std::int32_t maxPacket)
        : TSRX_IOMgr(number, maxPacket)
        , mUnit(unit) {}
    bool HandlePacket(const std::uint8_t* data, std::int32_t size) override;

private:
    TestUnit* mUnit;
};

class TestUnit : public TSRX_Controller {
public:
    static constexpr std::uint16_t kPackKeysRow = 16;
    static constexpr std::array<std::uint32_t, 4> kModifierCodes{FourCC("SHFT"), FourCC("CMND"), FourCC("OPTN"),
                                                                 FourCC("CNTL")};

    explicit TestUnit(ESRX_UnitType kind)
        : TSRX_Controller(kind == kSRX_CenterSection ? 0 : 16, kind == kSRX_CenterSection ? 10 : 2,
                          kind == kSRX_CenterSection ? -1 : 24, kind == kSRX_CenterSection ? 6 : 1) {
        prefs.onLoad = [this](const char* what) { Note(what); };
        AddAppPrefsStreamObject(&prefs);
        AddSessionPrefsStreamObject(&prefs);
    }

    // In order: "start", "app-prefs", "session-prefs", "session 1", "about 3", "track 3 4 true" (strip, track id
    // or 0, flag), "session 0".
    std::vector<std::string> events;
    // When set, every event also goes here, after the unit's name: one log of several units, in order.
    std::vector<std::string>* log = nullptr;
    std::string logName;
    void Note(std::string event) {
        if (log != nullptr) log->push_back(logName + " " + event);
        events.push_back(std::move(event));
    }
    // A state token and the unit's record as it was when the token arrived.
    struct Heard {
        std::uint32_t tokenClass;
        std::uint32_t tokenId;
        std::size_t size;
        AppStateRecord record;
    };
    std::vector<Heard> heard;
    std::vector<std::pair<std::uint32_t, bool>> flashes;
    std::vector<std::pair<std::uint32_t, bool>> quickFlashes;
    std::vector<std::uint32_t> idles;
    struct MeterPass {
        std::uint32_t tick;
        std::vector<MeterDataRecord::Sample> samples;
    };
    std::vector<MeterPass> meterPasses;
    Preferences prefs;
    // Called after a track change has been written down.
    std::function<void(std::int16_t strip, bool flag)> onTrackChanged;
    std::function<void(bool open)> onOpenSession;

    static std::uint32_t IdOf(const TTrackDataIf* track) { return track != nullptr ? track->GetTrackID() : 0; }

    // A pack lends its strips to the main bank, as the module's packs do.
    std::int16_t GetNumBankStrips() const override { return GetNumStrips(); }

    void OpenSession(bool open) override {
        Note(open ? "session 1" : "session 0");
        TSRX_Controller::OpenSession(open);
        if (onOpenSession) onOpenSession(open);
    }
    void StripTrackAboutToChangeX(std::int16_t strip) override {
        Note("about " + std::to_string(strip));
        TSRX_Controller::StripTrackAboutToChangeX(strip);
    }
    void StripTrackHasChangedX(std::int16_t strip, bool flag) override {
        Note("track " + std::to_string(strip) + " " + std::to_string(IdOf(GetTrackDataIf(strip))) +
             (flag ? " true" : " false"));
        TSRX_Controller::StripTrackHasChangedX(strip, flag);
        if (onTrackChanged) onTrackChanged(strip, flag);
    }
    void Idle() override { idles.push_back(TarnTickCount()); }
    void DoFlashActions(bool phase) override { flashes.emplace_back(TarnTickCount(), phase); }
    void DoQuickFlashActions(bool phase) override { quickFlashes.emplace_back(TarnTickCount(), phase); }
    void UpdateMetersX(const MeterDataRecord& meters, const double& /*time*/) override {
        MeterPass pass{TarnTickCount(), {}};
        for (std::int16_t i = 0; i < meters.GetNumSamples(); ++i)
            pass.samples.push_back({meters.GetValue1(i), meters.GetValue2(i), meters.GetClip(i)});
        meterPasses.push_back(std::move(pass));
    }
    void CreateSDSListeners() override {
        Note("start");
        std::set<std::pair<std::uint32_t, std::uint32_t>> tokens;
        for (const auto& field : vandra::HostStateFields())
            if (tokens.insert({field.tokenClass, field.tokenId}).second)
                GetTokenListenerMgr()->RegisterSRXListener(new StateListener(this, field));
    }
    void CreateIOMgr(std::int32_t number, std::int32_t maxPacket) override {
        AdoptIOMgr(new EchoIOMgr(this, number, maxPacket));
    }

    // Only the tracks of one strip, for short checks.
    std::vector<std::string> EventsOf(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& event : events)
            if (event.starts_with(prefix)) found.push_back(event);
        return found;
    }
};

inline StateListener::StateListener(TestUnit* unit, const vandra::HostStateField& field)
    : TSRX_TokenListener<TestUnit>(unit->GetSDSControllerName(), unit, field.tokenClass, field.tokenId, 1) {}

inline void StateListener::Notify(const SZunSDSToken& token) {
    mOwner->heard.push_back({token.GetClass(), token.GetID(), token.Size(), *mOwner->GetAppStateRecord()});
}

inline bool EchoIOMgr::HandlePacket(const std::uint8_t* data, std::int32_t size) {
    const auto length = static_cast<std::size_t>(size);
    std::size_t at = 0;
    while (at + 5 <= length) {
        const std::uint8_t type = data[at];
        const std::uint8_t first = data[at + 2];
        const std::uint8_t second = data[at + 3];
        if (type == 0) {
            const bool pressed = data[at + 4] != 0;
            const std::array<std::uint8_t, 5> led{0, 5, first, second, static_cast<std::uint8_t>(pressed ? 1 : 0)};
            mUnit->SendPacketToHardware(led, 0);
            if (first == TestUnit::kPackKeysRow && second < TestUnit::kModifierCodes.size())
                mUnit->SendModifierKeysToken(TestUnit::kModifierCodes[second], pressed);
            at += 5;
        } else if (type == 1 && at + 6 <= length) {
            const std::array<std::uint8_t, 6> motor{3, 6, first, second, data[at + 4], data[at + 5]};
            mUnit->SendPacketToHardware(motor, 0);
            at += 6;
        } else if (type == 2) {
            const std::array<std::uint8_t, 8> ring{4, 8, first, second, 0, data[at + 4], 0, 0};
            mUnit->SendPacketToHardware(ring, 0);
            at += 5;
        } else {
            break;
        }
    }
    return true;
}

} // namespace testunit
