#include "platform/cask/FF_StreamHeaderReader.h"

#include "platform/cask/FF_StreamHeader.h"
#include "platform/cask/Sys_StreamError.h"

FF_StreamHeaderReader::FF_StreamHeaderReader(void* /*document*/, Sys_TypedInStream& in, std::int16_t id,
                                             EUseExtendedTOC /*useExtendedTOC*/, bool /*flag*/)
    : mIn(in)
    , mOuter(in.mWindow)
    , mLeavePos(in.GetPos()) {
    try {
        Find(id);
    } catch (const Sys_StreamError&) {
        // Only a stream that changed under the window gets here; treat it as a record that is not there.
        mIn.mWindow = mOuter;
        mIn.SetPos(mLeavePos);
    }
}

FF_StreamHeaderReader::~FF_StreamHeaderReader() {
    try {
        mIn.mWindow = mOuter;
        mIn.SetPos(mLeavePos);
    } catch (...) {
    }
}

void FF_StreamHeaderReader::Find(std::int16_t id) {
    const std::int32_t start = mIn.GetPos();
    std::int32_t position = start;
    // Every step moves forward by at least a header, so the walk ends.
    while (position >= mOuter.begin && position <= mOuter.end && mOuter.end - position >= FF_StreamHeader::kSize) {
        mIn.SetPos(position);
        std::int16_t foundId = 0;
        std::int16_t version = 0;
        std::int32_t length = 0;
        mIn.Read(&foundId);
        mIn.Read(&version);
        mIn.Read(&length);
        const std::int32_t dataBegin = position + FF_StreamHeader::kSize;
        if (length < 0 || length > mOuter.end - dataBegin) break;
        if (foundId == id) {
            SetFound(version);
            mIn.mWindow = {dataBegin, dataBegin + length};
            mLeavePos = dataBegin + length;
            return;
        }
        position = dataBegin + length;
    }
    mIn.SetPos(start);
}
