/*
 * Keeps block reads, skips and position changes inside the current window, then takes one of two
 * routes: through the memory reader when there is one, which then also holds the position, or
 * through the derived stream's ReadBytes and Seek. The window is checked before anything moves, so
 * a request refused there leaves the position as it was.
 */
#include "platform/cask/Sys_TypedInStream.h"

#include "platform/cask/Cmn_Bytes.h"
#include "platform/cask/Sys_StreamError.h"

#include <string>

Sys_TypedInStream::Sys_TypedInStream(std::int32_t size, Cmn_ByteReader* memory)
    : mWindow{0, size}
    , mMemory(memory) {
    // Throwing here abandons the construction, so no stream starts with a window that ends before
    // it begins.
    if (size < 0) throw Sys_StreamError("typed in-stream: negative size " + std::to_string(size));
}

Sys_TypedInStream::~Sys_TypedInStream() = default;

void Sys_TypedInStream::ReadBlock(void* data, std::int32_t length) {
    if (length < 0) throw Sys_StreamError("typed in-stream: negative block length " + std::to_string(length));
    // Returning before the target check lets an empty block come with a null pointer.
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
    // Comparing with the remaining bytes avoids adding an unchecked count: at position 10 of [0,
    // 20), a count of 2147483647 is refused against 10, whereas the sum would overflow.
    if (count < 0 || count > GetRemaining())
        throw Sys_StreamError("typed in-stream: cannot skip " + std::to_string(count) + " bytes at " +
                              std::to_string(Position()) + " of [" + std::to_string(mWindow.begin) + ", " +
                              std::to_string(mWindow.end) + ")");
    MoveTo(Position() + count);
}

// Does not test the window itself; SetPos and Skip do that before they call it.
void Sys_TypedInStream::MoveTo(std::int32_t position) {
    if (mMemory == nullptr)
        Seek(position);
    else if (!mMemory->Seek(static_cast<std::size_t>(position)))
        throw Sys_StreamError("typed in-stream: position " + std::to_string(position) + " is past the end " +
                              std::to_string(mMemory->Size()));
}

void Sys_TypedInStream::ThrowNoTarget() { throw Sys_StreamError("typed in-stream: no target to read into"); }

void Sys_TypedInStream::ThrowNotWithin(std::int32_t position, std::size_t count) const {
    throw Sys_StreamError("typed in-stream: " + std::to_string(count) + " bytes at " + std::to_string(position) +
                          " are not within [" + std::to_string(mWindow.begin) + ", " + std::to_string(mWindow.end) +
                          ")");
}

void Sys_TypedInStream::ThrowNotThere(std::size_t count, std::int32_t position) {
    throw Sys_StreamError("typed in-stream: " + std::to_string(count) + " bytes are not there at " +
                          std::to_string(position));
}

void Sys_TypedInStream::ReadWithin(std::span<std::uint8_t> bytes) {
    // Taken before the read, so that a failure reports where the read began.
    const std::int32_t position = Position();
    RequireWithin(position, bytes.size());
    if (mMemory == nullptr)
        ReadBytes(bytes);
    else if (!mMemory->ReadBytes(bytes))
        ThrowNotThere(bytes.size(), position);
}
