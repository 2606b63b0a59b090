/*
 * Keeps one tick count for the whole program, changed only through TarnSetTickCount, and offers
 * two bounded copies.
 */
#include "platform/tarnext/TarnExt.h"

#include <cstring>

namespace {
std::uint32_t gTicks = 0;
}

std::uint32_t TarnTickCount() { return gTicks; }

void TarnSetTickCount(std::uint32_t ticks) { gTicks = ticks; }

// The unsigned subtraction wraps before the cast: from 0xFFFFFFFE to 3 gives 5. Distances of 2^31
// ticks or more come out negative.
std::int32_t TarnTicksSince(std::uint32_t earlier) { return static_cast<std::int32_t>(gTicks - earlier); }

void TarnMemCopy(void* destination, const void* source, std::int32_t count) {
    if (count > 0) std::memmove(destination, source, static_cast<std::size_t>(count));
}

void TarnCopyName(char (&destination)[256], const char (&source)[256]) {
    std::size_t length = strnlen(source, sizeof(source) - 1);
    std::memcpy(destination, source, length);
    destination[length] = '\0';
}
