// Looks at every frame that the units of a desk send their hardware, and finds the frames that a surface never
// needs: a frame that shows its element what the element already shows, and a second frame for one element within
// one call into the system (an input, the work of a token, a tick), where only the element's last state was due.
//
// An element is what a frame addresses, its type and its id bytes on one unit. An element whose picture its unit
// gave up (it was invalidated, or a hand moved a fader) may be sent anything next, and so may every element of a unit
// started anew.
#pragma once

#include "desk/Desk.h"
#include "platform/srx/TSRX_ComponentID.h"
#include "platform/srx/TTokenTask.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace soak {

class FrameAudit final : public TTokenTaskMonitor {
public:
    // Watches `desk` from now until it is destroyed, and passes on to the desk's own monitor all that it sees.
    explicit FrameAudit(desk::Desk& desk);
    FrameAudit(const FrameAudit&) = delete;
    FrameAudit& operator=(const FrameAudit&) = delete;
    ~FrameAudit() override;

    // Each line of the script, before the desk plays it, for the findings to tell where they were made.
    void NoteLine(std::string_view line) { mLine = line; }

    // All the frames found since the start.
    std::size_t GetCount() const { return mCount; }
    // The first few found since the last call, each with its element's name as `name` gives it, and how many more.
    using Namer = std::function<std::string(std::size_t unit, TSRX_ComponentID id)>;
    std::vector<std::string> TakeFindings(const Namer& name);

private:
    struct Finding {
        std::size_t unit = 0;
        TSRX_ComponentID id;
        std::string what;
    };
    struct Shown {
        std::vector<std::uint8_t> frame;
        std::uint64_t call = 0;
        // False once the unit gave up its picture, until its next frame.
        bool known = true;
    };
    struct Unit {
        const TSRX_Controller* controller = nullptr;
        std::unordered_map<std::uint32_t, Shown> elements;
    };

    void OnBroadcast(const TSRX_Controller& from, const SZunSDSToken& token) override;
    void OnCommand(const TSRX_Controller& from, const TSRX_Command& command) override;
    bool WatchesTokens() const override;
    void OnToken(const TSRX_Controller& to, const TSDSName& source, const SZunSDSToken& token,
                 std::size_t listeners) override;
    void OnAttach(const TSRX_Controller& unit) override;
    void OnPacket(const TSRX_Controller& from, std::span<const std::uint8_t> packet) override;
    void OnShownForgotten(const TSRX_Controller& from, TSRX_ComponentID id) override;
    void OnCallEnd() override;

    Unit* UnitOf(const TSRX_Controller& controller, std::size_t& index);
    void Look(std::size_t unit, Unit& shown, std::span<const std::uint8_t> frame, bool inCall);
    void Find(std::size_t unit, std::span<const std::uint8_t> frame, std::string what);

    desk::Desk& mDesk;
    TTokenTaskMonitor* mDeskMonitor;
    std::vector<Unit> mUnits;
    // The frame types seen: what an id names on each of them is given up together.
    std::vector<std::uint8_t> mTypes;
    std::uint64_t mCall = 1;
    std::string mLine;
    std::size_t mCount = 0;
    std::size_t mUntold = 0;
    std::vector<Finding> mFindings;
};

} // namespace soak
