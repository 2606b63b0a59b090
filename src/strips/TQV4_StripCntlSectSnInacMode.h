// The sends-inactive view: a row for each send A to E (placed by the bottom-justify setting), whose function key
// makes the send's outputs inactive or active again and whose display names its destination. The select key of a
// send that feeds outputs opens the page of each output.
#pragma once

#include "strips/TQV4_StripCntlSectCmnMode.h"

class TQV4_StripCntlSectSnInacMode : public TQV4_StripCntlSectCmnMode {
public:
    using TQV4_StripCntlSectCmnMode::TQV4_StripCntlSectCmnMode;

    void CreateSDSListeners() override;
    void BindComponents(const Components& components) override;
    void HandleRowFuncSwitch(std::int16_t row, bool pressed) override;
    void HandleRowSelectSwitch(std::int16_t row, bool pressed) override;
    void SyncRowFuncLed(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;

    virtual void TrackOutputHasChanged(std::int16_t strip, bool main, std::int16_t send);

private:
    std::int16_t RowToSend(std::int16_t row) const;
};
