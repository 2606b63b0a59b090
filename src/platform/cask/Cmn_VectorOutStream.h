// Writes into a growing vector, for records whose size is not known beforehand (preferences).
//
// The stream starts at the end of what the vector already holds, so that records can be appended; a write in the
// middle overwrites and grows the vector as far as it reaches.
#pragma once

#include "platform/cask/Sys_OutStream.h"

#include <cstdint>
#include <vector>

class Cmn_VectorOutStream : public Sys_OutStream {
public:
    // The vector must outlive the stream.
    explicit Cmn_VectorOutStream(std::vector<std::uint8_t>& bytes);

    void Write(std::span<const std::uint8_t> bytes) override;
    std::uint32_t GetPos() const override { return mPosition; }
    void SetPos(std::uint32_t position) override;

private:
    std::vector<std::uint8_t>& mBytes;
    std::uint32_t mPosition;
};
