// The framework's assignment behaviours: what the assignment views hand to Vandra when a pending choice of an input,
// an output, a send or a plug-in is committed, and how an encoder ring, a select light and a display show a
// pending choice.
//
// A pending choice is a position in the menu of the track's record (a sub-menu id and an index). Committing it
// changes the assignment only when it names an item other than the current one: an unchanged choice, a sub-menu or
// no choice (-1) does nothing, and so does a call for an absent track, send or insert.
#pragma once

#include "platform/srx/AssignRecords.h"
#include "platform/srx/SRX_Types.h"

#include <cstdint>

class SDSMenuData;
class TSRX_Controller;
class TSRX_Led;
class TSRX_Rotary;
class TSRX_Scribble;

class TSRX_AssignmentBehaviours {
public:
    // ---- Commits ------------------------------------------------------------------------------------------------
    void CommitPendingInputAssignment(std::int16_t strip, std::uint16_t menuId, std::int16_t index);
    void CommitPendingOutputAssignment(std::int16_t strip, bool main, std::int16_t send, std::uint32_t menuId,
                                       std::int16_t index, bool openWindow);
    void CommitPendingInsertAssignment(std::int16_t strip, std::int16_t insert, std::uint32_t menuId,
                                       std::int16_t index, bool openWindow);
    // Puts plug-in `plugInId` (0 empties the insert) on the tracks of `extent`.
    void ChangeEffect(std::int16_t strip, std::int16_t insert, std::uint32_t plugInId, ETrackExtent extent,
                      bool openWindow);

    // ---- Rings, lights and displays -----------------------------------------------------------------------------
    // The ring shows the position among the sub-menu's children; the rotary's value is the index and its range
    // the children.
    void SyncAssignMenuRotary(const SDSMenuData* menu, std::uint32_t menuId, std::int16_t index, TSRX_Rotary* rotary);
    // Dark with no item pending, lit while the pending item is the current one, flashing while a commit would
    // change the assignment.
    void SyncInputAssignCommitLed(std::int16_t strip, std::uint32_t menuId, std::int16_t index, TSRX_Led* led);
    void SyncOutputAssignCommitLed(std::int16_t strip, bool main, std::int16_t send, std::uint32_t menuId,
                                   std::int16_t index, TSRX_Led* led);
    void SyncInsertAssignCommitLed(std::int16_t strip, std::int16_t insert, std::uint32_t menuId, std::int16_t index,
                                   TSRX_Led* led);
    // The name of the pending choice; a sub-menu's name is marked with a trailing '>'.
    void SyncAssignModeInputNameScribbleStrip(std::int16_t strip, std::uint32_t menuId, std::int16_t index,
                                              TSRX_Scribble* scribble, std::int16_t displayType, const char* text);
    void SyncAssignModeOutputNameScribbleStrip(std::int16_t strip, bool main, std::int16_t send, std::uint32_t menuId,
                                               std::int16_t index, bool marked, TSRX_Scribble* scribble,
                                               std::int16_t displayType, const char* text);
    void SyncAssignModeInsertNameScribbleStrip(std::int16_t strip, std::int16_t insert, std::uint32_t menuId,
                                               std::int16_t index, TSRX_Scribble* scribble, std::int16_t displayType,
                                               const char* text);

protected:
    TSRX_AssignmentBehaviours() = default;
    ~TSRX_AssignmentBehaviours() = default;

private:
    TSRX_Controller& Unit();
    // The shapes: the item that a pending choice names (null for a sub-menu or nothing), a commit light and a
    // choice's name.
    static const SDSMenuData* PendingItem(const SDSMenuData* menu, std::uint32_t menuId, std::int16_t index);
    static void ShowCommitState(const SDSMenuData* menu, std::uint32_t menuId, std::int16_t index,
                                const MenuChoice& current, TSRX_Led* led);
    static void ShowChoiceName(const SDSMenuData* menu, std::uint32_t menuId, std::int16_t index,
                               TSRX_Scribble* scribble, std::int16_t displayType);
};
