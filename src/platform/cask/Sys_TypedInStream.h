// Reads the values of a record back in the order they were written (see Sys_TypedOutStream), within a window.
//
// The window is the whole stream until a record reader (FF_StreamHeaderReader) narrows it to the bytes of the
// record it found, and widens it again when it closes; records nest, and so do the windows. Nothing outside the
// window can be read or reached with SetPos: a read that does not fit throws Sys_StreamError and leaves its
// target and the position alone.
#pragma once

#include "platform/cask/Cmn_Bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class FF_StreamHeaderReader;

class Sys_TypedInStream {
public:
    virtual ~Sys_TypedInStream();

    Sys_TypedInStream(const Sys_TypedInStream&) = delete;
    Sys_TypedInStream& operator=(const Sys_TypedInStream&) = delete;

    // A null target throws, before anything is read.
    void Read(std::int16_t* value) {
        RequireTarget(value);
        *value = static_cast<std::int16_t>(ReadValue<Wire16>());
    }
    void Read(std::int32_t* value) {
        RequireTarget(value);
        *value = static_cast<std::int32_t>(ReadValue<Wire32>());
    }
    // Any byte other than 0 is true.
    void Read(bool* value) {
        RequireTarget(value);
        *value = ReadValue<std::uint8_t>() != 0;
    }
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

    // Values come from Cmn_Bytes in their unsigned wire form, as enums of that width: the only form its templates
    // take for every width with the standard library in use.
    enum class Wire16 : std::uint16_t {};
    enum class Wire32 : std::uint32_t {};

    // The checks on every value read are here, where the readers can inline them; what they throw is built
    // out of line.
    static void RequireTarget(const void* target) {
        if (target == nullptr) ThrowNoTarget();
    }
    // Throws unless `count` bytes at `position` lie within the window.
    void RequireWithin(std::int32_t position, std::size_t count) const {
        if (position < mWindow.begin || position > mWindow.end ||
            count > static_cast<std::size_t>(mWindow.end - position))
            ThrowNotWithin(position, count);
    }
    [[noreturn]] static void ThrowNoTarget();
    [[noreturn]] void ThrowNotWithin(std::int32_t position, std::size_t count) const;
    [[noreturn]] static void ThrowNotThere(std::size_t count, std::int32_t position);

    void ReadWithin(std::span<std::uint8_t> bytes);
    // One value of the unsigned wire type `Wire`, little-endian, within the window. From memory the value is
    // loaded where it lies, without copying its bytes out first.
    template <class Wire>
    Wire ReadValue() {
        if (mMemory != nullptr) {
            const std::int32_t position = Position();
            RequireWithin(position, sizeof(Wire));
            Wire value{};
            if (!mMemory->ReadLE(value)) ThrowNotThere(sizeof(Wire), position);
            return value;
        }
        std::array<std::uint8_t, sizeof(Wire)> bytes{};
        ReadWithin(bytes);
        return Cmn_Bytes::LoadLE<Wire>(bytes.data());
    }
    // The memory's size is the stream's, which fits an int32_t.
    std::int32_t Position() const {
        return mMemory != nullptr ? static_cast<std::int32_t>(mMemory->Position()) : Tell();
    }
    void MoveTo(std::int32_t position);

    Window mWindow;
    Cmn_ByteReader* mMemory;
};
