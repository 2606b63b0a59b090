/*
 * Turns a non-zero system result code into an exception that carries the code both as a number and
 * in its message.
 */
#include "platform/cask/Sys_OSError.h"

#include <string>

namespace {
// The text "open" with error -5 gives "open (error -5)".
std::string Describe(std::int32_t error, const char* text) {
    return std::string(text != nullptr ? text : "") + " (error " + std::to_string(error) + ")";
}
} // namespace

Sys_OSError::Sys_OSError(std::int32_t error, const char* text)
    : std::runtime_error(Describe(error, text))
    , mError(error) {}

Sys_OSError::~Sys_OSError() = default;

void Sys_ThrowIfOSErr(std::int32_t error, const char* text) {
    if (error != 0) throw Sys_OSError(error, text);
}
