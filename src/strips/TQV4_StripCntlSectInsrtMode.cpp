// The insert view's target, its input and paging, and its saved state.
#include "strips/TQV4_StripCntlSectInsrtMode.h"

#include "core/LocalizedStrings.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "resources/LibraryStrings.h"
#include "strips/StripFlip.h"
#include "strips/StripModeChoice.h"
#include "strips/TQV4_ChannelStrip.h"

using namespace ControlSection;

namespace {
// The strip number on which TouchRotary offers a touched control to the joystick assignment.
constexpr std::int16_t kFocusStrip = -1;
// Goes into the header of each saved record. A new field must be written last, raise this number
// and be read behind its own version test, or older records would be misread.
constexpr std::int16_t kLocalStateVersion = 3;
constexpr std::int32_t kOpen = 1;
// The joystick's parameter for a plug-in control.
constexpr std::uint32_t kJoystickPlugInParameter = 4;
// Stem formats whose streams fill more than one page of six.
constexpr bool HasTwoStreamPages(ESMgr_StemFormat format) {
    // 6.1 and 7.0 have seven streams and 7.1 has eight, so a second page holds one or two.
    // CanPageUp relies on this list: a format not named here stays on one page.
    return format == kStem61 || format == kStem70 || format == kStem71;
}
// The stream texts by ESRX_EffectStream: Left, LeftC, Center, RightC, Right, LeftS, CentS, RightS, LFE.
} // namespace

// Shared by all instances of the view, with the flag that tells whether they have been loaded.
std::array<std::string, TQV4_StripCntlSectInsrtMode::kNumEffectStreams> TQV4_StripCntlSectInsrtMode::sStreamTexts;
bool TQV4_StripCntlSectInsrtMode::sStreamTextsLoaded = false;

TQV4_StripCntlSectInsrtMode::TQV4_StripCntlSectInsrtMode(TQV4_Controller* controller, TSRX_ComponentSet* section,
                                                         std::int16_t strip, std::int16_t id)
    : TQV4_StripCntlSectCmnMode(controller, section, strip, id) {
    // The id doubles as the stream id, under which StreamOutLocalState writes its record and
    // StreamInLocalState looks for it. Changing a view's id therefore loses the state saved under
    // the old one.
    SetStreamID(id);
    section->AddLocalStateStreamObject(this);
}

void TQV4_StripCntlSectInsrtMode::LoadL10NStrings() {
    // The texts are static, so the first instance loads them for all and later calls change
    // nothing.
    if (sStreamTextsLoaded) return;
    for (std::size_t i = 0; i < kNumEffectStreams; ++i)
        sStreamTexts[i] = LoadLocalizedText(LibraryText::kStreamTexts[i]);
    sStreamTextsLoaded = true;
}

// ---- Rows and controls ----------------------------------------------------------------------------------------

std::int16_t TQV4_StripCntlSectInsrtMode::RowToRotaryControl(std::int16_t row) const {
    // SwapFlopRow changes its argument in place; the swapped row is itself the index of the
    // encoder's control.
    SwapFlopRow(row);
    return row;
}

std::int16_t TQV4_StripCntlSectInsrtMode::RowToSwitchControl(std::int16_t row) const {
    SwapFlopRow(row);
    // The switches lie behind the encoders on the page: swapped row 2 becomes kFirstSwitchControl
    // + 2.
    return static_cast<std::int16_t>(kFirstSwitchControl + row);
}

std::int16_t TQV4_StripCntlSectInsrtMode::ControlIndexToSlot(std::int16_t control) {
    // An index off either end, such as -1 or kPageControls, falls back to slot 0, so the result
    // can be used as an index at once.
    return control >= 0 && control < kPageControls ? control : std::int16_t{0};
}

std::int16_t TQV4_StripCntlSectInsrtMode::RotaryControlToRow(std::int16_t slot) const {
    // The inverse of RowToRotaryControl; it relies on the swap undoing itself when applied twice.
    SwapFlopRow(slot);
    return slot;
}

std::int16_t TQV4_StripCntlSectInsrtMode::SwitchControlToRow(std::int16_t slot) const {
    // The offset comes off before the swap, because the swap works on rows and not on control
    // indices: the steps of RowToSwitchControl in reverse.
    auto row = static_cast<std::int16_t>(slot - kFirstSwitchControl);
    SwapFlopRow(row);
    return row;
}

std::int16_t TQV4_StripCntlSectInsrtMode::RowToStreamIndex(std::int16_t row) const {
    // Streams count upwards from the bottom row: on page 0 the bottom row is stream 0 and the row
    // above it stream 1. With six rows a page, the bottom row of page 1 is stream 6.
    return static_cast<std::int16_t>(kRows * mPage + kBottomRow - row);
}

bool TQV4_StripCntlSectInsrtMode::HasPlugInTarget() const {
    // Asks the controller and not mInsert, which keeps its number even while the strip targets
    // nothing.
    return Controller().GetStripTarget(mStrip).GetTargetType() == FloatingStripTarget::kInsert;
}

const TInsertSectionDataIf* TQV4_StripCntlSectInsrtMode::MultiMonoTarget() const {
    if (!HasPlugInTarget()) return nullptr;
    const std::int16_t insert = Controller().GetStripTarget(mStrip).GetEffectTarget().GetEffectIndex();
    const TInsertSectionDataIf* plugIn = Controller().GetInsertSectionDataIf(mStrip, insert);
    // Null stands for no insert target, no such insert, or a plug-in that is not multi-mono, so
    // callers need a single test before they treat rows as streams.
    return plugIn != nullptr && plugIn->IsMultiMono() ? plugIn : nullptr;
}

std::optional<ESRX_EffectStream> TQV4_StripCntlSectInsrtMode::RowToEffectStream(std::int16_t row) const {
    const TInsertSectionDataIf* plugIn = MultiMonoTarget();
    ESRX_EffectStream stream{};
    if (plugIn == nullptr ||
        !TSRX_Utils::StreamIndex2EffectStream(RowToStreamIndex(row), plugIn->GetStreamFormat(), stream))
        return std::nullopt;
    return stream;
}

bool TQV4_StripCntlSectInsrtMode::AllAutoModifiersDown() const {
    // All three must be down together. PressSwitch then toggles the automation enable, while
    // encoder and fader moves are ignored.
    const AppStateRecord& state = *Controller().GetAppStateRecord();
    return state.IsModifier4Down() && state.IsModifier3Down() && state.IsModifier2Down();
}

bool TQV4_StripCntlSectInsrtMode::IsTouched(std::int16_t control) const {
    // The range is tested before the mask is read, so any index may be asked about. A control
    // counts as touched while at least one bit of its mask is set.
    return control >= 0 && control < kMaxControls && mTouchMasks[static_cast<std::size_t>(control)] != 0;
}

// ---- Target ---------------------------------------------------------------------------------------------------

bool TQV4_StripCntlSectInsrtMode::SelectTargetInsert() {
    // Returns true only when it asked the controller for another target. Callers use false as the
    // sign that no change is on its way and that they must sync the components themselves.
    TQV4_Controller& controller = Controller();
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    const TInsertSectionDataIf* plugIn = controller.GetInsertSectionDataIf(mStrip, mInsert);
    const FloatingStripTarget& target = controller.GetStripTarget(mStrip);
    if (IsActive() && track != nullptr && plugIn != nullptr && plugIn->IsActive()) {
        // A stream that this plug-in lacks becomes the first one. This has to precede the
        // comparison below, which would otherwise be made with a stream that cannot be targeted.
        if (!plugIn->HasStream(mStream)) mStream = 0;
        // Asking again for the present target would be a change without effect, so it ends here.
        if (target == FloatingStripTarget::Insert(mInsert, mStream)) return false;
        controller.ChangeStripTarget(mStrip, FloatingStripTarget::kInsert, track->GetTrackID(), mInsert, mStream,
                                     kWindowLeave, false);
        return true;
    }
    // Not shown, or nothing to show: the strip targets nothing.
    if (target.GetTargetType() == FloatingStripTarget::kNone) return false;
    // The track may be missing on this path, and its id is then given as 0.
    controller.ChangeStripTarget(mStrip, FloatingStripTarget::kNone, track != nullptr ? track->GetTrackID() : 0, 0, 0,
                                 kWindowLeave, false);
    return true;
}

bool TQV4_StripCntlSectInsrtMode::SyncPlugInControlTarget(bool force) {
    TQV4_Controller& controller = Controller();
    // Without an insert target there are no controls to map, and even a forced call returns false.
    if (!HasPlugInTarget()) return false;
    StripPlugInControlTarget::Entries pages{};
    StripPlugInControlTarget::Entries indices{};
    // Only the first kPageControls entries are filled below; any beyond them keep kNoPage.
    pages.fill(StripPlugInControlTarget::kNoPage);
    bool changed = force;
    for (std::int16_t entry = 0; entry < kPageControls; ++entry) {
        const auto e = static_cast<std::size_t>(entry);
        pages[e] = mPlugInPage;
        indices[e] = entry;
        // Entry 3 should hold index 3 on mPlugInPage, and so on; one entry that differs is enough
        // to send the whole mapping again.
        changed = changed || controller.GetPlugInControlPage(mStrip, entry) != mPlugInPage ||
                  controller.GetPlugInControlPageIndex(mStrip, entry) != entry;
    }
    if (!changed) return false;
    controller.ChangeStripPlugInControlTarget(
        mStrip,
        StripPlugInControlTarget(PageTable::kStrip, TSRX_Utils::GetNumPlugInControlsPerPage(PageTable::kStrip, false),
                                 pages, indices, kCategoryNone));
    return true;
}

void TQV4_StripCntlSectInsrtMode::StripTargetHasChanged(std::int16_t strip, bool /*flag*/) {
    // Another strip's target does not concern this view.
    if (strip != mStrip) return;
    // Only an insert target names an insert and a stream.
    const FloatingStripTarget& target = Controller().GetStripTarget(mStrip);
    const EffectStripTarget effect = target.GetEffectTarget();
    if (target.GetTargetType() == FloatingStripTarget::kInsert &&
        (effect.GetEffectIndex() != mInsert || effect.GetEffectStream() != mStream)) {
        // The target can be changed from elsewhere, so the view adopts its insert and stream. When
        // the view itself set the target they already agree, and nothing is announced.
        mInsert = effect.GetEffectIndex();
        mStream = effect.GetEffectStream();
        AnnounceInsert();
    }
    // Forced, because the same page and indices mean other controls once the plug-in differs. If
    // no mapping could be sent, the components are synced here instead of in
    // StripPlugInControlTargetHasChanged.
    if (!SyncPlugInControlTarget(true)) SyncComponents();
}

void TQV4_StripCntlSectInsrtMode::StripPlugInControlTargetAboutToChange(std::int16_t strip) {
    // The held presses store control indices that make sense only under the present mapping.
    // Letting go before it changes sends each release to the control that was pressed.
    if (strip == mStrip) ReleaseAllTouchControls();
}

void TQV4_StripCntlSectInsrtMode::StripPlugInControlTargetHasChanged(std::int16_t strip) {
    if (strip == mStrip) SyncComponents();
}

void TQV4_StripCntlSectInsrtMode::Deactivate() {
    // The final SelectTargetInsert clears the strip's target only if IsActive() is already false,
    // so it has to follow the base class's Deactivate. The reset means that the view starts again
    // at insert 0 and its first page.
    ClearTouchMasks();
    ResetLocalState();
    TQV4_StripCntlSectCmnMode::Deactivate();
    // No longer shown: the strip lets go of the insert.
    SelectTargetInsert();
}

void TQV4_StripCntlSectInsrtMode::SetInsert(std::int16_t insert) {
    mInsert = insert;
    // Stream, page and channel selection belonged to the previous insert and start over. The strip
    // is not retargeted here; that takes SelectTargetInsert.
    mStream = 0;
    mPlugInPage = 0;
    mChannelSelect = false;
    AnnounceInsert();
}

void TQV4_StripCntlSectInsrtMode::AnnounceInsert() {
    AnnounceState();
    // The state is announced in any case, but the strip's token only while this view is the one
    // shown.
    if (IsActive()) Controller().SendControllerStripToken(SControlSectionModeHasChangedToken(), mStrip);
}

void TQV4_StripCntlSectInsrtMode::SetChannelSelectMode(bool on) {
    mChannelSelect = on;
    // mPage counts pages of streams and mPlugInPage pages of controls, so leaving the channel
    // selection finds the plug-in's page as it was.
    mPage = 0;
    SyncComponents();
    AnnounceState();
}

// ---- Saved state ----------------------------------------------------------------------------------------------

void TQV4_StripCntlSectInsrtMode::ResetLocalState() {
    // Also the fallback for a saved insert that is not valid, besides the end of each showing.
    TQV4_StripCntlSectCmnMode::ResetLocalState();
    mInsert = 0;
    mStream = 0;
    mPlugInPage = 0;
    mChannelSelect = false;
}

void TQV4_StripCntlSectInsrtMode::StreamOutLocalState(Sys_TypedOutStream& stream) {
    // The order of the writes is the format: StreamInLocalState reads insert, page, stream and
    // channel selection in the same order.
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), kLocalStateVersion);
    stream.Write(mInsert);
    stream.Write(mPlugInPage);
    stream.Write(mStream);
    stream.Write(mChannelSelect);
}

void TQV4_StripCntlSectInsrtMode::StreamInLocalState(Sys_TypedInStream& stream) {
    {
        // The inner block ends the reader's life before the view acts on what was read.
        FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
        // No record for this view leaves all fields as they are and the target untouched.
        if (!record.IsPresent()) return;
        // Fields that an older record lacks keep their values.
        const std::int32_t version = record.GetVersion();
        // A version 2 record, for instance, gives insert, page and stream, and mChannelSelect
        // keeps its value.
        if (version >= 1) {
            stream.Read(&mInsert);
            stream.Read(&mPlugInPage);
        }
        if (version >= 2) stream.Read(&mStream);
        if (version >= 3) stream.Read(&mChannelSelect);
    }
    // A stored insert that cannot be one resets the view; a page below the first is the first.
    if (!TSRX_Utils::ValidEffectIndex(mInsert)) ResetLocalState();
    if (mPlugInPage < 0) mPlugInPage = 0;
    // Only the lower end is checked here; a stream too high for the plug-in is put right by
    // SelectTargetInsert, which can ask the plug-in.
    if (mStream < 0) mStream = 0;
    // A view that is not shown just keeps the values.
    if (!IsActive()) return;
    // The view was chosen before its state came in: it targets what it now holds.
    if (!SelectTargetInsert() && !SyncPlugInControlTarget(false)) SyncComponents();
}

// ---- Keys, encoders and the fader -----------------------------------------------------------------------------

void TQV4_StripCntlSectInsrtMode::SelectStream(std::int16_t row) {
    TQV4_Controller& controller = Controller();
    const TInsertSectionDataIf* plugIn = MultiMonoTarget();
    const std::int16_t stream = RowToStreamIndex(row);
    // Choosing the stream already targeted stops here too, so pressing it again does not send the
    // window command.
    if (plugIn == nullptr || !plugIn->HasStream(stream) ||
        controller.GetStripTarget(mStrip).GetEffectTarget().GetEffectStream() == stream)
        return;
    // Must be set first, since SelectTargetInsert builds the target from mInsert and mStream.
    mStream = stream;
    SelectTargetInsert();
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    // The window command follows the change of target and names the same insert and stream;
    // Modifier 1 adds a 1 to it.
    if (controller.GetGlobalOpenWindowsFromChannelStrip() && track != nullptr)
        controller.SendCommandToken(HostCommand::kPlugInWindow, static_cast<std::int32_t>(track->GetTrackID()), mInsert,
                                    mStream, controller.GetAppStateRecord()->IsModifier1Down() ? 1 : 0, kOpen);
}

void TQV4_StripCntlSectInsrtMode::HandleRowSelectSwitch(std::int16_t row, bool pressed) {
    if (!pressed || IsFlipRow(row)) return;
    // While a map is being assigned the press flips the row and goes no further.
    if (FlipRowWhileMapAssigning(row)) return;
    if (mChannelSelect && HasPlugInTarget()) SelectStream(row);
}

void TQV4_StripCntlSectInsrtMode::PressSwitch(std::int16_t row, bool pressed, Pending& pending) {
    TQV4_Controller& controller = Controller();
    if (!pressed) {
        // A release never asks the row's meaning again: it lets go of what was pressed.
        if (pending.held) {
            controller.HandlePlugInControlSwitch(mStrip, pending.control, false);
            pending.held = false;
        }
        return;
    }
    // Placed after the release branch, so a switch held when the channel selection came on is
    // still let go.
    if (mChannelSelect) return;
    const std::int16_t control = RowToSwitchControl(row);
    // The toggle is complete with the press. Nothing is stored in pending, so the release that
    // follows does nothing.
    if (controller.GetGlobalPIAutoEnableMode() || AllAutoModifiersDown()) {
        controller.HandlePlugInControlAutoEnableSwitch(mStrip, control);
        return;
    }
    controller.HandlePlugInControlSwitch(mStrip, control, true);
    // Stores the control, not the row: the flop swap may change before the release, and the row
    // would then lead to another control.
    pending = {true, control};
}

void TQV4_StripCntlSectInsrtMode::HandleRowFuncSwitch(std::int16_t row, bool pressed) {
    // Only a press is turned away. A row flipped while its key is held still has its release
    // delivered.
    if (pressed && IsFlipRow(row)) return;
    PressSwitch(row, pressed, mSwitchPresses[static_cast<std::size_t>(row)]);
}

void TQV4_StripCntlSectInsrtMode::HandleFlipFuncSwitch(bool pressed) {
    // On a release the flip row may already be gone; PressSwitch does not use the row then, only
    // mFlipSwitch.
    if (pressed && !HasFlipRow()) return;
    PressSwitch(GetFaderFlipRow(), pressed, mFlipSwitch);
}

void TQV4_StripCntlSectInsrtMode::HandleRowRotary(std::int16_t row, std::int16_t delta) {
    TQV4_Controller& controller = Controller();
    // Turning is ignored wherever touching or pressing has another meaning: map assignment,
    // channel selection and automation enable.
    if (IsFlipRow(row) || StripModeChoice::IsGroupMapAssigning(controller, mStrip) || mChannelSelect ||
        controller.GetGlobalPIAutoEnableMode() || AllAutoModifiersDown())
        return;
    controller.HandlePlugInControlRotary(mStrip, RowToRotaryControl(row), delta,
                                         mRotaries[static_cast<std::size_t>(row)]);
}

void TQV4_StripCntlSectInsrtMode::TouchRotary(std::int16_t row, bool touched, Pending& pending) {
    TQV4_Controller& controller = Controller();
    // The release works from pending alone, before any mode is looked at, so a mode switched on
    // under the hand cannot leave a control touched.
    if (!touched) {
        if (pending.held) {
            controller.HandlePlugInControlTouch(mStrip, pending.control, false);
            pending.held = false;
        }
        return;
    }
    if (mChannelSelect) return;
    const std::int16_t control = RowToRotaryControl(row);
    if (mStrip == kFocusStrip && controller.GetGlobalJoystickCustomAssignMode()) {
        // The touched control is offered to the joystick's custom assignment instead.
        const std::int32_t number = controller.GetStripPlugInControlNum(mStrip, control);
        const EffectStripTarget effect = controller.GetStripTarget(mStrip).GetEffectTarget();
        const TInsertSectionDataIf* plugIn = controller.GetInsertSectionDataIf(mStrip, effect.GetEffectIndex());
        // A number of 0 or less, or a missing plug-in, offers nothing, yet the touch still ends
        // here and does not reach the plug-in.
        if (number > 0 && plugIn != nullptr)
            controller.SendAllControllersToken(SSetGlobalJoystickCustomAssignModeControlToken(JoystickAxisAssignment(
                JoystickAxisAssignment::kPlugInControl, effect.GetEffectIndex(), effect.GetEffectStream(),
                kJoystickPlugInParameter, static_cast<std::uint32_t>(number), plugIn->GetPlugInID())));
        return;
    }
    if (controller.GetGlobalPIAutoEnableMode()) {
        controller.HandlePlugInControlAutoEnableSwitch(mStrip, control);
        return;
    }
    // Held only if the controller took the touch; a refused one gets no release later.
    pending = {controller.HandlePlugInControlTouch(mStrip, control, true), control};
}

void TQV4_StripCntlSectInsrtMode::HandleRowRotaryTouch(std::int16_t row, bool touched) {
    Pending& pending = mRotaryTouches[static_cast<std::size_t>(row)];
    // Both tests ask for a touch, so a release passes them whatever has happened to the row since.
    if (touched && IsFlipRow(row)) return;
    if (touched && FlipRowWhileMapAssigning(row)) return;
    TouchRotary(row, touched, pending);
}

void TQV4_StripCntlSectInsrtMode::HandleFlipFaderTouch(bool touched) {
    // A release never asks whether a row is still flipped: the flip may have gone under the hand.
    if (touched && (!HasFlipRow() || Controller().GetGlobalFadersOffMode() || mChannelSelect)) return;
    TouchRotary(GetFaderFlipRow(), touched, mFlipTouch);
}

void TQV4_StripCntlSectInsrtMode::HandleFlipFader(std::int32_t position) {
    TQV4_Controller& controller = Controller();
    if (!HasFlipRow() || controller.GetGlobalFadersOffMode() || mChannelSelect ||
        controller.GetGlobalPIAutoEnableMode() || AllAutoModifiersDown())
        return;
    // The fader moves the same control that the flipped row's encoder would, so the flop swap
    // applies to it as well.
    controller.HandlePlugInControlFader(mStrip, RowToRotaryControl(GetFaderFlipRow()), position, mFlipFader);
}

void TQV4_StripCntlSectInsrtMode::HandleFlipSelectSwitch(bool pressed) {
    // The group call stands last because it acts as well as answers: it runs only for a press with
    // a row flipped, and a press it uses selects no stream.
    if (!pressed || !HasFlipRow() || AddOrRemoveCustomGroupMember()) return;
    if (mChannelSelect && HasPlugInTarget()) SelectStream(GetFaderFlipRow());
}

void TQV4_StripCntlSectInsrtMode::ReleaseAllTouchControls() {
    // Uses the ordinary release paths, which do nothing unless something is held, so it can be
    // called at any time and more than once.
    for (std::int16_t row = 0; row < kRows; ++row) {
        HandleRowRotaryTouch(row, false);
        HandleRowFuncSwitch(row, false);
    }
    HandleFlipFaderTouch(false);
    HandleFlipFuncSwitch(false);
}

// ---- Paging ---------------------------------------------------------------------------------------------------

bool TQV4_StripCntlSectInsrtMode::CanPageUp() {
    TQV4_Controller& controller = Controller();
    if (mChannelSelect) {
        const TInsertSectionDataIf* plugIn = MultiMonoTarget();
        // Streams have two pages at most, so only the first can step up.
        return plugIn != nullptr && HasTwoStreamPages(plugIn->GetStreamFormat()) && mPage == 0;
    }
    if (!HasPlugInTarget()) return false;
    const StripPlugInControlTarget& mapping = controller.GetStripPlugInControlTarget(mStrip);
    const std::int16_t pages =
        controller.GetStripNumPlugInPages(mStrip, mapping.GetPageTableType(), mapping.GetNumControlsPerPage());
    const std::int16_t page = controller.GetPlugInControlPage(mStrip, 0);
    // With three pages, page 1 can step up and page 2 cannot. Entry 0 stands for the whole
    // mapping, as all its entries share one page.
    return page != StripPlugInControlTarget::kNoPage && page + 1 < pages;
}

bool TQV4_StripCntlSectInsrtMode::CanPageDown() {
    if (mChannelSelect) return mPage > 0;
    return Controller().GetPlugInControlPage(mStrip, 0) >= 1;
}

void TQV4_StripCntlSectInsrtMode::StepPage(std::int16_t step) {
    if (!mChannelSelect) {
        // A new page maps new controls, and is saved at once: a session saved now brings it back.
        mPlugInPage = static_cast<std::int16_t>(mPlugInPage + step);
        // Needs no force: the page just changed differs from the one the controller holds, which
        // is what sends the new mapping.
        SyncPlugInControlTarget(false);
        AnnounceState();
        return;
    }
    // No limits are checked here; callers ask CanPageUp or CanPageDown first. Stream pages involve
    // no mapping, so the components are synced directly.
    mPage = static_cast<std::int16_t>(mPage + step);
    SyncComponents();
    AnnounceState();
}

void TQV4_StripCntlSectInsrtMode::HandlePageUpSwitch(bool pressed) {
    // The page keys do nothing here during scrub or shuttle; otherwise a press steps and a release
    // is ignored.
    if (Controller().GetAppStateRecord()->IsScrubbingOrShuttling(true)) return;
    if (pressed && CanPageUp()) StepPage(1);
}

void TQV4_StripCntlSectInsrtMode::HandlePageDownSwitch(bool pressed) {
    if (Controller().GetAppStateRecord()->IsScrubbingOrShuttling(true)) return;
    if (pressed && CanPageDown()) StepPage(-1);
}

void TQV4_StripCntlSectInsrtMode::PageUpDown(bool up) {
    // Takes a direction in place of a key state, and a step past either end does nothing.
    if (up && CanPageUp())
        StepPage(1);
    else if (!up && CanPageDown())
        StepPage(-1);
}
