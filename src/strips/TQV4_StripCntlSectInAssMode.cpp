/*
 * Browses and commits a track input on the bottom row. The pending choice, a menu id with an
 * index, is seeded from the track's current input; the select light and the display are drawn from
 * that pair rather than from the track. When the strip's track input changes, the listener seeds
 * the pair again and then syncs the section.
 */
#include "strips/TQV4_StripCntlSectInAssMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TTrackDataIf.h"

using namespace ControlSection;

namespace {
using Mode = TQV4_StripCntlSectInAssMode;
} // namespace

void TQV4_StripCntlSectInAssMode::CreateSDSListeners() {
    TQV4_StripCntlSectAssMode::CreateSDSListeners();
    Listen<TSRX_AppTrackInputListener<Mode, &Mode::InputChanged>>(Controller(), TSRX_Controller::GetSDSBaseName(mStrip),
                                                                  this);
}

const SDSMenuData* TQV4_StripCntlSectInAssMode::GetAssignMenu(std::int16_t row) {
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    return row == kBottomRow && track != nullptr ? track->GetInputAssignInfo().menu : nullptr;
}

// The base runs first for each row, then the bottom row's pair is overwritten. Without a track or
// a chosen input it becomes 0 and kNoChoice, so nothing from an earlier track stays pending.
void TQV4_StripCntlSectInAssMode::ResetPendingAssignment(std::int16_t row) {
    TQV4_StripCntlSectAssMode::ResetPendingAssignment(row);
    if (row != kBottomRow) return;
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    const MenuChoice input = track != nullptr ? track->GetInputAssignInfo().input : MenuChoice{};
    const bool has = track != nullptr && input.index != kNoChoice;
    mPendingMenuId[kBottomRow] = has ? input.menuId : 0;
    mPendingIndex[kBottomRow] = has ? input.index : kNoChoice;
}

// The bottom row goes to the framework even without a choice: it decides that nothing changes.
void TQV4_StripCntlSectInAssMode::CommitPendingAssignment(std::int16_t row, bool /*fromSelectKey*/) {
    if (row == kBottomRow)
        Controller().CommitPendingInputAssignment(mStrip, static_cast<std::uint16_t>(mPendingMenuId[kBottomRow]),
                                                  mPendingIndex[kBottomRow]);
}

void TQV4_StripCntlSectInAssMode::SyncRowSelectLed(std::int16_t row) {
    TSRX_Led* key = mSelectKeys[static_cast<std::size_t>(row)];
    if (row == kBottomRow)
        Controller().SyncInputAssignCommitLed(mStrip, mPendingMenuId[kBottomRow], mPendingIndex[kBottomRow], key);
    else
        key->SetState(false);
}

void TQV4_StripCntlSectInAssMode::SyncRowScribble(std::int16_t row) {
    TSRX_Scribble* display = mDisplays[static_cast<std::size_t>(row)];
    display->SetProperty(0, 0);
    display->SetProperty(1, 0);
    if (row == kBottomRow)
        Controller().SyncAssignModeInputNameScribbleStrip(mStrip, mPendingMenuId[kBottomRow], mPendingIndex[kBottomRow],
                                                          display, TSRX_MixingBehaviours::kNormalDisplay, nullptr);
    else
        display->Clear();
}

void TQV4_StripCntlSectInAssMode::TrackInputHasChanged(std::int16_t /*strip*/) {
    // The reset must come before the sync: the light and the display read the pending pair, and in
    // the other order they would still show the choice made before the change.
    ResetPendingAssignment(kBottomRow);
    SyncComponents();
}
