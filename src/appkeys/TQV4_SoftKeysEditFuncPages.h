// The three soft-key pages of Vandra's edit commands: cut, copy and paste (page 3), the region commands (page 4)
// and duplicate, repeat, shift, insert silence, lock and mute (page 5). Each key hands its press and release to
// the framework's command, and lights while Vandra's edit menu offers that command.
#pragma once

#include "appkeys/TQV4_SoftKeysTablePage.h"

// Relights the keys, not the cells, when Vandra's edit menu changes.
template <class Page>
class TQV4_SoftKeysEditFuncPage : public TQV4_SoftKeysTablePage<Page> {
public:
    using TQV4_SoftKeysTablePage<Page>::TQV4_SoftKeysTablePage;
    void CreateSDSListeners() override;
};

class TQV4_SoftKeysEditFunc1 : public TQV4_SoftKeysEditFuncPage<TQV4_SoftKeysEditFunc1> {
public:
    using TQV4_SoftKeysEditFuncPage::TQV4_SoftKeysEditFuncPage;
    static std::span<const Row> Keys();
};

class TQV4_SoftKeysEditFunc2 : public TQV4_SoftKeysEditFuncPage<TQV4_SoftKeysEditFunc2> {
public:
    using TQV4_SoftKeysEditFuncPage::TQV4_SoftKeysEditFuncPage;
    static std::span<const Row> Keys();
};

class TQV4_SoftKeysEditFunc3 : public TQV4_SoftKeysEditFuncPage<TQV4_SoftKeysEditFunc3> {
public:
    using TQV4_SoftKeysEditFuncPage::TQV4_SoftKeysEditFuncPage;
    static std::span<const Row> Keys();
};
