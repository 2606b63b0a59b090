// The send assignment view: a row for each send A to E (placed by the bottom-justify setting) browses the output
// menu of its send and commits the destination the send feeds.
#pragma once

#include "strips/TQV4_StripCntlSectAssMode.h"

class TQV4_StripCntlSectSnAssMode : public TQV4_StripCntlSectAssMode {
public:
    using TQV4_StripCntlSectAssMode::TQV4_StripCntlSectAssMode;

    void CreateSDSListeners() override;
    void CommitPendingAssignment(std::int16_t row, bool fromSelectKey) override;
    void ResetPendingAssignment(std::int16_t row) override;
    const SDSMenuData* GetAssignMenu(std::int16_t row) override;
    void SyncRowSelectLed(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;
    bool CanPageUp() override { return false; }
    void BottomJustifySendsInsertsHasChanged() override;

    virtual void TrackOutputHasChanged(std::int16_t strip, bool main, std::int16_t send);

private:
    // The send of a row, or none for a row that shows no send.
    std::int16_t RowToSend(std::int16_t row) const;
};
