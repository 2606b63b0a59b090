/*
 * Checks a pair of pointers once, at construction, then leaves every bounds decision to the byte
 * reader and turns its refusals into Sys_StreamError. A refused read or seek leaves the position
 * unchanged, so the message shows where it failed and the caller may carry on from there.
 */
#include "platform/cask/Cmn_MemBufferInStream.h"

#include "platform/cask/Sys_StreamError.h"

#include <functional>
#include <limits>
#include <string>

Cmn_MemBufferInStream::Cmn_MemBufferInStream(const void* begin, const void* end) {
    // One null pointer without the other is refused as well. std::less orders even unrelated
    // pointers, which a plain < does not promise.
    if ((begin == nullptr) != (end == nullptr) || std::less<>()(end, begin))
        throw Sys_StreamError("memory in-stream: the end lies before the beginning");
    if (begin == end) return;
    const auto* first = static_cast<const std::uint8_t*>(begin);
    const auto size = static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - first);
    // The position never passes the size, so this limit keeps the 32-bit casts in GetPos and
    // GetSize lossless.
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw Sys_StreamError("memory in-stream: " + std::to_string(size) + " bytes are too many to address");
    mReader = Cmn_ByteReader(std::span<const std::uint8_t>(first, size));
}

void Cmn_MemBufferInStream::Read(std::span<std::uint8_t> bytes) {
    if (!mReader.ReadBytes(bytes))
        throw Sys_StreamError("memory in-stream: " + std::to_string(bytes.size()) + " bytes are not there at " +
                              std::to_string(mReader.Position()) + " of " + std::to_string(mReader.Size()));
}

std::uint32_t Cmn_MemBufferInStream::GetPos() const { return static_cast<std::uint32_t>(mReader.Position()); }

void Cmn_MemBufferInStream::SetPos(std::uint32_t position) {
    if (!mReader.Seek(position))
        throw Sys_StreamError("memory in-stream: position " + std::to_string(position) + " is past the end " +
                              std::to_string(mReader.Size()));
}

std::uint32_t Cmn_MemBufferInStream::GetSize() const { return static_cast<std::uint32_t>(mReader.Size()); }
