// What the sets of a surround pan section answer when Vandra asks the center section to show a pan target on one
// of their strips: the section asks its pan strip, the pan strip its panner, and the panner decides.
#pragma once

#include "platform/srx/StripRecords.h"

#include <cstdint>

class TTrackDataIf;

class TQV4_PanTargetRequest {
public:
    // Whether the set takes the main output (type 2) or send (type 3) of `track` on the side `sideValue` (0 the
    // first side) for `strip`.
    virtual bool RequestToChangeStripTarget(std::int16_t strip, TTrackDataIf* track,
                                            FloatingStripTarget::ETargetType type, std::int16_t sendIndex,
                                            std::int16_t sideValue, bool flag) = 0;

protected:
    TQV4_PanTargetRequest() = default;
    TQV4_PanTargetRequest(const TQV4_PanTargetRequest&) = default;
    TQV4_PanTargetRequest& operator=(const TQV4_PanTargetRequest&) = default;
    ~TQV4_PanTargetRequest() = default;
};
