// halvern-desk [--packs N] [--module FILE] SCRIPT
//
// Plays a desk script (`-` reads standard input) on a surface of a center section and N fader packs (1 to 8, 2 by
// default) made by the module (by default the one next to this program). The desk starts with no session.
#include "desk/Desk.h"
#include "desk/DeskError.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr int kUsageError = 2;
constexpr int kStartError = 1;

int Usage(std::string_view problem) {
    std::cerr << "halvern-desk: " << problem << "\n"
              << "usage: halvern-desk [--packs N] [--module FILE] SCRIPT   (SCRIPT - reads standard input)\n";
    return kUsageError;
}

std::optional<std::size_t> Packs(std::string_view text) {
    std::size_t packs = 0;
    const auto [rest, failure] = std::from_chars(text.data(), text.data() + text.size(), packs);
    if (failure != std::errc() || rest != text.data() + text.size() || packs < desk::Desk::kMinPacks ||
        packs > desk::Desk::kMaxPacks)
        return std::nullopt;
    return packs;
}

} // namespace

int main(int argc, char** argv) {
    std::size_t packs = desk::Desk::kDefaultPacks;
    std::string module = desk::ModuleUnitFactory::DefaultPath();
    std::optional<std::string> script;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--packs" || arg == "--module") {
            if (i + 1 >= argc) return Usage(std::string(arg) + " needs a value");
            const std::string_view value = argv[++i];
            if (arg == "--module") {
                module = value;
            } else if (const auto n = Packs(value)) {
                packs = *n;
            } else {
                return Usage("--packs takes 1 to 8, not " + std::string(value));
            }
        } else if (arg.size() > 1 && arg.starts_with("-")) {
            return Usage("unknown option " + std::string(arg));
        } else if (script) {
            return Usage("one script only");
        } else {
            script = arg;
        }
    }
    if (!script) return Usage("no script");

    std::string text;
    if (*script == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream file(*script, std::ios::binary);
        if (!file) return Usage("cannot read " + *script);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    try {
        desk::Desk desk(packs, module, std::cout);
        return desk.PlayScript(text, *script, std::cerr);
    } catch (const desk::DeskError& error) {
        std::cerr << "halvern-desk: " << error.what() << "\n";
        return kStartError;
    }
}
