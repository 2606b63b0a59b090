// The desk with a center section that builds the pan section (the shipped one builds none), a layout that gives
// its sets their elements, and a session open:
//
//   pan        invertfront invertrear invertfrontrear link                         (64, 0..3)
//   panstripN  channel send custom pannermode lock                                 (65 + N - 1, 0..4)
//   pannerN    joystick name value nullup nulldown xnulldown xnullup window        (67 + N - 1, 0..7)
//              assignx assigny autox autoy                                         (67 + N - 1, 8..11)
#pragma once

#include "core/TQV4_CenterSection.h"
#include "core/TQV4_FaderPack.h"
#include "desk/Desk.h"
#include "desk/InputFrame.h"
#include "desk/UnitFactory.h"
#include "host/Track.h"
#include "panner/TQV4_Pan.h"
#include "panner/TQV4_PanStrip.h"
#include "panner/TQV4_Panner.h"
#include "panner/TQV4_PannerCustomMode.h"
#include "panner/TQV4_PannerOutMode.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_SurfaceLayout.h"
#include "platform/srx/TTrackDataIf.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace panner {

// Builds a simulated desk whose center section has a working pan section, and gives tests short
// ways to drive and read it. The factory creates the units, the layout ties row and column ids to
// named elements, and the fixture owns the desk and opens its session before a test body runs.
// Input goes in as hardware frames or host calls; results are read back from components, track
// outputs, trace lines or a token log. The row numbers are shared by the layout and the joystick
// helpers, so both follow when a row is changed here.
inline constexpr std::uint16_t kPanRow = 64;
inline constexpr std::uint16_t kPanStripRow = 65;
// Numbered sets take one row per instance, so the two pan strips fill rows 65 and 66. A third
// would land on 67 and share ids with the first panner.
inline constexpr std::uint16_t kPannerRow = 67;

inline TSRX_ResourceMap PanCenterLayout() {
    using namespace SurfaceLayout;
    // Starts from the standard center section map and adds the three pan sets to it, so the
    // elements of the other sections stay in the layout.
    TSRX_ResourceMap map = TSRX_ResourceMap::ForUnit(kSRX_CenterSection);
    map.AddSet(TQV4_Pan::kSetID, "pan", false,
               {{{kPanRow, 0}, kSwitch, "invertfront"},
                {{kPanRow, 1}, kSwitch, "invertrear"},
                {{kPanRow, 2}, kSwitch, "invertfrontrear"},
                {{kPanRow, 3}, kSwitch, "link"}});
    map.AddSet(TQV4_PanStrip::kSetID, "panstrip", true,
               {{{kPanStripRow, 0}, kSwitch, "channel"},
                {{kPanStripRow, 1}, kSwitch, "send"},
                {{kPanStripRow, 2}, kSwitch, "custom"},
                {{kPanStripRow, 3}, kSwitch, "pannermode"},
                {{kPanStripRow, 4}, kSwitch, "lock"}});
    map.AddSet(TQV4_Panner::kSetID, "panner", true,
               {{{kPannerRow, 0}, kJoystick, "joystick"},
                {{kPannerRow, 1}, kScribble, "name"},
                {{kPannerRow, 2}, kScribble, "value"},
                {{kPannerRow, 3}, kLed, "nullup"},
                {{kPannerRow, 4}, kLed, "nulldown"},
                {{kPannerRow, 5}, kLed, "xnulldown"},
                {{kPannerRow, 6}, kLed, "xnullup"},
                {{kPannerRow, 7}, kSwitch, "window"},
                {{kPannerRow, 8}, kSwitch, "assignx"},
                {{kPannerRow, 9}, kSwitch, "assigny"},
                {{kPannerRow, 10}, kLed, "autox"},
                {{kPannerRow, 11}, kLed, "autoy"}});
    return map;
}

class PanCenterSection : public TQV4_CenterSection {
public:
    // Only the pan section's index is answered here; every other index goes to the base class, so
    // the rest of the center section is built as usual.
    TSRX_ComponentSet* CreateSubSet(std::int16_t index) override {
        if (index == kPanSection) return new TQV4_Pan(this, this);
        return TQV4_CenterSection::CreateSubSet(index);
    }
    const TSRX_ResourceMap& GetResourceMap() const override {
        // Built on the first call and then shared by all instances, so the returned reference
        // stays valid after a unit is deleted. The factory keeps its own map from the same
        // function, which keeps the unit's and the desk's view of the ids equal.
        static const TSRX_ResourceMap kLayout = PanCenterLayout();
        return kLayout;
    }
};

class PanUnitFactory : public desk::UnitFactory {
public:
    TSRX_Controller* Create(ESRX_UnitType kind) override {
        if (kind == kSRX_CenterSection) return new PanCenterSection();
        return new TQV4_FaderPack();
    }
    // Create makes both kinds with new, so one delete serves both and the kind isn't needed.
    void Destroy(ESRX_UnitType /*kind*/, TSRX_Controller* unit) override { delete unit; }
    Sys_FileLoc GetLocation() const override {
        return Sys_FileLoc(std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME);
    }
    const TSRX_ResourceMap& GetLayout(ESRX_UnitType kind) const override {
        return kind == kSRX_CenterSection ? mCenter : TSRX_ResourceMap::ForUnit(kind);
    }

private:
    // GetLayout hands out a reference to this member, so that reference is good only as long as
    // the factory lives.
    TSRX_ResourceMap mCenter = PanCenterLayout();
};

// Tracks of the built-in session.
inline constexpr std::uint32_t kKick = 1;
inline constexpr std::uint32_t kSnare = 2;
inline constexpr std::uint32_t kBass = 3;
inline constexpr std::uint32_t kKeys = 4;
inline constexpr std::uint32_t kChoir = 5;

// Notes each 'CURV' 'QNPT' that a pan strip hears, by the strip's number; or each 'CURV' token of another id that
// another name hears, by a label.
class TokenLog : public TSRX_TokenListenerBase {
public:
    // The label is the strip number as text, so a token heard for strip -1 adds "-1" to the log.
    TokenLog(std::vector<std::string>& log, std::int16_t strip)
        : TokenLog(log, TSRX_Controller::GetSDSControllerStripName(strip), FourCC("QNPT"), std::to_string(strip)) {}
    TokenLog(std::vector<std::string>& log, const TSDSName& name, std::uint32_t id, std::string label)
        : TSRX_TokenListenerBase(name, TokenClass::kCurrent, id, kTokenVendor, kTokenProduct, 1, 1, 1000)
        , mLog(log)
        , mLabel(std::move(label)) {}
    // Only the label is kept, not the token's content: the log shows who heard a token, how often
    // and in what order. Several listeners can share one log to compare their order.
    void HandleToken(const SZunSDSToken& /*token*/) override { mLog.push_back(mLabel); }

private:
    // Held by reference, so the vector must outlive the listener.
    std::vector<std::string>& mLog;
    std::string mLabel;
};

class PanDesk : public testing::Test {
protected:
    static constexpr std::int16_t kFocusStrip = -1;
    static constexpr std::int16_t kFirst = TQV4_Pan::kFirstStrip;
    static constexpr std::int16_t kSecond = TQV4_Pan::kSecondStrip;

    PanDesk()
        : desk(std::make_unique<PanUnitFactory>(), desk::Desk::kDefaultPacks, out) {}

    // GoogleTest makes a new fixture object for each test, so each starts with its own desk and a
    // newly opened session. A derived fixture that overrides SetUp must call this one first, or
    // the helpers that look up tracks have no open session to work on.
    void SetUp() override { desk.OpenSession(); }

    vandra::Host& Host() { return desk.GetHost(); }
    TSRX_Controller& Center() { return *desk.GetUnit(0); }
    // The lookup result is dereferenced at once, so the id must belong to a track of the open
    // session.
    vandra::Track& Track(std::uint32_t id) { return *Host().GetSession().FindTrack(id); }
    void Focus(std::uint32_t track) { Center().ChangeStripTrack(kFocusStrip, track, true); }

    // The casts to a reference throw std::bad_cast when the subset has another type, so a wrongly
    // built section ends the test at once.
    TQV4_Pan& Pan() { return dynamic_cast<TQV4_Pan&>(*Center().GetSubSet(TQV4_CenterSection::kPanSection)); }
    // Counts from 1 like the element names, while subsets count from 0: Panner(2) takes subset 1
    // of the pan section and then the first subset inside that.
    TQV4_Panner& Panner(int n) {
        return dynamic_cast<TQV4_Panner&>(*Pan().GetSubSet(static_cast<std::int16_t>(n - 1))->GetSubSet(0));
    }
    std::int16_t ModeOf(int n) { return Panner(n).GetActiveInterpreterIndex(); }
    TQV4_PannerOutMode& OutMode(int n) { return *Panner(n).GetOutMode(); }
    TQV4_PannerCustomMode& CustomMode(int n) {
        return dynamic_cast<TQV4_PannerCustomMode&>(*Panner(n).GetInterpreter(TQV4_Panner::kCustomMode));
    }
    // Joins the set's name, its number and the element's name from the layout: P(2, "joystick")
    // gives "panner2.joystick".
    std::string P(int n, const std::string& element) { return "panner" + std::to_string(n) + "." + element; }
    std::string S(int n, const std::string& element) { return "panstrip" + std::to_string(n) + "." + element; }

    // The joystick of panner n: moved by a frame, read from the component the surface would move.
    void MoveJoystick(int n, std::uint8_t x, std::uint8_t y) {
        // The second byte is the frame's length and the next two are the component id.
        // MoveJoystick(2, 10, 20) sends 3, 6, 68, 0, 10, 20.
        const std::array<std::uint8_t, 6> frame = {3, 6, static_cast<std::uint8_t>(kPannerRow + n - 1), 0, x, y};
        desk.SendPacket("center", frame);
    }
    void TouchJoystick(int n, bool touched) {
        // Touch travels as a switch frame with the joystick's own id, so it reaches the same
        // component that MoveJoystick moves.
        const auto frame =
            desk::InputFrame::Switch(TSRX_ComponentID(static_cast<std::uint16_t>(kPannerRow + n - 1), 0), touched);
        desk.SendPacket("center", frame);
    }
    const TSRX_Joystick& Joystick(int n) {
        return dynamic_cast<const TSRX_Joystick&>(
            *Center().FindComponent(TSRX_ComponentID(static_cast<std::uint16_t>(kPannerRow + n - 1), 0)));
    }

    // Reads the position straight from the track's output rather than from a panner, so a test can
    // check what reached the track apart from what the surface shows.
    std::int32_t PanOf(std::uint32_t track, EPanControlType type, bool side = true, bool main = true,
                       std::int16_t send = 0) {
        const TOutputSectionDataIf* output = Track(track).GetOutput(main, send);
        return output->GetPanValue(type, side, EPanValue::Position);
    }
    void SetPan(std::uint32_t track, EPanControlType type, std::int32_t value, bool side = true, bool main = true,
                std::int16_t send = 0) {
        // Goes through the host and not through a panner, so a test can change a pan value from
        // outside the surface. The defaults match those of PanOf, so a plain SetPan and PanOf
        // address the same value.
        Host().SetPanValue(Track(track), main, send, type, side, EPanValue::Position, value, kExtentThisTrack);
    }

    std::vector<std::string> Traced(const std::string& prefix, const std::function<void()>& act) {
        desk.SetTrace(true);
        // The result is dropped on purpose: lines left from earlier must not count as caused by
        // act.
        desk.TakeTrace();
        act();
        // Tracing stops before the lines are fetched, so the list ends with what act itself
        // caused.
        desk.SetTrace(false);
        std::vector<std::string> lines;
        // The prefix must match from the start of the line; an empty prefix keeps every line.
        for (auto& line : desk.TakeTrace())
            if (line.starts_with(prefix)) lines.push_back(line);
        return lines;
    }

    // Must stay declared before desk: members are built in this order and destroyed in reverse, so
    // the stream exists before the desk receives it and outlives it.
    std::ostringstream out;
    desk::Desk desk;
};

} // namespace panner
