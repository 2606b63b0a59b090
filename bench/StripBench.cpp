// The input road of a desk of a center section and one or five packs, session open and transport playing: a
// fader frame in, the host changed, the frames out; the same for an encoder of the sends view; and the main bank
// moved by one strip.
#include "BenchDesk.h"

#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TTrackDataIf.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

const TOutputSectionDataIf& Output(desk::Desk& desk, std::uint32_t track, bool main, std::int16_t send) {
    return *desk.GetHost().GetSession().FindTrack(track)->GetOutput(main, send);
}

void BM_FaderRoundTrip(benchmark::State& state) {
    bench::BenchDesk& bench = bench::DeskFor(bench::Packs(state), bench::Setup::kPlaying);
    desk::Desk& desk = bench.desk;
    const TOutputSectionDataIf& kick = Output(desk, 1, true, 0);
    const desk::Element fader = bench.Find("strip1.fader.fader");
    std::array<std::array<std::uint8_t, desk::InputFrame::kFaderLength>, 1024> frames{};
    for (std::size_t position = 0; position < frames.size(); ++position)
        frames[position] = desk::InputFrame::Fader(fader.id, static_cast<std::int32_t>(position));
    desk.Press("strip1.fader.fader");
    const std::size_t before = bench.Frames();
    benchmark::IterationCount unchanged = 0;
    std::size_t position = 0;
    for (auto _ : state) {
        const std::int32_t level = kick.GetLevel();
        position = (position + 7) % frames.size();
        bench.Send(fader, frames[position]);
        if (kick.GetLevel() == level) ++unchanged;
    }
    bench::ReportFrames(state, bench.Frames() - before);
    desk.Release("strip1.fader.fader");
    if (unchanged > state.iterations() / 2) state.SkipWithError("the fader did not move Kick's volume");
}
BENCHMARK(BM_FaderRoundTrip)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// Send A's encoder on Kick's strip, one step up and one down in turn.
void BM_EncoderRoundTrip(benchmark::State& state) {
    bench::BenchDesk& bench = bench::DeskFor(bench::Packs(state), bench::Setup::kSendsRingMeters);
    desk::Desk& desk = bench.desk;
    const TOutputSectionDataIf& sendA = Output(desk, 1, false, 0);
    const desk::Element rotary = bench.Find("strip1.control.rotary1");
    const std::array<std::array<std::uint8_t, desk::InputFrame::kRotaryLength>, 2> turns{
        desk::InputFrame::Rotary(rotary.id, -1), desk::InputFrame::Rotary(rotary.id, 1)};
    const std::size_t before = bench.Frames();
    benchmark::IterationCount unchanged = 0;
    std::size_t step = 0;
    for (auto _ : state) {
        const std::int32_t level = sendA.GetLevel();
        bench.Send(rotary, turns[step]);
        if (sendA.GetLevel() == level) ++unchanged;
        step = 1 - step;
    }
    bench::ReportFrames(state, bench.Frames() - before);
    if (unchanged > state.iterations() / 2) state.SkipWithError("the encoder did not move Kick's send A");
}
BENCHMARK(BM_EncoderRoundTrip)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// The same move as a script's `move` line, read by the desk each time.
void BM_FaderScriptLine(benchmark::State& state) {
    bench::BenchDesk& bench = bench::DeskFor(bench::Packs(state), bench::Setup::kPlaying);
    desk::Desk& desk = bench.desk;
    desk.Press("strip1.fader.fader");
    std::int32_t position = 0;
    for (auto _ : state) {
        position = (position + 7) % 1024;
        desk.Move("strip1.fader.fader", position);
    }
    desk.Release("strip1.fader.fader");
}
BENCHMARK(BM_FaderScriptLine)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// Each iteration moves every strip of the main bank by one: to its right neighbour's track, then back.
void BM_BankByOne(benchmark::State& state) {
    bench::BenchDesk& bench = bench::DeskFor(bench::Packs(state), bench::Setup::kPlaying);
    desk::Desk& desk = bench.desk;
    const std::size_t before = bench.Frames();
    bool right = true;
    for (auto _ : state) {
        const char* key = right ? "bank.right1" : "bank.left1";
        desk.Press(key);
        desk.Release(key);
        right = !right;
    }
    bench::ReportFrames(state, bench.Frames() - before);
    state.counters["strips"] = static_cast<double>(bench.Strips());
    if (!right) {
        desk.Press("bank.left1");
        desk.Release("bank.left1");
    }
    if (desk.Value("strip1.fader.display") != "\"Kick  \"") state.SkipWithError("the bank did not come back");
}
BENCHMARK(BM_BankByOne)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace
