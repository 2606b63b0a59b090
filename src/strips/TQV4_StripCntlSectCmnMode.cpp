/*
 * Supplies what the section's working views share: component binding, listeners, paging, flip and
 * flop rows, and default syncs that blank a row. Key and encoder messages reach row handlers,
 * while tokens about global state lead to a full SyncComponents or a narrower resync. Derived
 * views override the syncs and handlers for the rows they use. The syncs of select, function,
 * rotary, display and automation elements skip the row flipped onto the fader, so they depend on
 * GetFaderFlipRow giving one consistent answer.
 */
#include "strips/TQV4_StripCntlSectCmnMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_BankBehaviours.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TTrackDataIf.h"
#include "strips/StripFlip.h"
#include "strips/StripModeChoice.h"
#include "strips/TQV4_ChannelStrip.h"

using namespace ControlSection;

namespace {
constexpr std::uint32_t kAllFirstColour = 0xFFFFFFFF;
// The one switch index that SwitchDownHasChanged reacts to.
constexpr std::int32_t kSwitchInfo = 0;
using Mode = TQV4_StripCntlSectCmnMode;
template <class Owner, auto Method>
using TQV4_GlobalPageUpDownListener = TQV4_TokenListener<Owner, SGlobalPageUpDownToken, Method>;
} // namespace

TQV4_StripCntlSectCmnMode::TQV4_StripCntlSectCmnMode(TQV4_Controller* controller, TSRX_ComponentSet* section,
                                                     std::int16_t strip, std::int16_t id)
    : TQV4_StripCntlSectBaseMode(controller, section, strip, id) {}

void TQV4_StripCntlSectCmnMode::BindComponents(const Components& components) {
    // Must come first: the base binds mFlipDisplay, which is handed to AddIdleComponent at the end
    // of this method.
    TQV4_StripCntlSectBaseMode::BindComponents(components);
    for (std::int16_t row = 0; row < kRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        // Each kind of element has consecutive ids, one per row, so the id is the kind's first id
        // plus the row.
        BindComponent(mSelectKeys[r], static_cast<std::int16_t>(kSelectKeys + row), components);
        BindComponent(mFunctionKeys[r], static_cast<std::int16_t>(kFunctionKeys + row), components);
        BindComponent(mRotaries[r], static_cast<std::int16_t>(kRotaries + row), components);
        BindComponent(mDisplays[r], static_cast<std::int16_t>(kDisplays + row), components);
        BindComponent(mAutoLeds[r], static_cast<std::int16_t>(kAutoLeds + row), components);
        BindComponent(mMuteLeds[r], static_cast<std::int16_t>(kMuteLeds + row), components);
        BindComponent(mPreLeds[r], static_cast<std::int16_t>(kPreLeds + row), components);
        BindComponent(mEQLeds[r], static_cast<std::int16_t>(kEQLeds + row), components);
        BindComponent(mDynamicsLeds[r], static_cast<std::int16_t>(kDynamicsLeds + row), components);
        // Registered only after binding, because the pointers are null until then.
        AddIdleComponent(mDisplays[r]);
        AddIdleComponent(mRotaries[r]);
        AddFlashComponent(mSelectKeys[r]);
    }
    BindComponent(mPageUpKey, kPageUpKey, components);
    BindComponent(mPageDownKey, kPageDownKey, components);
    AddIdleComponent(mFlipDisplay);
}

void TQV4_StripCntlSectCmnMode::CreateInMessageListeners() {
    // The listeners are given the component pointers themselves, so BindComponents has to have
    // run. Each row listener also carries its row number, which lets one handler serve all six
    // rows.
    for (std::int16_t row = 0; row < kRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        AddIncomingMessageListener(new TSelectSwitchListener(mSelectKeys[r], this, row));
        AddIncomingMessageListener(new TFuncSwitchListener(mFunctionKeys[r], this, row));
        AddIncomingMessageListener(new TRotaryListener(mRotaries[r], this, row));
        // Each rotary has two listeners, one for turning and one for touch.
        AddIncomingMessageListener(new TRotaryTouchListener(mRotaries[r], this, row));
    }
    AddIncomingMessageListener(new TPageUpSwitchListener(mPageUpKey, this));
    AddIncomingMessageListener(new TPageDownSwitchListener(mPageDownKey, this));
    // The fader, select and mute elements carry no row number; which row they act for depends on
    // the flip row at the time.
    AddIncomingMessageListener(new TFlipFaderTouchListener(mFlipFader, this));
    AddIncomingMessageListener(new TFlipFaderListener(mFlipFader, this));
    AddIncomingMessageListener(new TFlipSelectSwitchListener(mFlipSelectKey, this));
    AddIncomingMessageListener(new TFlipFuncSwitchListener(mFlipFunctionKey, this));
}

void TQV4_StripCntlSectCmnMode::CreateSDSListeners() {
    // Most tokens are heard under this controller's own name. Two differ: global paging uses the
    // name shared by all controllers, and the strip's own flip row uses the strip's name.
    TQV4_Controller& c = Controller();
    const TSDSName& controller = c.GetSDSControllerName();
    Listen<TQV4_GlobalControlScribbleDisplayModeHasChangedListener<Mode, &Mode::ControlScribbleDisplayModeHasChanged>>(
        c, controller, this);
    Listen<TQV4_CurGlobalSwitchDownListener<Mode, &Mode::SwitchDownHasChanged>>(c, controller, this);
    Listen<TQV4_GlobalFadersOffModeHasChangedListener<Mode, &Mode::FadersOffModeHasChanged>>(c, controller, this);
    Listen<TQV4_GlobalFaderFlipRowHasChangedListener<Mode, &Mode::FaderFlipRowHasChanged>>(c, controller, this);
    Listen<TQV4_GlobalFaderFlopRowHasChangedListener<Mode, &Mode::FaderFlopRowHasChanged>>(c, controller, this);
    Listen<TQV4_GlobalSuperfaderGroupMapModeHasChangedListener<Mode, &Mode::SuperfaderGroupMapModeHasChanged>>(
        c, controller, this);
    Listen<TQV4_GlobalSuperfaderGroupAssignModeHasChangedListener<Mode, &Mode::SuperfaderGroupAssignModeHasChanged>>(
        c, controller, this);
    Listen<
        TQV4_GlobalSuperfaderCustomGroupMapModeHasChangedListener<Mode, &Mode::SuperfaderCustomGroupMapModeHasChanged>>(
        c, controller, this);
    Listen<TQV4_GlobalSuperfaderCustomGroupAssignModeHasChangedListener<
        Mode, &Mode::SuperfaderCustomGroupAssignModeHasChanged>>(c, controller, this);
    Listen<TQV4_GlobalPanOnBottomEncoderHasChangedListener<Mode, &Mode::PanOnBottomEncoderHasChanged>>(c, controller,
                                                                                                       this);
    Listen<TQV4_GlobalBottomJustifySendsInsertsHasChangedListener<Mode, &Mode::BottomJustifySendsInsertsHasChanged>>(
        c, controller, this);
    Listen<TQV4_GlobalPageUpDownListener<Mode, &Mode::PageUpDown>>(c, c.GetSDSAllControllersName(), this);
    Listen<TSRX_BankStateHasChangedListener<Mode, &Mode::BankStateHasChanged>>(c, controller, this);
    Listen<TQV4_ChannelStripFaderFlipRowHasChangedListener<Mode, &Mode::ChannelStripFaderFlipRowHasChanged>>(
        c, TSRX_Controller::GetSDSControllerStripName(mStrip), this);
}

// ---- Rows and paging ------------------------------------------------------------------------------------------

std::int16_t TQV4_StripCntlSectCmnMode::GetFaderFlipRow() const {
    // During SyncComponents the held value is returned, so the whole pass works with the same flip
    // row and does not compute it again for each element.
    if (mHeldRows) return mHeldRows->flip;
    // The control section's set is the edit section's child; the edit section's parent is the channel strip.
    const TSRX_ComponentSet* edit = GetComponentSet()->GetParentSet();
    return StripFlip::EffectiveFaderFlipRow(Controller(), mStrip, edit != nullptr ? edit->GetParentSet() : nullptr);
}

std::int16_t TQV4_StripCntlSectCmnMode::GetFaderFlopRow() const {
    // Follows the same holding rule as the flip row.
    return mHeldRows ? mHeldRows->flop : StripFlip::EffectiveFaderFlopRow(Controller(), mStrip);
}

// Exchanges the flop row and the bottom row, leaving other rows as they are. With flop row 2, row
// 2 becomes kBottomRow and kBottomRow becomes 2, so applying it twice gives the row back. With no
// flop row it changes nothing.
void TQV4_StripCntlSectCmnMode::SwapFlopRow(std::int16_t& row) const {
    const std::int16_t flop = GetFaderFlopRow();
    if (flop == StripFlip::kNoRow) return;
    if (row == flop)
        row = kBottomRow;
    else if (row == kBottomRow)
        row = flop;
}

bool TQV4_StripCntlSectCmnMode::IsFlopRow(std::int16_t row) const {
    const std::int16_t flop = GetFaderFlopRow();
    // True for both rows of the exchange. The kNoRow test must stay, or the bottom row would count
    // as exchanged when no flop is in force.
    return flop != StripFlip::kNoRow && (row == kBottomRow || row == flop);
}

bool TQV4_StripCntlSectCmnMode::IsSuperfaderBankStrip() const {
    return StripModeChoice::IsSuperfaderBankStrip(Controller(), mStrip);
}

// Returns true when the press was used to choose the strip's flip row during group-map assignment;
// the caller should then not carry out the row's normal function. The row changes by way of the
// token, not directly here.
bool TQV4_StripCntlSectCmnMode::FlipRowWhileMapAssigning(std::int16_t row) {
    if (!StripModeChoice::IsGroupMapAssigning(Controller(), mStrip)) return false;
    Controller().SendControllerStripToken(SSetChannelStripFaderFlipRowToken(row), mStrip);
    return true;
}

// Returns false when custom-group assignment does not concern this press, so normal handling can
// go on, and true when the press is used up.
bool TQV4_StripCntlSectCmnMode::AddOrRemoveCustomGroupMember() {
    TQV4_Controller& controller = Controller();
    if (!controller.IsLocalStrip(mStrip) || controller.GetGlobalSuperfaderMode() != SuperfaderMode::CustomGroups ||
        !controller.GetGlobalSuperfaderCustomGroupAssignMode())
        return false;
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    // In assign mode a press on a strip without a track is still used up, though there is nothing
    // to add or remove.
    if (track == nullptr) return true;
    // A strip in the superfader bank already shows a member, so the press removes it; any other
    // strip adds its track. The last argument differs accordingly: a position relative to the bank
    // for removal, a track id for adding.
    if (IsSuperfaderBankStrip())
        controller.SendCommandToken(BankCommand::kRemoveFromCustomGroup, TSRX_Controller::kSuperfaderBank,
                                    controller.GetBankStripRelBankOffset(mStrip));
    else
        controller.SendCommandToken(BankCommand::kAddToCustomGroup, TSRX_Controller::kSuperfaderBank,
                                    static_cast<std::int32_t>(track->GetTrackID()));
    return true;
}

void TQV4_StripCntlSectCmnMode::AnnounceState() {
    Controller().SendControllerStripToken(SChannelStripStateHasChangedToken(), mStrip);
}

void TQV4_StripCntlSectCmnMode::Page(std::int16_t step) {
    // Touches are let go while the rows still stand for the old page; after mPage changes, the
    // same encoder may control something else.
    ReleaseAllTouchControls();
    // There is no range check here. The callers test CanPageUp before +1 and mPage > 0 before -1,
    // which keeps the page from going below 0.
    mPage = static_cast<std::int16_t>(mPage + step);
    SyncComponents();
    // Announced after the sync, so the page is already in place when listeners read the strip's
    // state.
    AnnounceState();
}

void TQV4_StripCntlSectCmnMode::HandlePageUpSwitch(bool pressed) {
    // Acts on the press alone; the release of the key also arrives here and is ignored.
    if (pressed && CanPageUp()) Page(1);
}

void TQV4_StripCntlSectCmnMode::HandlePageDownSwitch(bool pressed) {
    if (pressed && mPage > 0) Page(-1);
}

void TQV4_StripCntlSectCmnMode::PageUpDown(bool up) {
    // The token reaches all controllers, so each mode applies its own limits: a view already on
    // its last page stays put while others move on.
    if (up && CanPageUp())
        Page(1);
    else if (!up && mPage > 0)
        Page(-1);
}

// ---- Reactions ------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectCmnMode::ResyncRows() {
    // Refreshes the rows after a change in flipping. Touches are released first, because an
    // encoder and the fader may be about to exchange functions. Unlike SyncComponents, this leaves
    // the page lights alone and reads the flip row live at each step.
    ReleaseAllTouchControls();
    for (std::int16_t row = 0; row < kRows; ++row) {
        SyncRowRotary(row);
        SyncRowScribble(row);
        SyncRowSelectLed(row);
        SyncRowFuncLed(row);
        SyncRowEQLed(row);
        SyncRowDYNLed(row);
        SyncRowMuteLed(row);
        SyncRowPreLed(row);
        SyncRowAutoLed(row);
    }
    // With no flipped row the fader, main display, null lights and keys are not this mode's to
    // write, so the pass ends here.
    if (GetFaderFlipRow() == StripFlip::kNoRow) return;
    SyncFlipFader();
    SyncFlipScribble();
    SyncNullUpLed();
    SyncNullDownLed();
    SyncFlipSelectLed();
    SyncFlipFuncLed();
}

void TQV4_StripCntlSectCmnMode::ControlScribbleDisplayModeHasChanged() {
    for (std::int16_t row = 0; row < kRows; ++row)
        SyncRowScribble(row);
    // The main display shows a flipped row's text, so it has to follow the same display mode as
    // the row displays.
    SyncFlipScribble();
}

void TQV4_StripCntlSectCmnMode::SwitchDownHasChanged(std::int32_t switchIndex) {
    // Holding or releasing this switch can change what the displays say, so they are written
    // again; other switches have no effect.
    if (switchIndex == kSwitchInfo) ControlScribbleDisplayModeHasChanged();
}

void TQV4_StripCntlSectCmnMode::FaderFlipRowHasChanged() {
    // Strips in the superfader bank do not follow the global flip row here; they react to their
    // own strip's flip-row token instead.
    if (!IsSuperfaderBankStrip()) ResyncRows();
}

void TQV4_StripCntlSectCmnMode::FaderFlopRowHasChanged() {
    if (IsSuperfaderBankStrip()) return;
    ReleaseAllTouchControls();
    // A flop exchanges two rows within the section, so everything is synced, even when no row is
    // flipped onto the fader.
    SyncComponents();
}

void TQV4_StripCntlSectCmnMode::SuperfaderGroupMapModeHasChanged() {
    // Map mode concerns the bank strips alone, and only while the superfader is in Groups mode;
    // the custom-group token has its own handler with the matching test.
    if (IsSuperfaderBankStrip() && Controller().GetGlobalSuperfaderMode() == SuperfaderMode::Groups) ResyncRows();
}

// An assignment takes the flip off every strip, the center's too, as the fader section knows.
void TQV4_StripCntlSectCmnMode::SuperfaderGroupAssignModeHasChanged() {
    if (Controller().GetGlobalSuperfaderMode() == SuperfaderMode::Groups) ResyncRows();
}

void TQV4_StripCntlSectCmnMode::BankStateHasChanged() {
    const SuperfaderMode mode = Controller().GetGlobalSuperfaderMode();
    // A bank change can put another group member on the strip, and with it another flip row.
    // Outside the two group modes there is nothing to follow.
    if (IsSuperfaderBankStrip() && (mode == SuperfaderMode::Groups || mode == SuperfaderMode::CustomGroups))
        ResyncRows();
}

void TQV4_StripCntlSectCmnMode::SuperfaderCustomGroupMapModeHasChanged() {
    if (IsSuperfaderBankStrip() && Controller().GetGlobalSuperfaderMode() == SuperfaderMode::CustomGroups) ResyncRows();
}

void TQV4_StripCntlSectCmnMode::SuperfaderCustomGroupAssignModeHasChanged() {
    // As with ordinary groups, there is no bank-strip test, so all strips that hear the token
    // resync.
    if (Controller().GetGlobalSuperfaderMode() == SuperfaderMode::CustomGroups) ResyncRows();
}

void TQV4_StripCntlSectCmnMode::ChannelStripFaderFlipRowHasChanged() {
    const SuperfaderMode mode = Controller().GetGlobalSuperfaderMode();
    // Only bank strips in a group mode take their flip row from this token; the remaining strips
    // use the global one.
    if (IsSuperfaderBankStrip() && (mode == SuperfaderMode::Groups || mode == SuperfaderMode::CustomGroups))
        ResyncRows();
}

void TQV4_StripCntlSectCmnMode::FadersOffModeHasChanged() {
    // Letting go of touches before the fader sync keeps a finger on the fader from holding a
    // control that is being switched off or on.
    ReleaseAllTouchControls();
    SyncFlipFader();
}

// ---- Syncs ----------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectCmnMode::SyncComponents() {
    // Both rows are worked out before mHeldRows is assigned, so a pass that starts with nothing
    // held captures current values. The nine row syncs over six rows then all use that pair.
    mHeldRows = HeldRows{GetFaderFlipRow(), GetFaderFlopRow()};
    // The destructor drops the held rows however the function is left. If they stayed set,
    // GetFaderFlipRow and GetFaderFlopRow would keep returning old rows after the next flip.
    struct Release {
        std::optional<HeldRows>& rows;
        ~Release() { rows.reset(); }
    } release{mHeldRows};
    for (std::int16_t row = 0; row < kRows; ++row) {
        SyncRowRotary(row);
        SyncRowSelectLed(row);
        SyncRowFuncLed(row);
        SyncRowScribble(row);
        SyncRowAutoLed(row);
        SyncRowMuteLed(row);
        SyncRowPreLed(row);
        SyncRowEQLed(row);
        SyncRowDYNLed(row);
    }
    SyncPageUpLed();
    SyncPageDownLed();
    // Called whether or not a row is flipped, unlike in ResyncRows, so an override has to deal
    // with the unflipped case itself.
    SyncFlipFader();
    SyncFlipScribble();
    SyncNullUpLed();
    SyncNullDownLed();
    SyncFlipSelectLed();
    SyncFlipFuncLed();
}

void TQV4_StripCntlSectCmnMode::DisplayMessage(const char* text) {
    mDisplays[kBottomRow]->SetString(text, TSRX_MixingBehaviours::kMessageDisplay);
}

// A flipped row's select and function keys are the fader section's select and mute keys, as in every view.
void TQV4_StripCntlSectCmnMode::SyncRowSelectLed(std::int16_t row) {
    if (row != GetFaderFlipRow()) mSelectKeys[static_cast<std::size_t>(row)]->Clear();
}
// Skips the flipped row, since clearing its key here would wipe a light that the fader section
// sets.
void TQV4_StripCntlSectCmnMode::SyncRowFuncLed(std::int16_t row) {
    if (row != GetFaderFlipRow()) mFunctionKeys[static_cast<std::size_t>(row)]->Clear();
}
// The mute, pre, EQ and dynamics lights are cleared without a flip test, so they go dark on a
// flipped row too unless a view overrides the sync.
void TQV4_StripCntlSectCmnMode::SyncRowMuteLed(std::int16_t row) { mMuteLeds[static_cast<std::size_t>(row)]->Clear(); }
void TQV4_StripCntlSectCmnMode::SyncRowPreLed(std::int16_t row) { mPreLeds[static_cast<std::size_t>(row)]->Clear(); }
void TQV4_StripCntlSectCmnMode::SyncRowEQLed(std::int16_t row) { mEQLeds[static_cast<std::size_t>(row)]->Clear(); }
void TQV4_StripCntlSectCmnMode::SyncRowDYNLed(std::int16_t row) {
    mDynamicsLeds[static_cast<std::size_t>(row)]->Clear();
}

// A row flipped onto the fader belongs to the fader section: its encoder, display and automation light are left.
void TQV4_StripCntlSectCmnMode::SyncRowRotary(std::int16_t row) {
    if (row == GetFaderFlipRow()) return;
    TSRX_Rotary* rotary = mRotaries[static_cast<std::size_t>(row)];
    rotary->SetProperty(1, static_cast<std::int32_t>(kAllFirstColour));
    rotary->SetProperty(2, 0);
    // A row that no derived view claims ends up offline, with its ring dark.
    rotary->SetOnline(false);
}

void TQV4_StripCntlSectCmnMode::SyncRowScribble(std::int16_t row) {
    if (row == GetFaderFlipRow()) return;
    TSRX_Scribble* display = mDisplays[static_cast<std::size_t>(row)];
    display->SetProperty(0, 0);
    display->SetProperty(1, 0);
    // Blank is the default; a view with something to say on this row overrides the method.
    display->Clear();
}

void TQV4_StripCntlSectCmnMode::SyncRowAutoLed(std::int16_t row) {
    if (row != GetFaderFlipRow()) mAutoLeds[static_cast<std::size_t>(row)]->Clear();
}

// Uses the same test as HandlePageUpSwitch, so the key is lit exactly when pressing it would turn
// the page.
void TQV4_StripCntlSectCmnMode::SyncPageUpLed() { mPageUpKey->SetState(CanPageUp()); }
void TQV4_StripCntlSectCmnMode::SyncPageDownLed() { mPageDownKey->SetState(CanPageDown()); }
