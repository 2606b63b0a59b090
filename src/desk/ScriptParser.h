// Reads the lines of a desk script. Each line is one command; `#` starts a comment, blank lines are nothing:
//
//   press E | release E | tap E        a key, or a touch of a fader or encoder
//   move E 0..1023                      a fader moved by hand
//   turn E STEPS                        an encoder turned, -64 to 191 steps (clockwise positive)
//   packet center|packN HEX ...         raw bytes, as one packet
//   wait TICKS                          the idle loop, TICKS times 1/60 s
//   session open|close|reopen
//   restart
//   host FIELD N                        modifier1..modifier4 transport machine dialog loading save, and the
//                                       transport's settings (record loop preroll ...), and the automation
//                                       panel's (autovolume ... writeto autosuspended mixgroupssuspended ...)
//                                       (dialog 0 is none, dialog N a dialog of type N - 1)
//   host track T armed 0|1              the machine arms track T, or disarms it
//   host track T micpre 0|1             the remote mic preamp of track T comes or goes
//   host track T name NAME              Vandra renames track T (NAME is one word)
//   host track T targetable 0|1         Vandra lets the surface target track T, or not
//   value TRACK [main|send S] [pan CONTROL] [insert I [control C]] FIELD N
//                                       one value that Vandra keeps, by its name in Vandra's value tables, set as
//                                       Vandra's own automation or audio would set it
//   offer STRIP TRACK main|send S|insert I [stream K]
//                                       Vandra offers a strip (strip1 ..., focus, superfader, eq, dyn) that target
//   print E | show | trace on|off
//
// Elements are checked against the layouts as the line is read, so that a script with a wrong name runs nothing.
#pragma once

#include "desk/ElementResolver.h"
#include "desk/ScriptCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desk {

class ScriptParser {
public:
    struct Line {
        std::size_t number = 0;
        ScriptCommand command;
    };
    struct Error {
        std::size_t number = 0;
        std::string what;
    };
    struct Script {
        std::vector<Line> lines;
        std::vector<Error> errors;
    };

    explicit ScriptParser(const ElementResolver& resolver)
        : mResolver(resolver) {}

    // A command, or none for a blank line or a comment; throws DeskError for a line that is wrong.
    std::optional<ScriptCommand> ParseLine(std::string_view line) const;
    // Every line of the text, with every wrong line's error.
    Script Parse(std::string_view text) const;

private:
    Element ParseElement(std::string_view text, ScriptCommand::Kind kind) const;

    const ElementResolver& mResolver;
};

} // namespace desk
