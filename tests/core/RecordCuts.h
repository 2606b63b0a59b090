// Where to cut a run of saved records to see that every cut reads safely: at each record's start, at every byte of
// its header (the id, version and length that a reader trusts), and at a stride through its data up to its last
// byte, so that every record is cut in its header, in its data and at its end without cutting at every byte.
#pragma once

#include "platform/cask/Cmn_Bytes.h"
#include "platform/cask/FF_StreamHeader.h"

#include <cstdint>
#include <span>
#include <vector>

namespace records {

// The end of each record that follows another from the start: a header and the data that its length gives.
inline std::vector<std::size_t> RecordEnds(std::span<const std::uint8_t> bytes) {
    std::vector<std::size_t> ends;
    const Cmn_ByteReader reader(bytes);
    std::size_t position = 0;
    std::int32_t length = 0;
    while (reader.PeekLE(position + 4, length) && length >= 0) {
        position += static_cast<std::size_t>(FF_StreamHeader::kSize) + static_cast<std::size_t>(length);
        ends.push_back(position);
    }
    return ends;
}

// The lengths to cut `bytes` to, ascending, each shorter than the whole.
inline std::vector<std::size_t> CutLengths(std::span<const std::uint8_t> bytes, std::size_t stride = 7) {
    std::vector<std::size_t> cuts;
    std::size_t start = 0;
    for (std::size_t end : RecordEnds(bytes)) {
        const std::size_t data = start + static_cast<std::size_t>(FF_StreamHeader::kSize);
        for (std::size_t cut = start; cut < data && cut < end; ++cut)
            cuts.push_back(cut);
        for (std::size_t cut = data; cut + 1 < end; cut += stride)
            cuts.push_back(cut);
        if (end > data) cuts.push_back(end - 1);
        start = end;
    }
    for (std::size_t cut = start; cut < bytes.size(); cut += stride)
        cuts.push_back(cut);
    std::erase_if(cuts, [&](std::size_t cut) { return cut >= bytes.size(); });
    return cuts;
}

} // namespace records
