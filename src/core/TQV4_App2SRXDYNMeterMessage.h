// Shows the four meters of the dedicated dynamics section: one byte of lit segments per meter, the low byte of each lit
// mask.
#pragma once

#include "platform/srx/TSRX_IOMessage.h"

class TQV4_App2SRXDYNMeterMessage final : public TSRX_OutMessage {
public:
    static constexpr std::size_t kMeterCount = 4;

    TQV4_App2SRXDYNMeterMessage(TSRX_ComponentID id, std::span<const std::uint32_t, kMeterCount> lit);

    std::size_t Serialize(std::span<std::uint8_t> buffer) const override;

private:
    std::span<const std::uint32_t, kMeterCount> mLit;
};
