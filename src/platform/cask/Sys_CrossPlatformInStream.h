// The typed in-stream over a byte stream, such as the used bytes of a strip state or a preferences blob.
#pragma once

#include "platform/cask/Sys_InStream.h"
#include "platform/cask/Sys_TypedInStream.h"

class Sys_CrossPlatformInStream : public Sys_TypedInStream {
public:
    // The byte stream must outlive this one, and keep its size; the window is all of it.
    explicit Sys_CrossPlatformInStream(Sys_InStream& in);

private:
    void ReadBytes(std::span<std::uint8_t> bytes) override;
    std::int32_t Tell() const override;
    void Seek(std::int32_t position) override;

    Sys_InStream& mIn;
};
