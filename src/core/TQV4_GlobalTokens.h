// The tokens of the global surface modes: the `'SETV'` that a section broadcasts to change a mode on every
// unit, and the `'CURV'` echo with which each controller tells its own sections that the mode changed.
#pragma once

#include "core/TQV4_Records.h"
#include "platform/srx/FourCC.h"
#include "platform/srx/SZunSDSToken.h"

#include <cstdint>

template <std::uint32_t Id, class... Fields>
using SetToken = Token<TokenClass::kSet, Id, Fields...>;
template <std::uint32_t Id, class... Fields>
using CurrentToken = Token<TokenClass::kCurrent, Id, Fields...>;

// 'SETV': what a section broadcasts.
using SSetGlobalChannelStripModeToken = SetToken<FourCC("QNGM"), std::int16_t>;
using SSetGlobalFaderFlipRowToken = SetToken<FourCC("QNFR"), std::int16_t>;
using SSetGlobalFaderFlopRowToken = SetToken<FourCC("QNFF"), std::int16_t>;
using SSetGlobalFaderScribbleDisplayModeToken = SetToken<FourCC("QNGS"), std::int16_t>;
using SSetGlobalControlScribbleDisplayModeToken = SetToken<FourCC("QNCN"), std::int16_t>;
using SSetGlobalMutePrePostModeToken = SetToken<FourCC("QNGP"), std::int16_t>;
using SSetGlobalSelectModeToken = SetToken<FourCC("QNGF"), std::int16_t>;
using SSetGlobalSwitchDownToken = SetToken<FourCC("QNSD"), std::int16_t, std::int16_t>;
using SSetGlobalSuperfaderModeToken = SetToken<FourCC("QNSF"), std::int16_t, std::uint8_t>;
using SSetGlobalSuperfaderLastGroupModeToken = SetToken<FourCC("QNLG"), std::int16_t>;
using SSetGlobalSuperfaderGroupEnableModeToken = SetToken<FourCC("BSGA"), std::uint8_t>;
using SSetGlobalSuperfaderGroupAssignModeToken = SetToken<FourCC("QNGG"), std::uint8_t>;
using SSetGlobalSuperfaderCustomGroupAssignModeToken = SetToken<FourCC("QNCG"), std::uint8_t>;
using SSetGlobalSuperfaderGroupIndexToken = SetToken<FourCC("QNKG"), std::int16_t>;
using SSetGlobalSuperfaderGroupRangeToken = SetToken<FourCC("QNGR"), std::int16_t>;
using SSetGlobalSuperfaderCustomGroupIndexToken = SetToken<FourCC("QNCB"), std::int16_t>;
using SSetGlobalSuperfaderMaxBankSizeToken = SetToken<FourCC("QNSS"), std::int16_t>;
using SSetGlobalSuperfaderPlugInStateToken =
    SetToken<FourCC("QNPS"), std::uint32_t, std::uint16_t, SuperfaderPlugInMapBlock>;
using SSetGlobalSuperfaderPlugInMapAssignModeToken = SetToken<FourCC("QNMM"), std::uint8_t, std::int16_t>;
using SSetGlobalSelectionCounterModeToken = SetToken<FourCC("QNCT"), std::int16_t>;
using SSetGlobalJoystickCustomAssignModeToken = SetToken<FourCC("QNGJ"), std::uint8_t, std::uint8_t, std::int32_t>;
using SSetGlobalPIAutoEnableModeToken = SetToken<FourCC("QNGA"), std::uint8_t>;
using SSetGlobalSafeEnableModeToken = SetToken<FourCC("QNSX"), std::uint8_t>;
using SSetGlobalMainBankJustificationToken = SetToken<FourCC("QNBJ"), std::int32_t>;
using SSetGlobalFadersOffModeToken = SetToken<FourCC("QNFO"), std::uint8_t>;
using SSetGlobalRotaryModeToken = SetToken<FourCC("QNRM"), std::int16_t>;
using SSetGlobalRotaryVelocitySpeedToken = SetToken<FourCC("QNRS"), std::int16_t>;
using SSetGlobalSFPISetupModeToken = SetToken<FourCC("QNSU"), std::uint8_t, std::int16_t, std::uint8_t>;
using SSetGlobalLatchChannelSelectsToken = SetToken<FourCC("QNLS"), std::uint8_t>;
using SSetGlobalBottomJustifySendsInsertsToken = SetToken<FourCC("QNBS"), std::uint8_t>;
using SSetGlobalPanOnBottomEncoderToken = SetToken<FourCC("QNPB"), std::uint8_t>;
using SSetGlobalSupressAppTargetingToken = SetToken<FourCC("QNSA"), std::uint8_t>;
using SSetGlobalChannelStripSendMetersToken = SetToken<FourCC("QNCZ"), std::uint8_t>;
using SSetGlobalChannelStripInsertMetersToken = SetToken<FourCC("QNCI"), std::uint8_t>;
using SSetGlobalOpenWindowsFromChannelStripToken = SetToken<FourCC("QNOW"), std::uint8_t>;
using SSetGlobalPendingSaveModeToken = SetToken<FourCC("QNSV"), std::uint8_t>;
// Only sent from outside the library: the two bullseye owners.
using SSetGlobalPlugInWindowBullseyeOwnerToken = SetToken<FourCC("QNLW"), std::int16_t>;
using SSetGlobalPannerWindowBullseyeOwnerToken = SetToken<FourCC("QNPW"), std::int16_t>;
// The group index goes in 32 bits here and in 16 bits in the custom-group token; both ends agree.
using SSetGlobalSuperfaderGroupMapModeToken = SetToken<FourCC("BAGM"), std::int32_t, std::int16_t, std::int16_t>;
using SSetGlobalSuperfaderGroupMapAssignModeToken = SetToken<FourCC("BAGA"), std::uint8_t>;
using SSetGlobalSuperfaderCustomGroupMapModeToken = SetToken<FourCC("QNXM"), std::int16_t, std::int16_t, std::int16_t>;
using SSetGlobalSuperfaderCustomGroupMapAssignModeToken = SetToken<FourCC("QNXZ"), std::uint8_t>;
using SSetGlobalCenterSectionMeterModeToken = SetToken<FourCC("BMMM"), std::int16_t>;
using SSetGlobalSuperfaderBankBoundaryJustificationToken = SetToken<FourCC("BSFJ"), std::int16_t>;

// 'CURV': the echo of a change, header only but for the switch index and the superfader mode's flag.
using SGlobalChannelStripModeHasChangedToken = CurrentToken<FourCC("QNGM")>;
using SGlobalFaderFlipRowHasChangedToken = CurrentToken<FourCC("QNFR")>;
using SGlobalFaderFlopRowHasChangedToken = CurrentToken<FourCC("QNFF")>;
using SGlobalFaderScribbleDisplayModeHasChangedToken = CurrentToken<FourCC("QNGS")>;
using SGlobalControlScribbleDisplayModeHasChangedToken = CurrentToken<FourCC("QNCN")>;
using SGlobalMutePrePostModeHasChangedToken = CurrentToken<FourCC("QNGP")>;
using SGlobalSelectModeHasChangedToken = CurrentToken<FourCC("QNGF")>;
using SGlobalSwitchDownHasChangedToken = CurrentToken<FourCC("QNSD"), std::int16_t>;
using SGlobalSuperfaderModeHasChangedToken = CurrentToken<FourCC("QNSF"), std::uint8_t>;
using SGlobalSuperfaderGroupEnableModeHasChangedToken = CurrentToken<FourCC("BSGA")>;
using SGlobalSuperfaderGroupAssignModeHasChangedToken = CurrentToken<FourCC("QNGG")>;
using SGlobalSuperfaderCustomGroupAssignModeHasChangedToken = CurrentToken<FourCC("QNCG")>;
using SGlobalSuperfaderGroupIndexHasChangedToken = CurrentToken<FourCC("QNKG")>;
using SGlobalSuperfaderGroupRangeHasChangedToken = CurrentToken<FourCC("QNGR")>;
using SGlobalSuperfaderCustomGroupIndexHasChangedToken = CurrentToken<FourCC("QNCB")>;
using SGlobalSuperfaderMaxBankSizeHasChangedToken = CurrentToken<FourCC("QNSS")>;
using SGlobalSuperfaderPlugInStateHasChangedToken = CurrentToken<FourCC("QNPS")>;
using SGlobalSuperfaderPlugInMapAssignModeHasChangedToken = CurrentToken<FourCC("QNMM")>;
using SGlobalSelectionCounterModeHasChangedToken = CurrentToken<FourCC("QNCT")>;
using SGlobalJoystickCustomAssignModeHasChangedToken = CurrentToken<FourCC("QNGJ")>;
using SGlobalPIAutoEnableModeHasChangedToken = CurrentToken<FourCC("QNGA")>;
using SGlobalSafeEnableModeHasChangedToken = CurrentToken<FourCC("QNSX")>;
using SGlobalMainBankJustificationHasChangedToken = CurrentToken<FourCC("QNBJ")>;
using SGlobalFadersOffModeHasChangedToken = CurrentToken<FourCC("QNFO")>;
using SGlobalRotaryModeHasChangedToken = CurrentToken<FourCC("QNRM")>;
using SGlobalRotaryVelocitySpeedHasChangedToken = CurrentToken<FourCC("QNRS")>;
using SGlobalSFPISetupModeHasChangedToken = CurrentToken<FourCC("QNSU")>;
using SGlobalLatchChannelSelectsHasChangedToken = CurrentToken<FourCC("QNLS")>;
using SGlobalBottomJustifySendsInsertsHasChangedToken = CurrentToken<FourCC("QNBS")>;
using SGlobalPanOnBottomEncoderHasChangedToken = CurrentToken<FourCC("QNPB")>;
using SGlobalSupressAppTargetingHasChangedToken = CurrentToken<FourCC("QNSA")>;
using SGlobalChannelStripSendMetersHasChangedToken = CurrentToken<FourCC("QNCZ")>;
using SGlobalChannelStripInsertMetersHasChangedToken = CurrentToken<FourCC("QNCI")>;
using SGlobalOpenWindowsFromChannelStripHasChangedToken = CurrentToken<FourCC("QNOW")>;
using SGlobalPendingSaveModeHasChangedToken = CurrentToken<FourCC("QNSV")>;
using SGlobalPlugInWindowBullseyeOwnerHasChangedToken = CurrentToken<FourCC("QNLW")>;
using SGlobalPannerWindowBullseyeOwnerHasChangedToken = CurrentToken<FourCC("QNPW")>;
using SGlobalSuperfaderGroupMapModeHasChangedToken = CurrentToken<FourCC("BAGM")>;
using SGlobalSuperfaderGroupMapAssignModeHasChangedToken = CurrentToken<FourCC("BAGA")>;
using SGlobalSuperfaderCustomGroupMapModeHasChangedToken = CurrentToken<FourCC("QNXM")>;
using SGlobalSuperfaderCustomGroupMapAssignModeHasChangedToken = CurrentToken<FourCC("QNXZ")>;
using SGlobalCenterSectionMeterModeHasChangedToken = CurrentToken<FourCC("BMMM")>;
using SGlobalSuperfaderBankBoundaryJustificationHasChangedToken = CurrentToken<FourCC("BSFJ")>;
