// Lights an LED of the surface, or a key's own LED: its state byte (0 dark, 1 lit, or a colour code 1 to 3).
#pragma once

#include "platform/srx/TSRX_IOMessage.h"

class TQV4_App2SRXLedMessage final : public TSRX_OutMessage {
public:
    TQV4_App2SRXLedMessage(TSRX_ComponentID id, std::uint8_t state);

    std::size_t Serialize(std::span<std::uint8_t> buffer) const override;

private:
    std::uint8_t mState;
};
