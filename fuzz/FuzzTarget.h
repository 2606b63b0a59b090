// How a fuzz target is run. A target is a class with:
//
//   static constexpr std::size_t kStarts;                       the states an input can start from
//   static std::size_t StartOf(std::span<const std::uint8_t>);  the one this input starts from (below kStarts)
//   explicit Target(std::size_t start);                         builds that state
//   void Play(std::span<const std::uint8_t> input);             plays the input on it
//
// `HALVERN_FUZZ_TARGET(Target)` makes its entry point. The libFuzzer entry (and the replay program, which calls
// it) builds the start afresh for every input. The fork-server program builds every start once, then forks for
// each input and plays it in the child, on a copy of the very state that a fresh start would give: building a
// surface takes far longer than playing an input on it. Either way an input plays alone, so a fault that one run
// finds replays by itself on the other.
#pragma once

#include "platform/tarnext/TarnExt.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#if defined(__AFL_FUZZ_TESTCASE_LEN)
#include "ForkServer.h"
#endif

namespace fuzz {

template <class Target>
void PlayFresh(std::span<const std::uint8_t> input) {
    const std::size_t start = Target::StartOf(input);
    // A start that the fork server never built would be a fault of the target's, not of the input's.
    if (start >= Target::kStarts) std::abort();
    Target target(start);
    target.Play(input);
}

#if defined(__AFL_FUZZ_TESTCASE_LEN)
// Every start built, each with the clock as it left it (a start is the only one that runs in a fresh process, and
// the clock is the process's).
template <class Target>
struct PreparedStarts {
    std::vector<std::unique_ptr<Target>> targets;
    std::vector<std::uint32_t> clocks;

    PreparedStarts() {
        for (std::size_t start = 0; start < Target::kStarts; ++start) {
            targets.push_back(std::make_unique<Target>(start));
            clocks.push_back(TarnTickCount());
        }
    }
    void Play(std::span<const std::uint8_t> input) {
        const std::size_t start = Target::StartOf(input);
        TarnSetTickCount(clocks[start]);
        targets[start]->Play(input);
    }
};
#endif

} // namespace fuzz

#if defined(__AFL_FUZZ_TESTCASE_LEN)
// The fork server: the child ends without taking the surface down, which is the same for every input and would
// cost more than the input; the replay program takes it down for every input it plays.
// (AFL++'s own macros cast and narrow as C does.)
#define HALVERN_FUZZ_TARGET(Target)                                                                                    \
    _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Wold-style-cast\"")                          \
        _Pragma("clang diagnostic ignored \"-Wshorten-64-to-32\"") __AFL_FUZZ_INIT();                                  \
    int main() {                                                                                                       \
        static fuzz::PreparedStarts<Target> starts;                                                                    \
        fuzz::PrepareForForking();                                                                                     \
        __AFL_INIT();                                                                                                  \
        const std::uint8_t* data = __AFL_FUZZ_TESTCASE_BUF;                                                            \
        const std::size_t size = static_cast<std::size_t>(__AFL_FUZZ_TESTCASE_LEN);                                    \
        starts.Play({data, size});                                                                                     \
        std::_Exit(0);                                                                                                 \
    }                                                                                                                  \
    _Pragma("clang diagnostic pop")
#else
#define HALVERN_FUZZ_TARGET(Target)                                                                                    \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                                \
        fuzz::PlayFresh<Target>({data, size});                                                                         \
        return 0;                                                                                                      \
    }
#endif
