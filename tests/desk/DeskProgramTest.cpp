// halvern-desk as its command line runs it: the options, and a script that it reads from standard input. What the
// script prints and traces goes out as it is made; the desk holds none of it, so that a long traced script needs no
// more memory than an untraced one.
#include "desk/DeskProgram.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

using testing::HasSubstr;

// The bytes that the process holds on its heap now.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// An output that keeps nothing of what it is given: it counts the lines, and notes the heap in use at the first
// line and the most in use at any line.
class HeapWatch final : public std::streambuf {
public:
    std::size_t lines = 0;
    std::size_t first = 0;
    std::size_t most = 0;

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        const auto ends = std::count(text, text + count, '\n');
        if (ends > 0) Note(static_cast<std::size_t>(ends));
        return count;
    }
    int_type overflow(int_type c) override {
        if (c == '\n') Note(1);
        return traits_type::not_eof(c);
    }

private:
    void Note(std::size_t ends) {
        const std::size_t now = HeapInUse();
        if (lines == 0) first = now;
        most = std::max(most, now);
        lines += ends;
    }
};

int RunDesk(std::vector<std::string_view> args, const std::string& script, std::ostream& out, std::ostream& err) {
    std::istringstream in(script);
    return desk::RunDeskProgram(args, in, out, err);
}

const std::string kModule = std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME;

TEST(DeskProgramTest, ATracedScriptHoldsNoMoreThanAnUntracedOne) {
    // The transport playing in the sends view: every strip's meters and rings move, and each tick traces a few
    // dozen lines.
    const std::string script = "session open\n"
                               "tap global1.sends\n"
                               "host transport 1\n"
                               "print strip1.fader.display\n"
                               "trace all\n"
                               "wait 2000\n"
                               "trace off\n"
                               "print strip1.fader.display\n";
    HeapWatch watch;
    std::ostream out(&watch);
    std::ostringstream err;
    ASSERT_EQ(RunDesk({"--module", kModule, "-"}, script, out, err), 0) << err.str();
    EXPECT_GT(watch.lines, 10000u) << "the trace went out";
    // Held, the lines of the trace would take some megabytes by the end.
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    EXPECT_LT(watch.most - watch.first, kMiB)
        << "the heap grew from " << watch.first << " to " << watch.most << " bytes while the trace went out";
}

TEST(DeskProgramTest, AWrongCommandLineIsAnErrorWithTheUsage) {
    struct Case {
        std::vector<std::string_view> args;
        const char* problem;
    };
    const Case cases[] = {
        {{}, "no script"},
        {{"--packs", "9", "-"}, "--packs takes 1 to 8, not 9"},
        {{"--packs"}, "--packs needs a value"},
        {{"--verbose", "-"}, "unknown option --verbose"},
        {{"a.desk", "b.desk"}, "one script only"},
        {{"/nonexistent/a.desk"}, "cannot read /nonexistent/a.desk"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunDesk(c.args, "", out, err), 2) << c.problem;
        EXPECT_THAT(err.str(), HasSubstr(c.problem));
        EXPECT_THAT(err.str(), HasSubstr("usage: halvern-desk"));
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunDesk({"--module", kModule, "-"}, "session open\nwait x\n", out, err), 2);
    EXPECT_EQ(err.str(), "-:2: the ticks must be a number, not 'x'\n");
}

} // namespace
