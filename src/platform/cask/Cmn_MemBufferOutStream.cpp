/*
 * Fills a fixed buffer through a bounded writer while tracking the furthest byte written, so that
 * a header can be patched afterwards without losing the record's length.
 */
#include "platform/cask/Cmn_MemBufferOutStream.h"

#include "platform/cask/Sys_StreamError.h"

#include <algorithm>
#include <string>

Cmn_MemBufferOutStream::Cmn_MemBufferOutStream(void* buffer, std::uint32_t capacity) {
    if (buffer == nullptr && capacity != 0)
        throw Sys_StreamError("memory out-stream: no buffer for " + std::to_string(capacity) + " bytes");
    if (capacity != 0) mWriter = Cmn_ByteWriter(std::span<std::uint8_t>(static_cast<std::uint8_t*>(buffer), capacity));
}

void Cmn_MemBufferOutStream::Write(std::span<const std::uint8_t> bytes) {
    if (!mWriter.WriteBytes(bytes))
        throw Sys_StreamError("memory out-stream: " + std::to_string(bytes.size()) + " bytes do not fit at " +
                              std::to_string(mWriter.Position()) + " of " + std::to_string(mWriter.Size()));
    // After 20 bytes, going back to 4 and writing 4 more leaves the position at 8 and mEndPos at
    // 20.
    mEndPos = std::max(mEndPos, GetPos());
}

std::uint32_t Cmn_MemBufferOutStream::GetPos() const { return static_cast<std::uint32_t>(mWriter.Position()); }

void Cmn_MemBufferOutStream::SetPos(std::uint32_t position) {
    // The limit is what has been written, not the capacity, so a seek cannot leave a gap of
    // unwritten bytes inside the record.
    if (position > mEndPos || !mWriter.Seek(position))
        throw Sys_StreamError("memory out-stream: position " + std::to_string(position) + " is past the end " +
                              std::to_string(mEndPos));
}
