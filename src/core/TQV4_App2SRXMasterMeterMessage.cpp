/*
 * Hands the masks of eight meters to the shared colour meter message; a compile-time check keeps
 * that message's length equal to the surface's frame.
 */
#include "core/TQV4_App2SRXMasterMeterMessage.h"

static_assert(TQV4_App2SRXColourMeterMessage::FrameLength(TQV4_App2SRXMasterMeterMessage::kMeterCount) ==
              SurfaceFrame::kMasterMeterLength);

TQV4_App2SRXMasterMeterMessage::TQV4_App2SRXMasterMeterMessage(TSRX_ComponentID id, Masks lit, Masks firstColour,
                                                               Masks secondColour)
    : TQV4_App2SRXColourMeterMessage(SurfaceMessageType::MasterMeter, id, lit, firstColour, secondColour) {}
