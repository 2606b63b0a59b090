// Reports assertions that failed, without stopping: the surface keeps running and the report says where.
//
// The text of an assertion is the failed expression and the source path joined by kSeparator (JoinText), so that
// a reporter can tell the two apart. The default reporter writes one line to standard error; a test sets its own
// to see what was reported.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Cmn_Assert {
public:
    using Reporter = std::function<void(const char* text, std::int32_t line)>;

    static constexpr std::string_view kSeparator = "@$^$@";

    // Reports (text, line) when the condition is false; a null text is reported as empty.
    static void HandleMagicAssert(bool condition, const char* text, std::int32_t line);

    // Installs a reporter and returns the one it replaces; an empty one puts the default back.
    static Reporter SetReporter(Reporter reporter);

    static std::string JoinText(std::string_view expression, std::string_view path);
};

static_assert(Cmn_Assert::kSeparator.size() == 5);
