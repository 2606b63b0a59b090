/*
 * Runs one function key, one select key and one display on the bottom row for a strip's main
 * output. Key presses come in through the listeners and go to the controller, while SyncComponents
 * redraws the light and the name and also serves as the callback for output changes.
 * BindComponents has to run before the listeners are made or anything is drawn, because both use
 * the component pointers it fills.
 */
#include "strips/TQV4_StripCntlSectMnInacMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TTrackDataIf.h"
#include "strips/TQV4_StripCntlSect.h"
#include "strips/TQV4_StripCntlSectOtInacMode.h"

using namespace ControlSection;

namespace {
using Mode = TQV4_StripCntlSectMnInacMode;
constexpr bool kMain = true;
// Fills the send argument that goes with kMain in each controller call here.
constexpr std::int16_t kNoSend = 0;
// Compared with the result of GetTrackType; a type not listed fails the test in HandleSelectKey.
enum TrackType : std::int32_t { kAudio = 0, kAux = 2 };
} // namespace

void TQV4_StripCntlSectMnInacMode::BindComponents(const Components& components) {
    TQV4_StripCntlSectBaseMode::BindComponents(components);
    BindComponent(mSelectKey, static_cast<std::int16_t>(kSelectKeys + kBottomRow), components);
    BindComponent(mOutputInactiveKey, static_cast<std::int16_t>(kFunctionKeys + kBottomRow), components);
    BindComponent(mNameDisplay, static_cast<std::int16_t>(kDisplays + kBottomRow), components);
    // The key flashes while only some of the outputs are inactive.
    AddFlashComponent(mOutputInactiveKey);
}

void TQV4_StripCntlSectMnInacMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TOutputInactiveSwitchListener(mOutputInactiveKey, this));
    AddIncomingMessageListener(new TSelectSwitchListener(mSelectKey, this));
}

void TQV4_StripCntlSectMnInacMode::CreateSDSListeners() {
    // The callback takes no arguments, so one listener on the main output's section is enough to
    // redraw the whole view.
    Listen<TSRX_AppTrackOutputListener<Mode, &Mode::SyncComponents>>(
        Controller(), TSRX_Controller::GetSDSSectionName(mStrip, kMain, kNoSend), this);
}

void TQV4_StripCntlSectMnInacMode::HandleOutputInactiveKey(bool pressed) {
    // Only the press counts, so pressing and letting go makes one change, not two.
    if (pressed) Controller().HandleCombinedOutputInactiveSwitch(mStrip, kMain, kNoSend);
}

// Only audio and aux tracks whose main output is in use show their outputs one by one.
void TQV4_StripCntlSectMnInacMode::HandleSelectKey(bool pressed) {
    TQV4_Controller& c = Controller();
    const TTrackDataIf* track = c.GetTrackDataIf(mStrip);
    const TOutputSectionDataIf* output = c.GetOutputSectionDataIf(mStrip, kMain, kNoSend);
    // The null tests stand before the calls that need the pointers. When a condition fails, the
    // current view stays active.
    if (!pressed || track == nullptr || (track->GetTrackType() != kAudio && track->GetTrackType() != kAux) ||
        output == nullptr || !output->IsAssigned())
        return;
    // The static cast relies on this mode being owned by a TQV4_StripCntlSect.
    auto* section = static_cast<TQV4_StripCntlSect*>(GetComponentSet());
    auto* page =
        dynamic_cast<TQV4_StripCntlSectOtInacMode*>(section->GetInterpreter(TQV4_StripCntlSect::kOutputInactiveMode));
    if (page == nullptr) return;
    // The target is set before the switch because the page's Activate checks its page number
    // against the target's outputs.
    page->SetOutputTarget(kMain, kNoSend);
    section->ChangeActiveInterpreter(TQV4_StripCntlSect::kOutputInactiveMode);
}

void TQV4_StripCntlSectMnInacMode::SyncComponents() {
    Controller().SyncCombinedOutputInactiveLed(mStrip, kMain, kNoSend, mOutputInactiveKey);
    mNameDisplay->SetProperty(0, 0);
    mNameDisplay->SetProperty(1, 0);
    Controller().SyncCombinedOutputNameScribbleStrip(mStrip, kMain, kNoSend, mNameDisplay,
                                                     TSRX_MixingBehaviours::kNormalDisplay, nullptr);
}
