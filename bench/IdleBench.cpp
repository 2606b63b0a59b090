// The idle loop of a whole desk: one tick with nothing to do, with a session open and the transport playing.
#include "desk/Desk.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

void BM_IdleTick(benchmark::State& state) {
    std::ostringstream out;
    desk::Desk desk(static_cast<std::size_t>(state.range(0)), std::string(HALVERN_MODULE_DIR) + "/libHalvern.so", out);
    desk.OpenSession();
    desk.Run("host transport 1");
    desk.Wait(120);
    for (auto _ : state)
        desk.Wait(1);
}
BENCHMARK(BM_IdleTick)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace
