#include "platform/cask/Sys_Umid.h"

#include "platform/cask/Cmn_Bytes.h"

#include <algorithm>

namespace {
// The halves go to Cmn_Bytes as an enum of their width: the only form its templates take for every width with
// the standard library in use.
enum class Wire64 : std::uint64_t {};
} // namespace

Sys_Umid::Sys_Umid(std::span<const std::uint8_t, kSize> bytes) { std::ranges::copy(bytes, mBytes.begin()); }

Sys_Umid Sys_Umid::FromParts(std::uint64_t high, std::uint64_t low) {
    Sys_Umid id;
    Cmn_Bytes::StoreBE(id.mBytes.data(), static_cast<Wire64>(high));
    Cmn_Bytes::StoreBE(id.mBytes.data() + sizeof(high), static_cast<Wire64>(low));
    return id;
}

bool Sys_Umid::IsNull() const { return *this == NoID(); }
