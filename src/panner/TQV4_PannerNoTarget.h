// A panner's mode while it has nothing to pan: a blank joystick, dark lights and empty displays; asked to choose a
// target, it clears the targets of its three strips unless the panner is locked.
#pragma once

#include "panner/TQV4_PannerMode.h"

class TQV4_PannerNoTarget : public TQV4_PannerMode {
public:
    TQV4_PannerNoTarget(TQV4_Controller* controller, TQV4_Panner* panner, std::int16_t strip, TQV4_Pan* pan);

    bool SelectTargetInsert() override;
    void StripTargetHasChanged(std::int16_t strip, bool flag) override;
};
