// The soft-key MIDI pages: Vandra's MIDI recording options (wait for note, count-off, merge record, click) and two
// panels of its MIDI operations window (page 11); the tempo and meter panels and four more panels of that window
// (page 12). Each key hands its press and release to the framework and lights while its option is on or its panel
// is shown.
#pragma once

#include "appkeys/TQV4_SoftKeysTablePage.h"

class TQV4_SoftKeysMidi1 : public TQV4_SoftKeysTablePage<TQV4_SoftKeysMidi1> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;
    void CreateSDSListeners() override;
    static std::span<const Row> Keys();
    static std::span<const std::int16_t> ShownTexts();
    // The click's label shows whether it is on.
    void ClickHasChanged();
};

class TQV4_SoftKeysMidi2 : public TQV4_SoftKeysTablePage<TQV4_SoftKeysMidi2> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;
    void CreateSDSListeners() override;
    static std::span<const Row> Keys();
};
