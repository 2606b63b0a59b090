// The desk with a session open, for playing the control section's views: a strip is put in a view as its edit
// keys would put it, and the tracks' outputs are read back from the host.
#pragma once

#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"
#include "desk/Desk.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TTokenTask.h"
#include "platform/srx/TTrackDataIf.h"
#include "strips/TQV4_StripCntlSect.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

class ControlViewDesk : public testing::Test {
protected:
    static constexpr std::uint32_t kKick = 1;
    static constexpr std::uint32_t kKeys = 4;
    static constexpr std::uint32_t kChoir = 5;
    static constexpr std::uint32_t kSynth = 7;

    std::ostringstream out;
    desk::Desk desk{desk::Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};

    void SetUp() override { desk.OpenSession(); }

    // The control section of the first pack's strip that shows track `track` (the tracks start on strip 1).
    TSRX_ComponentSet& ControlSection(std::uint32_t track) {
        return *desk.GetUnit(1)->GetSubSet(static_cast<std::int16_t>(track - 1))->GetSubSet(0)->GetSubSet(0);
    }
    void ShowView(std::uint32_t track, std::int16_t view) {
        TTokenTask::Scope scope(&desk.GetHost().GetTokenTask());
        ControlSection(track).ChangeActiveInterpreter(view);
    }
    std::int16_t ViewOf(std::uint32_t track) { return ControlSection(track).GetActiveInterpreterIndex(); }

    TTrackDataIf& Track(std::uint32_t id) { return *desk.GetHost().GetSession().FindTrack(id); }
    const TOutputSectionDataIf& Send(std::uint32_t track, std::int16_t send) {
        return *Track(track).GetOutput(false, send);
    }
    const TOutputSectionDataIf& Main(std::uint32_t track) { return *Track(track).GetOutput(true, 0); }

    // A global setting as a section would broadcast it.
    void Broadcast(const SZunSDSToken& token) { desk.GetUnit(0)->SendAllControllersToken(token); }
    void HoldSwitch(GlobalSwitch key, bool down) {
        Broadcast(SSetGlobalSwitchDownToken(static_cast<std::int16_t>(key), down ? 1 : 0));
    }
    std::string Cell(const std::string& element) { return desk.Value(element); }
};
