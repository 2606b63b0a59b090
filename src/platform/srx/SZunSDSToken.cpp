#include "platform/srx/SZunSDSToken.h"

void WriteTokenHeader(std::span<std::uint8_t> bytes, std::uint32_t tokenClass, std::uint32_t id, std::int32_t word5,
                      std::int32_t word0) {
    Cmn_ByteWriter writer(bytes);
    writer.PokeLE(TokenLayout::kWord0, word0);
    writer.PokeLE(TokenLayout::kClass, tokenClass);
    writer.PokeLE(TokenLayout::kId, id);
    writer.PokeLE(TokenLayout::kVendor, kTokenVendor);
    writer.PokeLE(TokenLayout::kProduct, kTokenProduct);
    writer.PokeLE(TokenLayout::kWord5, word5);
    writer.PokeLE(TokenLayout::kReserved, std::uint16_t{0});
    writer.PokeLE(TokenLayout::kTotalSize, static_cast<std::uint16_t>(bytes.size()));
}
