// A 16-byte unique id of a track or a strip instance: stored, copied and streamed as its 16 raw bytes.
//
// The default id is the null id (all zero). Ids order by their bytes, first byte first, as unsigned values: a
// total order, so that maps keyed by ids sort the same way on every run. The host makes its ids from two 64-bit
// numbers, written most significant byte first, so that the ids sort as the numbers do.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <type_traits>

class Sys_Umid {
public:
    static constexpr std::size_t kSize = 16;

    constexpr Sys_Umid() = default;
    explicit Sys_Umid(std::span<const std::uint8_t, kSize> bytes);

    static Sys_Umid NoID() { return Sys_Umid(); }
    static Sys_Umid FromParts(std::uint64_t high, std::uint64_t low);

    std::span<const std::uint8_t, kSize> GetBytes() const { return mBytes; }
    bool IsNull() const;

    friend bool operator==(const Sys_Umid&, const Sys_Umid&) = default;
    friend std::strong_ordering operator<=>(const Sys_Umid& a, const Sys_Umid& b) { return a.mBytes <=> b.mBytes; }

private:
    std::array<std::uint8_t, kSize> mBytes{};
};

static_assert(sizeof(Sys_Umid) == Sys_Umid::kSize && std::is_trivially_copyable_v<Sys_Umid>);
