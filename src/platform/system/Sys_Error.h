// The calling thread's last error: what a failed system call of this layer leaves behind for its caller to ask.
//
// A call sets the code when it fails and leaves it alone when it succeeds, so a caller that wants to tell "failed"
// from "nothing to report" clears it first. The numbers are the ones the library's error checks expect.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t kSysErrorNone = 0;
inline constexpr std::uint32_t kSysErrorInvalidHandle = 6;
inline constexpr std::uint32_t kSysErrorInvalidParameter = 87;
inline constexpr std::uint32_t kSysErrorInsufficientBuffer = 122;
inline constexpr std::uint32_t kSysErrorModuleNotFound = 126;
// The module carries no readable string table: none at all, or a damaged one.
inline constexpr std::uint32_t kSysErrorResourceDataNotFound = 1812;
// The module's string table has no text with the asked id.
inline constexpr std::uint32_t kSysErrorResourceNotFound = 1814;

std::uint32_t GetLastError();
void SetLastError(std::uint32_t error);
