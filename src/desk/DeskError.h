// What goes wrong on the desk: a script line it cannot play, a module it cannot load. The text says what, in words
// for the person who wrote the line.
#pragma once

#include <stdexcept>
#include <string>

namespace desk {

class DeskError : public std::runtime_error {
public:
    explicit DeskError(const std::string& what)
        : std::runtime_error(what) {}
};

} // namespace desk
