// The framework's summary of the open session, as Vandra announces it with `'CURV'` `'HSES'`: its name, bit depth,
// sample rate, audio file type, fader scale and time code rate.
#pragma once

#include <array>
#include <cstdint>

struct SRX_SessionInfo {
    static constexpr std::size_t kMaxName = 32;
    // Bit depth codes; 3 is 24 bit, any other code 16 bit.
    static constexpr std::int16_t k24Bit = 3;
    enum EFileType : std::int32_t { kZrfx = 2, kWav = 3, kAiff = 4 };

    std::array<char, kMaxName> name{}; // NUL-terminated
    std::int16_t bitDepth = 0;
    std::int32_t sampleRate = 0;
    std::int32_t fileType = 0;
    // 0 for faders that reach +6 dB, otherwise +12 dB.
    std::uint32_t faderScale = 0;
    // 1 to 9: 24, 25, 29.97, 29.97 (two codes apart), 29.97 drop, 30, 30 drop, 23.976 frames a second.
    std::uint32_t timecodeRate = 0;
};
