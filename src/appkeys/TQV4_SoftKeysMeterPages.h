// The soft-key meter page and the pages without keys of their own.
//
// The meter page (16) switches the channel strips' send and insert ring meters, Vandra's pre- or post-fader
// metering and what the center section's meters follow, the master outputs or the selected track; its lights stay
// dark. The two memory-location pages (17, 18) leave the keys as they were, and no page key shows them; the second
// meter page is never built: all three are kept complete all the same.
#pragma once

#include "appkeys/TQV4_SoftKeysTablePage.h"

class TQV4_SoftKeysMeter1Mode : public TQV4_SoftKeysTablePage<TQV4_SoftKeysMeter1Mode> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;

    void CreateSDSListeners() override;
    static std::span<const Row> Keys();
    static std::span<const std::int16_t> ShownTexts();
};

// Blank, dark and without action: the frame's defaults.
class TQV4_SoftKeysMeter2Mode : public TQV4_SoftKeysParamsMode {
public:
    using TQV4_SoftKeysParamsMode::TQV4_SoftKeysParamsMode;
};

// Keys that do nothing, dark lights and cells that keep what they show.
class TQV4_SoftKeysMemLoc1 : public TQV4_SoftKeysParamsMode {
public:
    using TQV4_SoftKeysParamsMode::TQV4_SoftKeysParamsMode;
    void SyncParamLabel(std::int16_t /*key*/) override {}
};

class TQV4_SoftKeysMemLoc2 : public TQV4_SoftKeysParamsMode {
public:
    using TQV4_SoftKeysParamsMode::TQV4_SoftKeysParamsMode;
    void SyncParamLabel(std::int16_t /*key*/) override {}
};
