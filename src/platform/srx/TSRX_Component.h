// One physical element of a surface unit: a key, a light, a fader, an encoder, a scribble cell, a counter, a
// joystick or a row of meters, with its two-part id.
//
// Every kind follows one chain: a set operation stores the wanted state and calls the kind's sync, the sync
// compares with what was last sent and, only on a change or after `Invalidate`, calls `SendToHardware`, which
// builds the frame and sends it through the unit's I/O manager. So a component sends only what changed; the I/O
// manager sends a frame only when it shows its element something new, and `Invalidate` tells it to send the next.
#pragma once

#include "platform/srx/TSRX_ComponentID.h"

#include <cstdint>

class TSRX_IOMgr;

class TSRX_Component {
public:
    TSRX_Component(TSRX_IOMgr* ioMgr, TSRX_ComponentID id, bool flag)
        : mIOMgr(ioMgr)
        , mId(id)
        , mFrameId(id)
        , mFlag(flag) {}
    TSRX_Component(const TSRX_Component&) = delete;
    TSRX_Component& operator=(const TSRX_Component&) = delete;
    virtual ~TSRX_Component() = default;

    virtual void Clear() = 0;
    // Runs every tick while a mode that idles the component is active, and only while `HasIdleWork`: a kind
    // whose Idle times something says so with `SetIdleWork`.
    virtual void Idle() {}
    bool HasIdleWork() const { return mIdleWork; }
    virtual void DoFlashActions(bool /*phase*/) {}
    virtual void DoQuickFlashActions(bool /*phase*/) {}
    virtual void Invalidate() {}
    // A touch of the element began or ended; only elements that care about a hand on them act.
    virtual void NoteTouch(bool /*touched*/) {}
    virtual TSRX_ComponentID GetID() const { return mId; }
    // A slot of the framework's component; nothing in this tree moves a component to another id.
    virtual void SetID(TSRX_ComponentID id) {
        mId = id;
        mFrameId = id;
    }
    // The id its frames carry: its own, or that of the element it shows itself on (a ring meter shows on its
    // encoder's ring).
    TSRX_ComponentID GetFrameID() const { return mFrameId; }
    void SetFrameID(TSRX_ComponentID id) { mFrameId = id; }

    // Set for keys, faders and joysticks: elements that give input.
    bool GivesInput() const { return mFlag; }
    // Whether a mode holds this element down (a held key or knob that a mode must let go of).
    bool IsHeld() const { return mHeld; }
    void SetHeld(bool held) { mHeld = held; }

protected:
    TSRX_IOMgr* GetIOMgr() const { return mIOMgr; }
    // What the element shows is unknown: the I/O manager sends its next frame, whatever the frame shows. Each kind's
    // `Invalidate` calls it.
    void ForgetShown();
    void SetIdleWork(bool work) { mIdleWork = work; }

private:
    TSRX_IOMgr* mIOMgr;
    TSRX_ComponentID mId;
    TSRX_ComponentID mFrameId;
    bool mFlag;
    bool mHeld = false;
    bool mIdleWork = false;
};
