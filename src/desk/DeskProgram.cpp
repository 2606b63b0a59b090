#include "desk/DeskProgram.h"

#include "desk/Desk.h"
#include "desk/DeskError.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

namespace desk {
namespace {

constexpr int kUsageError = 2;
constexpr int kStartError = 1;

int Usage(std::ostream& err, std::string_view problem) {
    err << "halvern-desk: " << problem << "\n"
        << "usage: halvern-desk [--packs N] [--module FILE] SCRIPT   (SCRIPT - reads standard input)\n";
    return kUsageError;
}

std::optional<std::size_t> Packs(std::string_view text) {
    std::size_t packs = 0;
    const auto [rest, failure] = std::from_chars(text.data(), text.data() + text.size(), packs);
    if (failure != std::errc() || rest != text.data() + text.size() || packs < Desk::kMinPacks ||
        packs > Desk::kMaxPacks)
        return std::nullopt;
    return packs;
}

} // namespace

int RunDeskProgram(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err) {
    std::size_t packs = Desk::kDefaultPacks;
    std::string module = ModuleUnitFactory::DefaultPath();
    std::optional<std::string> script;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--packs" || arg == "--module") {
            if (i + 1 >= args.size()) return Usage(err, std::string(arg) + " needs a value");
            const std::string_view value = args[++i];
            if (arg == "--module") {
                module = value;
            } else if (const auto n = Packs(value)) {
                packs = *n;
            } else {
                return Usage(err, "--packs takes 1 to 8, not " + std::string(value));
            }
        } else if (arg.size() > 1 && arg.starts_with("-")) {
            return Usage(err, "unknown option " + std::string(arg));
        } else if (script) {
            return Usage(err, "one script only");
        } else {
            script = arg;
        }
    }
    if (!script) return Usage(err, "no script");

    std::string text;
    if (*script == "-") {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        std::ifstream file(*script, std::ios::binary);
        if (!file) return Usage(err, "cannot read " + *script);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    try {
        Desk desk(packs, module, out);
        // Nobody takes the trace from this desk: every line goes out as it is made, and none is kept.
        desk.SetKeepsTrace(false);
        return desk.PlayScript(text, *script, err);
    } catch (const DeskError& error) {
        err << "halvern-desk: " << error.what() << "\n";
        return kStartError;
    }
}

} // namespace desk
