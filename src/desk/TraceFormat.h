// The lines of the desk's trace, one for each thing that a unit sends (`trace on`):
//   frame center 00 05 20 03 01        a frame to the hardware, in hex
//   command FBAB 1 8 2 2 2 0 1 0       a host, transport or jog command, its arguments in decimal
//   modifier SHFT down                 a modifier key
//   key 38 down                        a computer-keyboard key, in hex
//   broadcast SETV QNGM 01 00          a token to every unit, its payload in hex
//   meters on MTRC strip5 track 3 main channel all
//   meters off MTRE eq track 1 insert 0 stream 0 meter 2
//                                      a strip's request for meters, or its end
// and, with `trace all`, one for each packet that a unit receives and each token that a unit hands to its listeners:
//   input pack1 00 05 00 04 01         a packet from the hardware (a press, move or turn is one frame), in hex
//   token CURV TMTE pack1 strip1 main heard 1
//                                      the token's class and id, the unit and the name it came under (a strip's
//                                      track, main output, send, insert, pan or plug-in control, the controller,
//                                      all controllers, a group or the time source), how many listeners heard it
#pragma once

#include "host/MeterSubscriptions.h"

#include "platform/srx/SZunSDSToken.h"
#include "platform/srx/TSDSName.h"
#include "platform/srx/TSRX_Command.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace desk::TraceFormat {

std::string Frame(std::string_view unit, std::span<const std::uint8_t> frame);
std::string Input(std::string_view unit, std::span<const std::uint8_t> packet);
// `strip` as the desk names the strip of `source`, for a name of a strip.
std::string Token(std::string_view unit, std::string_view strip, const TSDSName& source, const SZunSDSToken& token,
                  std::size_t listeners);
std::string Command(const TSRX_Command& command);
std::string Broadcast(const SZunSDSToken& token);
// `strip` as the desk names it.
std::string Meters(std::string_view strip, const vandra::MeterRequest& request);
// Bytes as two hex digits each, one blank between them.
std::string HexBytes(std::span<const std::uint8_t> bytes);

} // namespace desk::TraceFormat
