// The soft-key page of Vandra's edit modes: Shuffle, Spot and Slip, and the grid with a relative or an absolute
// grid. Each key passes its press and release to the framework and lights while its mode is Vandra's.
#pragma once

#include "appkeys/TQV4_SoftKeysTablePage.h"

class TQV4_SoftKeysEditModes : public TQV4_SoftKeysTablePage<TQV4_SoftKeysEditModes> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;

    void CreateSDSListeners() override;
    static std::span<const Row> Keys();
};
