#include "platform/cask/Cmn_MemBufferInStream.h"

#include "platform/cask/Sys_StreamError.h"

#include <functional>
#include <limits>
#include <string>

Cmn_MemBufferInStream::Cmn_MemBufferInStream(const void* begin, const void* end) {
    if ((begin == nullptr) != (end == nullptr) || std::less<>()(end, begin))
        throw Sys_StreamError("memory in-stream: the end lies before the beginning");
    if (begin == end) return;
    const auto* first = static_cast<const std::uint8_t*>(begin);
    const auto size = static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - first);
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw Sys_StreamError("memory in-stream: " + std::to_string(size) + " bytes are too many to address");
    mReader = Cmn_ByteReader(std::span<const std::uint8_t>(first, size));
}

void Cmn_MemBufferInStream::ThrowShort(std::size_t count) const {
    throw Sys_StreamError("memory in-stream: " + std::to_string(count) + " bytes are not there at " +
                          std::to_string(mReader.Position()) + " of " + std::to_string(mReader.Size()));
}

void Cmn_MemBufferInStream::ThrowPastEnd(std::uint32_t position) const {
    throw Sys_StreamError("memory in-stream: position " + std::to_string(position) + " is past the end " +
                          std::to_string(mReader.Size()));
}
