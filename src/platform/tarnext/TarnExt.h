// The extension library: the tick clock that holds and double presses count in, and two small copies.
//
// A tick is 1/60 s. The clock does not run by itself: whoever drives the surface (the desk, a test) advances it,
// so that every run of a script sees the same times. It is a 32-bit count and wraps; compare two ticks only by
// their wrapped difference (TarnTicksSince).
#pragma once

#include <cstdint>

// The current tick count.
std::uint32_t TarnTickCount();

// Sets the tick count; only the driver of the surface calls this.
void TarnSetTickCount(std::uint32_t ticks);

// The ticks from `earlier` to now, as a signed wrapped difference: correct across the clock's wrap.
std::int32_t TarnTicksSince(std::uint32_t earlier);

// Copies `count` bytes unchanged; a count of 0 or less copies nothing.
void TarnMemCopy(void* destination, const void* source, std::int32_t count);

// Copies the null-terminated text of a 256-byte name buffer into a 256-byte destination, always terminated.
void TarnCopyName(char (&destination)[256], const char (&source)[256]);
