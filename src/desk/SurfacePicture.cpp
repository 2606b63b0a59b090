#include "desk/SurfacePicture.h"

#include "desk/ElementFormat.h"

#include <algorithm>

namespace desk::SurfacePicture {
namespace {

constexpr std::size_t kLabelWidth = 16;
// A section with more elements than fit goes on over further lines, under its first element.
constexpr std::size_t kLineWidth = 120;

std::string Line(const std::string& label, const TSRX_ResourceMap::SetLayout& layout, std::uint16_t offset,
                 const SurfaceImage& image) {
    std::string text = "  " + label;
    text.resize(std::max(text.size() + 1, kLabelWidth), ' ');
    const std::size_t indent = text.size();
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < layout.entries.size(); ++i) {
        const auto& entry = layout.entries[i];
        const TSRX_ComponentID id(static_cast<std::uint16_t>(entry.id.First() + offset), entry.id.Second());
        const std::string picture = ElementFormat::Picture(entry.name, entry.type, image.Find(id));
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

std::string DrawCenter(const TSRX_ResourceMap& map, const SurfaceImage& image) {
    std::string text = image.IsPlaying() ? "center  [playing]\n" : "center\n";
    if (map.GetSets().empty()) return text + "  (no sections in the layout yet)\n";
    for (const auto& [id, layout] : map.GetSets())
        if (!layout.relative) text += Line(layout.name, layout, 0, image);
    for (const auto& [id, layout] : map.GetSets()) {
        if (!layout.relative) continue;
        if (std::string_view(layout.name) == "global") {
            for (std::uint16_t copy = 0; copy < ElementResolver::kGlobalCopies; ++copy)
                text += Line("global" + std::to_string(copy + 1), layout, copy, image);
        } else {
            text += Line("focus." + std::string(layout.name), layout, ElementResolver::kFocusStripIndex, image);
        }
    }
    return text;
}

std::string DrawPack(std::size_t pack, const TSRX_ResourceMap& map, const SurfaceImage& image) {
    const std::size_t first = (pack - 1) * ElementResolver::kStripsPerPack + 1;
    std::string text = "pack" + std::to_string(pack) + "  strips " + std::to_string(first) + "-" +
                       std::to_string(first + ElementResolver::kStripsPerPack - 1) + "\n";
    for (const auto& [id, layout] : map.GetSets())
        if (!layout.relative) text += Line(layout.name, layout, 0, image);
    for (std::uint16_t strip = 0; strip < ElementResolver::kStripsPerPack; ++strip)
        for (const auto& [id, layout] : map.GetSets())
            if (layout.relative)
                text += Line("strip" + std::to_string(first + strip) + "." + layout.name, layout, strip, image);
    return text;
}

} // namespace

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
