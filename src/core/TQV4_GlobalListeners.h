// The listeners of the 44 global surface modes: each unit's controller hears every unit's 'SETV' of a mode and
// calls its own setter with the token's fields.
#pragma once

#include "core/TQV4_GlobalTokens.h"
#include "core/TQV4_TokenListeners.h"

// The alias fixes token and setter at compile time, so Owner needs a member of exactly this name
// whose parameters accept the token's fields. Here the field has 16 bits and the setter takes 32,
// so the value is widened on the way in.
template <class Owner>
using TQV4_SetGlobalChannelStripModeListener =
    TQV4_TokenListener<Owner, SSetGlobalChannelStripModeToken, &Owner::SetGlobalChannelStripMode>;
// The start is GlobalLimits::kNoRow, not 0, because 0 is a real row. Readers that go through
// TQV4_FaderRows see a 5 as row 5 but a 7 as kNoRow.
template <class Owner>
using TQV4_SetGlobalFaderFlipRowListener =
    TQV4_TokenListener<Owner, SSetGlobalFaderFlipRowToken, &Owner::SetGlobalFaderFlipRow>;
template <class Owner>
using TQV4_SetGlobalFaderFlopRowListener =
    TQV4_TokenListener<Owner, SSetGlobalFaderFlopRowToken, &Owner::SetGlobalFaderFlopRow>;
template <class Owner>
using TQV4_SetGlobalFaderScribbleDisplayModeListener =
    TQV4_TokenListener<Owner, SSetGlobalFaderScribbleDisplayModeToken, &Owner::SetGlobalFaderScribbleDisplayMode>;
template <class Owner>
using TQV4_SetGlobalControlScribbleDisplayModeListener =
    TQV4_TokenListener<Owner, SSetGlobalControlScribbleDisplayModeToken, &Owner::SetGlobalControlScribbleDisplayMode>;
template <class Owner>
using TQV4_SetGlobalMutePrePostModeListener =
    TQV4_TokenListener<Owner, SSetGlobalMutePrePostModeToken, &Owner::SetGlobalMutePrePostMode>;
// Starts at 1, so in a fresh controller a token with 0 is a change and is echoed, while one with 1
// is not.
template <class Owner>
using TQV4_SetGlobalSelectModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSelectModeToken, &Owner::SetGlobalSelectMode>;
// Two 16-bit fields come in, but the state they act on is one 64-bit value and the echo carries a
// single 16-bit field. A section that needs the whole state has to ask the controller for it.
template <class Owner>
using TQV4_SetGlobalSwitchDownListener =
    TQV4_TokenListener<Owner, SSetGlobalSwitchDownToken, &Owner::SetGlobalSwitchDown>;
// The token carries a 16-bit field and a byte, the echo only a byte, so the echo alone does not
// tell a section everything that was set.
template <class Owner>
using TQV4_SetGlobalSuperfaderModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderModeToken, &Owner::SetGlobalSuperfaderMode>;
// The setter behind this one stores without an echo: no section is told of the new value, and
// whoever needs it has to read it. It starts at 4.
template <class Owner>
using TQV4_SetGlobalSuperfaderLastGroupModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderLastGroupModeToken, &Owner::SetGlobalSuperfaderLastGroupMode>;
// The byte becomes a bool on its way into the setter, so 1 and 2 both arrive as true. The setter
// is written by hand, so the plain store-and-echo rule cannot be assumed for it.
template <class Owner>
using TQV4_SetGlobalSuperfaderGroupEnableModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderGroupEnableModeToken, &Owner::SetGlobalSuperfaderGroupEnableMode>;
template <class Owner>
using TQV4_SetGlobalSuperfaderGroupAssignModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderGroupAssignModeToken, &Owner::SetGlobalSuperfaderGroupAssignMode>;
template <class Owner>
using TQV4_SetGlobalSuperfaderCustomGroupAssignModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderCustomGroupAssignModeToken,
                       &Owner::SetGlobalSuperfaderCustomGroupAssignMode>;
// Also a hand-written setter, unlike the one for the custom group's index, which only stores a
// change and echoes it.
template <class Owner>
using TQV4_SetGlobalSuperfaderGroupIndexListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderGroupIndexToken, &Owner::SetGlobalSuperfaderGroupIndex>;
// The range outlives the session but the group index does not: after a close the index is 0 again
// beside the range last set.
template <class Owner>
using TQV4_SetGlobalSuperfaderGroupRangeListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderGroupRangeToken, &Owner::SetGlobalSuperfaderGroupRange>;
template <class Owner>
using TQV4_SetGlobalSuperfaderCustomGroupIndexListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderCustomGroupIndexToken, &Owner::SetGlobalSuperfaderCustomGroupIndex>;
// Starts at 8, and a closing session leaves the last size in place.
template <class Owner>
using TQV4_SetGlobalSuperfaderMaxBankSizeListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderMaxBankSizeToken, &Owner::SetGlobalSuperfaderMaxBankSize>;
// The plug-in state travels as a whole block, which the setter takes by address.
template <class Owner>
class TQV4_SetGlobalSuperfaderPlugInStateListener : public TSRX_TokenListener<Owner> {
public:
    // The constructor passes these same two values to the base, so the token listened for is the
    // one that Notify reads.
    static constexpr std::uint32_t kClass = SSetGlobalSuperfaderPlugInStateToken::kClass;
    static constexpr std::uint32_t kId = SSetGlobalSuperfaderPlugInStateToken::kId;
    TQV4_SetGlobalSuperfaderPlugInStateListener(const TSDSName& source, Owner* owner, std::uint16_t flag)
        : TSRX_TokenListener<Owner>(source, owner, kClass, kId, flag) {}

protected:
    // When Read yields no fields the setter is not called and the stored plug-in state stays as it
    // was.
    void Notify(const SZunSDSToken& token) override {
        if (const auto fields = SSetGlobalSuperfaderPlugInStateToken::Read(token)) {
            const auto& [track, insert, block] = *fields;
            // The block lives in the local `fields`, so its address is good only during this call;
            // a setter that keeps the state has to copy the block, not the pointer.
            this->mOwner->SetGlobalSuperfaderPlugInState(track, insert, &block);
        }
    }
};
// The echo of this mode has no fields, so a section learns only that something changed and then
// reads the assignment from the controller.
template <class Owner>
using TQV4_SetGlobalSuperfaderPlugInMapAssignModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderPlugInMapAssignModeToken,
                       &Owner::SetGlobalSuperfaderPlugInMapAssignMode>;
template <class Owner>
using TQV4_SetGlobalSelectionCounterModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSelectionCounterModeToken, &Owner::SetGlobalSelectionCounterMode>;
// Three fields set one state that is compared whole, so a change in any one of them counts as a
// change of the mode.
template <class Owner>
using TQV4_SetGlobalJoystickCustomAssignModeListener =
    TQV4_TokenListener<Owner, SSetGlobalJoystickCustomAssignModeToken, &Owner::SetGlobalJoystickCustomAssignMode>;
template <class Owner>
using TQV4_SetGlobalPIAutoEnableModeListener =
    TQV4_TokenListener<Owner, SSetGlobalPIAutoEnableModeToken, &Owner::SetGlobalPIAutoEnableMode>;
template <class Owner>
using TQV4_SetGlobalSafeEnableModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSafeEnableModeToken, &Owner::SetGlobalSafeEnableMode>;
// This field has 32 bits, where the superfader's bank boundary justification has 16. The two are
// separate modes with different starts, 1 here and 2 there.
template <class Owner>
using TQV4_SetGlobalMainBankJustificationListener =
    TQV4_TokenListener<Owner, SSetGlobalMainBankJustificationToken, &Owner::SetGlobalMainBankJustification>;
template <class Owner>
using TQV4_SetGlobalFadersOffModeListener =
    TQV4_TokenListener<Owner, SSetGlobalFadersOffModeToken, &Owner::SetGlobalFadersOffMode>;
template <class Owner>
using TQV4_SetGlobalRotaryModeListener =
    TQV4_TokenListener<Owner, SSetGlobalRotaryModeToken, &Owner::SetGlobalRotaryMode>;
// Starts at 1, and like the rotary mode it has a setter of its own that does more than store and
// echo.
template <class Owner>
using TQV4_SetGlobalRotaryVelocitySpeedListener =
    TQV4_TokenListener<Owner, SSetGlobalRotaryVelocitySpeedToken, &Owner::SetGlobalRotaryVelocitySpeed>;
template <class Owner>
using TQV4_SetGlobalSFPISetupModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSFPISetupModeToken, &Owner::SetGlobalSFPISetupMode>;
template <class Owner>
using TQV4_SetGlobalLatchChannelSelectsListener =
    TQV4_TokenListener<Owner, SSetGlobalLatchChannelSelectsToken, &Owner::SetGlobalLatchChannelSelects>;
template <class Owner>
using TQV4_SetGlobalBottomJustifySendsInsertsListener =
    TQV4_TokenListener<Owner, SSetGlobalBottomJustifySendsInsertsToken, &Owner::SetGlobalBottomJustifySendsInserts>;
template <class Owner>
using TQV4_SetGlobalPanOnBottomEncoderListener =
    TQV4_TokenListener<Owner, SSetGlobalPanOnBottomEncoderToken, &Owner::SetGlobalPanOnBottomEncoder>;
// The spelling is that of the mode's table row, from which the token, getter and setter take their
// names; a change to it has to be made in the row and here together.
template <class Owner>
using TQV4_SetGlobalSupressAppTargetingListener =
    TQV4_TokenListener<Owner, SSetGlobalSupressAppTargetingToken, &Owner::SetGlobalSupressAppTargeting>;
template <class Owner>
using TQV4_SetGlobalChannelStripSendMetersListener =
    TQV4_TokenListener<Owner, SSetGlobalChannelStripSendMetersToken, &Owner::SetGlobalChannelStripSendMeters>;
template <class Owner>
using TQV4_SetGlobalChannelStripInsertMetersListener =
    TQV4_TokenListener<Owner, SSetGlobalChannelStripInsertMetersToken, &Owner::SetGlobalChannelStripInsertMeters>;
template <class Owner>
using TQV4_SetGlobalOpenWindowsFromChannelStripListener =
    TQV4_TokenListener<Owner, SSetGlobalOpenWindowsFromChannelStripToken, &Owner::SetGlobalOpenWindowsFromChannelStrip>;
template <class Owner>
using TQV4_SetGlobalPendingSaveModeListener =
    TQV4_TokenListener<Owner, SSetGlobalPendingSaveModeToken, &Owner::SetGlobalPendingSaveMode>;
template <class Owner>
using TQV4_SetGlobalPlugInWindowBullseyeOwnerListener =
    TQV4_TokenListener<Owner, SSetGlobalPlugInWindowBullseyeOwnerToken, &Owner::SetGlobalPlugInWindowBullseyeOwner>;
template <class Owner>
using TQV4_SetGlobalPannerWindowBullseyeOwnerListener =
    TQV4_TokenListener<Owner, SSetGlobalPannerWindowBullseyeOwnerToken, &Owner::SetGlobalPannerWindowBullseyeOwner>;
// The first field has 32 bits and the other two 16, together 8 bytes of values. The map is put
// back to its start when the session closes.
template <class Owner>
using TQV4_SetGlobalSuperfaderGroupMapModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderGroupMapModeToken, &Owner::SetGlobalSuperfaderGroupMapMode>;
template <class Owner>
using TQV4_SetGlobalSuperfaderGroupMapAssignModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderGroupMapAssignModeToken,
                       &Owner::SetGlobalSuperfaderGroupMapAssignMode>;
// All three fields have 16 bits here, 6 bytes of values against 8 in the group map's token, so the
// two tokens cannot be read with each other's layout.
template <class Owner>
using TQV4_SetGlobalSuperfaderCustomGroupMapModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderCustomGroupMapModeToken,
                       &Owner::SetGlobalSuperfaderCustomGroupMapMode>;
template <class Owner>
using TQV4_SetGlobalSuperfaderCustomGroupMapAssignModeListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderCustomGroupMapAssignModeToken,
                       &Owner::SetGlobalSuperfaderCustomGroupMapAssignMode>;
template <class Owner>
using TQV4_SetGlobalCenterSectionMeterModeListener =
    TQV4_TokenListener<Owner, SSetGlobalCenterSectionMeterModeToken, &Owner::SetGlobalCenterSectionMeterMode>;
// The mode is read back as a Justification but set from a 32-bit integer, to which the token's
// 16-bit field is widened. It keeps its value when a session closes.
template <class Owner>
using TQV4_SetGlobalSuperfaderBankBoundaryJustificationListener =
    TQV4_TokenListener<Owner, SSetGlobalSuperfaderBankBoundaryJustificationToken,
                       &Owner::SetGlobalSuperfaderBankBoundaryJustification>;
