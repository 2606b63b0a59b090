// Opens a record in a typed out-stream for as long as it lives: the constructor writes the header (see
// FF_StreamHeader) with a length of 0, the destructor patches in the length of what was written since.
//
// Records nest: a writer made while another lives writes a record inside it. When writing the record fails, the
// destructor still closes it over the bytes that did get written, so that the stream stays readable.
#pragma once

#include "platform/cask/Sys_TypedOutStream.h"

#include <cstdint>

class FF_StreamHeaderWriter {
public:
    // The document is accepted for the callers' sake and not used.
    FF_StreamHeaderWriter(void* document, Sys_TypedOutStream& out, std::int16_t id, std::int16_t version);
    ~FF_StreamHeaderWriter();

    FF_StreamHeaderWriter(const FF_StreamHeaderWriter&) = delete;
    FF_StreamHeaderWriter& operator=(const FF_StreamHeaderWriter&) = delete;

private:
    Sys_TypedOutStream& mOut;
    std::int32_t mHeaderPos;
};
