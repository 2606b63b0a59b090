/*
 * Builds one pan strip as a set with a single sub set, the panner, and two modes. The strip number
 * and pan section given to the constructor are passed on to both the panner and the main mode, so
 * the two work on the same strip. Pan target requests go straight through to the panner, which
 * decides.
 */
#include "panner/TQV4_PanStrip.h"

#include "core/TQV4_Controller.h"
#include "panner/TQV4_Pan.h"
#include "panner/TQV4_PanStripMainMode.h"
#include "panner/TQV4_Panner.h"

#include <new>

TQV4_PanStrip::TQV4_PanStrip(TQV4_Controller* controller, TQV4_Pan* pan, std::int16_t relativeIndex, std::int16_t strip)
    : TSRX_RelComponentSet(controller, pan, relativeIndex, kSetID, 0)
    , mUnit(controller)
    , mPan(pan)
    , mStrip(strip) {
    mNumSubSets = 1;
    mNumInterpreters = kNumModes;
}

// The allocation does not throw, so a failed one yields nullptr, as an unknown index does.
TSRX_ComponentSet* TQV4_PanStrip::CreateSubSet(std::int16_t index) {
    if (index != kPannerSubSet) return nullptr;
    return new (std::nothrow) TQV4_Panner(mUnit, this, GetRelativeIndex(), mStrip, mPan);
}

TSRX_ComponentInterpreter* TQV4_PanStrip::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kNoSessionMode:
        return new (std::nothrow) TSRX_ComponentInterpreter(mUnit, this, 0);
    case kMainMode:
        return new (std::nothrow) TQV4_PanStripMainMode(mUnit, this, mStrip, mPan);
    default:
        return nullptr;
    }
}

bool TQV4_PanStrip::RequestToChangeStripTarget(std::int16_t strip, TTrackDataIf* track,
                                               FloatingStripTarget::ETargetType type, std::int16_t sendIndex,
                                               std::int16_t sideValue, bool flag) {
    auto* panner = dynamic_cast<TQV4_Panner*>(GetSubSet(kPannerSubSet));
    return panner != nullptr && panner->RequestToChangeStripTarget(strip, track, type, sendIndex, sideValue, flag);
}
