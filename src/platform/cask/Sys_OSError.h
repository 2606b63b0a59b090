// A failure reported by the operating system, with its error code, for the callers that check a system call's
// result with Sys_ThrowIfOSErr.
#pragma once

#include <cstdint>
#include <stdexcept>

class Sys_OSError : public std::runtime_error {
public:
    // `text` says what was being done; null is taken as empty.
    Sys_OSError(std::int32_t error, const char* text);
    ~Sys_OSError() override;

    std::int32_t GetError() const { return mError; }

private:
    std::int32_t mError;
};

// Throws Sys_OSError when `error` is not 0.
void Sys_ThrowIfOSErr(std::int32_t error, const char* text);
