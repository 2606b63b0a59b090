// The joystick of the surface moved: its new x and y positions, each in the extended range.
//
// The surface reports eight bits per axis; they become the top eight of a 14-bit value.
#pragma once

#include "platform/srx/TSRX_IOMessage.h"

class TQV4_SRX2AppJoystickPositionMessage final : public TSRX_InMessage {
public:
    TQV4_SRX2AppJoystickPositionMessage();

    bool Parse(std::span<const std::uint8_t> frame) override;

    std::int32_t GetX() const { return mX; }
    std::int32_t GetY() const { return mY; }

private:
    std::int32_t mX = 0;
    std::int32_t mY = 0;
};
