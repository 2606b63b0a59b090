// The inserts-inactive view: a row for each insert 1 to 5 (placed by the bottom-justify and pan-on-bottom
// settings), whose function key makes the insert's plug-in inactive or active again and whose display names it.
#pragma once

#include "strips/TQV4_StripCntlSectCmnMode.h"

class TQV4_StripCntlSectPIInacMode : public TQV4_StripCntlSectCmnMode {
public:
    using TQV4_StripCntlSectCmnMode::TQV4_StripCntlSectCmnMode;

    void CreateSDSListeners() override;
    void HandleRowFuncSwitch(std::int16_t row, bool pressed) override;
    void SyncRowFuncLed(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;

    virtual void TrackEffectTypeHasChanged(std::int16_t strip, std::int16_t insert);
    // A bypass changes how the name is shown, not the key.
    void TrackEffectBypassHasChanged(std::int16_t strip, std::int16_t insert);

private:
    std::int16_t RowToInsert(std::int16_t row) const;
    std::int16_t InsertToRow(std::int16_t insert) const;
};
