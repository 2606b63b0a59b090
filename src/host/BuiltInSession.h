// The session that the host opens: ninety-six tracks, the first eight of them of every kind a strip can show, and
// a few groups.
//
//   1 Kick    audio, mono     EQ in insert 0, compressor in insert 1, sends A and B, a mic preamp
//   2 Snare   audio, mono     gate in insert 0, EQ in insert 1
//   3 Bass    audio, mono     nothing
//   4 Keys    audio, stereo   a multi-mono delay with 120 controls in insert 0, one stream a channel
//   5 Choir   audio, 5.1      send A
//   6 Reverb  aux, stereo
//   7 Synth   MIDI
//   8 Master  master, stereo
//   9..96     Trk9 .. Trk96, audio, mono
#pragma once

#include "host/Session.h"
#include "platform/srx/FourCC.h"
#include "platform/srx/SRX_Shared.h"

#include <cstdint>
#include <memory>

namespace vandra {

namespace PlugIn {
// The plug-ins of the built-in session, by their ids.
inline constexpr std::uint32_t kEQ = FourCC("VnEQ");
inline constexpr std::uint32_t kCompressor = FourCC("VnCP");
inline constexpr std::uint32_t kGate = FourCC("VnGT");
inline constexpr std::uint32_t kDelay = FourCC("VnDL");
} // namespace PlugIn

// The page tables that the plug-ins offer.
namespace PageTable = ::PageTable;

inline constexpr std::size_t kBuiltInTracks = 96;

std::unique_ptr<Session> MakeBuiltInSession();

// A plug-in of the session's catalogue by its id, its controls at their start; an empty description (id 0) for
// an id it does not know.
Insert::Description DescribePlugIn(std::uint32_t plugInId);

} // namespace vandra
