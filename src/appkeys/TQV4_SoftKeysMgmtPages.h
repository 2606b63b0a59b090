// The soft-key pages that manage Vandra's session: its windows (page 6), playlists (7), tracks (8), groups (9) and
// files (13). Each key hands its press and release to the framework; the lights show the windows that are shown,
// the suspended mix groups, or whether Vandra's file menu offers the command.
#pragma once

#include "appkeys/TQV4_SoftKeysTablePage.h"

class TQV4_SoftKeysMgmtWin : public TQV4_SoftKeysTablePage<TQV4_SoftKeysMgmtWin> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;
    void CreateSDSListeners() override;
    static std::span<const Row> Keys();
};

// New and Duplicate act on the focus track, and light while it can have playlists.
class TQV4_SoftKeysMgmtPList : public TQV4_SoftKeysTablePage<TQV4_SoftKeysMgmtPList> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;
    void StripTrackHasChanged(std::int16_t strip, bool flag) override;
    static std::span<const Row> Keys();
};

class TQV4_SoftKeysMgmtTrack : public TQV4_SoftKeysTablePage<TQV4_SoftKeysMgmtTrack> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;
    void CreateSDSListeners() override;
    static std::span<const Row> Keys();
};

// The Suspend light flashes while the mix groups are suspended.
class TQV4_SoftKeysMgmtGroup : public TQV4_SoftKeysTablePage<TQV4_SoftKeysMgmtGroup> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;
    void BindComponents(const Components& components) override;
    void CreateSDSListeners() override;
    static std::span<const Row> Keys();
};

class TQV4_SoftKeysAudioFile : public TQV4_SoftKeysTablePage<TQV4_SoftKeysAudioFile> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;
    void CreateSDSListeners() override;
    static std::span<const Row> Keys();
};
