// The main road of a desk of a center section and one or five packs, session open and transport playing: a fader
// frame in, the host changed, the frames out; a meter pass of every strip; and the main bank moved by one strip and
// back.
#include "desk/Desk.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

desk::Desk& PlayingDesk(std::size_t packs, std::ostringstream& out) {
    static std::unique_ptr<desk::Desk> desk;
    static std::size_t made = 0;
    if (!desk || made != packs) {
        desk.reset();
        desk = std::make_unique<desk::Desk>(packs, std::string(HALVERN_MODULE_DIR) + "/libHalvern.so", out);
        desk->OpenSession();
        desk->Run("host transport 1");
        desk->Wait(120);
        made = packs;
    }
    return *desk;
}

void BM_FaderRoundTrip(benchmark::State& state) {
    std::ostringstream out;
    desk::Desk& desk = PlayingDesk(static_cast<std::size_t>(state.range(0)), out);
    desk.Press("strip1.fader.fader");
    std::int32_t position = 0;
    for (auto _ : state) {
        desk.Move("strip1.fader.fader", position);
        position = (position + 7) % 1024;
    }
    desk.Release("strip1.fader.fader");
}
BENCHMARK(BM_FaderRoundTrip)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_MeterPass(benchmark::State& state) {
    std::ostringstream out;
    desk::Desk& desk = PlayingDesk(static_cast<std::size_t>(state.range(0)), out);
    // Two ticks: one idle, one with the meter pass.
    for (auto _ : state)
        desk.Wait(2);
}
BENCHMARK(BM_MeterPass)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_BankByOne(benchmark::State& state) {
    std::ostringstream out;
    desk::Desk& desk = PlayingDesk(static_cast<std::size_t>(state.range(0)), out);
    // Each iteration moves every strip of the main bank to its right neighbour's track and back: two steps.
    for (auto _ : state) {
        for (const char* key : {"bank.right1", "bank.left1"}) {
            desk.Press(key);
            desk.Release(key);
        }
    }
    state.SetItemsProcessed(2 * state.iterations());
    if (desk.Value("strip1.fader.display") != "\"Kick  \"") state.SkipWithError("the bank did not come back");
}
BENCHMARK(BM_BankByOne)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace
