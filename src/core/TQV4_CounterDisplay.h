// The counter display of the surface: eight seven-segment positions with a point after each, sent as one counter
// frame whenever the characters or the points change.
#pragma once

#include "platform/srx/TSRX_CounterDisplay.h"

class TQV4_CounterDisplay : public TSRX_CounterDisplay {
public:
    static constexpr std::int16_t kPositions = 8;

    TQV4_CounterDisplay(TSRX_IOMgr* ioMgr, TSRX_ComponentID id, std::int16_t positions = kPositions);

protected:
    void SendToHardware(const char* chars, std::uint16_t flags) override;
};
