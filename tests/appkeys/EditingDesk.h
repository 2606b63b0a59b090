// A desk for the counter, edit, utility and zoom and navigation sections' tests: the transport section's desk, with
// what a person reads off the counters and the commands that Vandra got.
#pragma once

#include "TransportDesk.h"

#include <string>
#include <string_view>

namespace transporttest {

class EditingDesk : public TransportDesk {
protected:
    // The eight digits of a counter, without its points.
    std::string Digits(std::string_view counter) const {
        const std::string value = desk.Value("counter." + std::string(counter));
        const std::size_t open = value.find('"');
        return value.substr(open + 1, value.find('"', open + 1) - open - 1);
    }
    // Whether a counter's digits change over the next two turns of the flash phase; time passes.
    bool Blinks(std::string_view counter) {
        const std::string first = Digits(counter);
        desk.Wait(kFlashTicks);
        const std::string second = Digits(counter);
        desk.Wait(kFlashTicks);
        return first != second || second != Digits(counter);
    }
    bool IsLitAt(std::string_view element) const { return desk.IsLit(element); }
    // Whether an element's light follows the flash phase; time passes.
    bool FlashesAt(std::string_view element) {
        const bool first = desk.IsLit(element);
        desk.Wait(kFlashTicks);
        const bool second = desk.IsLit(element);
        desk.Wait(kFlashTicks);
        return first != second || second != desk.IsLit(element);
    }
    void Play(std::uint32_t ticks) {
        SetHost("transport", 1);
        desk.Wait(ticks);
        SetHost("transport", 0);
    }
};

} // namespace transporttest
