// The base of every control-section mode, and itself the section's blank mode: it holds the elements that a row
// takes over when its function is flipped onto the fader (the fader, the main display, the null lights, the
// select and mute keys) and the six ring meters, and used plain reacts to nothing and drives nothing.
#pragma once

#include "core/TQV4_Mode.h"
#include "strips/ControlSectionComponents.h"

#include <array>
#include <cstdint>

class TQV4_ChannelStripLedRingMeter;
class TQV4_Controller;
class TSRX_Fader;
class TSRX_Led;
class TSRX_Scribble;
class TSRX_Switch;

class TQV4_StripCntlSectBaseMode : public TQV4_Mode {
public:
    TQV4_StripCntlSectBaseMode(TQV4_Controller* controller, TSRX_ComponentSet* section, std::int16_t strip,
                               std::int16_t id);

    void BindComponents(const Components& components) override;

protected:
    std::int16_t mStrip;
    TSRX_Fader* mFlipFader = nullptr;
    TSRX_Scribble* mFlipDisplay = nullptr;
    TSRX_Led* mNullUpLed = nullptr;
    TSRX_Led* mNullDownLed = nullptr;
    TSRX_Switch* mFlipSelectKey = nullptr;
    TSRX_Switch* mFlipFunctionKey = nullptr;
    std::array<TQV4_ChannelStripLedRingMeter*, ControlSection::kRows> mRingMeters{};
};
