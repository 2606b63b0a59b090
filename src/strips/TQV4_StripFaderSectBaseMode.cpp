/*
 * Binds the elements that the fader modes share and keeps the bank light in step. SyncComponents
 * reaches the light through the virtual SyncBankLed, so a derived mode can change its meaning
 * without replacing the sync.
 */
#include "strips/TQV4_StripFaderSectBaseMode.h"

#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"

using namespace FaderSection;

TQV4_StripFaderSectBaseMode::TQV4_StripFaderSectBaseMode(TQV4_Controller* controller, TSRX_ComponentSet* section,
                                                         std::int16_t strip, std::int16_t id)
    : TQV4_Mode(controller, section, id)
    , mStrip(strip) {}

void TQV4_StripFaderSectBaseMode::BindComponents(const Components& components) {
    // Each kind of element takes consecutive component numbers from its own base, so row 2's
    // rotary is kRowRotaries + 2. The scribbles also join the idle handling and the function keys
    // the flashing.
    for (std::int16_t row = 0; row < kRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        BindComponent(mRowRotary[r], static_cast<std::int16_t>(kRowRotaries + row), components);
        BindComponent(mRowScribble[r], static_cast<std::int16_t>(kRowScribbles + row), components);
        BindComponent(mRowSelectKey[r], static_cast<std::int16_t>(kRowSelectKeys + row), components);
        BindComponent(mRowFunctionKey[r], static_cast<std::int16_t>(kRowFunctionKeys + row), components);
        BindComponent(mRowLed[r], static_cast<std::int16_t>(kRowLeds + row), components);
        AddIdleComponent(mRowScribble[r]);
        AddFlashComponent(mRowFunctionKey[r]);
    }
    BindComponent(mBankLed, kBankLed, components);
}

void TQV4_StripFaderSectBaseMode::SyncComponents() {
    TSRX_ComponentInterpreter::SyncComponents();
    SyncBankLed();
}

void TQV4_StripFaderSectBaseMode::SyncBankLed() {
    // The light is used without a null check, so BindComponents has to run first. The bank is
    // asked for only once the strip is known to be local.
    const TQV4_Controller& controller = Controller();
    mBankLed->SetState(controller.IsLocalStrip(mStrip) &&
                       controller.GetBankIndex(mStrip) == TSRX_Controller::kSuperfaderBank);
}
