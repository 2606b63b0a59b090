// The middle part of a channel strip: the eight edit keys that switch the control section (its only sub-set)
// between its views. It chooses its mode by the same rule as the strip's other sections.
#pragma once

#include "strips/TQV4_StripSection.h"

#include <cstdint>

class TQV4_Controller;

class TQV4_StripEditSect : public TQV4_StripSection {
public:
    enum Mode : std::int16_t {
        kNoSessionMode = 0,
        kMainMode = 1,
        kChannelStripViewMode = 2, // keys do nothing while a channel-strip view or the track arm is shown
        kPlugInMode = 3,
        kNumModes = 4,
    };
    static constexpr std::int16_t kControlSection = 0;

    TQV4_StripEditSect(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip,
                       std::int16_t relativeIndex);

    TSRX_ComponentSet* CreateSubSet(std::int16_t index) override;
    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSessionMode; }
    std::int16_t GetSessionInterpreterIndex() override { return kMainMode; }

private:
    StripModeChoice::Strip Now() const override;
};
