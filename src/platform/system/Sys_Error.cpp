/*
 * Stores the last error separately for each thread, starting at kSysErrorNone.
 */
#include "platform/system/Sys_Error.h"

namespace {
thread_local std::uint32_t tLastError = kSysErrorNone;
}

std::uint32_t GetLastError() { return tLastError; }

void SetLastError(std::uint32_t error) { tLastError = error; }
