/*
 * Adapts a byte stream with unsigned positions to signed ones, checking each conversion before it
 * is made.
 */
#include "platform/cask/Sys_CrossPlatformOutStream.h"

#include "platform/cask/Sys_StreamError.h"

#include <limits>
#include <string>

std::int32_t Sys_CrossPlatformOutStream::GetPos() const {
    const std::uint32_t position = mOut.GetPos();
    if (position > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        throw Sys_StreamError("typed out-stream: position " + std::to_string(position) + " is too far to address");
    return static_cast<std::int32_t>(position);
}

void Sys_CrossPlatformOutStream::SetPos(std::int32_t position) {
    // Unchecked, -1 would be cast to 4294967295.
    if (position < 0) throw Sys_StreamError("typed out-stream: negative position " + std::to_string(position));
    mOut.SetPos(static_cast<std::uint32_t>(position));
}

void Sys_CrossPlatformOutStream::WriteBytes(std::span<const std::uint8_t> bytes) {
    // Positions stay addressable as 32-bit signed values, so that GetPos can always answer.
    const auto last = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    const std::uint32_t position = mOut.GetPos();
    // The first test must come before the subtraction, which would wrap for a position beyond the
    // limit. At position 2147483640, 7 bytes still fit and 8 are refused, before anything reaches
    // the byte stream.
    if (position > last || bytes.size() > last - position)
        throw Sys_StreamError("typed out-stream: " + std::to_string(bytes.size()) + " bytes would pass the end");
    mOut.Write(bytes);
}
