// What bank 1, the superfader bank, holds: the filter that the surface chose, the strips it takes across the packs,
// the page it shows, and the session's twelve custom groups whose members the surface edits.
//
// The bank takes the filter's size of strips from the surface, placed at its left, middle or right end by the
// boundary justification, across the packs; the main bank keeps the rest. Its members lie from its first strip on,
// one page of the bank's width at a time. Kinds and their members:
//   2 masters      the aux and master tracks
//   3 plug-in      the one track of the parameter, on every strip of the bank (each strip shows its own page)
//   4 group        the members of the group of the index (index 0 the group of all tracks)
//   5 custom group the members of custom group 0-11, in the order they were added
//   6 track arm    the audio and MIDI tracks, which can be armed
#pragma once

#include "host/Session.h"
#include "platform/srx/StripRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vandra {

class SuperfaderBank {
public:
    static constexpr std::size_t kCustomGroups = 12;

    struct Filter {
        std::uint32_t kind = TBankState::kNoFilter;
        std::uint32_t param = 0;
        std::int32_t size = 0;
        std::int32_t justification = 1;
        friend bool operator==(const Filter&, const Filter&) = default;
    };

    bool IsShown() const { return mFilter.kind != TBankState::kNoFilter; }
    const Filter& GetFilter() const { return mFilter; }
    std::int32_t GetPage() const { return mPage; }

    // A new filter starts at the first page; the same filter again keeps its page.
    void Show(const Filter& filter);
    void Remove();
    // The next page of a bank of `strips` strips, back to the first after the last.
    void NextPage(std::size_t members, std::int32_t strips);
    // Where the bank lies among `total` strips: its first position and its width.
    std::int32_t FirstPosition(std::int32_t total) const;
    std::int32_t Width(std::int32_t total) const;

    // The tracks of the filter, in the order the bank shows them.
    std::vector<std::uint32_t> Members(const Session& session) const;
    std::string Name(const Session& session) const;

    // Custom groups: false when nothing changed.
    bool AddToCustomGroup(std::uint32_t group, std::uint32_t track);
    bool RemoveFromCustomGroup(std::uint32_t group, std::uint32_t track);
    // The member at a place of the bank as it now shows the custom group, 0 for none.
    std::uint32_t CustomGroupMemberAt(std::uint32_t group, std::int32_t place, std::int32_t strips) const;

private:
    Filter mFilter;
    std::int32_t mPage = 0;
    std::array<std::vector<std::uint32_t>, kCustomGroups> mCustomGroups;
};

} // namespace vandra
