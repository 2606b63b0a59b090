#include "platform/cask/Sys_TypedOutStream.h"

#include "platform/cask/Cmn_Bytes.h"
#include "platform/cask/Sys_StreamError.h"

#include <array>
#include <string>

namespace {
// Values go to Cmn_Bytes in their unsigned wire form, as enums of that width: the only form its templates take
// for every width with the standard library in use.
enum class Wire16 : std::uint16_t {};
enum class Wire32 : std::uint32_t {};
} // namespace

Sys_TypedOutStream::~Sys_TypedOutStream() = default;

void Sys_TypedOutStream::Write(std::int16_t value) {
    std::array<std::uint8_t, sizeof(value)> bytes{};
    Cmn_Bytes::StoreLE(bytes.data(), static_cast<Wire16>(value));
    WriteBytes(bytes);
}

void Sys_TypedOutStream::Write(std::int32_t value) {
    std::array<std::uint8_t, sizeof(value)> bytes{};
    Cmn_Bytes::StoreLE(bytes.data(), static_cast<Wire32>(value));
    WriteBytes(bytes);
}

void Sys_TypedOutStream::Write(bool value) {
    const std::uint8_t byte = value ? 1 : 0;
    WriteBytes(std::span<const std::uint8_t>(&byte, 1));
}

void Sys_TypedOutStream::WriteBlock(const void* data, std::int32_t length) {
    if (length < 0) throw Sys_StreamError("typed out-stream: negative block length " + std::to_string(length));
    if (length == 0) return;
    if (data == nullptr)
        throw Sys_StreamError("typed out-stream: no data for a block of " + std::to_string(length) + " bytes");
    WriteBytes(std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(length)));
}
