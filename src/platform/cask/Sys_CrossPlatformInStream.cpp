/*
 * Adapts a byte stream with unsigned positions to the typed stream's signed ones, refusing sizes
 * and positions above 2147483647. The size is checked during construction, so an oversized stream
 * fails before any value is read.
 */
#include "platform/cask/Sys_CrossPlatformInStream.h"

#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Sys_StreamError.h"

#include <limits>
#include <string>

namespace {
constexpr auto kMaxPosition = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());

std::int32_t Addressable(std::uint32_t position) {
    if (position > kMaxPosition)
        throw Sys_StreamError("typed in-stream: position " + std::to_string(position) + " is too far to address");
    return static_cast<std::int32_t>(position);
}
// Gives the base class the memory stream's own reader, not a copy, so both work on one position.
// Other kinds of stream yield null and are reached through the virtual calls below.
Cmn_ByteReader* MemoryOf(Sys_InStream& in) {
    auto* memory = dynamic_cast<Cmn_MemBufferInStream*>(&in);
    return memory != nullptr ? &memory->GetReader() : nullptr;
}
} // namespace

Sys_CrossPlatformInStream::Sys_CrossPlatformInStream(Sys_InStream& in)
    : Sys_TypedInStream(Addressable(in.GetSize()), MemoryOf(in))
    , mIn(in) {}

void Sys_CrossPlatformInStream::ReadBytes(std::span<std::uint8_t> bytes) { mIn.Read(bytes); }

std::int32_t Sys_CrossPlatformInStream::Tell() const { return Addressable(mIn.GetPos()); }

void Sys_CrossPlatformInStream::Seek(std::int32_t position) { mIn.SetPos(static_cast<std::uint32_t>(position)); }
