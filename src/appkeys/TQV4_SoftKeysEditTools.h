// The soft-key page of Vandra's cursor tools: Zoom, Trim, Select, Grabber, Scrub and Pencil, each lit while it is
// the tool, with the tool's variant under its name.
//
// Zoom, Scrub and Pencil choose their tool on the press; pressed again while theirs is the tool, Zoom and Pencil
// step its variant. Trim, Select and Grabber act on the release, so that two of them held together can choose the
// smart tool instead: the one pressed while another is held chooses it, and neither acts when released.
#pragma once

#include "appkeys/TQV4_SoftKeysTablePage.h"

#include <array>

class TQV4_SoftKeysEditTools : public TQV4_SoftKeysTablePage<TQV4_SoftKeysEditTools> {
public:
    // The keys that take part in a chord.
    enum ChordKey : std::size_t { kTrimChord, kSelectChord, kGrabberChord, kNumChordKeys };

    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;

    void CreateSDSListeners() override;
    void Activate() override;
    static std::span<const Row> Keys();
    static std::span<const std::int16_t> ShownTexts();

    void HandleChordKey(ChordKey key, bool down);
    template <ChordKey Key>
    static void ChordKeyOf(TQV4_SoftKeysEditTools& page, bool down) {
        page.HandleChordKey(Key, down);
    }

private:
    std::array<bool, kNumChordKeys> mChorded{};
};
