/*
 * Handles four changes of the row layout the same way: with the meters on, the rings are reset
 * first, and then the common mode's own handler runs, so its work falls on rings that are already
 * invalidated.
 */
#include "strips/TQV4_StripCntlSectRingMeterMode.h"

#include "core/TQV4_ChannelStripLedRingMeter.h"
#include "platform/srx/TSRX_Rotary.h"

void TQV4_StripCntlSectRingMeterMode::FaderFlipRowHasChanged() {
    if (RingMetersOn()) ResetRingMeters();
    TQV4_StripCntlSectCmnMode::FaderFlipRowHasChanged();
}

void TQV4_StripCntlSectRingMeterMode::FaderFlopRowHasChanged() {
    if (RingMetersOn()) ResetRingMeters();
    TQV4_StripCntlSectCmnMode::FaderFlopRowHasChanged();
}

void TQV4_StripCntlSectRingMeterMode::PanOnBottomEncoderHasChanged() {
    // Done whether or not the meters are on, and before the base takes up the new layout.
    ReleaseAllTouchControls();
    if (RingMetersOn()) ResetRingMeters();
    TQV4_StripCntlSectCmnMode::PanOnBottomEncoderHasChanged();
}

void TQV4_StripCntlSectRingMeterMode::BottomJustifySendsInsertsHasChanged() {
    ReleaseAllTouchControls();
    if (RingMetersOn()) ResetRingMeters();
    TQV4_StripCntlSectCmnMode::BottomJustifySendsInsertsHasChanged();
}

void TQV4_StripCntlSectRingMeterMode::ResetRingMeters() {
    for (std::int16_t row = 0; row < ControlSection::kRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        mRotaries[r]->Invalidate();
        mRingMeters[r]->Invalidate();
        mRingMeters[r]->ClearMeterSample(kRingMeter);
    }
}
