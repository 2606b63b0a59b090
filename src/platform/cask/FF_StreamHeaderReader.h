// Finds a record by its id and keeps the typed in-stream inside it for as long as it lives.
//
// The search starts at the stream's position and walks forward through the headers in the current window,
// skipping the records of other ids by their lengths. Found: the version is the one written, the stream stands at
// the first data byte and its window is the record's bytes; the destructor restores the enclosing window and
// leaves the stream just after the record, however much of it was read (also when reading it threw). Not found,
// or stopped by a damaged header (a length past the window): the reader is not present, its version is 0 and the
// stream is back where the search started. Either way the next record can be looked for.
#pragma once

#include "platform/cask/Sys_StdStreamHeaderReader.h"
#include "platform/cask/Sys_TypedInStream.h"

#include <cstdint>

class FF_StreamHeaderReader : public Sys_StdStreamHeaderReader {
public:
    // Kept for the callers, which pass kUseExtendedTOC; the search is the same either way.
    enum EUseExtendedTOC : std::int32_t { kNoExtendedTOC = 0, kUseExtendedTOC = 1 };

    // The document and the last flag are accepted for the callers' sake and not used.
    FF_StreamHeaderReader(void* document, Sys_TypedInStream& in, std::int16_t id, EUseExtendedTOC useExtendedTOC,
                          bool flag);
    ~FF_StreamHeaderReader();

    FF_StreamHeaderReader(const FF_StreamHeaderReader&) = delete;
    FF_StreamHeaderReader& operator=(const FF_StreamHeaderReader&) = delete;

private:
    void Find(std::int16_t id);

    Sys_TypedInStream& mIn;
    Sys_TypedInStream::Window mOuter;
    // Found: the end of the record. Not found: where the search started.
    std::int32_t mLeavePos;
};
