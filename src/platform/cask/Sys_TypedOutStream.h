// Writes the values of a record: 16- and 32-bit integers and bools, little-endian and unframed (no type tags),
// and raw blocks of bytes. The reader must read the same kinds in the same order.
//
// Only the three value types have an overload. Any other argument (a long, an unsigned, a char, an enum, a
// pointer) is refused at compile time instead of being converted, so that a pointer never becomes a bool and a
// wider value never loses its top silently: the caller says which width it means.
#pragma once

#include <cstdint>
#include <span>

class Sys_TypedOutStream {
public:
    virtual ~Sys_TypedOutStream();

    Sys_TypedOutStream(const Sys_TypedOutStream&) = delete;
    Sys_TypedOutStream& operator=(const Sys_TypedOutStream&) = delete;

    void Write(std::int16_t value);
    void Write(std::int32_t value);
    // One byte: 1 for true, 0 for false.
    void Write(bool value);
    template <class T>
    void Write(T) = delete;

    // The bytes as they are; a length of 0 writes nothing, a negative one throws.
    void WriteBlock(const void* data, std::int32_t length);

    virtual std::int32_t GetPos() const = 0;
    virtual void SetPos(std::int32_t position) = 0;

protected:
    Sys_TypedOutStream() = default;

    virtual void WriteBytes(std::span<const std::uint8_t> bytes) = 0;
};
