// The base of the control section's views whose rows' rings can show meters in place of their encoders' values:
// the sends view (the sends' meters) and the insert names (the plug-ins' meters), each by a global setting of its
// own. While its meters are on, a change of the rows' layout draws every ring anew with an empty meter, so that no
// ring keeps the meter of a row that moved.
#pragma once

#include "strips/TQV4_StripCntlSectCmnMode.h"

#include <cstdint>

class TQV4_StripCntlSectRingMeterMode : public TQV4_StripCntlSectCmnMode {
public:
    using TQV4_StripCntlSectCmnMode::TQV4_StripCntlSectCmnMode;

    void FaderFlipRowHasChanged() override;
    void FaderFlopRowHasChanged() override;
    void PanOnBottomEncoderHasChanged() override;
    void BottomJustifySendsInsertsHasChanged() override;

protected:
    // The meter of a row's ring.
    static constexpr std::int16_t kRingMeter = 0;

    // The global setting that puts this view's meters on the rings.
    virtual bool RingMetersOn() const = 0;
    // Every row's encoder ring and meter drawn anew, the meter empty.
    void ResetRingMeters();
};
