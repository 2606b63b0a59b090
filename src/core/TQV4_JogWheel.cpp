/*
 * Builds the wheel as a framework encoder with the default speed factor.
 */
#include "core/TQV4_JogWheel.h"

#include "core/RotaryVelocitySpeed.h"

TQV4_JogWheel::TQV4_JogWheel(TSRX_IOMgr* ioMgr, TSRX_ComponentID id)
    : TSRX_Rotary(ioMgr, id, false, kRotaryCentreStep, kDefaultRotarySpeedFactor, kRotaryVelocityThreshold) {}
