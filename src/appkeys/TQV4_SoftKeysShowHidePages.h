// The soft-key page that shows or hides all, the selected or the inactive tracks in Vandra's windows (page 10),
// and the two track-view pages of the focus track: what the track shows in the edit window, its blocks, waveform,
// volume, mute or pans, or its first send and the first plug-in's parameters. No factory builds the track-view
// pages and no page key shows them; they are complete pages all the same. No key of these pages lights.
#pragma once

#include "appkeys/TQV4_SoftKeysTablePage.h"

class TQV4_SoftKeysShowHide : public TQV4_SoftKeysTablePage<TQV4_SoftKeysShowHide> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;
    static std::span<const Row> Keys();
};

class TQV4_SoftKeysTrackView1 : public TQV4_SoftKeysTablePage<TQV4_SoftKeysTrackView1> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;
    static std::span<const Row> Keys();
};

class TQV4_SoftKeysTrackView2 : public TQV4_SoftKeysTablePage<TQV4_SoftKeysTrackView2> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;
    static std::span<const Row> Keys();
};
