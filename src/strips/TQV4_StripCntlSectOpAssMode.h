// The output assignment view: the bottom row browses the output menu of the track's main output and commits the
// output it feeds.
#pragma once

#include "strips/TQV4_StripCntlSectAssMode.h"

class TQV4_StripCntlSectOpAssMode : public TQV4_StripCntlSectAssMode {
public:
    using TQV4_StripCntlSectAssMode::TQV4_StripCntlSectAssMode;

    void CreateSDSListeners() override;
    void CommitPendingAssignment(std::int16_t row, bool fromSelectKey) override;
    void ResetPendingAssignment(std::int16_t row) override;
    const SDSMenuData* GetAssignMenu(std::int16_t row) override;
    void SyncRowSelectLed(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;

    virtual void TrackOutputHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void OutputChanged() { TrackOutputHasChanged(mStrip, true, 0); }
};
