/*
 * Leaves the display to the base class's blanking defaults and handles just the strip targets: a
 * request to choose one clears them, and a change on the panner's own strip blanks the components
 * again.
 */
#include "panner/TQV4_PannerNoTarget.h"

#include "core/TQV4_Controller.h"
#include "panner/TQV4_Panner.h"
#include "platform/srx/TTrackDataIf.h"

TQV4_PannerNoTarget::TQV4_PannerNoTarget(TQV4_Controller* controller, TQV4_Panner* panner, std::int16_t strip,
                                         TQV4_Pan* pan)
    : TQV4_PannerMode(controller, panner, strip, pan, kNoTargetId) {}

bool TQV4_PannerNoTarget::SelectTargetInsert() {
    if (Panner().IsLocked()) return false;
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    // Without track data the id is 0, and the three targets are cleared all the same.
    const std::uint32_t id = track != nullptr ? track->GetTrackID() : 0;
    for (const std::int16_t strip :
         {mStrip, static_cast<std::int16_t>(mStrip - 1), static_cast<std::int16_t>(mStrip - 2)})
        mController->ChangeStripTarget(strip, FloatingStripTarget::kNone, id, 0, 0, kWindowLeave, false);
    return false;
}

void TQV4_PannerNoTarget::StripTargetHasChanged(std::int16_t strip, bool /*flag*/) {
    if (strip == mStrip) SyncComponents();
}
