/*
 * Shows on each row whether the outputs of one send are inactive, and lets the function key change
 * that. Keys, lights and displays go from the row to its send through the bottom-justify setting,
 * while a change of an output comes in by send and is mapped back to the row. The select key hands
 * the send to the output page and then makes that page the active view of the control section. The
 * state itself stays with the controller; nothing about it is kept here.
 */
#include "strips/TQV4_StripCntlSectSnInacMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_Utils.h"
#include "strips/ControlRowMaps.h"
#include "strips/TQV4_StripCntlSect.h"
#include "strips/TQV4_StripCntlSectOtInacMode.h"

using namespace ControlSection;

namespace {
using Mode = TQV4_StripCntlSectSnInacMode;
constexpr bool kSend = false;
} // namespace

void TQV4_StripCntlSectSnInacMode::BindComponents(const Components& components) {
    // The loop below reads mFunctionKeys, which this class does not fill itself, so the base class
    // has to bind first.
    TQV4_StripCntlSectCmnMode::BindComponents(components);
    // A send whose outputs are only partly inactive flashes its key.
    for (TSRX_Switch* key : mFunctionKeys)
        AddFlashComponent(key);
}

void TQV4_StripCntlSectSnInacMode::CreateSDSListeners() {
    TQV4_StripCntlSectCmnMode::CreateSDSListeners();
    for (std::int16_t send = 0; send < ControlRows::kSlots; ++send)
        Listen<TSRX_AppTrackOutputSectionListener<Mode, &Mode::TrackOutputHasChanged>>(
            Controller(), TSRX_Controller::GetSDSSectionName(mStrip, kSend, send), this, mStrip, kSend, send);
}

std::int16_t TQV4_StripCntlSectSnInacMode::RowToSend(std::int16_t row) const {
    const std::int16_t send = ControlRows::RowToSend(row, Controller().GetGlobalBottomJustifySendsInserts());
    return TSRX_Utils::ValidSendIndex(send) ? send : ControlRows::kNone;
}

void TQV4_StripCntlSectSnInacMode::HandleRowFuncSwitch(std::int16_t row, bool pressed) {
    const std::int16_t send = RowToSend(row);
    if (pressed && send != ControlRows::kNone) Controller().HandleCombinedOutputInactiveSwitch(mStrip, kSend, send);
}

void TQV4_StripCntlSectSnInacMode::HandleRowSelectSwitch(std::int16_t row, bool pressed) {
    const std::int16_t send = RowToSend(row);
    const TOutputSectionDataIf* output =
        pressed && send != ControlRows::kNone ? Controller().GetOutputSectionDataIf(mStrip, kSend, send) : nullptr;
    // Releases, rows without a send and sends without an assignment all end here, so the page is
    // not opened for a send that has no output to show.
    if (output == nullptr || !output->IsAssigned()) return;
    auto* section = static_cast<TQV4_StripCntlSect*>(GetComponentSet());
    auto* page =
        dynamic_cast<TQV4_StripCntlSectOtInacMode*>(section->GetInterpreter(TQV4_StripCntlSect::kOutputInactiveMode));
    // The cast gives null when that slot holds no page or one of another type; the view then stays
    // as it is.
    if (page == nullptr) return;
    // The target is set before the change of view, so the page knows its send by the time it
    // becomes active.
    page->SetOutputTarget(kSend, send);
    section->ChangeActiveInterpreter(TQV4_StripCntlSect::kOutputInactiveMode);
}

void TQV4_StripCntlSectSnInacMode::SyncRowFuncLed(std::int16_t row) {
    const std::int16_t send = RowToSend(row);
    TSRX_Switch* key = mFunctionKeys[static_cast<std::size_t>(row)];
    // A row without a send is cleared rather than skipped: its key may still show the state of a
    // send that sat there before the sends were moved.
    if (send != ControlRows::kNone)
        Controller().SyncCombinedOutputInactiveLed(mStrip, kSend, send, key);
    else
        key->Clear();
}

void TQV4_StripCntlSectSnInacMode::SyncRowScribble(std::int16_t row) {
    const std::int16_t send = RowToSend(row);
    TSRX_Scribble* display = mDisplays[static_cast<std::size_t>(row)];
    if (send == ControlRows::kNone) {
        display->Clear();
        return;
    }
    display->SetProperty(0, 0);
    display->SetProperty(1, 0);
    Controller().SyncCombinedOutputNameScribbleStrip(mStrip, kSend, send, display,
                                                     TSRX_MixingBehaviours::kNormalDisplay, nullptr);
}

// The main flag needs no test, since the listeners are set up for sends only.
void TQV4_StripCntlSectSnInacMode::TrackOutputHasChanged(std::int16_t /*strip*/, bool /*main*/, std::int16_t send) {
    const std::int16_t row = ControlRows::SendToRow(send, Controller().GetGlobalBottomJustifySendsInserts());
    if (row == ControlRows::kNone) return;
    SyncRowFuncLed(row);
    SyncRowScribble(row);
}
