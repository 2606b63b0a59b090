/*
 * Turns a pending menu choice, held as a sub-menu ID plus an index, into a light, a ring position,
 * a short name, or a real change of a track's input, output or insert plug-in. Track and output
 * data are fetched afresh on each call and nothing is stored here, so the caller carries the
 * pending choice from one call to the next. Lights and commits share the same test for a change,
 * so a flashing light and a commit that takes effect agree on what counts as new. The changes
 * themselves are made by the host, and the commits do not redraw lights or names.
 */
#include "platform/srx/TSRX_AssignmentBehaviours.h"

#include "platform/srx/SDSMenuData.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/srx/TVandraLink.h"

#include <array>

namespace {
// Number of characters in a displayed choice name. Buffers need one more for the terminating zero,
// and a sub-menu's mark uses up the last of the six.
constexpr std::int16_t kCell = 6;
// The last two arguments of an output window's command: the other windows close, this one opens.
constexpr std::int32_t kKeepNoWindows = 0;
constexpr std::int32_t kOpen = 1;
constexpr std::int16_t kDotPattern = 1;
constexpr char kSubMenuMark = '>';

// With several outputs assigned, only the first counts as the current one. If the outputs are
// items 5 and 7, choosing 5 is no change while choosing 7 is. With none assigned, kNoneChoice
// stands in for the current choice.
MenuChoice FirstOutput(const OutputAssignInfo& info) { return info.numOutputs > 0 ? info.outputs[0] : kNoneChoice; }
} // namespace

// The downcast is unchecked, so an object of this class must be the base part of a
// TSRX_Controller. Calling this on any other object is undefined behaviour.
TSRX_Controller& TSRX_AssignmentBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }

// ---- The shapes ---------------------------------------------------------------------------------------------

const SDSMenuData* TSRX_AssignmentBehaviours::PendingItem(const SDSMenuData* menu, std::uint32_t menuId,
                                                          std::int16_t index) {
    // A negative index means there is no choice to look up, and the menu may be null when there is
    // no track or output behind it.
    if (menu == nullptr || index < 0) return nullptr;
    const SDSMenuData* node = menu->GetItemOfSubMenu(static_cast<std::int32_t>(menuId), index);
    // A sub-menu can be scrolled to but not assigned, so it gives null here just as an empty
    // position does. Callers therefore need only one null test for "nothing to commit".
    return node != nullptr && node->GetKind() == SDSMenuData::kItem ? node : nullptr;
}

namespace {
// A commit changes the assignment when the pending choice is an item other than the current one; the same item
// reached through another sub-menu is no change.
template <class Pending>
bool IsChange(Pending pendingItem, const SDSMenuData* menu, std::uint32_t menuId, std::int16_t index,
              const MenuChoice& current) {
    const SDSMenuData* pending = pendingItem(menu, menuId, index);
    // The current choice is looked up in the same menu, so both sides are compared as nodes and
    // not as menu positions.
    const SDSMenuData* now = pendingItem(menu, current.menuId, current.index);
    // If the current choice is not found as an item, any valid pending item counts as a change.
    // Otherwise the IDs decide: item 12 at index 0 of one sub-menu and item 12 at index 3 of
    // another are the same choice.
    return pending != nullptr && (now == nullptr || now->GetID() != pending->GetID());
}
} // namespace

// Gives the light three states: off when the position holds no assignable item, steady when the
// item is already assigned, flashing when a commit would change the assignment.
void TSRX_AssignmentBehaviours::ShowCommitState(const SDSMenuData* menu, std::uint32_t menuId, std::int16_t index,
                                                const MenuChoice& current, TSRX_Led* led) {
    if (led == nullptr) return;
    if (PendingItem(menu, menuId, index) == nullptr)
        led->SetState(false);
    else if (!IsChange(&PendingItem, menu, menuId, index, current))
        led->SetState(true);
    else if (!led->IsFlashing()) // a flash already running keeps its phase
        led->Flash();
}

void TSRX_AssignmentBehaviours::ShowChoiceName(const SDSMenuData* menu, std::uint32_t menuId, std::int16_t index,
                                               TSRX_Scribble* scribble, std::int16_t displayType) {
    if (scribble == nullptr) return;
    // The node is fetched directly and not through PendingItem, because that would drop sub-menus,
    // whose names must be shown as well.
    const SDSMenuData* node =
        menu != nullptr && index >= 0 ? menu->GetItemOfSubMenu(static_cast<std::int32_t>(menuId), index) : nullptr;
    // Clearing removes the previous name, which would otherwise stay on the display for a position
    // that holds nothing.
    if (node == nullptr) {
        scribble->Clear();
        return;
    }
    std::array<char, SDSMenuData::kMaxNameLength + 2> name{};
    node->GetName(name.data());
    std::array<char, kCell + 1> cell{};
    TSRX_StringUtils::NormalizeStringLength(name.data(), kCell, cell);
    // The mark overwrites the sixth character, at index 5, so at most five characters of a
    // sub-menu's name remain visible. It is written after the name is fitted to the cell, which
    // would otherwise overwrite it.
    if (node->GetKind() == SDSMenuData::kSubMenu) cell[kCell - 1] = kSubMenuMark;
    scribble->SetString(cell.data(), displayType);
}

// ---- Commits --------------------------------------------------------------------------------------------------

void TSRX_AssignmentBehaviours::CommitPendingInputAssignment(std::int16_t strip, std::uint16_t menuId,
                                                             std::int16_t index) {
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    if (track == nullptr || Unit().GetHost() == nullptr) return;
    const InputAssignInfo info = track->GetInputAssignInfo();
    // Committing the input that is already assigned, or a sub-menu, does nothing, so the host is
    // not asked for an assignment without effect.
    if (IsChange(&PendingItem, info.menu, menuId, index, info.input))
        Unit().GetHost()->AssignInput(*track, {menuId, index});
}

// Handles both the main output and a send, selected by main and send. The track and the output
// section are looked up separately, and both must exist before anything is assigned.
void TSRX_AssignmentBehaviours::CommitPendingOutputAssignment(std::int16_t strip, bool main, std::int16_t send,
                                                              std::uint32_t menuId, std::int16_t index,
                                                              bool openWindow) {
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    if (track == nullptr || output == nullptr || Unit().GetHost() == nullptr) return;
    const OutputAssignInfo info = output->GetOutputAssignInfo();
    // Returning here also skips the window command, so choosing the current output again does not
    // open its window.
    if (!IsChange(&PendingItem, info.menu, menuId, index, FirstOutput(info))) return;
    // The assignment goes out before the window command, so the window is requested for the new
    // output.
    Unit().GetHost()->AssignOutput(*track, main, send, {menuId, index});
    // The output's own window shows what it feeds now, as a new plug-in's window shows the plug-in.
    if (openWindow)
        Unit().SendCommandToken(HostCommand::kOutputWindow, static_cast<std::int32_t>(track->GetTrackID()),
                                main ? 1 : 0, send, kKeepNoWindows, kOpen);
}

// Resolves the menu position to a plug-in ID and hands over to ChangeEffect, for this track only.
void TSRX_AssignmentBehaviours::CommitPendingInsertAssignment(std::int16_t strip, std::int16_t insert,
                                                              std::uint32_t menuId, std::int16_t index,
                                                              bool openWindow) {
    const TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    if (track == nullptr || !track->HasInserts() || !TSRX_Utils::ValidEffectIndex(insert)) return;
    const InsertAssignInfo info = track->GetInsertAssignInfo(insert);
    // A true result from IsChange means the pending item exists, which is why the second lookup
    // can be dereferenced without a test. This order must be kept.
    if (IsChange(&PendingItem, info.menu, menuId, index, info.plugIn))
        ChangeEffect(strip, insert, static_cast<std::uint32_t>(PendingItem(info.menu, menuId, index)->GetID()),
                     kExtentThisTrack, openWindow);
}

void TSRX_AssignmentBehaviours::ChangeEffect(std::int16_t strip, std::int16_t insert, std::uint32_t plugInId,
                                             ETrackExtent extent, bool openWindow) {
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    // The checks are repeated because this method also takes a plug-in ID directly, without
    // passing through a menu commit. Unlike the output commit, it leaves opening the window to the
    // host call.
    if (track != nullptr && track->HasInserts() && TSRX_Utils::ValidEffectIndex(insert) && Unit().GetHost() != nullptr)
        Unit().GetHost()->AssignPlugIn(*track, insert, plugInId, extent, openWindow);
}

// ---- Rings, lights and displays -------------------------------------------------------------------------------

void TSRX_AssignmentBehaviours::SyncAssignMenuRotary(const SDSMenuData* menu, std::uint32_t menuId, std::int16_t index,
                                                     TSRX_Rotary* rotary) {
    if (rotary == nullptr) return;
    const SDSMenuData* subMenu =
        menu != nullptr ? menu->FindItem(static_cast<std::int32_t>(menuId), SDSMenuData::kSubMenu, nullptr) : nullptr;
    // A missing sub-menu, a negative index or a sub-menu without children leaves no position to
    // show, so the ring is taken offline instead of keeping its old value.
    if (subMenu == nullptr || index < 0 || subMenu->GetNumChildren() == 0) {
        rotary->SetOnline(false);
        return;
    }
    // One step per child: a sub-menu with 8 children gives a range of 8, and index 0 is its first
    // entry. The range is set before the value, and the ring goes online only once both match this
    // menu.
    rotary->SetDiscreteRange(static_cast<std::int16_t>(subMenu->GetNumChildren()));
    rotary->SetProperty(0, kDotPattern);
    rotary->SetValue(index);
    rotary->SetOnline(true);
}

void TSRX_AssignmentBehaviours::SyncInputAssignCommitLed(std::int16_t strip, std::uint32_t menuId, std::int16_t index,
                                                         TSRX_Led* led) {
    const TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    // Without a track, a value-initialised info takes its place, so ShowCommitState still runs and
    // the light does not simply keep its last state.
    const InputAssignInfo info = track != nullptr ? track->GetInputAssignInfo() : InputAssignInfo{};
    ShowCommitState(info.menu, menuId, index, info.input, led);
}

void TSRX_AssignmentBehaviours::SyncOutputAssignCommitLed(std::int16_t strip, bool main, std::int16_t send,
                                                          std::uint32_t menuId, std::int16_t index, TSRX_Led* led) {
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    const OutputAssignInfo info = output != nullptr ? output->GetOutputAssignInfo() : OutputAssignInfo{};
    // Uses the same FirstOutput rule as the output commit, so both compare against the same
    // current choice.
    ShowCommitState(info.menu, menuId, index, FirstOutput(info), led);
}

void TSRX_AssignmentBehaviours::SyncInsertAssignCommitLed(std::int16_t strip, std::int16_t insert, std::uint32_t menuId,
                                                          std::int16_t index, TSRX_Led* led) {
    const TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    // Insert data is read only from a track that has inserts; any other track is treated like a
    // missing one.
    const InsertAssignInfo info =
        track != nullptr && track->HasInserts() ? track->GetInsertAssignInfo(insert) : InsertAssignInfo{};
    ShowCommitState(info.menu, menuId, index, info.plugIn, led);
}

void TSRX_AssignmentBehaviours::SyncAssignModeInputNameScribbleStrip(std::int16_t strip, std::uint32_t menuId,
                                                                     std::int16_t index, TSRX_Scribble* scribble,
                                                                     std::int16_t displayType, const char* /*text*/) {
    const TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    // A missing track is passed on as a null menu, which makes ShowChoiceName clear the display.
    ShowChoiceName(track != nullptr ? track->GetInputAssignInfo().menu : nullptr, menuId, index, scribble, displayType);
}

void TSRX_AssignmentBehaviours::SyncAssignModeOutputNameScribbleStrip(std::int16_t strip, bool main, std::int16_t send,
                                                                      std::uint32_t menuId, std::int16_t index,
                                                                      bool /*marked*/, TSRX_Scribble* scribble,
                                                                      std::int16_t displayType, const char* /*text*/) {
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    // The name comes from the pending menu position, not from the assigned output, so it follows
    // scrolling before anything is committed.
    ShowChoiceName(output != nullptr ? output->GetOutputAssignInfo().menu : nullptr, menuId, index, scribble,
                   displayType);
}

void TSRX_AssignmentBehaviours::SyncAssignModeInsertNameScribbleStrip(std::int16_t strip, std::int16_t insert,
                                                                      std::uint32_t menuId, std::int16_t index,
                                                                      TSRX_Scribble* scribble, std::int16_t displayType,
                                                                      const char* /*text*/) {
    const TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    // Tested before the insert data is read, so a track without inserts gets a cleared display.
    const bool shown = track != nullptr && track->HasInserts();
    ShowChoiceName(shown ? track->GetInsertAssignInfo(insert).menu : nullptr, menuId, index, scribble, displayType);
}
