// The common base of the four assignment views: each row in use holds a pending choice in one of the host's
// assignment menus. The encoder moves it among the children of its sub-menu, the select key enters a sub-menu or
// commits an item, the function key backs out to the parent, and a 'QNCP' from the fader panels commits every row.
//
// Each view says which rows are in use, which menu a row browses, where the host's current choice lies and how a
// choice is committed; the host's answer resets the row to the new assignment.
#pragma once

#include "strips/TQV4_StripCntlSectCmnMode.h"

#include <array>
#include <cstdint>
#include <optional>

class SDSMenuData;

// The index last used in each sub-menu that a row backed out of, without allocating: a menu deeper than the
// capacity forgets its oldest entry first.
class TRememberedMenuIndexes {
public:
    static constexpr std::size_t kCapacity = 8;
    void Clear() { mCount = 0; }
    void Remember(std::uint32_t menuId, std::uint16_t index);
    std::optional<std::uint16_t> Find(std::uint32_t menuId) const;

private:
    struct Entry {
        std::uint32_t menuId = 0;
        std::uint16_t index = 0;
    };
    std::array<Entry, kCapacity> mEntries{};
    std::size_t mCount = 0;
};

class TQV4_StripCntlSectAssMode : public TQV4_StripCntlSectCmnMode {
public:
    TQV4_StripCntlSectAssMode(TQV4_Controller* controller, TSRX_ComponentSet* section, std::int16_t strip,
                              std::int16_t id);

    void CreateSDSListeners() override;
    void Activate() override;
    void ResetLocalState() override;
    void HandleRowSelectSwitch(std::int16_t row, bool pressed) override;
    void HandleRowFuncSwitch(std::int16_t row, bool pressed) override;
    void HandleRowRotary(std::int16_t row, std::int16_t delta) override;
    void SyncRowRotary(std::int16_t row) override;

    virtual void CommitAllPendingAssignments();
    virtual void CommitPendingAssignment(std::int16_t /*row*/, bool /*fromSelectKey*/) {}
    // Forgets what the row remembered and puts its choice at the root's first entry.
    virtual void ResetPendingAssignment(std::int16_t row);
    virtual const SDSMenuData* GetAssignMenu(std::int16_t /*row*/) { return nullptr; }

protected:
    static constexpr std::int16_t kNoChoice = -1;
    // Re-reads every row's choice from the host, then shows the rows again.
    void ResetAllPendingAssignments();
    // The row's rotary, select light and display, after its choice moved.
    void SyncRowChoice(std::int16_t row);

    std::array<std::uint32_t, ControlSection::kRows> mPendingMenuId{};
    std::array<std::int16_t, ControlSection::kRows> mPendingIndex{};
    std::array<TRememberedMenuIndexes, ControlSection::kRows> mLastIndexByMenu;
};
