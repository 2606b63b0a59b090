/*
 * Lets each row browse a host menu and holds its unfinished choice as a sub-menu id plus a child
 * index. Turning the encoder changes the index, the select key descends or commits, and the
 * function key climbs back while noting the index it leaves. The sub-menu is looked up again at
 * each key press, because only ids and indexes are kept between presses. Derived views supply the
 * menu and the commit; here the menu is null and the commit does nothing.
 */
#include "strips/TQV4_StripCntlSectAssMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/SDSMenuData.h"
#include "platform/srx/TSRX_Rotary.h"

#include <algorithm>

using namespace ControlSection;

namespace {
constexpr std::uint32_t kAllFirstColour = 0xFFFFFFFF;
using Mode = TQV4_StripCntlSectAssMode;
// Fixes the token class and id, so that a use has to name only the owner and the method to call.
template <class Owner, auto Method>
using TQV4_CommitPendingAssignmentsListener =
    TQV4_NotifyListener<Owner, TokenClass::kSet, SCommitPendingAssignmentsToken::kId, Method>;
} // namespace

// Stores or updates the index for one menu. An update keeps the entry's place, so age counts from
// when a menu was first stored, not from its last use.
void TRememberedMenuIndexes::Remember(std::uint32_t menuId, std::uint16_t index) {
    // Only the first mCount entries are valid. Clear resets just the count, so older values remain
    // in the array beyond it and must not be searched.
    const auto used = mEntries.begin() + static_cast<std::ptrdiff_t>(mCount);
    auto found = std::find_if(mEntries.begin(), used, [&](const Entry& e) { return e.menuId == menuId; });
    if (found == used) {
        if (mCount == kCapacity) {
            // With eight entries held, a ninth menu shifts the others down by one and brings the
            // oldest to the end, where it is overwritten below.
            std::rotate(mEntries.begin(), mEntries.begin() + 1, mEntries.end());
            found = mEntries.end() - 1;
        } else {
            ++mCount;
        }
    }
    *found = {menuId, index};
}

std::optional<std::uint16_t> TRememberedMenuIndexes::Find(std::uint32_t menuId) const {
    const auto used = mEntries.begin() + static_cast<std::ptrdiff_t>(mCount);
    const auto found = std::find_if(mEntries.begin(), used, [&](const Entry& e) { return e.menuId == menuId; });
    return found != used ? std::optional<std::uint16_t>(found->index) : std::nullopt;
}

TQV4_StripCntlSectAssMode::TQV4_StripCntlSectAssMode(TQV4_Controller* controller, TSRX_ComponentSet* section,
                                                     std::int16_t strip, std::int16_t id)
    : TQV4_StripCntlSectCmnMode(controller, section, strip, id) {
    // The qualified name makes plain that this class's version runs: during construction a derived
    // override would not be reached.
    TQV4_StripCntlSectAssMode::ResetLocalState();
}

void TQV4_StripCntlSectAssMode::CreateSDSListeners() {
    TQV4_StripCntlSectCmnMode::CreateSDSListeners();
    TQV4_Controller& c = Controller();
    // Listens under the name shared by all controllers, so one token can commit the rows of every
    // strip whose assignment view hears it.
    Listen<TQV4_CommitPendingAssignmentsListener<Mode, &Mode::CommitAllPendingAssignments>>(
        c, c.GetSDSAllControllersName(), this);
}

void TQV4_StripCntlSectAssMode::ResetLocalState() {
    TQV4_StripCntlSectCmnMode::ResetLocalState();
    // kNoChoice keeps the select and function keys without effect and the ring dark until a reset
    // gives the row a real index.
    mPendingMenuId.fill(0);
    mPendingIndex.fill(kNoChoice);
}

// Every visit starts from the host's current assignments; nothing of an earlier one survives.
void TQV4_StripCntlSectAssMode::Activate() {
    // The choices are renewed before the base activates, so any sync done there reads the new
    // values. The call is virtual, which lets a view start from its own assignment.
    for (std::int16_t row = 0; row < kRows; ++row)
        ResetPendingAssignment(row);
    TQV4_StripCntlSectCmnMode::Activate();
}

void TQV4_StripCntlSectAssMode::ResetPendingAssignment(std::int16_t row) {
    const auto r = static_cast<std::size_t>(row);
    mLastIndexByMenu[r].Clear();
    // Id 0 stands for the root menu, and index 0, unlike kNoChoice, is a valid position, so the
    // keys can act on the row at once.
    mPendingMenuId[r] = 0;
    mPendingIndex[r] = 0;
}

void TQV4_StripCntlSectAssMode::ResetAllPendingAssignments() {
    for (std::int16_t row = 0; row < kRows; ++row)
        ResetPendingAssignment(row);
}

void TQV4_StripCntlSectAssMode::CommitAllPendingAssignments() {
    // False marks a commit that did not come from the row's own select key.
    for (std::int16_t row = 0; row < kRows; ++row)
        CommitPendingAssignment(row, false);
}

void TQV4_StripCntlSectAssMode::SyncRowChoice(std::int16_t row) {
    SyncRowRotary(row);
    SyncRowSelectLed(row);
    SyncRowScribble(row);
}

// ---- Walking the menu -----------------------------------------------------------------------------------------

void TQV4_StripCntlSectAssMode::HandleRowRotary(std::int16_t row, std::int16_t delta) {
    // An encoder whose ring is dark shows no menu to step through.
    TSRX_Rotary* rotary = mRotaries[static_cast<std::size_t>(row)];
    if (!rotary->IsOnline()) return;
    // The step starts from the rotary's own value, not from mPendingIndex, so SyncRowRotary must
    // have brought the two into line beforehand.
    mPendingIndex[static_cast<std::size_t>(row)] =
        static_cast<std::int16_t>(rotary->StepValue(rotary->GetValue(), delta));
    SyncComponents();
}

void TQV4_StripCntlSectAssMode::HandleRowSelectSwitch(std::int16_t row, bool pressed) {
    const auto r = static_cast<std::size_t>(row);
    const SDSMenuData* menu = GetAssignMenu(row);
    if (!pressed || mPendingIndex[r] == kNoChoice || menu == nullptr) return;
    // If the menu no longer holds the remembered id, or has no child at the index, the press does
    // nothing.
    const SDSMenuData* subMenu =
        menu->FindItem(static_cast<std::int32_t>(mPendingMenuId[r]), SDSMenuData::kSubMenu, nullptr);
    const SDSMenuData* child = subMenu != nullptr ? subMenu->GetChild(mPendingIndex[r]) : nullptr;
    if (child == nullptr) return;
    if (child->GetKind() == SDSMenuData::kSubMenu) {
        mPendingMenuId[r] = static_cast<std::uint32_t>(child->GetID());
        // Re-enters the sub-menu at the index it was left on, or at its first entry if the row has
        // no memory of it.
        mPendingIndex[r] = static_cast<std::int16_t>(mLastIndexByMenu[r].Find(mPendingMenuId[r]).value_or(0));
        SyncRowChoice(row);
        return;
    }
    // Reached only for a child that is not a sub-menu, so it can be committed.
    CommitPendingAssignment(row, true);
}

void TQV4_StripCntlSectAssMode::HandleRowFuncSwitch(std::int16_t row, bool pressed) {
    const auto r = static_cast<std::size_t>(row);
    const SDSMenuData* menu = GetAssignMenu(row);
    if (!pressed || mPendingIndex[r] == kNoChoice || menu == nullptr) return;
    const SDSMenuData* subMenu =
        menu->FindItem(static_cast<std::int32_t>(mPendingMenuId[r]), SDSMenuData::kSubMenu, nullptr);
    if (subMenu == nullptr || subMenu->GetID() == 0) return; // the root has nothing above it
    const SDSMenuData* parent = menu->FindItem(subMenu->GetParentID(), SDSMenuData::kSubMenu, nullptr);
    if (parent == nullptr) return;
    // Must run before the pending id and index are overwritten with the parent's. Leaving sub-menu
    // 7 at index 4 stores 7 with 4, so selecting it again returns to entry 4.
    mLastIndexByMenu[r].Remember(mPendingMenuId[r], static_cast<std::uint16_t>(mPendingIndex[r]));
    // Finds where the sub-menu sits in its parent, so the row lands on the entry it came out of:
    // the third child gives index 2. With no match the position stays 0.
    std::int32_t position = 0;
    for (std::int32_t child = 0; child < parent->GetNumChildren(); ++child)
        if (parent->GetChild(child) == subMenu) position = child;
    mPendingMenuId[r] = static_cast<std::uint32_t>(parent->GetID());
    mPendingIndex[r] = static_cast<std::int16_t>(position);
    SyncRowChoice(row);
}

void TQV4_StripCntlSectAssMode::SyncRowRotary(std::int16_t row) {
    const auto r = static_cast<std::size_t>(row);
    TSRX_Rotary* rotary = mRotaries[r];
    rotary->SetProperty(1, static_cast<std::int32_t>(kAllFirstColour));
    rotary->SetProperty(2, 0);
    const SDSMenuData* menu = GetAssignMenu(row);
    // Taking the ring offline also makes HandleRowRotary ignore the encoder.
    if (menu != nullptr && mPendingIndex[r] != kNoChoice)
        Controller().SyncAssignMenuRotary(menu, mPendingMenuId[r], mPendingIndex[r], rotary);
    else
        rotary->SetOnline(false);
}
