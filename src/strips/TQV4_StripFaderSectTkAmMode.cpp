/*
 * Links a strip's record key and main display to the track the strip holds. A press goes out as a
 * host command and touches no light; the light is worked out afresh when the machine's track
 * enables or the transport state change, and SyncComponents brings both light and name up to date.
 * The track is looked up again on each call, so no pointer to it outlives a track change.
 * BindComponents has to come first, because the updates write straight to the bound key and
 * display.
 */
#include "strips/TQV4_StripFaderSectTkAmMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "platform/srx/TTrackDataIf.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace {
constexpr std::int16_t kCell = 6;
} // namespace

void TQV4_StripFaderSectTkAmMode::BindComponents(const Components& components) {
    TQV4_StripFaderSectBaseMode::BindComponents(components);
    BindComponent(mRecordArmKey, FaderSection::kRecordKey, components);
    BindComponent(mMainScribble, FaderSection::kMainScribble, components);
    AddFlashComponent(mRecordArmKey);
    AddIdleComponent(mMainScribble);
}

void TQV4_StripFaderSectTkAmMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TRecordArmSwitchListener(mRecordArmKey, this));
}

void TQV4_StripFaderSectTkAmMode::CreateSDSListeners() {
    TQV4_Controller& controller = Controller();
    // On a strip that is not local neither listener is registered, so these state changes do not
    // reach UpdateArmLed there.
    if (!controller.IsLocalStrip(mStrip)) return;
    using Mode = TQV4_StripFaderSectTkAmMode;
    Listen<TSRX_AppStateMachineTrackEnablesHasChangedListener<Mode, &Mode::UpdateArmLed>>(
        controller, controller.GetSDSControllerName(), this);
    Listen<TSRX_AppStateTransportHasChangedListener<Mode, &Mode::UpdateArmLed>>(
        controller, controller.GetSDSControllerName(), this);
}

void TQV4_StripFaderSectTkAmMode::SyncComponents() {
    TQV4_StripFaderSectBaseMode::SyncComponents();
    UpdateArmScribble();
    UpdateArmLed();
}

void TQV4_StripFaderSectTkAmMode::OnRecordArmSwitch(bool pressed) {
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    if (!pressed || track == nullptr) return;
    // Machine tracks count from 0.
    const std::int16_t number = track->GetTrackNumber();
    // Track 5 goes out as 4; a number of zero or below is passed on unchanged.
    Controller().SendCommandToken(HostCommand::kArmMachineTrack, number > 0 ? number - 1 : number);
}

void TQV4_StripFaderSectTkAmMode::UpdateArmLed() {
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    // No track and an unarmed track both leave the key dark. A key that is already flashing is
    // left alone, so repeated notifications do not start the flash again.
    if (track == nullptr || !track->IsMachineTrackArmed())
        mRecordArmKey->Clear();
    else if (Controller().GetAppStateRecord()->IsMachineTrackEnableOn())
        mRecordArmKey->SetState(true);
    else if (!mRecordArmKey->IsFlashing())
        mRecordArmKey->Flash();
}

void TQV4_StripFaderSectTkAmMode::UpdateArmScribble() {
    mMainScribble->SetProperty(0, 0);
    mMainScribble->SetProperty(1, 0);
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    if (track == nullptr) {
        mMainScribble->Clear();
        return;
    }
    std::array<char, TTrackDataIf::kNameBuffer> name{};
    track->GetName(name.data());
    std::array<char, kCell + 1> text{};
    if (name[0] == '\0') {
        // A track without a name shows its number in two figures.
        constexpr std::string_view kUnnamed = "Trck";
        std::copy(kUnnamed.begin(), kUnnamed.end(), text.begin());
        // The four letters leave 6 - 4 = 2 figures, and the subspan keeps a third character for
        // the closing zero: track 7 fills the cell up to its sixth character.
        TSRX_StringUtils::GetNumStr(track->GetTrackNumber(), kCell - static_cast<std::int16_t>(kUnnamed.size()),
                                    std::span(text).subspan(kUnnamed.size()));
    } else
        TSRX_StringUtils::NormalizeStringLength(name.data(), kCell, text);
    mMainScribble->SetString(text.data(), 0);
}
