// The idle loop of a whole desk with the session open: a tick with nothing to do, which sends no frame; a tick of
// the playing transport between two meter passes; and the tick with the meter pass of every strip in the sends
// view with its ring meters, transport playing.
#include "BenchDesk.h"

#include <benchmark/benchmark.h>

namespace {

// A tick with nothing to do: session open, transport stopped, everything settled. It sends no frame.
void BM_IdleTick(benchmark::State& state) {
    bench::BenchDesk& bench = bench::DeskFor(bench::Packs(state), bench::Setup::kStopped);
    const std::size_t before = bench.Frames();
    for (auto _ : state)
        bench.desk.Wait(1);
    const std::size_t frames = bench.Frames() - before;
    bench::ReportFrames(state, frames);
    if (frames != 0) state.SkipWithError("an idle tick with nothing to do sent frames");
}
BENCHMARK(BM_IdleTick)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// While the transport plays, the ticks between two meter passes send the counter's new time: only those are timed.
void BM_PlayingTick(benchmark::State& state) {
    bench::BenchDesk& bench = bench::DeskFor(bench::Packs(state), bench::Setup::kPlaying);
    std::size_t frames = 0;
    bench::AlignTicks(bench.desk, true);
    for (auto _ : state) {
        state.PauseTiming();
        bench.desk.Wait(1); // the meter pass
        const std::size_t before = bench.Frames();
        state.ResumeTiming();
        bench.desk.Wait(1);
        state.PauseTiming();
        frames += bench.Frames() - before;
        state.ResumeTiming();
    }
    bench::ReportFrames(state, frames);
}
BENCHMARK(BM_PlayingTick)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// The tick that runs the meter pass; the idle tick before it is not timed.
void BM_MeterPass(benchmark::State& state) {
    bench::BenchDesk& bench = bench::DeskFor(bench::Packs(state), bench::Setup::kSendsRingMeters);
    std::size_t frames = 0;
    bench::AlignTicks(bench.desk, false);
    for (auto _ : state) {
        state.PauseTiming();
        bench.desk.Wait(1); // an idle tick
        const std::size_t before = bench.Frames();
        state.ResumeTiming();
        bench.desk.Wait(1);
        state.PauseTiming();
        frames += bench.Frames() - before;
        state.ResumeTiming();
    }
    bench::ReportFrames(state, frames);
    state.counters["strips"] = static_cast<double>(bench.Strips());
}
BENCHMARK(BM_MeterPass)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace
