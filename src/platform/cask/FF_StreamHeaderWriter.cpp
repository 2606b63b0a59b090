#include "platform/cask/FF_StreamHeaderWriter.h"

#include "platform/cask/FF_StreamHeader.h"

#include <algorithm>

FF_StreamHeaderWriter::FF_StreamHeaderWriter(void* /*document*/, Sys_TypedOutStream& out, std::int16_t id,
                                             std::int16_t version)
    : mOut(out)
    , mHeaderPos(out.GetPos()) {
    mOut.Write(id);
    mOut.Write(version);
    mOut.Write(std::int32_t{0});
}

FF_StreamHeaderWriter::~FF_StreamHeaderWriter() {
    // A destructor may run while an error unwinds the writing of the record; it must not throw a second one.
    try {
        const std::int32_t end = mOut.GetPos();
        const std::int32_t length = std::max(end - (mHeaderPos + FF_StreamHeader::kSize), std::int32_t{0});
        mOut.SetPos(mHeaderPos + FF_StreamHeader::kLengthOffset);
        mOut.Write(length);
        mOut.SetPos(end);
    } catch (...) {
    }
}
