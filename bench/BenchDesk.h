// The desks the benchmarks play: a center section and one or five packs with the built-in session open, and what
// the units sent their hardware counted in frames, so that each case can say what it did.
#pragma once

#include "core/TQV4_GlobalTokens.h"
#include "desk/Desk.h"
#include "desk/InputFrame.h"
#include "host/Host.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TTokenTask.h"
#include "platform/tarnext/TarnExt.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>

namespace bench {

inline std::string ModulePath() { return std::string(HALVERN_MODULE_DIR) + "/libHalvern.so"; }

// A desk and the stream its prints would go to.
struct BenchDesk {
    std::ostringstream out;
    desk::Desk desk;

    explicit BenchDesk(std::size_t packs)
        : desk(packs, ModulePath(), out) {}

    // Every frame any unit has sent so far.
    std::size_t Frames() const {
        std::size_t frames = 0;
        for (std::size_t unit = 0; unit <= desk.GetNumPacks(); ++unit)
            frames += desk.GetImage(unit).GetNumFrames();
        return frames;
    }
    std::size_t Strips() const { return desk.GetNumPacks() * 16; }

    // The element as its unit's frames name it; the cases send it frames made beforehand, as the hardware would,
    // so that the desk's reading of script lines stays out of the time.
    desk::Element Find(std::string_view name) const {
        std::string error;
        return desk.GetResolver().Resolve(name, error).value();
    }
    void Send(const desk::Element& element, std::span<const std::uint8_t> frame) {
        desk.GetUnit(element.unit)->ReceivePacket(frame);
    }
};

enum class Setup {
    kPlaying,         // session open, transport playing, every strip in its first view
    kSendsRingMeters, // and every strip in the sends view with the send meters on the encoders' rings
    kStopped,         // session open, transport stopped
};

// One desk for each setup and number of packs, made when first asked for and kept for the next case.
inline BenchDesk& DeskFor(std::size_t packs, Setup setup) {
    static std::unique_ptr<BenchDesk> made;
    static std::size_t madePacks = 0;
    static Setup madeSetup = Setup::kPlaying;
    if (made && madePacks == packs && madeSetup == setup) return *made;
    made.reset();
    made = std::make_unique<BenchDesk>(packs);
    desk::Desk& desk = made->desk;
    desk.OpenSession();
    if (setup == Setup::kSendsRingMeters) {
        desk.GetUnit(0)->SendAllControllersToken(SSetGlobalChannelStripSendMetersToken(1));
        for (std::size_t strip = 1; strip <= made->Strips(); ++strip)
            desk.Tap("strip" + std::to_string(strip) + ".edit.sends");
    }
    if (setup != Setup::kStopped) desk.Run("host transport 1");
    desk.Wait(120);
    madePacks = packs;
    madeSetup = setup;
    return *made;
}

// Runs ticks until the next one is of the kind asked for: with a meter pass or without.
inline void AlignTicks(desk::Desk& desk, bool nextRunsMeters) {
    const bool nextIsMeterTick = (TarnTickCount() + 1) % vandra::Host::kMeterTicks == 0;
    if (nextIsMeterTick != nextRunsMeters) desk.Wait(1);
}

inline std::size_t Packs(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)); }

// Frames sent per iteration, as a counter.
inline void ReportFrames(benchmark::State& state, std::size_t frames) {
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

} // namespace bench
