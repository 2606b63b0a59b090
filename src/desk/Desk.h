// halvern-desk: a surface of one center section and a row of fader packs, played against the small Vandra of the
// host. The desk makes the unit objects, hands them to the host, and from then on speaks to them in frames only:
// what a person does becomes the bytes the hardware would send, and what the desk tells is decoded from the bytes
// each unit sent its hardware.
//
// It is also the tests' fixture:
//   desk.Tap("strip1.fader.mute");
//   EXPECT_TRUE(desk.IsLit("strip1.fader.mute"));
#pragma once

#include "desk/ElementResolver.h"
#include "desk/ModuleUnitFactory.h"
#include "desk/ScriptParser.h"
#include "desk/SurfaceImage.h"
#include "desk/UnitFactory.h"
#include "host/Host.h"
#include "platform/srx/TTokenTask.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace desk {

class Desk final : private TTokenTaskMonitor {
public:
    static constexpr std::size_t kMinPacks = 1;
    static constexpr std::size_t kMaxPacks = 8;
    static constexpr std::size_t kDefaultPacks = 2;
    // What `PlayScript` gives for a script with a wrong or failing line.
    static constexpr int kScriptError = 2;
    // The desk's clock starts a minute before its 32-bit tick count wraps, so that whatever keeps time is played
    // across the wrap by any script that runs longer.
    static constexpr std::uint32_t kClockStart = 0xFFFFFFFFu - 60u * 60u + 1u;

    // Units from the module at `module`; throws DeskError when it cannot be loaded or makes no units. What
    // `print`, `show` and the trace write goes to `out`.
    explicit Desk(std::size_t packs = kDefaultPacks, const std::string& module = ModuleUnitFactory::DefaultPath(),
                  std::ostream& out = std::cout);
    Desk(std::unique_ptr<UnitFactory> factory, std::size_t packs, std::ostream& out = std::cout);
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;
    ~Desk() override;

    // ---- Scripts -------------------------------------------------------------------------------------------
    // Checks every line, then plays them in order. A wrong line, or one that fails as it is played, is reported
    // as `SCRIPT:LINE: what is wrong` on `errors`, and the answer is kScriptError; otherwise 0.
    int PlayScript(std::string_view text, std::string_view scriptName, std::ostream& errors);
    // One line of a script; throws DeskError when it is wrong or fails.
    void Run(std::string_view line);

    // ---- What a person does --------------------------------------------------------------------------------
    void Press(std::string_view element);
    void Release(std::string_view element);
    void Tap(std::string_view element);
    void Move(std::string_view element, std::int32_t position);
    void Turn(std::string_view element, std::int32_t steps);
    void Wait(std::uint32_t ticks);
    void SendPacket(std::string_view unit, std::span<const std::uint8_t> bytes);
    void OpenSession();
    void CloseSession();
    void ReopenSession();
    // Saves the application preferences, deletes every unit and starts new ones from them, with no session.
    void Restart();

    // ---- What the surface shows ----------------------------------------------------------------------------
    // `E = VALUE`, with E as given.
    std::string Print(std::string_view element) const;
    std::string Value(std::string_view element) const;
    bool IsLit(std::string_view element) const;
    // Null while the element was never sent anything.
    const ElementState* StateOf(std::string_view element) const;
    std::string Show() const;
    // Whether the desk decodes the frames that the units send into its picture of the surface, which all of the
    // above read (on from the start). A desk that nobody asks what the surface shows can leave it off: the frames
    // still reach the trace.
    void SetKeepsPicture(bool keep) { mKeepsPicture = keep; }

    // ---- The trace -----------------------------------------------------------------------------------------
    // What is sent (`trace on`); with `All`, also each packet a unit receives and each token that it hands to its
    // listeners (`trace all`).
    enum class TraceLevel : std::uint8_t { Off, On, All };
    void SetTrace(TraceLevel level) { mTracing = level; }
    void SetTrace(bool on) { SetTrace(on ? TraceLevel::On : TraceLevel::Off); }
    // The lines traced since the last call.
    std::vector<std::string> TakeTrace();
    // Whether the desk keeps the lines that it traces for TakeTrace, as well as writing them out (on from the
    // start). A desk that nobody asks for its trace keeps none: a long traced script then holds no more than an
    // untraced one.
    void SetKeepsTrace(bool keep);

    vandra::Host& GetHost() { return mHost; }
    const ElementResolver& GetResolver() const { return mResolver; }
    std::size_t GetNumPacks() const { return mPacks; }
    // Unit 0 is the center section, unit n pack n.
    TSRX_Controller* GetUnit(std::size_t unit) const { return mUnits.at(unit)->controller; }
    const SurfaceImage& GetImage(std::size_t unit) const { return mUnits.at(unit)->image; }

private:
    struct Unit {
        Desk* desk = nullptr;
        std::string name;
        ESRX_UnitType kind = kSRX_FaderPack;
        TSRX_Controller* controller = nullptr;
        SurfaceImage image;
    };

    static void ReceivePacket(const void* packet, std::int16_t size, std::uint32_t flags, TSRXPersonality* personality);
    void Received(Unit& unit, std::span<const std::uint8_t> packet);
    void StartUnits();
    void DeleteUnits();
    void Execute(const ScriptCommand& command);
    // A track of the open session; throws DeskError while none is open or when it has no such track.
    vandra::Track& SessionTrack(std::uint32_t id) const;
    // One value that Vandra keeps, set and announced as Vandra's own automation or audio would.
    void SetValue(const ValuePath& path, std::int32_t number);
    void OnMeterRequest(const vandra::MeterRequest& request);
    void Deliver(std::size_t unit, std::span<const std::uint8_t> bytes);
    Element Find(std::string_view element) const;
    void Trace(std::string line);
    void OnBroadcast(const TSRX_Controller& from, const SZunSDSToken& token) override;
    void OnCommand(const TSRX_Controller& from, const TSRX_Command& command) override;
    bool WatchesTokens() const override { return mTracing == TraceLevel::All; }
    void OnToken(const TSRX_Controller& to, const TSDSName& source, const SZunSDSToken& token,
                 std::size_t listeners) override;
    bool Tracing() const { return mTracing != TraceLevel::Off; }

    std::unique_ptr<UnitFactory> mFactory;
    std::size_t mPacks;
    std::ostream& mOut;
    ElementResolver mResolver;
    ScriptParser mParser;
    vandra::Host mHost;
    std::vector<std::unique_ptr<Unit>> mUnits;
    TraceLevel mTracing = TraceLevel::Off;
    bool mKeepsPicture = true;
    bool mKeepsTrace = true;
    std::vector<std::string> mTrace;
};

} // namespace desk
