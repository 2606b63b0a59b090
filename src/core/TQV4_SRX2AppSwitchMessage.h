// A key of the surface went down or up (also the touch of a fader or an encoder).
#pragma once

#include "platform/srx/TSRX_IOMessage.h"

class TQV4_SRX2AppSwitchMessage final : public TSRX_InMessage {
public:
    TQV4_SRX2AppSwitchMessage();

    bool Parse(std::span<const std::uint8_t> frame) override;

    bool IsPressed() const override { return mPressed; }

private:
    bool mPressed = false;
};
