// The desk with the module itself and a session open, for playing the center section's banks and panels as a person
// would: what the hardware shows, what the units broadcast and what Vandra was told.
#pragma once

#include "desk/Desk.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/SZunSDSToken.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TTrackDataIf.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace banks {

class CenterDesk : public testing::Test {
protected:
    explicit CenterDesk(std::size_t packs = desk::Desk::kDefaultPacks)
        : desk(packs, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out) {}

    void SetUp() override { desk.OpenSession(); }

    vandra::Host& Host() { return desk.GetHost(); }
    TTrackDataIf& Track(std::uint32_t id) { return *Host().GetSession().FindTrack(id); }
    // The id of the track on a strip of the desk, counted from 1 across the packs; 0 for none.
    std::uint32_t TrackOnStrip(std::size_t strip) const {
        const TTrackDataIf* track =
            desk.GetUnit((strip - 1) / 16 + 1)->GetTrackDataIf(static_cast<std::int16_t>((strip - 1) % 16));
        return track != nullptr ? track->GetTrackID() : 0;
    }
    // A global mode set as another section would set it.
    void Broadcast(const SZunSDSToken& token) { desk.GetUnit(0)->SendAllControllersToken(token); }
    void SetTrack(std::uint32_t id, ETrackValue value, std::int32_t number) {
        Host().SetTrackValue(Track(id), value, number, kExtentThisTrack);
    }

    // The trace lines that begin with `prefix` ("broadcast", "command", "key") while `act` runs.
    std::vector<std::string> Traced(const std::string& prefix, const std::function<void()>& act) {
        desk.SetTrace(true);
        desk.TakeTrace();
        act();
        desk.SetTrace(false);
        std::vector<std::string> lines;
        for (auto& line : desk.TakeTrace())
            if (line.starts_with(prefix)) lines.push_back(line);
        return lines;
    }
    // The global modes broadcast while `act` runs; the strip states that the packs save on the way are left out.
    std::vector<std::string> Broadcasts(const std::function<void()>& act) {
        std::vector<std::string> lines = Traced("broadcast SETV", act);
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("broadcast SETV QNCS"); });
        return lines;
    }

    // A flashing light changes with the flash phase, which turns every kFlashTicks; a steady one does not. A light set
    // flashing lit in the dark half of a phase stays lit through the next turn, so this looks at three phases.
    bool IsFlashing(const std::string& element) {
        const bool first = desk.IsLit(element);
        desk.Wait(kFlashTicks);
        const bool second = desk.IsLit(element);
        desk.Wait(kFlashTicks);
        return first != second || second != desk.IsLit(element);
    }
    bool IsSteady(const std::string& element) {
        const bool lit = desk.IsLit(element);
        return lit && !IsFlashing(element);
    }

    std::ostringstream out;
    desk::Desk desk;
};

} // namespace banks
