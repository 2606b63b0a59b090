/*
 * Appends to or overwrites a caller's vector, keeping its own 32-bit position apart from the
 * vector's size. A write grows the vector first and moves the position last, so a failed check or
 * allocation leaves the position as it was.
 */
#include "platform/cask/Cmn_VectorOutStream.h"

#include "platform/cask/Cmn_Bytes.h"
#include "platform/cask/Sys_StreamError.h"

#include <limits>
#include <string>

namespace {
constexpr std::uint32_t kMaxSize = std::numeric_limits<std::uint32_t>::max();
}

Cmn_VectorOutStream::Cmn_VectorOutStream(std::vector<std::uint8_t>& bytes)
    : mBytes(bytes)
    , mPosition(0) {
    if (mBytes.size() > kMaxSize) throw Sys_StreamError("vector out-stream: the vector is too large to address");
    mPosition = static_cast<std::uint32_t>(mBytes.size());
}

void Cmn_VectorOutStream::Write(std::span<const std::uint8_t> bytes) {
    // Subtracting from the limit cannot wrap, whereas adding the two sizes first could.
    if (bytes.size() > kMaxSize - mPosition)
        throw Sys_StreamError("vector out-stream: " + std::to_string(bytes.size()) + " bytes do not fit at " +
                              std::to_string(mPosition));
    const std::size_t end = mPosition + bytes.size();
    // With 10 bytes held and the position at 8, writing 4 gives an end of 12 and grows the vector
    // by 2. The writer is made after this, because resizing may move the bytes.
    if (end > mBytes.size()) mBytes.resize(end);
    Cmn_ByteWriter writer(mBytes);
    writer.Seek(mPosition);
    writer.WriteBytes(bytes);
    mPosition = static_cast<std::uint32_t>(end);
}

void Cmn_VectorOutStream::SetPos(std::uint32_t position) {
    if (position > mBytes.size())
        throw Sys_StreamError("vector out-stream: position " + std::to_string(position) + " is past the end " +
                              std::to_string(mBytes.size()));
    mPosition = position;
}
