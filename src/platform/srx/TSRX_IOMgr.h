// The I/O manager of one unit: the road of every frame between the unit's components and its hardware.
//
// Input: a packet from the hardware is cut into messages (`HandlePacket`, which the surface's own manager
// overrides), and each message is dispatched to the component sets that registered its component; a touch of a
// fader also tells the fader, so that its motor keeps still under the hand. Output: a component's message is
// serialised, and its frame is sent only when it shows its element something new (`TSRX_ShownFrames`). While a call
// into the system runs, the frames are held and go out when it ends, each element's last one; a meter pass's frames
// go out at once, gathered into one packet between `StartBatchPacket` and `EndBatchPacket`, and so do the frames
// with send flags of their own (the meter bridges', whose bridges send each pass only what changed).
#pragma once

#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TSRX_AddressIndex.h"
#include "platform/srx/TSRX_ComponentID.h"
#include "platform/srx/TSRX_FlashingLeds.h"
#include "platform/srx/TSRX_ShownFrames.h"

#include <cstdint>
#include <vector>

class TSRX_Component;
class TSRX_ComponentSet;
class TSRX_Controller;
class TSRX_InMessage;
class TSRX_OutMessage;

class TSRX_IOMgr {
public:
    // The two values are the unit's number and its largest packet, as the framework passes them.
    TSRX_IOMgr(std::int32_t unitNumber, std::int32_t maxPacket);
    TSRX_IOMgr(const TSRX_IOMgr&) = delete;
    TSRX_IOMgr& operator=(const TSRX_IOMgr&) = delete;
    virtual ~TSRX_IOMgr();

    virtual bool HandlePacket(const std::uint8_t* /*data*/, std::int32_t /*size*/) { return false; }
    virtual void SendOutgoingMessage(const TSRX_OutMessage& message, std::uint32_t flags);
    virtual void M2WRegisterComponent(TSRX_ComponentID id, TSRX_ComponentSet* set);
    // The framework's, for a set that gives up a component; nothing in this tree calls it.
    virtual void M2WUnregisterComponent(TSRX_ComponentID id, TSRX_ComponentSet* set);
    virtual void DispatchIncomingMessage(const TSRX_InMessage& message);
    virtual void StartBatchPacket();
    virtual void SendBatchPacket(const TSRX_OutMessage& message);
    virtual void EndBatchPacket(std::uint32_t flags);

    // Sends what the call that ends held back; the token task calls it when the outermost call ends.
    void SendHeldFrames();
    // What the element with this id shows is unknown: its next frame is sent, whatever it shows. A component that
    // is invalidated says so, and a fader that a hand moves.
    void ForgetShown(TSRX_ComponentID id);

    // The framework connects the manager to its unit once the unit has made it.
    void Connect(TSRX_Controller* controller) { mController = controller; }
    // The two values that the unit made the manager with, kept as they came; nothing in this tree asks them.
    std::int32_t GetUnitNumber() const { return mUnitNumber; }
    std::int32_t GetMaxPacket() const { return mMaxPacket; }
    // The unit's lights that flash now; the unit's flash ticks reach them all.
    TSRX_FlashingLeds& GetFlashingLeds() { return mFlashingLeds; }

private:
    // Sends or holds one frame that goes out with flags 0.
    void SendFrame(std::span<const std::uint8_t> frame);

    TSRX_Controller* mController = nullptr;
    TSRX_AddressIndex<TSRX_ComponentID, TSRX_ComponentSet*, std::hash<TSRX_ComponentID>> mInputSets;
    std::int32_t mUnitNumber;
    std::int32_t mMaxPacket;
    int mBatchDepth = 0;
    std::vector<std::uint8_t> mBatch;
    TSRX_ShownFrames mShown;
    TSRX_FlashingLeds mFlashingLeds;
};
