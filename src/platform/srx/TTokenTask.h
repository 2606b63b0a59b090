// The token task: the one first-in first-out queue through which everything that units and Vandra say to each
// other travels, and the units that share it.
//
// Whatever is sent (a broadcast, a token to one's own strips, a token or command for Vandra, Vandra's state) is
// copied into the queue. The queue is drained when the outermost call into the system (a packet, a tick, a
// notification) ends, so that no unit is ever seen half-way through a change and every unit holds a new setting
// before Vandra reacts to it. Only a global setting's echo to its own unit bypasses the queue. When the queue is
// empty, every unit sends the frames that the call held back (`TSRX_IOMgr`), each element's last state once.
#pragma once

#include "platform/srx/SZunSDSToken.h"
#include "platform/srx/TSDSName.h"
#include "platform/srx/TSRX_Command.h"
#include "platform/srx/TSRX_ComponentID.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TSRX_Controller;
class TVandraLink;

// Sees everything that travels, for traces.
class TTokenTaskMonitor {
public:
    virtual ~TTokenTaskMonitor() = default;
    virtual void OnBroadcast(const TSRX_Controller& /*from*/, const SZunSDSToken& /*token*/) {}
    virtual void OnCommand(const TSRX_Controller& /*from*/, const TSRX_Command& /*command*/) {}
    // Whether `OnToken` is wanted at all: counting a token's listeners costs a lookup on every delivery, so a
    // monitor that shows no tokens at the moment says so.
    virtual bool WatchesTokens() const { return true; }
    // A token about to be handed to the listeners of `source` on unit `to`, `listeners` of them.
    virtual void OnToken(const TSRX_Controller& /*to*/, const TSDSName& /*source*/, const SZunSDSToken& /*token*/,
                         std::size_t /*listeners*/) {}
    // A unit joined the task: it knows nothing yet of what its hardware shows.
    virtual void OnAttach(const TSRX_Controller& /*unit*/) {}
    // A packet that unit `from` sends its hardware, as it goes.
    virtual void OnPacket(const TSRX_Controller& /*from*/, std::span<const std::uint8_t> /*packet*/) {}
    // What the element `id` of unit `from` shows is no longer known (it was invalidated, or a hand moved it): its
    // next frame goes out, whatever it shows.
    virtual void OnShownForgotten(const TSRX_Controller& /*from*/, TSRX_ComponentID /*id*/) {}
    // The outermost call has ended: all that it queued was delivered, and the frames that it held were sent.
    virtual void OnCallEnd() {}
};

class TTokenTask {
public:
    // Holds the queue while a call into the system runs; the outermost one drains it when it ends.
    class Scope {
    public:
        explicit Scope(TTokenTask* task);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        TTokenTask* mTask;
    };

    TTokenTask();
    TTokenTask(const TTokenTask&) = delete;
    TTokenTask& operator=(const TTokenTask&) = delete;
    ~TTokenTask();

    void SetHost(TVandraLink* host) { mHost = host; }
    void SetMonitor(TTokenTaskMonitor* monitor) { mMonitor = monitor; }
    // Each unit tells the monitor, if any, of every token that it hands to its listeners, queued or not.
    TTokenTaskMonitor* GetMonitor() const { return mMonitor; }

    void Attach(TSRX_Controller* unit);
    void Detach(TSRX_Controller* unit);

    // To every unit's listeners of the all-controllers name, the sender's included.
    void PostToAllControllers(const TSRX_Controller& from, const SZunSDSToken& token);
    // To one unit's listeners of one name.
    void PostToController(TSRX_Controller& unit, const TSDSName& name, const SZunSDSToken& token);
    // To Vandra: a token about a strip's track, or about one insert of it.
    void PostStripToken(TSRX_Controller& from, std::int16_t strip, std::uint32_t track, const SZunSDSToken& token);
    void PostEffectSectionToken(TSRX_Controller& from, std::int16_t strip, std::uint32_t track, std::int16_t insert,
                                const SZunSDSToken& token);
    void PostCommand(TSRX_Controller& from, const TSRX_Command& command);
    // Vandra's state: under a per-strip name, to every strip of every unit that shows `track`; under any other
    // name, to every unit.
    void PostFromHost(const TSDSName& name, std::uint32_t track, const SZunSDSToken& token);
    // Vandra's state of one plug-in control (by its number) on one stream of an insert of `track`: to every strip
    // control that maps it.
    void PostPlugInControlFromHost(std::uint32_t track, std::int16_t insert, std::int16_t stream, std::int32_t control,
                                   const SZunSDSToken& token);

    // A unit held its first frame of the call: it sends them when the call ends, the units in this order. A unit
    // that has left (one being deleted) is sent nothing more.
    void NoteHeldFrames(TSRX_Controller* unit);
    bool IsIdle() const { return mCount == 0; }
    // Whether a call into the system runs (a scope is open).
    bool IsInCall() const { return mDepth > 0; }
    std::size_t GetPending() const { return mCount; }

private:
    enum class EKind : std::uint8_t {
        AllControllers,
        Controller,
        StripToken,
        EffectToken,
        Command,
        FromHost,
        FromHostPlugInControl
    };
    struct Entry {
        EKind kind = EKind::AllControllers;
        TSRX_Controller* unit = nullptr;
        TSDSName name;
        std::uint32_t track = 0;
        std::int16_t strip = 0;
        std::int16_t insert = 0;
        std::int32_t control = 0;
        TSRX_Command command;
        std::uint16_t size = 0;
        std::array<std::uint8_t, TokenLayout::kMaxSize> bytes{};
    };

    Entry& Push(EKind kind, TSRX_Controller* unit, const SZunSDSToken* token);
    // The outermost call ends: the queue is drained, and each unit sends what it held, until nothing is left.
    void EndCall();
    void Drain();
    void Deliver(const Entry& entry);

    TVandraLink* mHost = nullptr;
    TTokenTaskMonitor* mMonitor = nullptr;
    std::vector<TSRX_Controller*> mUnits;
    std::vector<TSRX_Controller*> mHeldUnits;
    std::vector<Entry> mRing;
    std::size_t mHead = 0;
    std::size_t mCount = 0;
    int mDepth = 0;
    Entry mCurrent;
};
