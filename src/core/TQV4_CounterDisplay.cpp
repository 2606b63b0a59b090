/*
 * Wraps the counter's characters and point flags into one frame and hands it to the I/O manager.
 */
#include "core/TQV4_CounterDisplay.h"

#include "core/TQV4_App2SRXCounterMessage.h"
#include "platform/srx/TSRX_IOMgr.h"

TQV4_CounterDisplay::TQV4_CounterDisplay(TSRX_IOMgr* ioMgr, TSRX_ComponentID id, std::int16_t positions)
    : TSRX_CounterDisplay(ioMgr, id, positions) {}

void TQV4_CounterDisplay::SendToHardware(const char* chars, std::uint16_t flags) {
    if (GetIOMgr() == nullptr || chars == nullptr) return;
    // The caller must supply at least GetNumPositions() characters, as the span takes that length
    // as given.
    const std::span<const char> text(chars, static_cast<std::size_t>(GetNumPositions()));
    GetIOMgr()->SendOutgoingMessage(TQV4_App2SRXCounterMessage(GetFrameID(), text, flags), 0);
}
