// A sink of bytes with a position that can be moved back, so that a record header can be patched with its length
// once the record is complete.
//
// Every failure throws Sys_StreamError; a write that fails writes nothing.
#pragma once

#include <cstdint>
#include <span>

class Sys_OutStream {
public:
    virtual ~Sys_OutStream();

    Sys_OutStream(const Sys_OutStream&) = delete;
    Sys_OutStream& operator=(const Sys_OutStream&) = delete;

    // Writes the bytes at the position and moves past them.
    virtual void Write(std::span<const std::uint8_t> bytes) = 0;

    virtual std::uint32_t GetPos() const = 0;

    // Any position up to the end of what was written so far.
    virtual void SetPos(std::uint32_t position) = 0;

protected:
    Sys_OutStream() = default;
};
