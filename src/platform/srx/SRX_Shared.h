// What Vandra, the framework and the units agree on by number, each written once: the host commands that open and
// close windows, arm the machine and mark the session changed; the tokens that both sides name; the page tables
// of a plug-in's control layouts; the size of packets and frames; and the ticks of holds, double presses,
// flashes and meters. The tokens of Vandra's values and of its application state stand with their tables, in
// TValueTokens.h and TAppStateValues.h, and are included here, so that this header is the one to include.
#pragma once

#include "platform/srx/FourCC.h"
#include "platform/srx/SZunSDSToken.h"
#include "platform/srx/TAppStateValues.h"
#include "platform/srx/TValueTokens.h"

#include <array>
#include <cstddef>
#include <cstdint>

// ---- Host commands (`SendCommandToken`) ---------------------------------------------------------------------------

namespace HostCommand {
// The windows of a plug-in, of a mic preamp and of an output or send: each names the track first and ends with
// the open flag.
inline constexpr std::uint32_t kPlugInWindow = FourCC("OPEF");
inline constexpr std::uint32_t kMicPreWindow = FourCC("OPMW");
inline constexpr std::uint32_t kOutputWindow = FourCC("OPPW");
// The window of a track's or a strip's target; a strip's passes back what its window was opened with.
inline constexpr std::uint32_t kTargetWindow = FourCC("OPTW");
// (kind) every window of a kind closed: 1 pan, 2 plug-in, 3 mic preamp.
inline constexpr std::uint32_t kCloseWindows = FourCC("CLSW");
// (zero-based track) the machine arms or disarms a track.
inline constexpr std::uint32_t kArmMachineTrack = FourCC("ARMT");
// The session has changed.
inline constexpr std::uint32_t kMarkChanged = FourCC("INCC");
} // namespace HostCommand

// ---- Tokens that both sides of the host name ------------------------------------------------------------------

namespace SharedToken {
// A plug-in window or a mic preamp's window opened or closed ('CURV', under the track's name).
inline constexpr std::uint32_t kEffectWindowState = FourCC("EWIN");
inline constexpr std::uint32_t kMicPreWindowState = FourCC("MWIN");
// The plug-in whose window is in front changed ('STAT').
inline constexpr std::uint32_t kEffectBullseye = FourCC("EFFB");
// The session's summary ('CURV', under the controller's name).
inline constexpr std::uint32_t kSessionInfo = FourCC("HSES");
} // namespace SharedToken

// Start (1) or stop (0) the meter data of a strip's main output (main 1) or send; the selector is 0xFFFF for a send.
using SStripMeterRequestToken =
    Token<TokenClass::kCurrent, FourCC("MTRC"), std::uint8_t, std::uint8_t, std::uint16_t, std::uint16_t>;
// Start or stop the data of one meter of an insert: the insert, its stream and the meter's id.
using SEffectMeterRequestToken =
    Token<TokenClass::kCurrent, FourCC("MTRE"), std::uint8_t, std::uint16_t, std::uint16_t, std::uint16_t>;

// ---- Page tables: the control layouts that a plug-in offers ---------------------------------------------------

namespace PageTable {
// Every control in the plug-in's own order, 8 a page.
inline constexpr std::uint32_t kGeneric = FourCC("PgTL");
// The control section's insert view.
inline constexpr std::uint32_t kStrip = FourCC("QnCS");
// The superfader's plug-in mode: the vendor's layout, and the surface's own, which wins over it.
inline constexpr std::uint32_t kSuperfaderVendor = FourCC("QvTL");
inline constexpr std::uint32_t kSuperfader = FourCC("QnSF");
// The superfader's tables in the order asked: the later one that a plug-in offers wins.
inline constexpr std::array<std::uint32_t, 2> kSuperfaderTables = {kSuperfaderVendor, kSuperfader};
// The dedicated sections: the EQ's, and the dynamics section's compressor and gate.
inline constexpr std::uint32_t kEQ = FourCC("TrEQ");
inline constexpr std::uint32_t kCompressor = FourCC("TrCP");
inline constexpr std::uint32_t kGate = FourCC("TrGT");
} // namespace PageTable

// ---- Packets ----------------------------------------------------------------------------------------------------

// A packet's size travels as a short, either way: a larger one is refused.
inline constexpr std::size_t kMaxPacketSize = 32767;
// The largest packet into which a unit gathers the frames of one pass; Vandra names it when it starts the unit.
inline constexpr std::size_t kBatchPacketSize = 4096;
// The largest frame that one message serialises to.
inline constexpr std::size_t kMaxFrameSize = 512;

// ---- Ticks (1/60 s), compared by their wrapped difference -----------------------------------------------------

inline constexpr std::int32_t kTicksPerSecond = 60;
// A key down for more than this many ticks is held.
inline constexpr std::int32_t kHoldTicks = 60;
// A second press within this many ticks of the first is a double press.
inline constexpr std::int32_t kDoublePressTicks = 20;
// The flash phase turns every kFlashTicks ticks, the quick flash's every kQuickFlashTicks.
inline constexpr std::uint32_t kFlashTicks = 16;
inline constexpr std::uint32_t kQuickFlashTicks = 4;
// Vandra updates the meters every kMeterTicks ticks while the transport plays.
inline constexpr std::uint32_t kMeterTicks = 2;
