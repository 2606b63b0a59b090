// The lines of the desk's trace, one for each thing that a unit sends:
//   frame center 00 05 20 03 01        a frame to the hardware, in hex
//   command FBAB 1 8 2 2 2 0 1 0       a host, transport or jog command, its arguments in decimal
//   modifier SHFT down                 a modifier key
//   key 38 down                        a computer-keyboard key, in hex
//   broadcast SETV QNGM 01 00          a token to every unit, its payload in hex
//   meters on MTRC strip5 track 3 main channel all
//   meters off MTRE eq track 1 insert 0 stream 0 meter 2
//                                      a strip's request for meters, or its end
#pragma once

#include "host/MeterSubscriptions.h"

#include "platform/srx/SZunSDSToken.h"
#include "platform/srx/TSRX_Command.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace desk::TraceFormat {

std::string Frame(std::string_view unit, std::span<const std::uint8_t> frame);
std::string Command(const TSRX_Command& command);
std::string Broadcast(const SZunSDSToken& token);
// `strip` as the desk names it.
std::string Meters(std::string_view strip, const vandra::MeterRequest& request);
// Bytes as two hex digits each, one blank between them.
std::string HexBytes(std::span<const std::uint8_t> bytes);

} // namespace desk::TraceFormat
