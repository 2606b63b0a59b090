// What the units ask of Vandra's transport, by name: the transport commands of the framework's transport keys and
// of the transport section's machine and audition keys, the host command that makes a machine the master, the jog
// tokens, and the key that ends a scrub, a shuttle or a time entry. The framework and the sections send them;
// Vandra's transport acts on them.
#pragma once

#include "platform/srx/FourCC.h"
#include "platform/srx/SRX_Types.h"

#include <cstdint>

namespace TransportCommand {

// Transport commands (`SendTransportCommand`). A command that chooses a value carries it as its first argument.
inline constexpr std::uint32_t kPlay = FourCC("PLAY");
inline constexpr std::uint32_t kStop = FourCC("STOP");
inline constexpr std::uint32_t kRewind = FourCC("RWND");
inline constexpr std::uint32_t kFastForward = FourCC("FFWD");
// Plays at once, from wherever the transport stands.
inline constexpr std::uint32_t kInstantPlay = FourCC("INPB");
inline constexpr std::uint32_t kRecordArm = FourCC("RECD");
inline constexpr std::uint32_t kReturnToZero = FourCC("RTZ ");
inline constexpr std::uint32_t kEnd = FourCC("END ");
// Scrub and shuttle carry the trim flag: 1 trims the selection's edge while scrubbing or shuttling.
inline constexpr std::uint32_t kScrub = FourCC("SCRB");
inline constexpr std::uint32_t kShuttle = FourCC("SHUT");
// Arms (1) or disarms (0) every track that records.
inline constexpr std::uint32_t kMasterRecord = FourCC("MREC");
inline constexpr std::uint32_t kAutoInput = FourCC("AUTI");
inline constexpr std::uint32_t kOnline = FourCC("ONLN");
inline constexpr std::uint32_t kLoopPlayback = FourCC("LOOP");
inline constexpr std::uint32_t kRecordMode = FourCC("RECM");
inline constexpr std::uint32_t kPreRoll = FourCC("PRER");
inline constexpr std::uint32_t kPostRoll = FourCC("POST");
inline constexpr std::uint32_t kTimeEntry = FourCC("TMEN");
inline constexpr std::uint32_t kMachineFollowSelection = FourCC("SMFI");
inline constexpr std::uint32_t kMachineAutoPunch = FourCC("SMRP");
inline constexpr std::uint32_t kMachineInsertMode = FourCC("SMRM");
// The next machine becomes the master.
inline constexpr std::uint32_t kNextMasterMachine = FourCC("NXMM");

// Auditions: play up to or from the in or out point, or through it with its pre- and post-roll.
inline constexpr std::uint32_t kPlayUpToIn = FourCC("PYUI");
inline constexpr std::uint32_t kPlayFromIn = FourCC("PYFI");
inline constexpr std::uint32_t kPlayUpToOut = FourCC("PYUO");
inline constexpr std::uint32_t kPlayFromOut = FourCC("PYFO");
inline constexpr std::uint32_t kPlayThroughIn = FourCC("PYTI");
inline constexpr std::uint32_t kPlayThroughOut = FourCC("PYTO");

// A host command (`SendCommandToken`): the machine of the first argument becomes the master.
inline constexpr std::uint32_t kSetMasterMachine = FourCC("STMM");

// Jog tokens (`SendJogWheelToken`): the code says what the wheel drives, the arguments follow in this order.
inline constexpr std::uint32_t kJog = FourCC("JOG ");
inline constexpr std::uint32_t kShuttleJog = FourCC("SHTL");
enum JogArgument : std::size_t {
    kJogModifier1 = 0, // held: fine steps
    kJogModifier3 = 1, // held: coarse steps
    kJogSteps = 2,     // the movement, in the wheel's steps
    kJogStepsPerTurn = 3,
    kJogTrim = 4, // 1: switch the trim of the scrub or shuttle in progress on or off
};

// Escape, sent down and up: it ends a scrub or a shuttle and cancels a time entry.
inline constexpr ESys_VirtualKey kEndKey = 0x38;

} // namespace TransportCommand
