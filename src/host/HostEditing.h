// Vandra's editing: the play position and the two selections that the counters show, and the state that the edit
// and utility keys' lights show (the link of the selections, the edit mode, the edit menu, undo and redo, the save
// state, the clip indicators).
//
// The position moves with the transport, one tick a tick while it plays and faster while it winds, and with the jog
// wheel: a turn moves it a second (a tenth with modifier 1 held, ten with modifier 3), and while the transport
// shuttles the wheel's turns set the speed, a whole turn as fast as winding. It sends the
// times ready-made in the main and sub counters' formats, whenever they change and when the session opens. A time
// entry of a selection field takes the main counter's time when its key ends it; Escape cancels it. An edit (cut,
// paste, repeat) can be undone; a copy or a cut fills the clipboard that Paste needs. The cursor tool with its variants
// and the smart tool, and the grid, are state that the soft keys show. What the surface does not show (the zoom, the
// track sizes, the region moved) is heard and changes nothing.
#pragma once

#include "platform/srx/TSRX_Command.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vandra {

class Host;
struct HostStateField;

class HostEditing {
public:
    static constexpr std::int32_t kWindTicksPerTick = 10;
    static constexpr std::int32_t kPreRollTicks = 120;
    static constexpr std::int32_t kPostRollTicks = 60;

    explicit HostEditing(Host& host)
        : mHost(host) {}
    HostEditing(const HostEditing&) = delete;
    HostEditing& operator=(const HostEditing&) = delete;

    // A unit's command, before the transport hears it; what is not the editing's is left alone.
    void Receive(const TSRX_Command& command);
    // One tick of the clock: the position follows the transport.
    void Tick();
    // Both time tokens, in the formats of the moment.
    void SendTimes();
    // After a change of the application state: a new time format sends the times again.
    void StateHasChanged(const HostStateField& field);
    std::int32_t GetPosition() const { return mPosition; }
    // How often the session was saved by command.
    std::uint32_t GetSaves() const { return mSaves; }

    // A time in ticks as a counter in `format` shows it; an unknown format shows bars and beats.
    static std::string FormatTime(std::int32_t ticks, std::uint32_t format);

private:
    struct Selection {
        std::int32_t start = 0;
        std::int32_t end = 0;
    };

    void SendNowTime();
    void SendPlayEditTimes();
    void Locate(std::int32_t position);
    // The jog wheel's steps, `perTurn` to a turn: they move the position, or set the speed of the shuttle.
    void Jog(const TSRX_Command& command);
    // The time entry of `field` ends: a selection field takes the main counter's time.
    void EndEntry(std::uint32_t field);
    void NextFormat(bool mainCounter);
    void Edit();
    void Undo(bool redo);
    void ShowEditMenu();
    void Set(std::string_view field, std::uint32_t value);
    // Shows the window of bit `window` of the mask `shown` when it is hidden, and hides it when it is shown.
    void ShowOrHide(std::string_view field, std::uint32_t shown, std::int32_t window);

    Host& mHost;
    std::int32_t mPosition = 0;
    // What the jog wheel moved that is less than a tick, in ticks times its steps to a turn.
    std::int32_t mJogRemainder = 0;
    // The wheel's steps since the shuttle began, and how many make a turn.
    std::int32_t mShuttleSteps = 0;
    std::int32_t mShuttleStepsPerTurn = 0;
    Selection mEdit;
    Selection mTimeline;
    bool mClipboard = false;
    std::uint32_t mUndoSteps = 0;
    std::uint32_t mRedoSteps = 0;
    std::uint32_t mSaves = 0;
};

} // namespace vandra
