/*
 * Turns the units' commands into changes of the host's application state and of the tracks' shown
 * flags. Receive sorts each command by its code; options and panels go through Set to
 * Host::ChangeState, while ShowTracks works on the session's tracks directly. The class keeps no
 * state of its own beyond the host reference.
 */
#include "host/HostManagement.h"

#include "host/Host.h"
#include "host/HostStateField.h"
#include "platform/srx/TSRX_MidiBehaviours.h"
#include "platform/srx/TSRX_SessionCommands.h"

#include <array>
#include <utility>

namespace vandra {
namespace {

using namespace SessionCommand;

// The "midiaction" field in HostStateField.cpp accepts at most 10, so a higher last panel needs
// that limit raised too.
constexpr std::int32_t kLastActionPanel = TSRX_MidiBehaviours::kInputQuantizePanel;
constexpr std::int32_t kLastTempoMeterPanel = TSRX_MidiBehaviours::kMeterPanel;

// The MIDI options that a command switches, and their fields.
constexpr std::array<std::pair<std::uint32_t, std::string_view>, 4> kMidiOptions = {{
    {kMidiWaitForNote, "waitfornote"},
    {kMidiCountoff, "countoff"},
    {kMidiMergeRecord, "merge"},
    {kMidiClick, "click"},
}};

} // namespace

void HostManagement::Receive(const TSRX_Command& command) {
    if (command.kind != TSRX_Command::kCommand) return;
    // Any nonzero argument becomes 1, the highest value these fields accept. A code found here
    // still runs through the switch below and ends in its default.
    for (const auto& [code, field] : kMidiOptions)
        if (command.code == code) Set(field, command.Arg(0) != 0 ? 1 : 0);
    switch (command.code) {
    case kMeterMode:
        Set("metermode", command.Arg(0) != 0 ? 1 : 0);
        break;
    case kMidiActionPanel:
        // The lower bound matters because of the cast: -1 would become 4294967295.
        if (command.Arg(0) >= 0 && command.Arg(0) <= kLastActionPanel)
            Set("midiaction", static_cast<std::uint32_t>(command.Arg(0)));
        break;
    case kMidiTempoMeterPanel:
        if (command.Arg(0) >= 0 && command.Arg(0) <= kLastTempoMeterPanel)
            Set("miditempo", static_cast<std::uint32_t>(command.Arg(0)));
        break;
    case kShowTracks:
        ShowTracks(command.Arg(0), command.Arg(1) != 0);
        break;
    default:
        // Playlists, tracks, groups, files and track views: nothing that the surface shows.
        break;
    }
}

// Open offers items 0 to 11 (0xFFF); closed clears every bit.
void HostManagement::SessionHasOpened(bool open) { Set("filemenu", open ? kFileMenuItems : 0); }

void HostManagement::ShowTracks(std::int32_t which, bool shown) {
    if (!mHost.IsSessionOpen()) return;
    Session& session = mHost.GetSession();
    // Ids must run from 1 without gaps, since FindTrack's result is dereferenced unchecked.
    for (std::uint32_t id = 1; id <= session.GetNumTracks(); ++id) {
        Track& track = *session.FindTrack(id);
        // Tracks outside the chosen set keep their flag, so hiding the selected ones does not show
        // the others.
        const bool reached = which == kAllTracks || (which == kSelectedTracks && track.IsSelected()) ||
                             (which == kInactiveTracks && !track.IsTargetable());
        if (reached) track.SetShown(shown);
    }
}

void HostManagement::Set(std::string_view field, std::uint32_t value) { mHost.ChangeState(field, value); }

} // namespace vandra
