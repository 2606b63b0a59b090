// The center section's zoom and navigation keys: Zoom, Navigate, four arrows and five zoom presets.
#pragma once

#include "appkeys/TQV4_ZoomNavMainMode.h"
#include "core/TQV4_SessionModeSet.h"

class TQV4_ZoomNav : public TQV4_SessionModeSet<TQV4_ZoomNavMainMode> {
public:
    TQV4_ZoomNav(TQV4_Controller* controller, TSRX_ComponentSet* parent);
};
