#include "platform/cask/Sys_TypedInStream.h"

#include "platform/cask/Cmn_Bytes.h"
#include "platform/cask/Sys_StreamError.h"

#include <array>
#include <string>

namespace {
// Values come from Cmn_Bytes in their unsigned wire form, as enums of that width: the only form its templates
// take for every width with the standard library in use.
enum class Wire16 : std::uint16_t {};
enum class Wire32 : std::uint32_t {};

void RequireTarget(const void* target) {
    if (target == nullptr) throw Sys_StreamError("typed in-stream: no target to read into");
}

Sys_StreamError NotThere(std::size_t count, std::int32_t position) {
    return Sys_StreamError("typed in-stream: " + std::to_string(count) + " bytes are not there at " +
                           std::to_string(position));
}
} // namespace

Sys_TypedInStream::Sys_TypedInStream(std::int32_t size, Cmn_ByteReader* memory)
    : mWindow{0, size}
    , mMemory(memory) {
    if (size < 0) throw Sys_StreamError("typed in-stream: negative size " + std::to_string(size));
}

Sys_TypedInStream::~Sys_TypedInStream() = default;

// From memory the value is loaded where it lies, without copying its bytes out first.
template <class Wire>
Wire Sys_TypedInStream::ReadValue() {
    if (mMemory != nullptr) {
        const std::int32_t position = Position();
        RequireWithin(position, sizeof(Wire));
        Wire value{};
        if (!mMemory->ReadLE(value)) throw NotThere(sizeof(Wire), position);
        return value;
    }
    std::array<std::uint8_t, sizeof(Wire)> bytes{};
    ReadWithin(bytes);
    return Cmn_Bytes::LoadLE<Wire>(bytes.data());
}

void Sys_TypedInStream::Read(std::int16_t* value) {
    RequireTarget(value);
    *value = static_cast<std::int16_t>(ReadValue<Wire16>());
}

void Sys_TypedInStream::Read(std::int32_t* value) {
    RequireTarget(value);
    *value = static_cast<std::int32_t>(ReadValue<Wire32>());
}

void Sys_TypedInStream::Read(bool* value) {
    RequireTarget(value);
    *value = ReadValue<std::uint8_t>() != 0;
}

void Sys_TypedInStream::ReadBlock(void* data, std::int32_t length) {
    if (length < 0) throw Sys_StreamError("typed in-stream: negative block length " + std::to_string(length));
    if (length == 0) return;
    RequireTarget(data);
    ReadWithin(std::span<std::uint8_t>(static_cast<std::uint8_t*>(data), static_cast<std::size_t>(length)));
}

void Sys_TypedInStream::SetPos(std::int32_t position) {
    if (position < mWindow.begin || position > mWindow.end)
        throw Sys_StreamError("typed in-stream: position " + std::to_string(position) + " is outside [" +
                              std::to_string(mWindow.begin) + ", " + std::to_string(mWindow.end) + "]");
    MoveTo(position);
}

void Sys_TypedInStream::Skip(std::int32_t count) {
    if (count < 0 || count > GetRemaining())
        throw Sys_StreamError("typed in-stream: cannot skip " + std::to_string(count) + " bytes at " +
                              std::to_string(Position()) + " of [" + std::to_string(mWindow.begin) + ", " +
                              std::to_string(mWindow.end) + ")");
    MoveTo(Position() + count);
}

// The memory's size is the stream's, which fits an int32_t.
std::int32_t Sys_TypedInStream::Position() const {
    return mMemory != nullptr ? static_cast<std::int32_t>(mMemory->Position()) : Tell();
}

void Sys_TypedInStream::MoveTo(std::int32_t position) {
    if (mMemory == nullptr)
        Seek(position);
    else if (!mMemory->Seek(static_cast<std::size_t>(position)))
        throw Sys_StreamError("typed in-stream: position " + std::to_string(position) + " is past the end " +
                              std::to_string(mMemory->Size()));
}

void Sys_TypedInStream::RequireWithin(std::int32_t position, std::size_t count) const {
    if (position < mWindow.begin || position > mWindow.end || count > static_cast<std::size_t>(mWindow.end - position))
        throw Sys_StreamError("typed in-stream: " + std::to_string(count) + " bytes at " + std::to_string(position) +
                              " are not within [" + std::to_string(mWindow.begin) + ", " + std::to_string(mWindow.end) +
                              ")");
}

void Sys_TypedInStream::ReadWithin(std::span<std::uint8_t> bytes) {
    const std::int32_t position = Position();
    RequireWithin(position, bytes.size());
    if (mMemory == nullptr)
        ReadBytes(bytes);
    else if (!mMemory->ReadBytes(bytes))
        throw NotThere(bytes.size(), position);
}
