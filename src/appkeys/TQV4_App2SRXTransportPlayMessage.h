// Tells the surface whether the transport plays, for the light of its play key. The frame addresses no component:
// its id bytes are always 0.
#pragma once

#include "platform/srx/TSRX_IOMessage.h"

class TQV4_App2SRXTransportPlayMessage final : public TSRX_OutMessage {
public:
    explicit TQV4_App2SRXTransportPlayMessage(bool playing);

    std::size_t Serialize(std::span<std::uint8_t> buffer) const override;

private:
    bool mPlaying;
};
