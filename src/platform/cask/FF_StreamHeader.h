// The layout of a record header, shared by the writer and the reader of records.
//
//   offset 0  W16 record id
//   offset 2  W16 version
//   offset 4  W32 length: the number of data bytes that follow the header
//
// Eight bytes, little-endian like every value of the typed streams. The length is what lets a reader skip a
// record it does not want, and tell a damaged header (a length past the end of the enclosing bytes) from a good
// one.
#pragma once

#include <cstdint>

struct FF_StreamHeader {
    static constexpr std::int32_t kLengthOffset = 4;
    static constexpr std::int32_t kSize = 8;
};
