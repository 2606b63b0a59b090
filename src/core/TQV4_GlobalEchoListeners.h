// The listeners with which a section follows the echo of a global surface mode: each calls one member of its
// owner when the mode changed on this unit. The switch-down echo also carries the switch that changed.
#pragma once

#include "core/TQV4_GlobalTokens.h"
#include "core/TQV4_TokenListeners.h"

template <class Owner, auto Method>
using TQV4_GlobalChannelStripModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalChannelStripModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalFaderFlipRowHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalFaderFlipRowHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalFaderFlopRowHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalFaderFlopRowHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalFaderScribbleDisplayModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalFaderScribbleDisplayModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalControlScribbleDisplayModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalControlScribbleDisplayModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalMutePrePostModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalMutePrePostModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSelectModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSelectModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderGroupEnableModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderGroupEnableModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderGroupAssignModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderGroupAssignModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderCustomGroupAssignModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderCustomGroupAssignModeHasChangedToken::kId,
                        Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderGroupIndexHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderGroupIndexHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderGroupRangeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderGroupRangeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderCustomGroupIndexHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderCustomGroupIndexHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderMaxBankSizeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderMaxBankSizeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderPlugInStateHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderPlugInStateHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderPlugInMapAssignModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderPlugInMapAssignModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSelectionCounterModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSelectionCounterModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalJoystickCustomAssignModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalJoystickCustomAssignModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalPIAutoEnableModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalPIAutoEnableModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSafeEnableModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSafeEnableModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalMainBankJustificationHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalMainBankJustificationHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalFadersOffModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalFadersOffModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalRotaryModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalRotaryModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalRotaryVelocitySpeedHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalRotaryVelocitySpeedHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSFPISetupModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSFPISetupModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalLatchChannelSelectsHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalLatchChannelSelectsHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalBottomJustifySendsInsertsHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalBottomJustifySendsInsertsHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalPanOnBottomEncoderHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalPanOnBottomEncoderHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSupressAppTargetingHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSupressAppTargetingHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalChannelStripSendMetersHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalChannelStripSendMetersHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalChannelStripInsertMetersHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalChannelStripInsertMetersHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalOpenWindowsFromChannelStripHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalOpenWindowsFromChannelStripHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalPendingSaveModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalPendingSaveModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalPlugInWindowBullseyeOwnerHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalPlugInWindowBullseyeOwnerHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalPannerWindowBullseyeOwnerHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalPannerWindowBullseyeOwnerHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderGroupMapModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderGroupMapModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderGroupMapAssignModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderGroupMapAssignModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderCustomGroupMapModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderCustomGroupMapModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderCustomGroupMapAssignModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderCustomGroupMapAssignModeHasChangedToken::kId,
                        Method>;
template <class Owner, auto Method>
using TQV4_GlobalCenterSectionMeterModeHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalCenterSectionMeterModeHasChangedToken::kId, Method>;
template <class Owner, auto Method>
using TQV4_GlobalSuperfaderBankBoundaryJustificationHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SGlobalSuperfaderBankBoundaryJustificationHasChangedToken::kId,
                        Method>;
template <class Owner, auto Method>
using TQV4_CurGlobalSwitchDownListener = TQV4_TokenListener<Owner, SGlobalSwitchDownHasChangedToken, Method>;
