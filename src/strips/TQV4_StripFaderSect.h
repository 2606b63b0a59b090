// The lower part of a channel strip: the motor fader and its keys, lights and main display, with the elements of
// the six control rows that a flipped row takes over. It chooses among five modes by the session, the strip's
// track, its bank and the global superfader and channel-strip modes.
#pragma once

#include "strips/TQV4_StripSection.h"

#include <cstdint>

class TQV4_Controller;

class TQV4_StripFaderSect : public TQV4_StripSection {
public:
    enum Mode : std::int16_t {
        kNoSessionMode = 0,
        kNoTrackMode = 1,
        kStandardMode = 2,
        kTrackArmMode = 3,
        kPlugInMode = 4,
        kNumModes = 5,
    };

    TQV4_StripFaderSect(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip,
                        std::int16_t relativeIndex);

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSessionMode; }
    std::int16_t GetSessionInterpreterIndex() override;

    // Every channel-strip view is shown by the standard mode.
    static std::int16_t ChannelStripModeToInterpreter(std::uint32_t channelStripMode);

private:
    StripModeChoice::Strip Now() const override;
};
