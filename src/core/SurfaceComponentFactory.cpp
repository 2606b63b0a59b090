/*
 * Turns a type code of the surface layout into a new component object. The controller supplies
 * what the constructors need: its I/O manager goes to every component, the meter types also get
 * the controller itself, and the scribble strip gets its string utilities and the shared character
 * map. Nothing is kept here between calls.
 */
#include "core/SurfaceComponentFactory.h"

#include "core/ScribbleCharMap.h"
#include "core/TQV4_ChannelStripLedRingMeter.h"
#include "core/TQV4_CounterDisplay.h"
#include "core/TQV4_DYNMeterBridge.h"
#include "core/TQV4_EQMeterBridge.h"
#include "core/TQV4_Fader.h"
#include "core/TQV4_JogWheel.h"
#include "core/TQV4_Joystick.h"
#include "core/TQV4_Led.h"
#include "core/TQV4_MasterMeterBridge.h"
#include "core/TQV4_RedGreenLed.h"
#include "core/TQV4_RedGreenLedRingRotary.h"
#include "core/TQV4_RedGreenScribble.h"
#include "core/TQV4_Rotary.h"
#include "core/TQV4_Switch.h"
#include "core/TQV4_TrackMeterBridge.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

// The result is a raw pointer that the caller must delete. Since a plain new throws when memory
// runs out, null has one meaning here: the type code is unknown.
TSRX_Component* CreateSurfaceComponent(TSRX_Controller& controller, TSRX_ComponentID id, std::int16_t type) {
    TSRX_IOMgr* io = controller.GetIOMgr();
    switch (type) {
    case SurfaceLayout::kSwitch:
        return new TQV4_Switch(io, id);
    case SurfaceLayout::kLed:
        return new TQV4_Led(io, id);
    case SurfaceLayout::kRedGreenLed:
        return new TQV4_RedGreenLed(io, id);
    case SurfaceLayout::kCounter:
        return new TQV4_CounterDisplay(io, id, TQV4_CounterDisplay::kPositions);
    case SurfaceLayout::kFader:
        return new TQV4_Fader(io, id);
    case SurfaceLayout::kRotary:
        return new TQV4_Rotary(io, id);
    case SurfaceLayout::kRingRotary:
        return new TQV4_RedGreenLedRingRotary(io, id);
    // Instance() creates the map empty on first use, so this address is valid even before
    // BuildScribbleCharMap has filled it. Every strip is given the same map.
    case SurfaceLayout::kScribble:
        return new TQV4_RedGreenScribble(io, controller.GetStringUtils(), id, TQV4_RedGreenScribble::kCellWidth,
                                         &ScribbleCharMap::Instance());
    case SurfaceLayout::kTrackMeters:
        return new TQV4_TrackMeterBridge(io, &controller, id);
    case SurfaceLayout::kMasterMeters:
        return new TQV4_MasterMeterBridge(io, &controller, id);
    case SurfaceLayout::kJoystick:
        return new TQV4_Joystick(io, id);
    case SurfaceLayout::kEQMeters:
        return new TQV4_EQMeterBridge(io, &controller, id);
    case SurfaceLayout::kDYNMeters:
        return new TQV4_DYNMeterBridge(io, &controller, id);
    case SurfaceLayout::kJogWheel:
        return new TQV4_JogWheel(io, id);
    case SurfaceLayout::kRingMeter:
        return new TQV4_ChannelStripLedRingMeter(io, &controller, id);
    default:
        return nullptr;
    }
}
