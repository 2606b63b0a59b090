// Reads from a run of bytes that the caller owns, such as the used bytes of a saved strip state or a loaded
// preferences blob. Nothing is copied; nothing past `end` is ever touched.
#pragma once

#include "platform/cask/Cmn_Bytes.h"
#include "platform/cask/Sys_InStream.h"

#include <cstdint>

class Cmn_MemBufferInStream : public Sys_InStream {
public:
    // [begin, end) must stay valid while the stream lives; both null is an empty stream.
    Cmn_MemBufferInStream(const void* begin, const void* end);

    void Read(std::span<std::uint8_t> bytes) override;
    std::uint32_t GetPos() const override;
    void SetPos(std::uint32_t position) override;
    std::uint32_t GetSize() const override;

    // The bytes and the position, for a typed stream that reads its values straight from them.
    Cmn_ByteReader& GetReader() { return mReader; }

private:
    Cmn_ByteReader mReader;
};
