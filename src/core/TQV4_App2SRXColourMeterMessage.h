// The frame shape that the track and master meter bridges share: for each meter in order, the segments lit in
// its first colour and those lit in its second, each as a big-endian 32-bit mask.
//
// The sender lends three arrays of one mask per meter: the lit segments, and the segments of each colour. A
// concrete message fixes the type and the number of meters.
#pragma once

#include "core/SurfaceMessageType.h"
#include "platform/srx/TSRX_IOMessage.h"

class TQV4_App2SRXColourMeterMessage : public TSRX_OutMessage {
public:
    static constexpr std::size_t kBytesPerMeter = 8;

    static constexpr std::size_t FrameLength(std::size_t meterCount) {
        return SurfaceFrame::kHeadLength + kBytesPerMeter * meterCount;
    }

    std::size_t Serialize(std::span<std::uint8_t> buffer) const final;

protected:
    // The number of meters is the length of the three arrays (of the shortest, should they differ).
    TQV4_App2SRXColourMeterMessage(SurfaceMessageType type, TSRX_ComponentID id, std::span<const std::uint32_t> lit,
                                   std::span<const std::uint32_t> firstColour,
                                   std::span<const std::uint32_t> secondColour);

private:
    SurfaceMessageType mType;
    std::size_t mMeterCount;
    std::span<const std::uint32_t> mLit;
    std::span<const std::uint32_t> mFirstColour;
    std::span<const std::uint32_t> mSecondColour;
};
