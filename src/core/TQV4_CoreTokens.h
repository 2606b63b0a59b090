// The unit tokens and meter requests that the core defines: pending assignments, paging, the strip view of a bank,
// the joystick's control, the focus track, saved strip states, the soft-key message, and the requests that start
// and stop meter data.
#pragma once

#include "core/TQV4_Records.h"
#include "core/TQV4_TokenKinds.h"
#include "platform/srx/FourCC.h"
#include "platform/srx/SRX_Shared.h"

// Commit the pending assignments of the control sections.
using SCommitPendingAssignmentsToken = SetToken<FourCC("QNCP")>;
// Page up (1) or down (0) in the control sections.
using SGlobalPageUpDownToken = SetToken<FourCC("QNPU"), std::uint8_t>;
// Show a strip view on a whole bank: the view (1 EQ, 2 dynamics, 3 input, 4 mic preamp, 5 insert, 6 pan,
// 7 sends), the sending strip's bank, and whether only the selected tracks take part.
using SSetChannelStripModeToken = SetToken<FourCC("QNGC"), std::uint16_t, std::uint16_t, std::uint8_t>;
using SSetGlobalJoystickCustomAssignModeControlToken = SetToken<FourCC("QNGK"), JoystickAxisAssignment>;
using SSetGlobalFocusTrackToken = SetToken<FourCC("QNFT"), std::uint32_t>;
// A strip of the superfader bank asks strip -2 to show another stream of its plug-in.
using SSetGlobalSuperfaderStreamIndexToken = SetToken<FourCC("QNSI"), std::uint16_t>;
// Open (1) or close (0) the window of the plug-in that one strip of the unit targets; sent to that strip.
using SOpenOrCloseTargetWindowToken = SetToken<FourCC("OPNC"), std::uint8_t>;

// A saved strip state for every unit: track, strip instance, bank view and the state; a used size of 0 forgets it.
using SSetSavedChannelStripStateToken = SetToken<FourCC("QNCS"), Sys_Umid, Sys_Umid, std::uint32_t, LocalStateBlock>;
// A strip changed state worth saving.
using SChannelStripStateHasChangedToken = CurrentToken<FourCC("QNCS")>;
// A strip's control section shows another view, or its insert view another insert.
using SControlSectionModeHasChangedToken = CurrentToken<FourCC("QNCM")>;

// A message for the soft-key cells of every unit, written over the page they show.
using SDisplaySoftKeysMessageToken = SetToken<FourCC("SFTS"), SoftKeysMessageText>;
