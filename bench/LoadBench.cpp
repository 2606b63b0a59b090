// A desk from nothing: the module loaded, the center section and five packs started, the built-in session
// opened; with the heap's peak above what was in use before, and the allocations made.
#include "BenchDesk.h"
#include "HeapMeter.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

void BM_LoadStartOpen(benchmark::State& state) {
    double peak = 0;
    double allocations = 0;
    for (auto _ : state) {
        const std::size_t inUse = bench::HeapMeter::InUse();
        const std::size_t made = bench::HeapMeter::Allocations();
        bench::HeapMeter::ResetPeak();
        auto bench = std::make_unique<bench::BenchDesk>(bench::Packs(state));
        bench->desk.OpenSession();
        peak = static_cast<double>(bench::HeapMeter::Peak() - inUse) / kMiB;
        allocations = static_cast<double>(bench::HeapMeter::Allocations() - made);
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["units"] = static_cast<double>(bench::Packs(state) + 1);
    state.counters["peak_heap_MiB"] = peak;
    state.counters["allocations"] = allocations;
    state.counters["process_max_rss_MiB"] = static_cast<double>(usage.ru_maxrss) * 1024.0 / kMiB;
}
BENCHMARK(BM_LoadStartOpen)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace
