/*
 * Lets the function key of each row switch the plug-in of one insert inactive or active and shows
 * its name. Keys, lights and displays all go through RowToInsert, while host notifications come
 * back through InsertToRow, so both directions follow the same two layout settings. The view keeps
 * no state of its own: a key press only asks the controller, and the type and bypass listeners
 * trigger redraws.
 */
#include "strips/TQV4_StripCntlSectPIInacMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_Utils.h"
#include "strips/ControlRowMaps.h"

using namespace ControlSection;

namespace {
using Mode = TQV4_StripCntlSectPIInacMode;
} // namespace

void TQV4_StripCntlSectPIInacMode::CreateSDSListeners() {
    TQV4_StripCntlSectCmnMode::CreateSDSListeners();
    TQV4_Controller& c = Controller();
    for (std::int16_t insert = 0; insert < ControlRows::kSlots; ++insert) {
        // Both listeners of an insert hang on the same effect name. Each also keeps the insert
        // number, which is how the callback learns the row to redraw.
        const TSDSName effect = TSRX_Controller::GetSDSEffectName(mStrip, insert);
        Listen<TSRX_AppTrackEffectTypeListener<Mode, &Mode::TrackEffectTypeHasChanged>>(c, effect, this, mStrip,
                                                                                        insert);
        Listen<TSRX_AppTrackEffectBypassListener<Mode, &Mode::TrackEffectBypassHasChanged>>(c, effect, this, mStrip,
                                                                                            insert);
    }
}

std::int16_t TQV4_StripCntlSectPIInacMode::RowToInsert(std::int16_t row) const {
    const TQV4_Controller& c = Controller();
    const std::int16_t insert =
        ControlRows::RowToInsert(row, c.GetGlobalBottomJustifySendsInserts(), c.GetGlobalPanOnBottomEncoder());
    // An index that is no valid effect becomes kNone, the one value that callers test for.
    return TSRX_Utils::ValidEffectIndex(insert) ? insert : ControlRows::kNone;
}

// Gives kNone when the insert has no row in the present layout, so callers have to test before
// using it as an array index.
std::int16_t TQV4_StripCntlSectPIInacMode::InsertToRow(std::int16_t insert) const {
    const TQV4_Controller& c = Controller();
    return ControlRows::InsertToRow(insert, c.GetGlobalBottomJustifySendsInserts(), c.GetGlobalPanOnBottomEncoder());
}

void TQV4_StripCntlSectPIInacMode::HandleRowFuncSwitch(std::int16_t row, bool pressed) {
    const std::int16_t insert = RowToInsert(row);
    // Releases and rows without an insert do nothing. The light is not touched here.
    if (pressed && insert != ControlRows::kNone) Controller().HandleInsertInactiveSwitch(mStrip, insert);
}

void TQV4_StripCntlSectPIInacMode::SyncRowFuncLed(std::int16_t row) {
    const std::int16_t insert = RowToInsert(row);
    TSRX_Switch* key = mFunctionKeys[static_cast<std::size_t>(row)];
    // The key of a row without an insert is cleared, or it would go on showing the insert it had
    // before a layout change.
    if (insert != ControlRows::kNone)
        Controller().SyncInsertInactiveLed(mStrip, insert, key);
    else
        key->Clear();
}

void TQV4_StripCntlSectPIInacMode::SyncRowScribble(std::int16_t row) {
    const std::int16_t insert = RowToInsert(row);
    TSRX_Scribble* display = mDisplays[static_cast<std::size_t>(row)];
    // Returns before the controller is asked for a name, since kNone is not an insert number.
    if (insert == ControlRows::kNone) {
        display->Clear();
        return;
    }
    display->SetProperty(0, 0);
    display->SetProperty(1, 0);
    Controller().SyncInsertNameScribbleStrip(mStrip, insert, display, TSRX_MixingBehaviours::kNormalDisplay);
}

// A different plug-in can change both the key's state and the name, so both are redrawn, but only
// on the insert's row.
void TQV4_StripCntlSectPIInacMode::TrackEffectTypeHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    const std::int16_t row = InsertToRow(insert);
    if (row == ControlRows::kNone) return;
    SyncRowFuncLed(row);
    SyncRowScribble(row);
}

void TQV4_StripCntlSectPIInacMode::TrackEffectBypassHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    const std::int16_t row = InsertToRow(insert);
    if (row != ControlRows::kNone) SyncRowScribble(row);
}
