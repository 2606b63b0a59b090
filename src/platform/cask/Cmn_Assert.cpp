/*
 * Passes failed assertions to one shared reporter, guarded by a mutex. A condition that holds
 * returns before the lock is touched. A failed one copies the reporter under the lock and calls
 * the copy, so a reporter replaced at that moment stays alive until its call ends.
 */
#include "platform/cask/Cmn_Assert.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace {

// "path:line: assertion failed: expression", or the whole text when it carries no path.
void ReportToStandardError(const char* text, std::int32_t line) {
    const std::string_view joined(text);
    const std::size_t separator = joined.find(Cmn_Assert::kSeparator);
    const std::string expression(joined.substr(0, separator));
    const std::string path(separator == std::string_view::npos
                               ? std::string_view("?")
                               : joined.substr(separator + Cmn_Assert::kSeparator.size()));
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", path.c_str(), static_cast<int>(line), expression.c_str());
}

std::mutex gMutex;
Cmn_Assert::Reporter gReporter = ReportToStandardError;

} // namespace

void Cmn_Assert::HandleMagicAssert(bool condition, const char* text, std::int32_t line) {
    if (condition) return;
    Reporter reporter;
    {
        const std::scoped_lock lock(gMutex);
        reporter = gReporter;
    }
    // Called outside the lock, so that a reporter may itself assert or install another reporter.
    reporter(text != nullptr ? text : "", line);
}

Cmn_Assert::Reporter Cmn_Assert::SetReporter(Reporter reporter) {
    // Calling an empty std::function throws, so gReporter must hold something callable at all
    // times.
    if (!reporter) reporter = ReportToStandardError;
    const std::scoped_lock lock(gMutex);
    return std::exchange(gReporter, std::move(reporter));
}

std::string Cmn_Assert::JoinText(std::string_view expression, std::string_view path) {
    std::string text;
    text.reserve(expression.size() + kSeparator.size() + path.size());
    text.append(expression).append(kSeparator).append(path);
    return text;
}
