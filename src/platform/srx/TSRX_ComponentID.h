// The address of one component of a unit: two 16-bit fields that the unit's layout assigns.
//
// Every frame carries one. The default value addresses nothing: an input message holds it until a frame fills it.
// Ids are map keys (the component's input set, its listeners), so they order and hash.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

class TSRX_ComponentID {
public:
    static constexpr std::uint16_t kNone = 0xFFFF;

    constexpr TSRX_ComponentID() = default;
    constexpr TSRX_ComponentID(std::uint16_t first, std::uint16_t second)
        : mFirst(first)
        , mSecond(second) {}

    constexpr std::uint16_t First() const { return mFirst; }
    constexpr std::uint16_t Second() const { return mSecond; }

    friend constexpr bool operator==(const TSRX_ComponentID&, const TSRX_ComponentID&) = default;
    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the defaulted comparison.
    friend constexpr std::strong_ordering operator<=>(const TSRX_ComponentID&, const TSRX_ComponentID&) = default;

private:
    std::uint16_t mFirst = kNone;
    std::uint16_t mSecond = kNone;
};

template <>
struct std::hash<TSRX_ComponentID> {
    std::size_t operator()(const TSRX_ComponentID& id) const noexcept {
        return (static_cast<std::size_t>(id.First()) << 16) | id.Second();
    }
};
