/*
 * Keeps the code page in one atomic and tests each lead byte against the value current at that
 * call.
 */
#include "platform/system/Sys_CodePage.h"

#include <atomic>

namespace {

std::atomic<std::uint32_t> gCodePage{kSysCodePageWestern};

bool IsJapaneseLeadByte(int byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

} // namespace

bool Sys_SetCodePage(std::uint32_t codePage) {
    if (codePage != kSysCodePageWestern && codePage != kSysCodePageJapanese) return false;
    // Relaxed order is enough: the number stands alone and publishes no other data.
    gCodePage.store(codePage, std::memory_order_relaxed);
    return true;
}

std::uint32_t Sys_GetCodePage() { return gCodePage.load(std::memory_order_relaxed); }

bool Sys_IsLeadByte(int byte) {
    if (byte < 0 || byte > 0xFF) return false;
    return Sys_GetCodePage() == kSysCodePageJapanese && IsJapaneseLeadByte(byte);
}
