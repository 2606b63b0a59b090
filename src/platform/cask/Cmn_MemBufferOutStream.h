// Writes into a fixed buffer that the caller owns, such as the data bytes of a saved strip state. A write that
// does not fit throws; GetEndPos tells how many bytes the record took.
#pragma once

#include "platform/cask/Cmn_Bytes.h"
#include "platform/cask/Sys_OutStream.h"

#include <cstdint>

class Cmn_MemBufferOutStream : public Sys_OutStream {
public:
    // The buffer must outlive the stream; it may be null only when the capacity is 0.
    Cmn_MemBufferOutStream(void* buffer, std::uint32_t capacity);

    void Write(std::span<const std::uint8_t> bytes) override;
    std::uint32_t GetPos() const override;
    void SetPos(std::uint32_t position) override;

    // The highest position reached: the number of bytes that hold something written.
    std::uint32_t GetEndPos() const { return mEndPos; }

private:
    Cmn_ByteWriter mWriter;
    std::uint32_t mEndPos = 0;
};
