// Vandra's transport: it answers what the units ask of it by transport command, host command, jog token and key,
// and keeps the state that the transport keys' lights show, announcing each change with its token.
//
// The transport stands, plays, winds either way, scrubs or shuttles, on the master machine; Vandra can be online to
// that machine, loop, pre- and post-roll, record in one of its modes, take a time entry of the in or out point and
// play auditions, each for a fixed time, with one more waiting behind the one that plays. The record count and
// the count of armed tracks that monitor their input only follow the tracks. The play position that the transport
// moves and the locate keys set is kept with the selections, by Vandra's editing (HostEditing).
#pragma once

#include "platform/srx/TSRX_Command.h"

#include <cstdint>
#include <set>
#include <string_view>

namespace vandra {

class Host;

class HostTransport {
public:
    // How long an audition plays: up to or from a point, or through it with both rolls.
    static constexpr std::int32_t kAuditionTicks = 120;
    static constexpr std::int32_t kThroughAuditionTicks = 2 * kAuditionTicks;

    explicit HostTransport(Host& host)
        : mHost(host) {}
    HostTransport(const HostTransport&) = delete;
    HostTransport& operator=(const HostTransport&) = delete;

    // A unit's command; what is not the transport's is left alone.
    void Receive(const TSRX_Command& command);
    // One tick of the clock: an audition that has played its time ends, and the one waiting starts.
    void Tick();
    // After a change of a track's record enable or input monitor.
    void CountRecordTracks();
    // The keys and modifier keys that the units hold down now: pressed and not yet let go.
    const std::set<std::uint32_t>& GetHeldKeys() const { return mHeldKeys; }
    const std::set<std::uint32_t>& GetHeldModifiers() const { return mHeldModifiers; }

private:
    void ReceiveTransportCommand(const TSRX_Command& command);
    void ReceiveJog(const TSRX_Command& command);
    void ReceiveKey(const TSRX_Command& command);
    static void Hold(std::set<std::uint32_t>& held, std::uint32_t code, bool down);
    // Sets a field and announces it, when it changes.
    void Set(std::string_view field, std::uint32_t value);
    // A command that chooses a value of one field, within the field's values.
    void Choose(std::string_view field, std::int32_t value);
    // To a transport state, announced when it changes or when asked to be; leaving a scrub or a shuttle ends its
    // trim, and any audition is over.
    void Run(std::uint32_t state, bool evenUnchanged = false);
    void ScrubOrShuttle(std::uint32_t state, std::int32_t trim);
    void Audition(std::int32_t ticks);
    void StartAudition(std::int32_t ticks);
    void SetMasterMachine(std::int32_t machine);
    void RecordAllTracks(std::int32_t armed);

    Host& mHost;
    bool mAuditioning = false;
    std::uint32_t mAuditionStart = 0;
    std::int32_t mAuditionTicks = 0;
    // The length of the audition that waits, or 0.
    std::int32_t mWaitingTicks = 0;
    std::set<std::uint32_t> mHeldKeys;
    std::set<std::uint32_t> mHeldModifiers;
    // While every track is armed at once, the tracks are counted once at the end.
    bool mCountingHeld = false;
};

} // namespace vandra
