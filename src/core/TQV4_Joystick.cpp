/*
 * Builds on the framework's joystick and discards positions meant for the hardware.
 */
#include "core/TQV4_Joystick.h"

TQV4_Joystick::TQV4_Joystick(TSRX_IOMgr* ioMgr, TSRX_ComponentID id)
    : TSRX_Joystick(ioMgr, id, true) {}

void TQV4_Joystick::SendToHardware(std::int32_t /*x*/, std::int32_t /*y*/) {}
