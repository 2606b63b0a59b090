// The module opened, its units started and played, deleted and the module closed, a hundred times over: nothing it
// allocated may stay behind, reachable or not.
#include "desk/Desk.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime answers these two.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __lsan_do_recoverable_leak_check();
#define HALVERN_COUNTS_ALLOCATIONS 1
#endif

namespace {

#if HALVERN_COUNTS_ALLOCATIONS
void PlayOnce() {
    std::ostringstream out;
    desk::Desk desk(1, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out);
    desk.OpenSession();
    desk.Run("host transport 1");
    desk.Tap("strip1.fader.mute");
    desk.Move("strip2.fader.fader", 600);
    desk.Tap("global1.sends");
    desk.Turn("strip3.control.rotary1", 3);
    desk.Tap("superfader.masters");
    desk.Wait(4);
    desk.ReopenSession();
}

// What the C library and the loader keep of each load that comes and goes (the module's exit handlers, the
// loader's object table), which no unload gives back.
constexpr std::size_t kLoaderBytesPerLoad = 2048;
#endif

TEST(ModuleLifetimeTest, AHundredLoadsAndUnloadsLeaveNothingBehind) {
#if HALVERN_COUNTS_ALLOCATIONS
    // The first round leaves what the process keeps for good (the loader's and the streams' own); every later round
    // must give back all it took.
    PlayOnce();
    const std::size_t settled = __sanitizer_get_current_allocated_bytes();
    for (int round = 1; round < 100; ++round)
        PlayOnce();
    EXPECT_LE(__sanitizer_get_current_allocated_bytes(), settled + 99 * kLoaderBytesPerLoad);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#else
    GTEST_SKIP() << "counts allocations under the address sanitizer only";
#endif
}

} // namespace
