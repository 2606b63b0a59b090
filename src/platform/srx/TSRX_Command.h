// What a unit asks of Vandra by name: a host command, a transport command, a jog or shuttle move, a modifier key
// or a computer-keyboard key, with its arguments as the unit gave them.
#pragma once

#include <array>
#include <cstdint>

struct TSRX_Command {
    enum EKind : std::uint8_t { kCommand, kTransport, kJogWheel, kModifierKeys, kKey };
    static constexpr std::size_t kMaxArgs = 8;

    EKind kind = kCommand;
    std::uint32_t code = 0;
    std::uint8_t numArgs = 0;
    std::array<std::int32_t, kMaxArgs> args{};

    std::int32_t Arg(std::size_t i) const { return i < numArgs ? args[i] : 0; }
};
