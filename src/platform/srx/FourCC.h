// Four-character codes: token classes and ids, commands and page tables are 32-bit integers whose first character
// is the most significant byte, so FourCC("SETV") is 0x53455456.
#pragma once

#include <array>
#include <cstdint>

constexpr std::uint32_t FourCC(const char (&code)[5]) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}

// The four characters of a code, for traces and messages.
inline std::array<char, 5> FourCCText(std::uint32_t code) {
    std::array<char, 5> text{};
    for (int i = 0; i < 4; ++i) {
        const auto c = static_cast<char>((code >> (24 - 8 * i)) & 0xFFu);
        text[static_cast<std::size_t>(i)] = (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return text;
}

namespace TokenClass {
inline constexpr std::uint32_t kSet = FourCC("SETV");
inline constexpr std::uint32_t kCurrent = FourCC("CURV");
inline constexpr std::uint32_t kState = FourCC("STAT");
} // namespace TokenClass

inline constexpr std::uint32_t kTokenVendor = FourCC("TARN");
inline constexpr std::uint32_t kTokenProduct = FourCC("VanD");
