// Vandra's view of a track's main output or of one of its sends. Owned by the host; valid during the call that
// handed it out.
#pragma once

#include "platform/srx/AssignRecords.h"
#include "platform/srx/TTrackValues.h"

#include <cstdint>

class TOutputSectionDataIf {
public:
    virtual ~TOutputSectionDataIf() = default;

    // The output or send is in use.
    virtual bool IsAssigned() const = 0;
    virtual std::int32_t GetOutputValue(EOutputValue value) const = 0;
    // The window of the output's panner is open.
    virtual bool IsWindowOpen() const { return false; }
    // The output menu and the outputs that the main output or send feeds.
    virtual OutputAssignInfo GetOutputAssignInfo() const = 0;

    // The level, and whether a hand is on it; the channel is the output's channel, -1 for any.
    std::int32_t GetLevel() const { return GetOutputValue(EOutputValue::Level); }
    bool IsLevelTouched(std::int16_t /*channel*/) const { return GetOutputValue(EOutputValue::LevelTouched) != 0; }
    bool IsMuted() const { return GetOutputValue(EOutputValue::Mute) != 0; }
};
