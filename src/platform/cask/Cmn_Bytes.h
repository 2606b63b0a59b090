// Bounded access to bytes from the outside world: frames, tokens and records.
//
// Nothing in the system casts a buffer to a structure. Every multi-byte value that crosses a boundary is read
// or written here, with its byte order named and its bounds checked, so that a short or damaged input can never
// lead a reader past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace Cmn_Bytes {

template <class T>
concept Scalar = std::is_integral_v<T> || std::is_enum_v<T>;

// The unsigned type of the same width, for integers and enumerations alike.
template <Scalar T>
using Unsigned = std::make_unsigned_t<
    typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type>;

template <Scalar T>
constexpr T LoadLE(const std::uint8_t* p) {
    using U = Unsigned<T>;
    U value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value = static_cast<U>(value | static_cast<U>(static_cast<U>(p[i]) << (8 * i)));
    return static_cast<T>(value);
}

template <Scalar T>
constexpr T LoadBE(const std::uint8_t* p) {
    using U = Unsigned<T>;
    U value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value = static_cast<U>(value | static_cast<U>(static_cast<U>(p[i]) << (8 * (sizeof(T) - 1 - i))));
    return static_cast<T>(value);
}

template <Scalar T>
constexpr void StoreLE(std::uint8_t* p, T v) {
    using U = Unsigned<T>;
    const U value = static_cast<U>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

template <Scalar T>
constexpr void StoreBE(std::uint8_t* p, T v) {
    using U = Unsigned<T>;
    const U value = static_cast<U>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * (sizeof(T) - 1 - i)));
}

} // namespace Cmn_Bytes

// Reads values from a fixed run of bytes. A read that does not fit fails, leaves its target alone and leaves the
// position where it was.
class Cmn_ByteReader {
public:
    constexpr Cmn_ByteReader() = default;
    constexpr explicit Cmn_ByteReader(std::span<const std::uint8_t> bytes)
        : mBytes(bytes) {}

    constexpr std::size_t Size() const { return mBytes.size(); }
    constexpr std::size_t Position() const { return mPosition; }
    constexpr std::size_t Remaining() const { return mBytes.size() - mPosition; }
    constexpr bool Has(std::size_t count) const { return count <= Remaining(); }

    constexpr bool Seek(std::size_t position) {
        if (position > mBytes.size()) return false;
        mPosition = position;
        return true;
    }
    constexpr bool Skip(std::size_t count) {
        if (!Has(count)) return false;
        mPosition += count;
        return true;
    }

    template <Cmn_Bytes::Scalar T>
    constexpr bool ReadLE(T& out) {
        if (!Has(sizeof(T))) return false;
        out = Cmn_Bytes::LoadLE<T>(mBytes.data() + mPosition);
        mPosition += sizeof(T);
        return true;
    }
    template <Cmn_Bytes::Scalar T>
    constexpr bool ReadBE(T& out) {
        if (!Has(sizeof(T))) return false;
        out = Cmn_Bytes::LoadBE<T>(mBytes.data() + mPosition);
        mPosition += sizeof(T);
        return true;
    }
    bool ReadBytes(std::span<std::uint8_t> out) {
        if (!Has(out.size())) return false;
        if (!out.empty()) std::memcpy(out.data(), mBytes.data() + mPosition, out.size());
        mPosition += out.size();
        return true;
    }

    // A value at a fixed offset, for layouts given by offset (tokens); false when the bytes end before it.
    template <Cmn_Bytes::Scalar T>
    constexpr bool PeekLE(std::size_t offset, T& out) const {
        if (offset > mBytes.size() || sizeof(T) > mBytes.size() - offset) return false;
        out = Cmn_Bytes::LoadLE<T>(mBytes.data() + offset);
        return true;
    }

    constexpr std::span<const std::uint8_t> Rest() const { return mBytes.subspan(mPosition); }

private:
    std::span<const std::uint8_t> mBytes;
    std::size_t mPosition = 0;
};

// Writes values into a fixed run of bytes. A write that does not fit fails and writes nothing.
class Cmn_ByteWriter {
public:
    constexpr Cmn_ByteWriter() = default;
    constexpr explicit Cmn_ByteWriter(std::span<std::uint8_t> bytes)
        : mBytes(bytes) {}

    constexpr std::size_t Size() const { return mBytes.size(); }
    constexpr std::size_t Position() const { return mPosition; }
    constexpr std::size_t Remaining() const { return mBytes.size() - mPosition; }
    constexpr bool Has(std::size_t count) const { return count <= Remaining(); }

    constexpr bool Seek(std::size_t position) {
        if (position > mBytes.size()) return false;
        mPosition = position;
        return true;
    }

    template <Cmn_Bytes::Scalar T>
    constexpr bool WriteLE(T value) {
        if (!Has(sizeof(T))) return false;
        Cmn_Bytes::StoreLE<T>(mBytes.data() + mPosition, value);
        mPosition += sizeof(T);
        return true;
    }
    template <Cmn_Bytes::Scalar T>
    constexpr bool WriteBE(T value) {
        if (!Has(sizeof(T))) return false;
        Cmn_Bytes::StoreBE<T>(mBytes.data() + mPosition, value);
        mPosition += sizeof(T);
        return true;
    }
    bool WriteBytes(std::span<const std::uint8_t> bytes) {
        if (!Has(bytes.size())) return false;
        if (!bytes.empty()) std::memcpy(mBytes.data() + mPosition, bytes.data(), bytes.size());
        mPosition += bytes.size();
        return true;
    }

    // A value at a fixed offset, for layouts given by offset (tokens); false when the bytes end before it.
    template <Cmn_Bytes::Scalar T>
    constexpr bool PokeLE(std::size_t offset, T value) {
        if (offset > mBytes.size() || sizeof(T) > mBytes.size() - offset) return false;
        Cmn_Bytes::StoreLE<T>(mBytes.data() + offset, value);
        return true;
    }

private:
    std::span<std::uint8_t> mBytes;
    std::size_t mPosition = 0;
};
