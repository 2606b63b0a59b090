/*
 * Lets each row of the strip browse the output menu of one send and commit a destination for it. A
 * row is first mapped to its send through the bottom-justify setting, and a row without a send
 * stays dark and blank. The pending menu id and index of the row are the shared state: a reset
 * fills them from the send's present output, the commit passes them on, and the light and the
 * display are synced from them. A changed output comes back through a listener, which finds the
 * row again and refills the pair before it redraws.
 */
#include "strips/TQV4_StripCntlSectSnAssMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_Utils.h"
#include "strips/ControlRowMaps.h"

using namespace ControlSection;

namespace {
using Mode = TQV4_StripCntlSectSnAssMode;
constexpr bool kSend = false;
constexpr bool kMarked = true;
} // namespace

void TQV4_StripCntlSectSnAssMode::CreateSDSListeners() {
    TQV4_StripCntlSectAssMode::CreateSDSListeners();
    // One listener for each send slot rather than for each row: the row is worked out only when a
    // change arrives, so moving the sends to other rows needs no new listeners.
    for (std::int16_t send = 0; send < ControlRows::kSlots; ++send)
        Listen<TSRX_AppTrackOutputSectionListener<Mode, &Mode::TrackOutputHasChanged>>(
            Controller(), TSRX_Controller::GetSDSSectionName(mStrip, kSend, send), this, mStrip, kSend, send);
}

// Turns an index that is no valid send into kNone, so the callers have a single value to test
// before they ask the controller about the send.
std::int16_t TQV4_StripCntlSectSnAssMode::RowToSend(std::int16_t row) const {
    const std::int16_t send = ControlRows::RowToSend(row, Controller().GetGlobalBottomJustifySendsInserts());
    return TSRX_Utils::ValidSendIndex(send) ? send : ControlRows::kNone;
}

const SDSMenuData* TQV4_StripCntlSectSnAssMode::GetAssignMenu(std::int16_t row) {
    const std::int16_t send = RowToSend(row);
    const TOutputSectionDataIf* output =
        send != ControlRows::kNone ? Controller().GetOutputSectionDataIf(mStrip, kSend, send) : nullptr;
    return output != nullptr ? output->GetOutputAssignInfo().menu : nullptr;
}

void TQV4_StripCntlSectSnAssMode::ResetPendingAssignment(std::int16_t row) {
    // What the base class sets stands for a row without a send, an output section or an output;
    // the lines below replace it only when there is an assignment to start from.
    TQV4_StripCntlSectAssMode::ResetPendingAssignment(row);
    const std::int16_t send = RowToSend(row);
    const TOutputSectionDataIf* output =
        send != ControlRows::kNone ? Controller().GetOutputSectionDataIf(mStrip, kSend, send) : nullptr;
    if (output == nullptr) return;
    const OutputAssignInfo info = output->GetOutputAssignInfo();
    if (info.numOutputs == 0) return;
    // A send that feeds several outputs is represented by its first one alone, so that is the
    // entry the row starts from.
    mPendingMenuId[static_cast<std::size_t>(row)] = info.outputs[0].menuId;
    mPendingIndex[static_cast<std::size_t>(row)] = info.outputs[0].index;
}

// A window opens only for a commit from the select key, and only when the strip opens windows.
void TQV4_StripCntlSectSnAssMode::CommitPendingAssignment(std::int16_t row, bool fromSelectKey) {
    const std::int16_t send = RowToSend(row);
    if (send == ControlRows::kNone) return;
    const auto r = static_cast<std::size_t>(row);
    Controller().CommitPendingOutputAssignment(mStrip, kSend, send, mPendingMenuId[r], mPendingIndex[r],
                                               fromSelectKey && Controller().GetGlobalOpenWindowsFromChannelStrip());
}

void TQV4_StripCntlSectSnAssMode::SyncRowSelectLed(std::int16_t row) {
    const auto r = static_cast<std::size_t>(row);
    const std::int16_t send = RowToSend(row);
    if (send != ControlRows::kNone)
        Controller().SyncOutputAssignCommitLed(mStrip, kSend, send, mPendingMenuId[r], mPendingIndex[r],
                                               mSelectKeys[r]);
    else
        mSelectKeys[r]->SetState(false);
}

void TQV4_StripCntlSectSnAssMode::SyncRowScribble(std::int16_t row) {
    const auto r = static_cast<std::size_t>(row);
    const std::int16_t send = RowToSend(row);
    TSRX_Scribble* display = mDisplays[r];
    if (send == ControlRows::kNone) {
        display->Clear();
        return;
    }
    display->SetProperty(0, 0);
    display->SetProperty(1, 0);
    Controller().SyncAssignModeOutputNameScribbleStrip(mStrip, kSend, send, mPendingMenuId[r], mPendingIndex[r],
                                                       kMarked, display, TSRX_MixingBehaviours::kNormalDisplay,
                                                       nullptr);
}

void TQV4_StripCntlSectSnAssMode::BottomJustifySendsInsertsHasChanged() {
    // The pending pairs are kept by row, and this setting moves the sends to other rows. They are
    // reset before the base class reacts, or a row could show or commit the pair of the send it
    // held before.
    ResetAllPendingAssignments();
    TQV4_StripCntlSectAssMode::BottomJustifySendsInsertsHasChanged();
}

void TQV4_StripCntlSectSnAssMode::TrackOutputHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    if (main) return;
    const std::int16_t row = ControlRows::SendToRow(send, Controller().GetGlobalBottomJustifySendsInserts());
    if (row == ControlRows::kNone) return;
    // The reset comes first because the display and the light are both synced from the pending
    // pair; in the other order they would show the old destination.
    ResetPendingAssignment(row);
    SyncRowRotary(row);
    SyncRowScribble(row);
    SyncRowSelectLed(row);
}
