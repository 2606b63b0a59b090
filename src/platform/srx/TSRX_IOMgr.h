// The I/O manager of one unit: the road of every frame between the unit's components and its hardware.
//
// Input: a packet from the hardware is cut into messages (`HandlePacket`, which the surface's own manager
// overrides), and each message is dispatched to the component sets that registered its component; a touch of a
// fader also tells the fader, so that its motor keeps still under the hand. Output: a component's message is
// serialised and sent at once, or gathered into one packet between `StartBatchPacket` and `EndBatchPacket`.
#pragma once

#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TSRX_AddressIndex.h"
#include "platform/srx/TSRX_ComponentID.h"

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

    // The framework connects the manager to its unit once the unit has made it.
    void Connect(TSRX_Controller* controller) { mController = controller; }
    // The two values that the unit made the manager with, kept as they came; nothing in this tree asks them.
    std::int32_t GetUnitNumber() const { return mUnitNumber; }
    std::int32_t GetMaxPacket() const { return mMaxPacket; }

private:
    TSRX_Controller* mController = nullptr;
    TSRX_AddressIndex<TSRX_ComponentID, TSRX_ComponentSet*, std::hash<TSRX_ComponentID>> mInputSets;
    std::int32_t mUnitNumber;
    std::int32_t mMaxPacket;
    int mBatchDepth = 0;
    std::vector<std::uint8_t> mBatch;
};
