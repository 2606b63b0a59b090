// A source of a known number of bytes with a movable position.
//
// Every failure throws Sys_StreamError; a read that fails leaves its target and the position alone.
#pragma once

#include <cstdint>
#include <span>

class Sys_InStream {
public:
    virtual ~Sys_InStream();

    Sys_InStream(const Sys_InStream&) = delete;
    Sys_InStream& operator=(const Sys_InStream&) = delete;

    // Fills all of `bytes` from the position and moves past them.
    virtual void Read(std::span<std::uint8_t> bytes) = 0;

    virtual std::uint32_t GetPos() const = 0;

    // Any position from 0 to GetSize().
    virtual void SetPos(std::uint32_t position) = 0;

    virtual std::uint32_t GetSize() const = 0;

protected:
    Sys_InStream() = default;
};
