// The input assignment view: the bottom row browses the input menu of the strip's track and commits a new input.
#pragma once

#include "strips/TQV4_StripCntlSectAssMode.h"

class TQV4_StripCntlSectInAssMode : public TQV4_StripCntlSectAssMode {
public:
    using TQV4_StripCntlSectAssMode::TQV4_StripCntlSectAssMode;

    void CreateSDSListeners() override;
    void CommitPendingAssignment(std::int16_t row, bool fromSelectKey) override;
    void ResetPendingAssignment(std::int16_t row) override;
    const SDSMenuData* GetAssignMenu(std::int16_t row) override;
    void SyncRowSelectLed(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;

    virtual void TrackInputHasChanged(std::int16_t strip);
    void InputChanged() { TrackInputHasChanged(mStrip); }
};
