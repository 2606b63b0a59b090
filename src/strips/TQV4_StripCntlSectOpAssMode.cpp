/*
 * Uses the bottom row alone to browse and commit the main output of a strip; the other rows get no
 * menu, a dark key and a cleared display. ResetPendingAssignment copies the output's first
 * assignment into the bottom row's pending choice, and the commit, light and display calls hand
 * that choice to the controller. When the host reports a change, OutputChanged leads to
 * TrackOutputHasChanged, which reloads the choice and then redraws.
 */
#include "strips/TQV4_StripCntlSectOpAssMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"

using namespace ControlSection;

namespace {
using Mode = TQV4_StripCntlSectOpAssMode;
constexpr bool kMain = true;
constexpr std::int16_t kNoSend = 0;
// The main output's commits open no window.
constexpr bool kNoWindow = false;
constexpr bool kMarked = true;
} // namespace

void TQV4_StripCntlSectOpAssMode::CreateSDSListeners() {
    TQV4_StripCntlSectAssMode::CreateSDSListeners();
    // OutputChanged takes no arguments and fills in the strip and the main output itself, so the
    // listener need not keep them.
    Listen<TSRX_AppTrackOutputListener<Mode, &Mode::OutputChanged>>(
        Controller(), TSRX_Controller::GetSDSSectionName(mStrip, kMain, kNoSend), this);
}

const SDSMenuData* TQV4_StripCntlSectOpAssMode::GetAssignMenu(std::int16_t row) {
    const TOutputSectionDataIf* output = Controller().GetOutputSectionDataIf(mStrip, kMain, kNoSend);
    // A null menu leaves a row nothing to browse; the output is asked for its record only after
    // the null test.
    return row == kBottomRow && output != nullptr ? output->GetOutputAssignInfo().menu : nullptr;
}

void TQV4_StripCntlSectOpAssMode::ResetPendingAssignment(std::int16_t row) {
    // The base runs for every row first, and the bottom row's values are then replaced by the
    // host's.
    TQV4_StripCntlSectAssMode::ResetPendingAssignment(row);
    if (row != kBottomRow) return;
    const TOutputSectionDataIf* output = Controller().GetOutputSectionDataIf(mStrip, kMain, kNoSend);
    if (output == nullptr) {
        // Without an output section the index alone marks the row as having no choice; the menu ID
        // stays as the base left it.
        mPendingIndex[kBottomRow] = kNoChoice;
        return;
    }
    const OutputAssignInfo info = output->GetOutputAssignInfo();
    // The count guards the access to outputs[0]. With three outputs the first one is preset and
    // the other two are not looked at; with none the row starts on kNoneChoice.
    const MenuChoice first = info.numOutputs > 0 ? info.outputs[0] : kNoneChoice;
    mPendingMenuId[kBottomRow] = first.menuId;
    mPendingIndex[kBottomRow] = first.index;
}

// Commits on other rows are ignored. The source of the commit makes no difference here, since
// kNoWindow is passed either way.
void TQV4_StripCntlSectOpAssMode::CommitPendingAssignment(std::int16_t row, bool /*fromSelectKey*/) {
    if (row == kBottomRow)
        Controller().CommitPendingOutputAssignment(mStrip, kMain, kNoSend, mPendingMenuId[kBottomRow],
                                                   mPendingIndex[kBottomRow], kNoWindow);
}

// The pending choice goes along with the output, so the light must be synced again when either
// changes.
void TQV4_StripCntlSectOpAssMode::SyncRowSelectLed(std::int16_t row) {
    TSRX_Led* key = mSelectKeys[static_cast<std::size_t>(row)];
    if (row == kBottomRow)
        Controller().SyncOutputAssignCommitLed(mStrip, kMain, kNoSend, mPendingMenuId[kBottomRow],
                                               mPendingIndex[kBottomRow], key);
    else
        key->SetState(false);
}

void TQV4_StripCntlSectOpAssMode::SyncRowScribble(std::int16_t row) {
    TSRX_Scribble* display = mDisplays[static_cast<std::size_t>(row)];
    if (row != kBottomRow) {
        display->Clear();
        return;
    }
    display->SetProperty(0, 0);
    display->SetProperty(1, 0);
    Controller().SyncAssignModeOutputNameScribbleStrip(mStrip, kMain, kNoSend, mPendingMenuId[kBottomRow],
                                                       mPendingIndex[kBottomRow], kMarked, display,
                                                       TSRX_MixingBehaviours::kNormalDisplay, nullptr);
}

// The arguments are not needed because the listener follows only this strip's main output.
// Reloading comes before the redraw, which would otherwise show the old choice.
void TQV4_StripCntlSectOpAssMode::TrackOutputHasChanged(std::int16_t /*strip*/, bool /*main*/, std::int16_t /*send*/) {
    ResetPendingAssignment(kBottomRow);
    SyncComponents();
}
