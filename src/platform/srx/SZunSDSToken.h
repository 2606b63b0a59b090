// Tokens: the message unit between Vandra, the framework and the surface units.
//
// A token is a 38-byte header (class, id, vendor, product, total size) followed by its payload; all values are
// little-endian. `SZunSDSToken` is a view of one token's bytes, which is what travels and what listeners read.
// A concrete token is a `Token<Class, Id, Fields...>`: its fields say the layout (each field at the next offset
// aligned to two bytes, or to one for single bytes), and its size follows from them. Reading a token's fields
// checks its size once, so a token shorter than what a listener reads is never half-read.
#pragma once

#include "platform/cask/Cmn_Bytes.h"
#include "platform/cask/Sys_Umid.h"
#include "platform/srx/FourCC.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <tuple>

namespace TokenLayout {
inline constexpr std::size_t kWord0 = 0;
inline constexpr std::size_t kClass = 4;
inline constexpr std::size_t kId = 8;
inline constexpr std::size_t kVendor = 12;
inline constexpr std::size_t kProduct = 16;
inline constexpr std::size_t kWord5 = 20;
inline constexpr std::size_t kReserved = 30;
inline constexpr std::size_t kTotalSize = 36;
inline constexpr std::size_t kHeaderSize = 38;
inline constexpr std::size_t kMaxSize = 1024;
} // namespace TokenLayout

// A read-only view of one token. The bytes belong to whoever sent it and live at least for the delivery.
class SZunSDSToken {
public:
    constexpr SZunSDSToken() = default;
    constexpr explicit SZunSDSToken(std::span<const std::uint8_t> bytes)
        : mBytes(bytes) {}

    constexpr std::span<const std::uint8_t> Bytes() const { return mBytes; }
    constexpr std::size_t Size() const { return mBytes.size(); }
    constexpr bool HasHeader() const { return mBytes.size() >= TokenLayout::kHeaderSize; }

    std::uint32_t GetClass() const { return Word(TokenLayout::kClass); }
    std::uint32_t GetID() const { return Word(TokenLayout::kId); }
    std::uint32_t GetVendor() const { return Word(TokenLayout::kVendor); }
    std::uint32_t GetProduct() const { return Word(TokenLayout::kProduct); }
    std::int32_t GetWord0() const { return static_cast<std::int32_t>(Word(TokenLayout::kWord0)); }
    std::int32_t GetWord5() const { return static_cast<std::int32_t>(Word(TokenLayout::kWord5)); }
    std::span<const std::uint8_t> Payload() const {
        return HasHeader() ? mBytes.subspan(TokenLayout::kHeaderSize) : std::span<const std::uint8_t>{};
    }

private:
    std::uint32_t Word(std::size_t offset) const {
        std::uint32_t value = 0;
        Cmn_ByteReader(mBytes).PeekLE(offset, value);
        return value;
    }
    std::span<const std::uint8_t> mBytes;
};

// How one kind of field lies in a token. Records that travel in tokens specialise this for themselves.
template <class T>
struct TokenField;

template <Cmn_Bytes::Scalar T>
struct TokenField<T> {
    static constexpr std::size_t kSize = sizeof(T);
    static void Store(std::uint8_t* p, const T& value) { Cmn_Bytes::StoreLE<T>(p, value); }
    static T Load(const std::uint8_t* p) { return Cmn_Bytes::LoadLE<T>(p); }
};

template <>
struct TokenField<bool> {
    static constexpr std::size_t kSize = 1;
    static void Store(std::uint8_t* p, const bool& value) { *p = value ? 1 : 0; }
    static bool Load(const std::uint8_t* p) { return *p != 0; }
};

// A unique id travels as its sixteen bytes.
template <>
struct TokenField<Sys_Umid> {
    static constexpr std::size_t kSize = Sys_Umid::kSize;
    static void Store(std::uint8_t* p, const Sys_Umid& id) { std::memcpy(p, id.GetBytes().data(), kSize); }
    static Sys_Umid Load(const std::uint8_t* p) {
        return Sys_Umid(std::span<const std::uint8_t, Sys_Umid::kSize>(p, kSize));
    }
};

namespace TokenLayout {
constexpr std::size_t Align(std::size_t offset, std::size_t size) {
    return size == 1 ? offset : (offset + 1) & ~std::size_t{1};
}

template <class... Fields>
struct Offsets {
    static constexpr std::array<std::size_t, sizeof...(Fields)> Compute() {
        std::array<std::size_t, sizeof...(Fields)> offsets{};
        [[maybe_unused]] std::size_t next = kHeaderSize;
        [[maybe_unused]] std::size_t i = 0;
        ((offsets[i] = Align(next, TokenField<Fields>::kSize), next = offsets[i] + TokenField<Fields>::kSize, ++i),
         ...);
        return offsets;
    }
    static constexpr std::size_t End() {
        std::size_t next = kHeaderSize;
        ((next = Align(next, TokenField<Fields>::kSize) + TokenField<Fields>::kSize), ...);
        return (next + 1) & ~std::size_t{1};
    }
};
} // namespace TokenLayout

// Writes the header of a token of `size` bytes into its first 38 bytes.
void WriteTokenHeader(std::span<std::uint8_t> bytes, std::uint32_t tokenClass, std::uint32_t id, std::int32_t word5,
                      std::int32_t word0);

template <std::uint32_t Class, std::uint32_t Id, class... Fields>
class Token {
public:
    static constexpr std::uint32_t kClass = Class;
    static constexpr std::uint32_t kId = Id;
    static constexpr std::size_t kSize = TokenLayout::Offsets<Fields...>::End();
    static constexpr auto kOffsets = TokenLayout::Offsets<Fields...>::Compute();
    using Values = std::tuple<Fields...>;

    // Payload values in payload order, then the two free header words, for which every caller passes 0.
    explicit Token(const Fields&... values, std::int32_t word5 = 0, std::int32_t word0 = 0) {
        WriteTokenHeader(mBytes, Class, Id, word5, word0);
        [[maybe_unused]] std::size_t i = 0;
        ((TokenField<Fields>::Store(mBytes.data() + kOffsets[i++], values)), ...);
    }

    SZunSDSToken View() const { return SZunSDSToken(mBytes); }
    operator SZunSDSToken() const { return View(); }
    std::span<std::uint8_t> MutableBytes() { return mBytes; }

    // The fields of a received token of this kind; none when it is too short to hold them all.
    static std::optional<Values> Read(const SZunSDSToken& token) {
        if (token.Size() < kSize) return std::nullopt;
        return ReadFields(token.Bytes().data(), std::index_sequence_for<Fields...>{});
    }

private:
    template <std::size_t... I>
    static Values ReadFields(const std::uint8_t* bytes, std::index_sequence<I...>) {
        return Values{TokenField<Fields>::Load(bytes + kOffsets[I])...};
    }
    std::array<std::uint8_t, kSize> mBytes{};
};
