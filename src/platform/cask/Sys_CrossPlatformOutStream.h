// The typed out-stream over a byte stream: a memory buffer for a strip state, a vector for preferences.
#pragma once

#include "platform/cask/Sys_OutStream.h"
#include "platform/cask/Sys_TypedOutStream.h"

class Sys_CrossPlatformOutStream : public Sys_TypedOutStream {
public:
    // The byte stream must outlive this one.
    explicit Sys_CrossPlatformOutStream(Sys_OutStream& out)
        : mOut(out) {}

    std::int32_t GetPos() const override;
    void SetPos(std::int32_t position) override;

private:
    void WriteBytes(std::span<const std::uint8_t> bytes) override;

    Sys_OutStream& mOut;
};
