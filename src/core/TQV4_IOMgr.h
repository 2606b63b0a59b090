// The I/O manager of a surface unit: cuts each packet from the hardware into frames and hands one input message
// per switch, fader, rotary or joystick frame to the framework, in packet order.
//
// The four input frames are cut at their fixed lengths whatever their length byte says; a frame of any other type
// is passed over by its length byte. The parse never reads past the packet: a truncated input frame at the end, or
// a length byte of 0 or one that runs past the end, ends it, and the rest of the packet is dropped.
#pragma once

#include "platform/srx/TSRX_IOMgr.h"

#include <cstddef>
#include <cstdint>
#include <span>

class TQV4_IOMgr : public TSRX_IOMgr {
public:
    TQV4_IOMgr(std::int32_t unitNumber, std::int32_t maxPacket);

    // Always true: what cannot be parsed is dropped without a report.
    bool HandlePacket(const std::uint8_t* data, std::int32_t size) override;

private:
    // Parses the input frame at the start of `rest` and dispatches it; the bytes taken, or 0 when it is truncated.
    template <class Message>
    std::size_t DispatchFrame(std::span<const std::uint8_t> rest, std::size_t length);
};
