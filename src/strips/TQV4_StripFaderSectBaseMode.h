// The base of every fader mode, and itself the mode of a strip without a track while a session is open: it binds
// the six control rows' elements that a flipped row takes over, and the bank light, lit on superfader-bank strips.
#pragma once

#include "core/TQV4_Mode.h"
#include "strips/FaderSectionComponents.h"

#include <array>
#include <cstdint>

class TQV4_Controller;
class TSRX_Led;
class TSRX_Rotary;
class TSRX_Scribble;
class TSRX_Switch;

class TQV4_StripFaderSectBaseMode : public TQV4_Mode {
public:
    TQV4_StripFaderSectBaseMode(TQV4_Controller* controller, TSRX_ComponentSet* section, std::int16_t strip,
                                std::int16_t id);

    void BindComponents(const Components& components) override;
    void SyncComponents() override;
    virtual void SyncBankLed();

protected:
    std::int16_t mStrip;
    std::array<TSRX_Rotary*, FaderSection::kRows> mRowRotary{};
    std::array<TSRX_Scribble*, FaderSection::kRows> mRowScribble{};
    std::array<TSRX_Switch*, FaderSection::kRows> mRowSelectKey{};
    std::array<TSRX_Switch*, FaderSection::kRows> mRowFunctionKey{};
    std::array<TSRX_Led*, FaderSection::kRows> mRowLed{};
    TSRX_Led* mBankLed = nullptr;
};
