// Vandra's session management as the soft keys see it: the MIDI recording options and the panels of the MIDI
// windows, the meters' mode, the file menu and which tracks the windows show. Its windows are the editing's.
//
// Each is state that a soft key's light or label shows, changed by the units' commands and announced with its
// state token. The commands of the playlists, tracks, groups, files and track views are heard by name and change
// nothing the surface shows; one that names no track (id 0) is heard all the same.
#pragma once

#include "platform/srx/TSRX_Command.h"

#include <string_view>

namespace vandra {

class Host;

class HostManagement {
public:
    // The file-menu items that Vandra offers while a session is open: bit n item n.
    static constexpr std::uint32_t kFileMenuItems = 0xFFF;

    explicit HostManagement(Host& host)
        : mHost(host) {}
    HostManagement(const HostManagement&) = delete;
    HostManagement& operator=(const HostManagement&) = delete;

    void Receive(const TSRX_Command& command);
    // The file menu follows the session.
    void SessionHasOpened(bool open);

private:
    void ShowTracks(std::int32_t which, bool shown);
    void Set(std::string_view field, std::uint32_t value);

    Host& mHost;
};

} // namespace vandra
