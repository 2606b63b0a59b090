/*
 * Binds the elements a flipped row borrows from the fader section, together with the ring meters,
 * for derived modes to use. It registers no listeners and writes to no component.
 */
#include "strips/TQV4_StripCntlSectBaseMode.h"

#include "core/TQV4_ChannelStripLedRingMeter.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"

using namespace ControlSection;

TQV4_StripCntlSectBaseMode::TQV4_StripCntlSectBaseMode(TQV4_Controller* controller, TSRX_ComponentSet* section,
                                                       std::int16_t strip, std::int16_t id)
    : TQV4_Mode(controller, section, id)
    , mStrip(strip) {}

void TQV4_StripCntlSectBaseMode::BindComponents(const Components& components) {
    BindComponent(mFlipFader, kFlipFader, components);
    BindComponent(mFlipDisplay, kFlipDisplay, components);
    BindComponent(mNullUpLed, kNullUpLed, components);
    BindComponent(mNullDownLed, kNullDownLed, components);
    BindComponent(mFlipSelectKey, kFlipSelectKey, components);
    BindComponent(mFlipFunctionKey, kFlipFunctionKey, components);
    // Ring meter ids run consecutively, so row 3 is found at kRingMeters + 3; the ids must stay
    // contiguous and in row order.
    for (std::int16_t row = 0; row < kRows; ++row)
        BindComponent(mRingMeters[static_cast<std::size_t>(row)], static_cast<std::int16_t>(kRingMeters + row),
                      components);
}
