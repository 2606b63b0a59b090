/*
 * Lets each row of a strip browse the plug-in menu for one insert and commit the choice.
 * RowToInsert decides first whether a row has an insert at all, and that answer steers its key,
 * light and display; InsertToRow takes a host notification back to the row it concerns. The choice
 * being browsed sits in the base's mPendingMenuId and mPendingIndex: ResetPendingAssignment loads
 * it from the host's record, and the commit, light and display code pass it to the controller. So
 * a reset has to come before any redraw that should show the host's state.
 */
#include "strips/TQV4_StripCntlSectIsAssMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/SDSMenuData.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "strips/ControlRowMaps.h"

using namespace ControlSection;

namespace {
using Mode = TQV4_StripCntlSectIsAssMode;
constexpr std::uint32_t kClearFavourites = FourCC("FAVC");
constexpr std::uint32_t kAddFavourite = FourCC("FAVO");
constexpr std::uint32_t kNoPlugIn = 0;
constexpr bool kNoWindow = false;
} // namespace

void TQV4_StripCntlSectIsAssMode::CreateSDSListeners() {
    TQV4_StripCntlSectAssMode::CreateSDSListeners();
    // The listeners are tied to inserts, not rows, so they stay valid when a layout setting moves
    // the inserts. The row is worked out only when a notification arrives.
    for (std::int16_t insert = 0; insert < ControlRows::kSlots; ++insert)
        Listen<TSRX_AppTrackEffectTypeListener<Mode, &Mode::TrackEffectTypeHasChanged>>(
            Controller(), TSRX_Controller::GetSDSEffectName(mStrip, insert), this, mStrip, insert);
}

// Reads both layout settings on every call, so no row map is cached that could go stale.
std::int16_t TQV4_StripCntlSectIsAssMode::RowToInsert(std::int16_t row) const {
    const TQV4_Controller& c = Controller();
    const std::int16_t insert =
        ControlRows::RowToInsert(row, c.GetGlobalBottomJustifySendsInserts(), c.GetGlobalPanOnBottomEncoder());
    // The mapped index is checked once more, so callers compare with kNone and need no range check
    // of their own.
    return TSRX_Utils::ValidEffectIndex(insert) ? insert : ControlRows::kNone;
}

std::int16_t TQV4_StripCntlSectIsAssMode::InsertToRow(std::int16_t insert) const {
    const TQV4_Controller& c = Controller();
    return ControlRows::InsertToRow(insert, c.GetGlobalBottomJustifySendsInserts(), c.GetGlobalPanOnBottomEncoder());
}

// Writes info only when it returns true; after false the caller must not use the record. The null
// test on the track stands before HasInserts, which needs a real track.
bool TQV4_StripCntlSectIsAssMode::ReadInsert(std::int16_t row, InsertAssignInfo& info) const {
    const std::int16_t insert = RowToInsert(row);
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    if (insert == ControlRows::kNone || track == nullptr || !track->HasInserts()) return false;
    info = track->GetInsertAssignInfo(insert);
    return true;
}

// Null means either that the row has no readable insert or that its record carries no menu;
// callers treat both alike.
const SDSMenuData* TQV4_StripCntlSectIsAssMode::GetAssignMenu(std::int16_t row) {
    InsertAssignInfo info;
    return ReadInsert(row, info) ? info.menu : nullptr;
}

void TQV4_StripCntlSectIsAssMode::ResetPendingAssignment(std::int16_t row) {
    InsertAssignInfo info;
    // Without a record there is nothing to load from the host, so the base alone decides what the
    // row holds.
    if (!ReadInsert(row, info)) {
        TQV4_StripCntlSectAssMode::ResetPendingAssignment(row);
        return;
    }
    const auto r = static_cast<std::size_t>(row);
    // Cleared before the comparison below, so the remembered menu positions go even when the
    // pending choice stays.
    mLastIndexByMenu[r].Clear();
    const auto item = [&](std::uint32_t menuId, std::int16_t index) {
        return info.menu != nullptr ? info.menu->GetItemOfSubMenu(static_cast<std::int32_t>(menuId), index) : nullptr;
    };
    // Suppose the row holds menu 3, index 2 and the host reports menu 8, index 0. If both lead to
    // items with ID 500, the row stays at 3 and 2; if the host's item has ID 501, the row moves to
    // 8 and 0.
    const SDSMenuData* pending = item(mPendingMenuId[r], mPendingIndex[r]);
    const SDSMenuData* host = item(info.plugIn.menuId, info.plugIn.index);
    // The same plug-in reached through another sub-menu keeps the row where the hand left it.
    const bool samePlugIn = pending != nullptr && host != nullptr && pending->GetKind() == SDSMenuData::kItem &&
                            host->GetKind() == SDSMenuData::kItem && pending->GetID() == host->GetID();
    if (samePlugIn) return;
    mPendingMenuId[r] = info.plugIn.menuId;
    mPendingIndex[r] = info.plugIn.index;
}

// The Default key is tested before the modifiers and so wins when both are held. Both branches ask
// for a press, so a release goes on to the base.
void TQV4_StripCntlSectIsAssMode::HandleRowSelectSwitch(std::int16_t row, bool pressed) {
    TQV4_Controller& c = Controller();
    const AppStateRecord& state = *c.GetAppStateRecord();
    const std::int16_t insert = RowToInsert(row);
    if (pressed && c.IsGlobalSwitchDown(GlobalSwitch::Default)) {
        // A row without an insert still uses up the press, so the base does not commit anything
        // while Default is held.
        if (insert != ControlRows::kNone) c.ChangeEffect(mStrip, insert, kNoPlugIn, c.GetTrackExtent(false), kNoWindow);
        return;
    }
    if (pressed && state.IsModifier4Down()) {
        const auto r = static_cast<std::size_t>(row);
        const SDSMenuData* menu = GetAssignMenu(row);
        // An index of kNoChoice is kept away from the menu lookup and gives no item.
        const SDSMenuData* item =
            menu != nullptr && mPendingIndex[r] != kNoChoice
                ? menu->GetItemOfSubMenu(static_cast<std::int32_t>(mPendingMenuId[r]), mPendingIndex[r])
                : nullptr;
        // Clearing is tested first and needs no item, so it works on a row with nothing pending.
        // Adding needs an entry of kind kItem; for anything else the press is used up without a
        // command.
        if (state.IsModifier3Down())
            c.SendCommandToken(kClearFavourites);
        else if (item != nullptr && item->GetKind() == SDSMenuData::kItem)
            c.SendCommandToken(kAddFavourite, item->GetID());
        return;
    }
    TQV4_StripCntlSectAssMode::HandleRowSelectSwitch(row, pressed);
}

// A window may open only when the commit comes from the select key and the global setting asks for
// it; the setting alone is not enough.
void TQV4_StripCntlSectIsAssMode::CommitPendingAssignment(std::int16_t row, bool fromSelectKey) {
    const std::int16_t insert = RowToInsert(row);
    if (insert == ControlRows::kNone) return;
    const auto r = static_cast<std::size_t>(row);
    Controller().CommitPendingInsertAssignment(mStrip, insert, mPendingMenuId[r], mPendingIndex[r],
                                               fromSelectKey && Controller().GetGlobalOpenWindowsFromChannelStrip());
}

// The light depends on the pending choice as well as on the insert, so it has to be synced after
// either changes. A row without an insert is switched off explicitly, or it would keep its last
// state.
void TQV4_StripCntlSectIsAssMode::SyncRowSelectLed(std::int16_t row) {
    const auto r = static_cast<std::size_t>(row);
    const std::int16_t insert = RowToInsert(row);
    if (insert != ControlRows::kNone)
        Controller().SyncInsertAssignCommitLed(mStrip, insert, mPendingMenuId[r], mPendingIndex[r], mSelectKeys[r]);
    else
        mSelectKeys[r]->SetState(false);
}

void TQV4_StripCntlSectIsAssMode::SyncRowScribble(std::int16_t row) {
    const auto r = static_cast<std::size_t>(row);
    const std::int16_t insert = RowToInsert(row);
    TSRX_Scribble* display = mDisplays[r];
    if (insert == ControlRows::kNone) {
        display->Clear();
        return;
    }
    display->SetProperty(0, 0);
    display->SetProperty(1, 0);
    Controller().SyncAssignModeInsertNameScribbleStrip(mStrip, insert, mPendingMenuId[r], mPendingIndex[r], display,
                                                       TSRX_MixingBehaviours::kNormalDisplay, nullptr);
}

void TQV4_StripCntlSectIsAssMode::BottomJustifySendsInsertsHasChanged() {
    // The setting changes which insert a row stands for, so choices made under the old layout are
    // dropped before the base reacts.
    ResetAllPendingAssignments();
    TQV4_StripCntlSectAssMode::BottomJustifySendsInsertsHasChanged();
}

void TQV4_StripCntlSectIsAssMode::PanOnBottomEncoderHasChanged() {
    // This setting feeds the same row map, so the pending choices are reloaded here too, again
    // ahead of the base.
    ResetAllPendingAssignments();
    TQV4_StripCntlSectAssMode::PanOnBottomEncoderHasChanged();
}

// Refreshes just the row that shows the insert. The reset comes first because the light and the
// display are drawn from the pending choice.
void TQV4_StripCntlSectIsAssMode::TrackEffectTypeHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    const std::int16_t row = InsertToRow(insert);
    if (row == ControlRows::kNone) return;
    ResetPendingAssignment(row);
    SyncRowRotary(row);
    SyncRowScribble(row);
    SyncRowSelectLed(row);
}
