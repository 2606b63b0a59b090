// The insert assignment view: a row for each insert 1 to 5 (placed by the bottom-justify and pan-on-bottom
// settings) browses the plug-in menu and commits the plug-in the insert holds. With Default held the select key
// empties the insert; with the fourth modifier it marks the pending plug-in a favourite instead (and with the third
// as well, clears the favourites).
#pragma once

#include "platform/srx/AssignRecords.h"
#include "strips/TQV4_StripCntlSectAssMode.h"

class TQV4_StripCntlSectIsAssMode : public TQV4_StripCntlSectAssMode {
public:
    using TQV4_StripCntlSectAssMode::TQV4_StripCntlSectAssMode;

    void CreateSDSListeners() override;
    void HandleRowSelectSwitch(std::int16_t row, bool pressed) override;
    void CommitPendingAssignment(std::int16_t row, bool fromSelectKey) override;
    void ResetPendingAssignment(std::int16_t row) override;
    const SDSMenuData* GetAssignMenu(std::int16_t row) override;
    void SyncRowSelectLed(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;
    bool CanPageUp() override { return false; }
    void BottomJustifySendsInsertsHasChanged() override;
    void PanOnBottomEncoderHasChanged() override;

    virtual void TrackEffectTypeHasChanged(std::int16_t strip, std::int16_t insert);

private:
    // The insert of a row, or none for a row that shows no insert.
    std::int16_t RowToInsert(std::int16_t row) const;
    std::int16_t InsertToRow(std::int16_t insert) const;
    // The insert's record, when the row shows an insert of a track that holds plug-ins.
    bool ReadInsert(std::int16_t row, InsertAssignInfo& info) const;
};
