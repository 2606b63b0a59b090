// The heap as the benchmarks see it: every operator new and delete of the process (the module's as well) is
// counted, with the bytes in use and their peak since the last reset.
#pragma once

#include <cstddef>

namespace bench {

struct HeapMeter {
    static std::size_t InUse();
    // The bytes in use at their highest since the last ResetPeak.
    static std::size_t Peak();
    static void ResetPeak();
    static std::size_t Allocations();
};

} // namespace bench
