// Reads the values of a record back in the order they were written (see Sys_TypedOutStream), within a window.
//
// The window is the whole stream until a record reader (FF_StreamHeaderReader) narrows it to the bytes of the
// record it found, and widens it again when it closes; records nest, and so do the windows. Nothing outside the
// window can be read or reached with SetPos: a read that does not fit throws Sys_StreamError and leaves its
// target and the position alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class Cmn_ByteReader;
class FF_StreamHeaderReader;

class Sys_TypedInStream {
public:
    virtual ~Sys_TypedInStream();

    Sys_TypedInStream(const Sys_TypedInStream&) = delete;
    Sys_TypedInStream& operator=(const Sys_TypedInStream&) = delete;

    // A null target throws, before anything is read.
    void Read(std::int16_t* value);
    void Read(std::int32_t* value);
    // Any byte other than 0 is true.
    void Read(bool* value);
    template <class T>
    void Read(T*) = delete;

    // A length of 0 reads nothing, a negative one throws.
    void ReadBlock(void* data, std::int32_t length);

    std::int32_t GetPos() const { return Position(); }
    // The bytes of the window after the position.
    std::int32_t GetRemaining() const { return mWindow.end - Position(); }

    // Any position within the window; SetPos(GetPos() + n) skips n bytes.
    void SetPos(std::int32_t position);
    // Passes over `count` bytes: a count that is read from the bytes themselves, so any value at all. A negative one,
    // or one past the window's end, throws and leaves the position alone.
    void Skip(std::int32_t count);

protected:
    // The window starts as [0, size). A stream whose bytes lie in memory passes their reader, which then holds
    // the position: values are read from it directly, without a call through the stream for each.
    explicit Sys_TypedInStream(std::int32_t size, Cmn_ByteReader* memory = nullptr);

    virtual void ReadBytes(std::span<std::uint8_t> bytes) = 0;
    virtual std::int32_t Tell() const = 0;
    virtual void Seek(std::int32_t position) = 0;

private:
    friend class FF_StreamHeaderReader;

    struct Window {
        std::int32_t begin = 0;
        std::int32_t end = 0;
    };

    // Throws unless `count` bytes at `position` lie within the window.
    void RequireWithin(std::int32_t position, std::size_t count) const;
    void ReadWithin(std::span<std::uint8_t> bytes);
    // One value of the unsigned wire type `Wire`, little-endian, within the window.
    template <class Wire>
    Wire ReadValue();
    std::int32_t Position() const;
    void MoveTo(std::int32_t position);

    Window mWindow;
    Cmn_ByteReader* mMemory;
};
