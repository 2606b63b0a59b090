#include "desk/ElementResolver.h"

#include <array>
#include <charconv>
#include <vector>

namespace desk {
namespace {

// The number that follows `prefix` in `text` ("strip17" gives 17), when the rest is all digits.
std::optional<std::size_t> Numbered(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix) || text.size() == prefix.size()) return std::nullopt;
    std::size_t n = 0;
    const char* begin = text.data() + prefix.size();
    const char* end = text.data() + text.size();
    const auto [rest, failure] = std::from_chars(begin, end, n);
    if (failure != std::errc() || rest != end) return std::nullopt;
    return n;
}

std::optional<std::size_t> Index(std::string_view text) {
    std::size_t n = 0;
    const auto [rest, failure] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || failure != std::errc() || rest != text.data() + text.size()) return std::nullopt;
    return n;
}

const TSRX_ResourceMap::SetLayout* FindSet(const TSRX_ResourceMap& map, std::string_view name, bool relative) {
    for (const auto& [id, layout] : map.GetSets())
        if (layout.relative == relative && name == layout.name) return &layout;
    return nullptr;
}

// The element names of a set, for a message that says what there is.
std::string NamesOf(const TSRX_ResourceMap::SetLayout& layout) {
    constexpr std::size_t kShown = 24;
    std::string names;
    for (std::size_t i = 0; i < layout.entries.size() && i < kShown; ++i)
        names.append(i == 0 ? "" : " ").append(layout.entries[i].name);
    if (layout.entries.size() > kShown) names += " ...";
    return names;
}

std::string Quoted(std::string_view text) { return std::string("'").append(text).append("'"); }

} // namespace

ElementResolver::ElementResolver(const TSRX_ResourceMap& center, const TSRX_ResourceMap& pack, std::size_t packs)
    : mCenter(center)
    , mPack(pack)
    , mPacks(packs) {}

std::string ElementResolver::UnitName(std::size_t unit) {
    return unit == kCenterUnit ? "center" : "pack" + std::to_string(unit);
}

std::optional<std::size_t> ElementResolver::ResolveUnit(std::string_view text, std::string& error) const {
    if (text == "center") return kCenterUnit;
    if (const auto pack = Numbered(text, "pack")) {
        if (*pack >= 1 && *pack <= mPacks) return *pack;
        error = "there is no " + std::string(text) + ": the desk has " + std::to_string(mPacks) + " packs";
        return std::nullopt;
    }
    error = "unknown unit " + Quoted(text) + ": expected center or pack1 to pack" + std::to_string(mPacks);
    return std::nullopt;
}

namespace {
struct VirtualStrip {
    std::string_view name;
    std::int16_t strip;
};
constexpr std::array kVirtualStrips{VirtualStrip{"focus", -1}, VirtualStrip{"superfader", -2}, VirtualStrip{"eq", -9},
                                    VirtualStrip{"dyn", -10}};
} // namespace

std::optional<ElementResolver::Strip> ElementResolver::ResolveStrip(std::string_view text, std::string& error) const {
    for (const VirtualStrip& known : kVirtualStrips)
        if (text == known.name) return Strip{kCenterUnit, known.strip};
    const std::size_t strips = mPacks * kStripsPerPack;
    if (const auto strip = Numbered(text, "strip")) {
        if (*strip >= 1 && *strip <= strips)
            return Strip{(*strip - 1) / kStripsPerPack + 1, static_cast<std::int16_t>((*strip - 1) % kStripsPerPack)};
        error = "there is no " + std::string(text) + ": the desk has strips 1 to " + std::to_string(strips);
        return std::nullopt;
    }
    error = "unknown strip " + Quoted(text) + ": expected strip1 to strip" + std::to_string(strips) +
            ", focus, superfader, eq or dyn";
    return std::nullopt;
}

std::string ElementResolver::StripName(std::size_t unit, std::int16_t strip) {
    if (unit == kCenterUnit) {
        for (const VirtualStrip& known : kVirtualStrips)
            if (strip == known.strip) return std::string(known.name);
    } else if (strip >= 0 && strip < static_cast<std::int16_t>(kStripsPerPack)) {
        return "strip" + std::to_string((unit - 1) * kStripsPerPack + static_cast<std::size_t>(strip) + 1);
    }
    return UnitName(unit) + " strip " + std::to_string(strip);
}

std::optional<ElementResolver::Section> ElementResolver::FindSection(std::string_view first, std::string_view second,
                                                                     bool& usesSecond, std::string& error) const {
    usesSecond = false;
    const std::size_t strips = mPacks * kStripsPerPack;
    if (first == "focus") {
        usesSecond = true;
        if (const auto* set = FindSet(mCenter, second, true)) return Section{kCenterUnit, set, kFocusStripIndex};
        error = "the center section has no strip section " + Quoted(second);
        return std::nullopt;
    }
    if (const auto strip = Numbered(first, "strip")) {
        usesSecond = true;
        if (*strip < 1 || *strip > strips) {
            error = "there is no " + std::string(first) + ": the desk has strips 1 to " + std::to_string(strips);
            return std::nullopt;
        }
        if (const auto* set = FindSet(mPack, second, true))
            return Section{(*strip - 1) / kStripsPerPack + 1, set,
                           static_cast<std::uint16_t>((*strip - 1) % kStripsPerPack)};
        error = "a strip has no section " + Quoted(second);
        return std::nullopt;
    }
    if (const auto pack = Numbered(first, "pack")) {
        usesSecond = true;
        std::string unitError;
        if (!ResolveUnit(first, unitError)) {
            error = unitError;
            return std::nullopt;
        }
        if (const auto* set = FindSet(mPack, second, false)) return Section{*pack, set, 0};
        error = "a pack has no section " + Quoted(second);
        return std::nullopt;
    }
    if (const auto copy = Numbered(first, "global")) {
        if (*copy < 1 || *copy > kGlobalCopies) {
            error = "there is no " + std::string(first) + ": the global panels are global1 and global2";
            return std::nullopt;
        }
        if (const auto* set = FindSet(mCenter, "global", true))
            return Section{kCenterUnit, set, static_cast<std::uint16_t>(*copy - 1)};
        error = "the center section has no global panels yet";
        return std::nullopt;
    }
    if (const auto* set = FindSet(mCenter, first, false)) return Section{kCenterUnit, set, 0};
    // Any other relative set of the center section by its copy, from 1: `panner2` is the second panner. The strip
    // sets are named by strip instead.
    for (const auto& [id, layout] : mCenter.GetSets()) {
        const bool stripSet = FindSet(mPack, layout.name, true) != nullptr;
        const auto copy = layout.relative && !stripSet ? Numbered(first, layout.name) : std::nullopt;
        if (copy && *copy >= 1) return Section{kCenterUnit, &layout, static_cast<std::uint16_t>(*copy - 1)};
    }
    error = "unknown section " + Quoted(first);
    return std::nullopt;
}

std::optional<Element> ElementResolver::Resolve(std::string_view text, std::string& error) const {
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos || dot == 0) {
        error = "expected SECTION.ELEMENT, not " + Quoted(text);
        return std::nullopt;
    }
    const std::string_view first = text.substr(0, dot);
    std::string_view rest = text.substr(dot + 1);
    const std::size_t nextDot = rest.find('.');
    const std::string_view second = rest.substr(0, nextDot);
    bool usesSecond = false;
    const auto section = FindSection(first, second, usesSecond, error);
    if (!section) return std::nullopt;
    const std::string_view sectionText = usesSecond ? text.substr(0, dot + 1 + second.size()) : first;
    if (usesSecond) rest = nextDot == std::string_view::npos ? std::string_view() : rest.substr(nextDot + 1);
    if (rest.empty()) {
        error = Quoted(sectionText) + " names a section; which element of it?";
        return std::nullopt;
    }

    const auto& entries = section->layout->entries;
    const ComponentSetResourceEntry* entry = nullptr;
    if (const auto index = Index(rest)) {
        if (*index >= entries.size()) {
            error = entries.empty() ? Quoted(sectionText) + " has no elements"
                                    : Quoted(sectionText) + " has elements 0 to " + std::to_string(entries.size() - 1) +
                                          ", not " + std::string(rest);
            return std::nullopt;
        }
        entry = &entries[*index];
    } else {
        for (const auto& candidate : entries)
            if (rest == candidate.name) entry = &candidate;
        if (entry == nullptr) {
            error = Quoted(sectionText) + " has no element " + Quoted(rest) + " (it has: " + NamesOf(*section->layout) +
                    ")";
            return std::nullopt;
        }
    }
    return Element{
        section->unit,
        TSRX_ComponentID(static_cast<std::uint16_t>(entry->id.First() + section->offset), entry->id.Second()),
        entry->type, entry->name};
}

} // namespace desk
