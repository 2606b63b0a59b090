// A desk of the module itself with one pack and a session open, tracing, for the transport section's tests: what
// a person does on the transport keys, and what the surface and Vandra got from it.
#pragma once

#include "desk/Desk.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/tarnext/TarnExt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace transporttest {

using Trace = std::vector<std::string>;

// A multiple of the flash period, so that the flash phase turns at known ticks.
inline constexpr std::uint32_t kStartTick = 100 * kFlashTicks;
inline constexpr std::string_view kPlayingFrame = "frame center 09 05 00 00 01";
inline constexpr std::string_view kStoppedFrame = "frame center 09 05 00 00 00";

// The lines of a trace that begin with one of `prefixes`.
inline Trace Lines(const Trace& trace, std::initializer_list<std::string_view> prefixes) {
    Trace found;
    for (const std::string& line : trace)
        for (const std::string_view prefix : prefixes)
            if (std::string_view(line).starts_with(prefix)) {
                found.push_back(line);
                break;
            }
    return found;
}

// What Vandra was asked: its commands and keys.
inline Trace Asked(const Trace& trace) { return Lines(trace, {"command ", "key "}); }
// The play-state frames.
inline Trace PlayFrames(const Trace& trace) { return Lines(trace, {"frame center 09 "}); }
// The texts of the soft-key messages that were broadcast.
inline Trace SoftKeyMessages(const Trace& trace) {
    constexpr std::string_view kPrefix = "broadcast SETV SFTS ";
    Trace texts;
    for (const std::string& line : Lines(trace, {kPrefix})) {
        std::istringstream bytes(line.substr(kPrefix.size()));
        std::string text;
        unsigned byte = 0;
        while (bytes >> std::hex >> byte && byte != 0)
            text += static_cast<char>(byte);
        texts.push_back(text);
    }
    return texts;
}

class TransportDesk : public testing::Test {
protected:
    TransportDesk() {
        TarnSetTickCount(kStartTick);
        desk.OpenSession();
        desk.SetTrace(true);
        desk.TakeTrace();
    }

    static std::string Key(std::string_view name) { return "transport." + std::string(name); }
    void Tap(std::string_view key) { desk.Tap(Key(key)); }
    void Press(std::string_view key) { desk.Press(Key(key)); }
    void Release(std::string_view key) { desk.Release(Key(key)); }
    void Turn(std::int32_t steps) { desk.Turn(Key("jog"), steps); }
    bool IsLit(std::string_view key) const { return desk.IsLit(Key(key)); }
    // Whether the light follows the flash phase over its next two turns; time passes.
    bool Flashes(std::string_view key) {
        const bool first = IsLit(key);
        desk.Wait(kFlashTicks);
        const bool second = IsLit(key);
        desk.Wait(kFlashTicks);
        return first != second || second != IsLit(key);
    }
    std::uint32_t Host(std::string_view field) { return desk.GetHost().GetState(field); }
    void SetHost(std::string_view field, std::uint32_t value) { ASSERT_TRUE(desk.GetHost().SetState(field, value)); }
    Trace Take() { return desk.TakeTrace(); }

    std::ostringstream out;
    desk::Desk desk{1, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};
};

} // namespace transporttest
