/*
 * Hands the masks of 32 meters to the shared colour meter message; a compile-time check keeps that
 * message's length equal to the surface's frame.
 */
#include "core/TQV4_App2SRXTrackMeterMessage.h"

static_assert(TQV4_App2SRXColourMeterMessage::FrameLength(TQV4_App2SRXTrackMeterMessage::kMeterCount) ==
              SurfaceFrame::kTrackMeterLength);

TQV4_App2SRXTrackMeterMessage::TQV4_App2SRXTrackMeterMessage(TSRX_ComponentID id, Masks lit, Masks firstColour,
                                                             Masks secondColour)
    : TQV4_App2SRXColourMeterMessage(SurfaceMessageType::TrackMeter, id, lit, firstColour, secondColour) {}
