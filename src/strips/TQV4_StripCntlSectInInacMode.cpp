/*
 * Drives one key with its light and one display, both on the bottom row. A press goes to the
 * controller and draws nothing here; light and name are drawn again when the track input listener
 * calls the full sync.
 */
#include "strips/TQV4_StripCntlSectInInacMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"

using namespace ControlSection;

namespace {
using Mode = TQV4_StripCntlSectInInacMode;
} // namespace

void TQV4_StripCntlSectInInacMode::BindComponents(const Components& components) {
    TQV4_StripCntlSectBaseMode::BindComponents(components);
    // A component's id is the first id of its group plus the row.
    BindComponent(mInputInactiveKey, static_cast<std::int16_t>(kFunctionKeys + kBottomRow), components);
    BindComponent(mNameDisplay, static_cast<std::int16_t>(kDisplays + kBottomRow), components);
}

void TQV4_StripCntlSectInInacMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TInputInactiveSwitchListener(mInputInactiveKey, this));
}

void TQV4_StripCntlSectInInacMode::CreateSDSListeners() {
    Listen<TSRX_AppTrackInputListener<Mode, &Mode::SyncComponents>>(Controller(),
                                                                    TSRX_Controller::GetSDSBaseName(mStrip), this);
}

void TQV4_StripCntlSectInInacMode::HandleInputInactiveKey(bool pressed) {
    // The release is dropped, otherwise one tap of the key would reach the controller twice.
    if (pressed) Controller().HandleInputInactiveSwitch(mStrip);
}

void TQV4_StripCntlSectInInacMode::SyncComponents() {
    Controller().SyncInputInactiveLed(mStrip, mInputInactiveKey);
    mNameDisplay->SetProperty(0, 0);
    mNameDisplay->SetProperty(1, 0);
    Controller().SyncInputNameScribbleStrip(mStrip, mNameDisplay, TSRX_MixingBehaviours::kNormalDisplay, nullptr);
}
