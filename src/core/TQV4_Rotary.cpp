/*
 * Builds a plain encoder with the same speed constants as the ring encoder.
 */
#include "core/TQV4_Rotary.h"

#include "core/RotaryVelocitySpeed.h"

TQV4_Rotary::TQV4_Rotary(TSRX_IOMgr* ioMgr, TSRX_ComponentID id)
    : TSRX_Rotary(ioMgr, id, true, kRotaryCentreStep, kDefaultRotarySpeedFactor, kRotaryVelocityThreshold) {}
