/*
 * Draws what the units show as plain text. Draw goes through the units in order and hands the
 * layout and image of each to DrawCenter or DrawPack. Both write their fixed sections as running
 * lines through Line, then the strips as a grid through DrawStrips. A relative section is in the
 * layout once; an offset added to the first half of its ids picks the copy or strip whose state is
 * looked up in the image. Layouts and images are only read.
 */
#include "desk/SurfacePicture.h"

#include "desk/ElementFormat.h"

#include <algorithm>
#include <vector>

namespace desk::SurfacePicture {
namespace {

constexpr std::size_t kLabelWidth = 20;
// A section with more elements than fit goes on over further lines, under its first element.
constexpr std::size_t kLineWidth = 120;

std::string Line(const std::string& label, const TSRX_ResourceMap::SetLayout& layout, std::uint16_t offset,
                 const SurfaceImage& image) {
    std::string text = "  " + label;
    // Pads to 20 columns but leaves at least one blank after a longer label: "  transport" has 11
    // characters and grows to 20, a text of 22 becomes 23.
    text.resize(std::max(text.size() + 1, kLabelWidth), ' ');
    const std::size_t indent = text.size();
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < layout.entries.size(); ++i) {
        const auto& entry = layout.entries[i];
        const TSRX_ComponentID id(static_cast<std::uint16_t>(entry.id.First() + offset), entry.id.Second());
        const std::string picture = ElementFormat::Picture(entry.name, entry.type, image.Find(id));
        // The 1 is the blank between two elements: at 112 columns a picture of 7 still fits (120),
        // one of 8 starts a new line (121). The first element never wraps, however wide it is.
        if (i > 0 && text.size() - lineStart + 1 + picture.size() > kLineWidth) {
            text += "\n";
            lineStart = text.size();
            text.append(indent, ' ');
        } else if (i > 0) {
            text += ' ';
        }
        text += picture;
    }
    return text + "\n";
}

// One strip's element as a short cell of the grid; empty while it shows nothing.
std::string GridCell(std::int16_t type, const ElementState* state) {
    // The first kind of state found decides: a dark LED gives an empty cell even if there is a
    // fader position too. Counters and meters have no form here and leave the cell empty.
    if (state == nullptr) return "";
    if (state->cell) {
        const std::string text = ElementFormat::CellText(*state->cell);
        return text == "\"      \"" ? "" : text.substr(1, text.size() - 2);
    }
    if (state->led) return *state->led != 0 ? "*" : "";
    if (state->fader) return std::to_string(*state->fader);
    if (state->ring) {
        const std::string value = ElementFormat::Value(type, state);
        return value == "0x0000" ? "" : value;
    }
    return "";
}

// The strips of a pack as a grid: a column per strip, a row per element that any strip shows something on.
// Elements that two sections of a strip share are drawn once.
// `offset` is the first strip's relative index, `count` the number of strips, `names` each column's heading.
std::string DrawStrips(const std::vector<std::string>& names, std::uint16_t offset, const TSRX_ResourceMap& map,
                       const SurfaceImage& image) {
    // Six characters and at least one blank. Cells and headings are cut to six, which also keeps
    // the unsigned padding from going below 1.
    constexpr std::size_t kColumn = 7;
    const auto count = static_cast<std::uint16_t>(names.size());
    std::string text = "  " + std::string(kLabelWidth - 2, ' ');
    for (const std::string& name : names)
        text += std::string(kColumn - std::min(name.size(), kColumn - 1), ' ') + name.substr(0, kColumn - 1);
    text += "\n";
    std::vector<std::uint16_t> drawn;
    for (const char* section : {"fader", "edit", "control"}) {
        for (const auto& [id, layout] : map.GetSets()) {
            if (!layout.relative || std::string_view(layout.name) != section) continue;
            for (const auto& entry : layout.entries) {
                // Elements are told apart by the second half of the id alone. It is noted before
                // the row is known to show anything, and the section order fader, edit, control
                // settles which name a shared element gets.
                if (std::find(drawn.begin(), drawn.end(), entry.id.Second()) != drawn.end()) continue;
                drawn.push_back(entry.id.Second());
                std::string row;
                bool shows = false;
                for (std::uint16_t strip = 0; strip < count; ++strip) {
                    const TSRX_ComponentID element(static_cast<std::uint16_t>(entry.id.First() + offset + strip),
                                                   entry.id.Second());
                    std::string cell = GridCell(entry.type, image.Find(element));
                    shows = shows || !cell.empty();
                    cell.resize(std::min(cell.size(), kColumn - 1));
                    row += std::string(kColumn - cell.size(), ' ') + cell;
                }
                if (!shows) continue;
                std::string label = "  " + std::string(layout.name) + "." + entry.name;
                label.resize(std::max(label.size() + 1, kLabelWidth), ' ');
                text += label + row + "\n";
            }
        }
    }
    return text;
}

std::string DrawCenter(const TSRX_ResourceMap& map, const SurfaceImage& image) {
    std::string text = image.IsPlaying() ? "center  [playing]\n" : "center\n";
    if (map.GetSets().empty()) return text + "  (no sections in the layout yet)\n";
    for (const auto& [id, layout] : map.GetSets())
        if (!layout.relative) text += Line(layout.name, layout, 0, image);
    for (const auto& [id, layout] : map.GetSets()) {
        if (layout.relative && std::string_view(layout.name) == "global")
            for (std::uint16_t copy = 0; copy < ElementResolver::kGlobalCopies; ++copy)
                text += Line("global" + std::to_string(copy + 1), layout, copy, image);
    }
    return text + DrawStrips({"focus"}, ElementResolver::kFocusStripIndex, map, image);
}

std::string DrawPack(std::size_t pack, const TSRX_ResourceMap& map, const SurfaceImage& image) {
    // The pack number is the unit's index and must be at least 1, or the unsigned subtraction
    // wraps. With 16 strips to a pack, pack 2 begins at (2 - 1) * 16 + 1 = 17.
    const std::size_t first = (pack - 1) * ElementResolver::kStripsPerPack + 1;
    std::string text = "pack" + std::to_string(pack) + "  strips " + std::to_string(first) + "-" +
                       std::to_string(first + ElementResolver::kStripsPerPack - 1) + "\n";
    for (const auto& [id, layout] : map.GetSets())
        if (!layout.relative) text += Line(layout.name, layout, 0, image);
    std::vector<std::string> numbers;
    for (std::size_t strip = 0; strip < ElementResolver::kStripsPerPack; ++strip)
        numbers.push_back(std::to_string(first + strip));
    // The headings count strips across packs, but the ids start again in the image of each pack,
    // hence offset 0.
    return text + DrawStrips(numbers, 0, map, image);
}

} // namespace

// An index in `images` also picks the unit's layout, so both must follow the same unit order. No
// pointer may be null.
std::string Draw(const ElementResolver& resolver, const std::vector<const SurfaceImage*>& images) {
    std::string text;
    for (std::size_t unit = 0; unit < images.size(); ++unit) {
        const TSRX_ResourceMap& map = resolver.GetMap(unit);
        text +=
            unit == ElementResolver::kCenterUnit ? DrawCenter(map, *images[unit]) : DrawPack(unit, map, *images[unit]);
    }
    return text;
}

} // namespace desk::SurfacePicture
