// Finds the element that a person names: `SECTION.ELEMENT`, where ELEMENT is the element's name in the unit's
// layout (`transport.play`) or its index in its set (`transport.6`).
//
// Sections are read from the layouts of the two kinds of unit, never from a list of their own, so that a section
// is known as soon as the layout has it:
//   NAME.E              a set of the center section (`transport`, `bank`, ...)
//   global1.E global2.E the two copies of the center's relative set "global"
//   focus.SET.E         the center's copy of a strip set (`focus.fader`), at the focus strip's relative index
//   stripN.SET.E        a strip set of the pack that holds strip N (`strip17` is the first strip of pack 2)
//   packN.SET.E         a set of pack N that is not a strip set (`pack1.keys`, `pack1.meters`)
// Unit 0 is the center section, unit n the n-th pack.
#pragma once

#include "platform/srx/TSRX_ComponentID.h"
#include "platform/srx/TSRX_ResourceMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace desk {

struct Element {
    std::size_t unit = 0;
    TSRX_ComponentID id;
    std::int16_t type = 0;
    // The entry's name in the layout.
    std::string name;
};

class ElementResolver {
public:
    static constexpr std::uint16_t kStripsPerPack = 16;
    static constexpr std::uint16_t kFocusStripIndex = 18;
    static constexpr std::size_t kGlobalCopies = 2;
    static constexpr std::size_t kCenterUnit = 0;

    ElementResolver(const TSRX_ResourceMap& center, const TSRX_ResourceMap& pack, std::size_t packs);

    // The element, or none with the reason in `error`.
    std::optional<Element> Resolve(std::string_view text, std::string& error) const;
    // `center` or `packN`.
    std::optional<std::size_t> ResolveUnit(std::string_view text, std::string& error) const;

    // A strip as Vandra knows it, a unit's strip number: `strip1` ... of the packs, and the center section's
    // virtual strips `focus` (-1), `superfader` (-2), `eq` (-9) and `dyn` (-10).
    struct Strip {
        std::size_t unit = 0;
        std::int16_t strip = 0;
    };
    std::optional<Strip> ResolveStrip(std::string_view text, std::string& error) const;
    // The name of a unit's strip, as ResolveStrip reads it; other strips as `UNIT strip N`.
    static std::string StripName(std::size_t unit, std::int16_t strip);

    std::size_t GetNumPacks() const { return mPacks; }
    const TSRX_ResourceMap& GetMap(std::size_t unit) const { return unit == kCenterUnit ? mCenter : mPack; }
    // The name a person gives unit n.
    static std::string UnitName(std::size_t unit);

private:
    struct Section {
        std::size_t unit = 0;
        const TSRX_ResourceMap::SetLayout* layout = nullptr;
        std::uint16_t offset = 0;
    };
    std::optional<Section> FindSection(std::string_view first, std::string_view second, bool& usesSecond,
                                       std::string& error) const;

    const TSRX_ResourceMap& mCenter;
    const TSRX_ResourceMap& mPack;
    std::size_t mPacks;
};

} // namespace desk
