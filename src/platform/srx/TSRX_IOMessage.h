// The messages between a unit object and its surface hardware, one object per frame.
//
// An input message is filled from a frame that the surface sent; an output message writes the frame that brings a
// component's state to the hardware. Both are local objects of the call that builds them and live for one dispatch
// or one send; they allocate nothing and own nothing (an output message may lend the sender's data).
#pragma once

#include "platform/srx/TSRX_ComponentID.h"

#include <cstddef>
#include <cstdint>
#include <span>

class TSRX_IOMessage {
public:
    virtual ~TSRX_IOMessage();

    // The message kind, equal to the type code of its frame.
    std::uint16_t GetKind() const { return mKind; }
    TSRX_ComponentID GetComponentID() const { return mComponentID; }

protected:
    TSRX_IOMessage(std::uint16_t kind, TSRX_ComponentID id)
        : mKind(kind)
        , mComponentID(id) {}

    void SetComponentID(TSRX_ComponentID id) { mComponentID = id; }

private:
    std::uint16_t mKind;
    TSRX_ComponentID mComponentID;
};

class TSRX_InMessage : public TSRX_IOMessage {
public:
    ~TSRX_InMessage() override;

    // Fills the message from the frame that starts at the first byte of `frame`, reading only the fixed positions
    // of its kind. A frame shorter than its kind's length is not read: false, and the message stays as it was.
    virtual bool Parse(std::span<const std::uint8_t> frame) = 0;

    // For a switch message: whether the key or touch is down. The framework reads it to know a hand on a fader.
    virtual bool IsPressed() const { return false; }

protected:
    explicit TSRX_InMessage(std::uint16_t kind)
        : TSRX_IOMessage(kind, TSRX_ComponentID()) {}
};

class TSRX_OutMessage : public TSRX_IOMessage {
public:
    ~TSRX_OutMessage() override;

    // Writes the frame at the start of `buffer` and returns its length, the length of its kind (which is not
    // always what its length byte says). A buffer too small for the frame is left alone and 0 is returned.
    virtual std::size_t Serialize(std::span<std::uint8_t> buffer) const = 0;

protected:
    TSRX_OutMessage(std::uint16_t kind, TSRX_ComponentID id)
        : TSRX_IOMessage(kind, id) {}
};
