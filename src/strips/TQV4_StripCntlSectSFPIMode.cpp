/*
 * Puts the controls of a strip's target plug-in on its rows: control number row is the row's
 * encoder, and kFirstFunctionKey + row is its function key. The handlers pass turns, touches and
 * presses to the controller under these numbers; listeners bring changes back per control, and
 * ControlToRow finds the row to redraw. Global modes give the same keys other jobs, and setup is
 * tested before auto-enable wherever the two differ. Touches and presses that need a release are
 * remembered per row and let go before the strip's control target changes.
 */
#include "strips/TQV4_StripCntlSectSFPIMode.h"

#include "core/LocalizedStrings.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "resources/LibraryStrings.h"
#include "strips/SuperfaderPlugIn.h"

using namespace ControlSection;
using namespace SuperfaderPlugIn;

namespace {
using Mode = TQV4_StripCntlSectSFPIMode;
constexpr std::uint32_t kValueMode = 1;
constexpr std::int32_t kMappedColour = 2;
constexpr std::uint32_t kAllFirstColour = 0xFFFFFFFF;
constexpr std::int16_t kNumInserts = 5;
// The joystick's parameter for a plug-in control.
constexpr std::uint32_t kJoystickPlugInParameter = 4;
// The stream texts by ESRX_EffectStream: Left, LeftC, Center, RightC, Right, LeftS, CentS, RightS, LFE.

// Where the setup mode puts a multi-mono plug-in's streams: the front streams left to right on an upper row, the
// low-frequency stream under the centre and the surround streams on the bottom row, on the first strips.
struct StreamPlace {
    ESMgr_StemFormat format;
    std::int16_t row;
    std::int16_t offset;
    ESRX_EffectStream stream;
};
// MapSFPIStream takes the first entry that matches format, row and offset, so no such triple may
// appear twice. The 7.0 and 7.1 layouts spread over five strips, offsets 0 to 4; the others fit in
// three. In 5.1 the second strip (offset 1) has the centre on row 3, the low-frequency stream on
// row 4 and nothing on row 5.
constexpr StreamPlace kStreamPlaces[] = {
    {kStemMono, 5, 0, kStreamLeft},
    {kStemStereo, 5, 0, kStreamLeft},
    {kStemStereo, 5, 1, kStreamRight},
    {kStemLCR, 5, 0, kStreamLeft},
    {kStemLCR, 5, 1, kStreamCenter},
    {kStemLCR, 5, 2, kStreamRight},
    {kStemQuad, 4, 0, kStreamLeft},
    {kStemQuad, 4, 1, kStreamRight},
    {kStemQuad, 5, 0, kStreamLeftSurround},
    {kStemQuad, 5, 1, kStreamRightSurround},
    {kStemLCRS, 4, 0, kStreamLeft},
    {kStemLCRS, 4, 1, kStreamCenter},
    {kStemLCRS, 4, 2, kStreamRight},
    {kStemLCRS, 5, 1, kStreamLFE},
    {kStem50, 4, 0, kStreamLeft},
    {kStem50, 4, 1, kStreamCenter},
    {kStem50, 4, 2, kStreamRight},
    {kStem50, 5, 0, kStreamLeftSurround},
    {kStem50, 5, 2, kStreamRightSurround},
    {kStem51, 3, 0, kStreamLeft},
    {kStem51, 3, 1, kStreamCenter},
    {kStem51, 3, 2, kStreamRight},
    {kStem51, 4, 1, kStreamLFE},
    {kStem51, 5, 0, kStreamLeftSurround},
    {kStem51, 5, 2, kStreamRightSurround},
    {kStem60, 4, 0, kStreamLeft},
    {kStem60, 4, 1, kStreamCenter},
    {kStem60, 4, 2, kStreamRight},
    {kStem60, 5, 0, kStreamLeftSurround},
    {kStem60, 5, 1, kStreamCenterSurround},
    {kStem60, 5, 2, kStreamRightSurround},
    {kStem61, 3, 0, kStreamLeft},
    {kStem61, 3, 1, kStreamCenter},
    {kStem61, 3, 2, kStreamRight},
    {kStem61, 4, 1, kStreamLFE},
    {kStem61, 5, 0, kStreamLeftSurround},
    {kStem61, 5, 1, kStreamCenterSurround},
    {kStem61, 5, 2, kStreamRightSurround},
    {kStem70, 4, 0, kStreamLeft},
    {kStem70, 4, 1, kStreamLeftCenter},
    {kStem70, 4, 2, kStreamCenter},
    {kStem70, 4, 3, kStreamRightCenter},
    {kStem70, 4, 4, kStreamRight},
    {kStem70, 5, 0, kStreamLeftSurround},
    {kStem70, 5, 4, kStreamRightSurround},
    {kStem71, 3, 0, kStreamLeft},
    {kStem71, 3, 1, kStreamLeftCenter},
    {kStem71, 3, 2, kStreamCenter},
    {kStem71, 3, 3, kStreamRightCenter},
    {kStem71, 3, 4, kStreamRight},
    {kStem71, 4, 2, kStreamLFE},
    {kStem71, 5, 0, kStreamLeftSurround},
    {kStem71, 5, 4, kStreamRightSurround},
};

// Modifier 1 is not tested, so the combination counts whether it is down or not.
bool AllAutoModifiersDown(const AppStateRecord& state) {
    return state.IsModifier4Down() && state.IsModifier3Down() && state.IsModifier2Down();
}
} // namespace

std::array<std::string, TQV4_StripCntlSectSFPIMode::kNumEffectStreams> TQV4_StripCntlSectSFPIMode::sStreamTexts;
bool TQV4_StripCntlSectSFPIMode::sStreamTextsLoaded = false;

TQV4_StripCntlSectSFPIMode::TQV4_StripCntlSectSFPIMode(TQV4_Controller* controller, TSRX_ComponentSet* section,
                                                       std::int16_t strip, std::int16_t id)
    : TQV4_StripCntlSectCmnMode(controller, section, strip, id) {
    // The flags are worked out at once, so a mapping already in force when the mode is built is
    // known without waiting for the next state or target change.
    UpdateMappedFlags();
}

void TQV4_StripCntlSectSFPIMode::LoadL10NStrings() {
    // The texts are static and shared by every strip's instance: the first call loads them and
    // later calls return here.
    if (sStreamTextsLoaded) return;
    for (std::size_t i = 0; i < kNumEffectStreams; ++i)
        sStreamTexts[i] = LoadLocalizedText(LibraryText::kStreamTexts[i]);
    sStreamTextsLoaded = true;
}

void TQV4_StripCntlSectSFPIMode::CreateSDSListeners() {
    TQV4_StripCntlSectCmnMode::CreateSDSListeners();
    TQV4_Controller& c = Controller();
    const TSDSName& controller = c.GetSDSControllerName();
    Listen<TQV4_GlobalSuperfaderPlugInStateHasChangedListener<Mode, &Mode::PlugInStateHasChanged>>(c, controller, this);
    Listen<TQV4_GlobalSuperfaderPlugInMapAssignModeHasChangedListener<Mode, &Mode::PlugInMapAssignModeChanged>>(
        c, controller, this);
    Listen<TQV4_GlobalPIAutoEnableModeHasChangedListener<Mode, &Mode::PIAutoEnableModeHasChanged>>(c, controller, this);
    Listen<TQV4_GlobalSFPISetupModeHasChangedListener<Mode, &Mode::SetupModeHasChanged>>(c, controller, this);
    // Stops short of kFaderControl, as ControlToRow does: controls from there on have no row to
    // redraw.
    for (std::int16_t control = 0; control < kFaderControl; ++control) {
        const TSDSName name = TSRX_Controller::GetSDSPlugInControlName(mStrip, control);
        Listen<TSRX_AppTrackPlugInAbsValueListener<Mode, &Mode::PlugInControlValueChanged>>(c, name, this, mStrip,
                                                                                            control);
        Listen<TSRX_AppTrackPlugInControlAutoStateListener<Mode, &Mode::PlugInControlAutoStateChanged>>(
            c, name, this, mStrip, control);
        Listen<TSRX_AppTrackPlugInTouchListener<Mode, &Mode::PlugInControlTouchChanged>>(c, name, this, mStrip,
                                                                                         control);
    }
    for (std::int16_t insert = 0; insert < kNumInserts; ++insert) {
        const TSDSName name = TSRX_Controller::GetSDSEffectName(mStrip, insert);
        Listen<TSRX_AppTrackEffectBypassListener<Mode, &Mode::EffectStateHasChanged>>(c, name, this, mStrip, insert);
        Listen<TSRX_AppTrackEffectSetEnablesListener<Mode, &Mode::EffectStateHasChanged>>(c, name, this, mStrip,
                                                                                          insert);
    }
}

// ---- Terms ----------------------------------------------------------------------------------------------------

bool TQV4_StripCntlSectSFPIMode::HasPlugInTarget() const {
    // The namespace must be spelled out: inside the class the plain name finds this member, which
    // hides the free function of the same name.
    return SuperfaderPlugIn::HasPlugInTarget(Controller(), mStrip);
}

// Setup mode alone does not take over the keys. With its value at kSetupNone the rows go on
// working as plug-in controls, unless its auto-enable option turns them into enable keys.
bool TQV4_StripCntlSectSFPIMode::SetupKeys() const {
    return Controller().GetGlobalSFPISetupMode() && Controller().GetGlobalSFPISetupModeValue() != kSetupNone;
}

// Either the global auto-enable mode or setup mode's own auto-enable option is enough. This can
// hold together with SetupKeys, so code that treats the two differently has to ask SetupKeys
// first.
bool TQV4_StripCntlSectSFPIMode::AutoEnableKeys() const {
    const TQV4_Controller& c = Controller();
    return c.GetGlobalPIAutoEnableMode() || (c.GetGlobalSFPISetupMode() && c.GetGlobalSFPISetupModeAutoEnable());
}

bool TQV4_StripCntlSectSFPIMode::IsMapAssigning() const {
    return Controller().GetGlobalSuperfaderPlugInMapAssignMode();
}

bool TQV4_StripCntlSectSFPIMode::ScrubBlocks() const {
    return Controller().GetAppStateRecord()->IsScrubbingOrShuttling(true);
}

// A control counts as touched while at least one bit of its mask is set. Numbers outside the mask
// array read as untouched, so callers need not check the range.
bool TQV4_StripCntlSectSFPIMode::IsTouched(std::int16_t control) const {
    return control >= 0 && control < kMaxControls && mTouchMasks[static_cast<std::size_t>(control)] != 0;
}

std::int16_t TQV4_StripCntlSectSFPIMode::TargetInsert() const {
    return Controller().GetStripTarget(mStrip).GetEffectTarget().GetEffectIndex();
}

std::int16_t TQV4_StripCntlSectSFPIMode::TargetStream() const {
    return Controller().GetStripTarget(mStrip).GetEffectTarget().GetEffectStream();
}

// Splits a control number into a row and the kind of control: kFirstFunctionKey + 2 gives row 2
// with functionKey true, while control 2 gives row 2 with functionKey false. On a false return
// neither output is written.
bool TQV4_StripCntlSectSFPIMode::ControlToRow(std::int16_t control, std::int16_t* row, bool* functionKey) {
    if (control < 0 || control >= kFaderControl) return false;
    *functionKey = control >= kFirstFunctionKey;
    *row = *functionKey ? static_cast<std::int16_t>(control - kFirstFunctionKey) : control;
    return true;
}

// Finds the stream this strip shows on a row in setup mode, from the strip's offset in its bank
// and the plug-in's format. For a 5.1 plug-in, row 5 at offset 2 gives the right surround and row
// 5 at offset 1 gives nothing. On a false return the stream is left unwritten, which is also the
// result for a plug-in that is not multi-mono or a format with no entries in the table.
bool TQV4_StripCntlSectSFPIMode::MapSFPIStream(std::int16_t row, ESRX_EffectStream* stream) const {
    const TQV4_Controller& c = Controller();
    if (!HasPlugInTarget() || !SetupKeys()) return false;
    const TInsertSectionDataIf* plugIn = c.GetInsertSectionDataIf(mStrip, TargetInsert());
    if (plugIn == nullptr || !plugIn->IsMultiMono()) return false;
    const std::int16_t offset = c.GetBankStripRelBankOffset(mStrip);
    const ESMgr_StemFormat format = plugIn->GetStreamFormat();
    for (const StreamPlace& place : kStreamPlaces)
        if (place.format == format && place.row == row && place.offset == offset) {
            *stream = place.stream;
            return true;
        }
    return false;
}

// Adds the stream's index within the plug-in's format to what MapSFPIStream finds. The order of
// the terms matters, as the conversion reads the stream that the first term stores. Use the result
// only on a true return, since the stream may be set even when the index conversion fails.
bool TQV4_StripCntlSectSFPIMode::FindRowStream(std::int16_t row, RowStream& found) const {
    const TInsertSectionDataIf* plugIn = Controller().GetInsertSectionDataIf(mStrip, TargetInsert());
    return MapSFPIStream(row, &found.stream) && plugIn != nullptr && plugIn->IsMultiMono() &&
           TSRX_Utils::EffectStream2StreamIndex(found.stream, plugIn->GetStreamFormat(), found.index);
}

// Both arrays are cleared before the early return, so outside plug-in superfader mode, or with the
// map off, no row stays marked. The flags depend on the map block and on the strip's control
// target, and have to be worked out again when either changes.
void TQV4_StripCntlSectSFPIMode::UpdateMappedFlags() {
    mRotaryMapped.fill(false);
    mFunctionKeyMapped.fill(false);
    const TQV4_Controller& c = Controller();
    const SuperfaderPlugInMapBlock& block = *c.GetGlobalSuperfaderPlugInState();
    if (c.GetGlobalSuperfaderMode() != SuperfaderMode::PlugIn || block.faderMapMode != kMapOn) return;
    TQV4_Controller& unit = Controller();
    // Page and index must match at the same offset. With the pairs (1, 4) and (2, 7) in the block,
    // a control at page 2, index 7 is found, but one at page 1, index 7 is not.
    const auto holds = [](const auto& pages, const auto& indices, std::int16_t page, std::int16_t index) {
        for (std::size_t o = 0; o < SuperfaderPlugInMapBlock::kOffsets; ++o)
            if (pages[o] == page && indices[o] == static_cast<std::uint16_t>(index)) return true;
        return false;
    };
    for (std::int16_t row = 0; row < kRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const auto key = static_cast<std::int16_t>(kFirstFunctionKey + row);
        mRotaryMapped[r] = holds(block.faderPage, block.faderIndex, unit.GetPlugInControlPage(mStrip, row),
                                 unit.GetPlugInControlPageIndex(mStrip, row));
        mFunctionKeyMapped[r] = holds(block.switchPage, block.switchIndex, unit.GetPlugInControlPage(mStrip, key),
                                      unit.GetPlugInControlPageIndex(mStrip, key));
    }
}

// ---- Target ---------------------------------------------------------------------------------------------------

bool TQV4_StripCntlSectSFPIMode::SelectTargetInsert() { return SFPISelectTargetInsert(Controller(), mStrip, false); }

bool TQV4_StripCntlSectSFPIMode::SyncPlugInControlTarget(bool force) {
    return SFPISyncPlugInControlTarget(force, Controller(), mStrip, false);
}

void TQV4_StripCntlSectSFPIMode::StripTargetHasChanged(std::int16_t strip, bool /*flag*/) {
    if (strip != mStrip) return;
    if (ShowsSuperfaderInsert(Controller(), mStrip)) {
        // The redraw is done here only when the sync returns false; a change of the control target
        // redraws through StripPlugInControlTargetHasChanged, which also brings the mapped flags
        // up to date first.
        if (!SyncPlugInControlTarget(true)) SyncComponents();
        return;
    }
    mRotaryMapped.fill(false);
    SyncComponents();
}

void TQV4_StripCntlSectSFPIMode::StripPlugInControlTargetAboutToChange(std::int16_t strip) {
    // A release carries just the strip and a control number, so it has to go out while that number
    // still means a control of the old target.
    if (strip == mStrip) ReleaseAllTouchControls();
}

void TQV4_StripCntlSectSFPIMode::StripPlugInControlTargetHasChanged(std::int16_t strip) {
    if (strip != mStrip) return;
    // The flags come before the redraw because SyncRowScribble takes its colour from them.
    UpdateMappedFlags();
    SyncComponents();
}

void TQV4_StripCntlSectSFPIMode::Deactivate() {
    // The count is capped at the size of the mask array, as a plug-in may have more controls than
    // the array has room for.
    const auto controls = std::min(Controller().GetStripNumPlugInControls(mStrip), kMaxControls);
    std::fill_n(mTouchMasks.begin(), controls, 0u);
    TQV4_StripCntlSectCmnMode::Deactivate();
}

// Safe to call at any time in the sense that nothing is sent for an idle row: both handlers pass
// on a release only if their row's pending entry is held.
void TQV4_StripCntlSectSFPIMode::ReleaseAllTouchControls() {
    for (std::int16_t row = 0; row < kRows; ++row) {
        HandleRowRotaryTouch(row, false);
        HandleRowFuncSwitch(row, false);
    }
}

// ---- Keys and rotaries ----------------------------------------------------------------------------------------

void TQV4_StripCntlSectSFPIMode::HandleRowRotary(std::int16_t row, std::int16_t delta) {
    TQV4_Controller& c = Controller();
    // Turns are dropped while the rows serve another purpose. The three-modifier combination is
    // among these cases because it makes the function keys auto-enable keys for as long as it is
    // held.
    if (!HasPlugInTarget() || SetupKeys() || (c.GetGlobalSFPISetupMode() && c.GetGlobalSFPISetupModeAutoEnable()) ||
        c.GetGlobalPIAutoEnableMode() || AllAutoModifiersDown(*c.GetAppStateRecord()) || IsMapAssigning())
        return;
    c.HandlePlugInControlRotary(mStrip, row, delta, mRotaries[static_cast<std::size_t>(row)]);
}

// A touch does one of four things: toggle the automation enable, assign the control to the map,
// offer it to the joystick, or touch the control itself. Just the last leaves something to
// release, so it alone fills the pending entry.
void TQV4_StripCntlSectSFPIMode::HandleRowRotaryTouch(std::int16_t row, bool touched) {
    TQV4_Controller& c = Controller();
    Pending& pending = mRotaryTouches[static_cast<std::size_t>(row)];
    if (!touched) {
        // The release is handled before the target and modes are looked at, and goes to the
        // control stored at touch time. Entering setup or auto-enable mode with a finger on the
        // encoder therefore does not leave the control touched.
        if (pending.held) c.HandlePlugInControlTouch(mStrip, pending.control, false);
        pending.held = false;
        return;
    }
    if (!HasPlugInTarget() || SetupKeys()) return;
    if (AutoEnableKeys()) {
        c.HandlePlugInControlAutoEnableSwitch(mStrip, row);
    } else if (IsMapAssigning()) {
        AssignMappedControl(c, mStrip, row, false);
    } else if (c.GetGlobalJoystickCustomAssignMode()) {
        // The touched control is offered to the joystick's custom assignment instead.
        const std::int32_t number = c.GetStripPlugInControlNum(mStrip, row);
        const TInsertSectionDataIf* plugIn = c.GetInsertSectionDataIf(mStrip, TargetInsert());
        // A control number of zero or less means there is nothing to offer, and the plug-in
        // pointer is needed below for its ID.
        if (number > 0 && plugIn != nullptr)
            c.SendAllControllersToken(SSetGlobalJoystickCustomAssignModeControlToken(JoystickAxisAssignment(
                JoystickAxisAssignment::kPlugInControl, TargetInsert(), TargetStream(), kJoystickPlugInParameter,
                static_cast<std::uint32_t>(number), plugIn->GetPlugInID())));
    } else {
        // What the controller returns becomes the held flag, so a touch it answers with false is
        // not followed by a release.
        pending = {c.HandlePlugInControlTouch(mStrip, row, true), row};
    }
}

// The first mode that applies takes the press: setup, auto-enable, the control-view command, then
// a plain press or a map assignment. While setup keys are on, a press that finds no stream, or
// comes with a setup value other than kStreamBypass, does nothing at all and does not fall through
// to the plug-in control.
void TQV4_StripCntlSectSFPIMode::HandleRowFuncSwitch(std::int16_t row, bool pressed) {
    TQV4_Controller& c = Controller();
    Pending& pending = mFunctionPresses[static_cast<std::size_t>(row)];
    if (!pressed) {
        if (pending.held) c.HandlePlugInControlSwitch(mStrip, pending.control, false);
        pending.held = false;
        return;
    }
    if (!HasPlugInTarget()) return;
    const auto control = static_cast<std::int16_t>(kFirstFunctionKey + row);
    const AppStateRecord& state = *c.GetAppStateRecord();
    if (SetupKeys()) {
        // A stream bypass is a toggle: no release follows.
        RowStream rowStream{};
        if (FindRowStream(row, rowStream) && c.GetGlobalSFPISetupModeValue() == kStreamBypass)
            c.HandleEffectStreamBypassSwitch(mStrip, TargetInsert(), rowStream.stream, true, c.GetTrackExtent(false));
    } else if (AutoEnableKeys() || AllAutoModifiersDown(state)) {
        // Testing all three modifiers here, before the next branch, keeps the cases apart: 4, 3
        // and 2 together toggle the automation enable, while 4 and 2 without 3 and 1 send the
        // control-view command.
        c.HandlePlugInControlAutoEnableSwitch(mStrip, control);
    } else if (state.IsModifier4Down() && state.IsModifier2Down() && !state.IsModifier3Down() &&
               !state.IsModifier1Down()) {
        const TTrackDataIf* track = c.GetTrackDataIf(mStrip);
        const std::int32_t number = c.GetStripPlugInControlNum(mStrip, control);
        if (track != nullptr && number != 0)
            c.SendCommandToken(kControlViewCommand, static_cast<std::int32_t>(track->GetTrackID()), TargetInsert(),
                               TargetStream(), number);
    } else if (!IsMapAssigning()) {
        c.HandlePlugInControlSwitch(mStrip, control, true);
        // Unlike an encoder touch, the press is noted as held whatever the controller did with it,
        // so its release is always passed on.
        pending = {true, control};
    } else if (!ScrubBlocks()) {
        AssignMappedControl(c, mStrip, control, true);
    }
}

void TQV4_StripCntlSectSFPIMode::HandleRowSelectSwitch(std::int16_t row, bool pressed) {
    TQV4_Controller& c = Controller();
    RowStream rowStream{};
    // The select keys act on a press alone, and just on rows that show a stream in setup mode;
    // there is no release to keep track of.
    if (!pressed || !HasPlugInTarget() || !SetupKeys() || !FindRowStream(row, rowStream)) return;
    switch (c.GetGlobalSFPISetupModeValue()) {
    case kStreamSelect:
        // The token is sent only for a real change, so pressing the key of the stream already
        // selected sends nothing.
        if (!ScrubBlocks() && c.GetGlobalSuperfaderPlugInState()->stream != rowStream.index)
            c.SendAllControllersToken(
                SSetGlobalSuperfaderStreamIndexToken(static_cast<std::uint16_t>(rowStream.index)));
        break;
    case kSetEnableSelect:
        c.HandleEffectStreamSetEnableSwitch(mStrip, TargetInsert(), rowStream.stream);
        break;
    // This takes in kStreamBypass, which belongs to the function keys of the same rows.
    default:
        break;
    }
}

// ---- Paging ---------------------------------------------------------------------------------------------------

bool TQV4_StripCntlSectSFPIMode::CanPageUp() {
    TQV4_Controller& c = Controller();
    if (!HasPlugInTarget() || SetupKeys()) return false;
    const StripPlugInControlTarget& mapping = c.GetStripPlugInControlTarget(mStrip);
    const std::int16_t pages =
        c.GetStripNumPlugInPages(mStrip, mapping.GetPageTableType(), mapping.GetNumControlsPerPage());
    // A page up needs at least one page left beyond the step. With 3 pages and a step of 2, first
    // page 0 allows it (2 < 3) and first page 2 does not (4 < 3 fails).
    return c.GetGlobalSuperfaderPlugInState()->firstPage + c.GetSuperfaderPlugInPageStep() < pages;
}

bool TQV4_StripCntlSectSFPIMode::CanPageDown() {
    return HasPlugInTarget() && !SetupKeys() && Controller().GetGlobalSuperfaderPlugInState()->firstPage > 0;
}

// Works on a copy of the shared map block and asks for the change through RequestMapBlock, leaving
// the rest of the block as it was. From page 1 with a step of 2, paging down gives max(0, -1) = 0.
// Paging up has no limit of its own here, so the caller must check CanPageUp first.
void TQV4_StripCntlSectSFPIMode::StepFirstPage(bool up) {
    TQV4_Controller& c = Controller();
    SuperfaderPlugInMapBlock copy = *c.GetGlobalSuperfaderPlugInState();
    const std::int32_t step = c.GetSuperfaderPlugInPageStep();
    // Paging down stops at the first page, however far the bank would step.
    const std::int32_t page = up ? copy.firstPage + step : std::max(0, copy.firstPage - step);
    copy.firstPage = static_cast<std::int16_t>(page);
    RequestMapBlock(c, copy);
}

void TQV4_StripCntlSectSFPIMode::HandlePageUpSwitch(bool pressed) {
    if (pressed && !ScrubBlocks() && CanPageUp()) StepFirstPage(true);
}

void TQV4_StripCntlSectSFPIMode::HandlePageDownSwitch(bool pressed) {
    if (pressed && !ScrubBlocks() && CanPageDown()) StepFirstPage(false);
}

// ---- Syncs ----------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectSFPIMode::SyncRowRotary(std::int16_t row) {
    TSRX_Rotary* rotary = mRotaries[static_cast<std::size_t>(row)];
    // Mirrors HandleRowRotary: in setup and auto-enable modes the encoder does nothing, so its
    // ring shows no value.
    if (!HasPlugInTarget() || SetupKeys() || AutoEnableKeys()) {
        rotary->Clear();
        return;
    }
    rotary->SetProperty(1, static_cast<std::int32_t>(kAllFirstColour));
    rotary->SetProperty(2, 0);
    Controller().SyncPlugInControlRotary(mStrip, row, rotary);
}

void TQV4_StripCntlSectSFPIMode::SyncRowFuncLed(std::int16_t row) {
    TSRX_Led* key = mFunctionKeys[static_cast<std::size_t>(row)];
    TQV4_Controller& c = Controller();
    const auto control = static_cast<std::int16_t>(kFirstFunctionKey + row);
    RowStream rowStream{};
    const bool plugIn = HasPlugInTarget();
    if (plugIn && !SetupKeys()) {
        if (AutoEnableKeys())
            c.SyncPlugInControlAutoEnableLed(mStrip, control, key);
        else
            c.SyncPlugInControlSwitch(mStrip, control, key);
    } else if (plugIn && FindRowStream(row, rowStream) && c.GetGlobalSFPISetupModeValue() == kStreamBypass) {
        const TInsertSectionDataIf* target = c.GetInsertSectionDataIf(mStrip, TargetInsert());
        key->SetState(target != nullptr && target->IsStreamBypassed(rowStream.index));
    } else {
        key->Clear();
    }
}

void TQV4_StripCntlSectSFPIMode::SyncRowSelectLed(std::int16_t row) {
    TSRX_Led* led = mSelectKeys[static_cast<std::size_t>(row)];
    TQV4_Controller& c = Controller();
    RowStream rowStream{};
    if (!HasPlugInTarget() || !SetupKeys() || !FindRowStream(row, rowStream)) {
        led->Clear();
        return;
    }
    const TInsertSectionDataIf* plugIn = c.GetInsertSectionDataIf(mStrip, TargetInsert());
    switch (c.GetGlobalSFPISetupModeValue()) {
    case kStreamSelect:
        // Streams are compared by their index in the plug-in's format, not by ESRX_EffectStream,
        // so the index from FindRowStream is the one to use.
        led->SetState(TargetStream() == rowStream.index);
        break;
    case kSetEnableSelect:
        led->SetState(plugIn != nullptr && plugIn->IsStreamSetEnabled(rowStream.index));
        break;
    case kStreamBypass:
        led->SetState(false);
        break;
    default:
        led->Clear();
        break;
    }
}

void TQV4_StripCntlSectSFPIMode::SyncRowAutoLed(std::int16_t row) {
    TSRX_Led* led = mAutoLeds[static_cast<std::size_t>(row)];
    if (!HasPlugInTarget() || SetupKeys()) {
        led->Clear();
    } else if (AutoEnableKeys()) {
        // Property 0 is put back to 0 before the enable state is drawn on this LED, which
        // otherwise shows the encoder's automation state.
        led->SetProperty(0, 0);
        Controller().SyncPlugInControlAutoEnableLed(mStrip, row, led);
    } else {
        Controller().SyncPlugInControlAutoLed(mStrip, row, led);
    }
}

void TQV4_StripCntlSectSFPIMode::SyncRowPreLed(std::int16_t row) {
    TSRX_Led* led = mPreLeds[static_cast<std::size_t>(row)];
    if (row == GetFaderFlipRow() || SetupKeys())
        led->Clear();
    else
        Controller().SyncPlugInControlIsPresentLed(mStrip, static_cast<std::int16_t>(kFirstFunctionKey + row), led);
}

// A mapped control overrides the colour passed in, but only while the map is on: then colour 0
// becomes kMappedColour. In flip mode the flag is ignored and the flip row's colour passes
// through, so the two markings never compete.
void TQV4_StripCntlSectSFPIMode::MappedColour(TSRX_Scribble* display, std::int32_t colour, bool mapped) const {
    if (Controller().GetGlobalSuperfaderPlugInState()->faderMapMode == kMapOn && mapped) colour = kMappedColour;
    display->SetProperty(0, colour);
}

// Without a target the display is cleared, and with setup keys it shows the row's stream text or
// nothing. Otherwise a touched function key comes first, then a touched encoder, each with its
// value. With neither touched, the display mode chooses between value and name, and the
// switch-info key between function key and encoder.
void TQV4_StripCntlSectSFPIMode::SyncRowScribble(std::int16_t row) {
    TSRX_Scribble* display = mDisplays[static_cast<std::size_t>(row)];
    TQV4_Controller& c = Controller();
    if (!HasPlugInTarget()) {
        display->Clear();
        return;
    }
    if (SetupKeys()) {
        display->SetProperty(0, 0);
        display->SetProperty(1, 0);
        ESRX_EffectStream stream{};
        // The stream is used as an index into the texts, so it is checked against their number as
        // well.
        if (MapSFPIStream(row, &stream) && static_cast<std::size_t>(stream) < kNumEffectStreams)
            display->SetString(sStreamTexts[static_cast<std::size_t>(stream)].c_str(),
                               TSRX_MixingBehaviours::kNormalDisplay);
        else
            display->Clear();
        return;
    }
    const SuperfaderPlugInMapBlock& block = *c.GetGlobalSuperfaderPlugInState();
    const std::int32_t colour = block.faderMapMode == kFlip && block.flipRow == row ? kMappedColour : 0;
    display->SetProperty(1, 0);
    const auto r = static_cast<std::size_t>(row);
    const auto key = static_cast<std::int16_t>(kFirstFunctionKey + row);
    const bool values = c.GetGlobalControlScribbleDisplayMode() == kValueMode;
    const bool info = c.IsGlobalSwitchDown(GlobalSwitch::SwitchInfo);
    constexpr auto kNormal = TSRX_MixingBehaviours::kNormalDisplay;
    constexpr auto kValue = TSRX_MixingBehaviours::kValueDisplay;
    if (IsTouched(key)) {
        MappedColour(display, colour, mFunctionKeyMapped[r]);
        // In value mode with switch info down, the display would show this value even without the
        // touch, so it is drawn as normal. In the other cases it replaces something else for the
        // length of the touch and is drawn as kValue. The encoder's branch below does the same
        // with switch info up.
        c.SyncPlugInControlValueScribbleStrip(mStrip, key, display, values && info ? kNormal : kValue);
    } else if (IsTouched(row)) {
        MappedColour(display, colour, mRotaryMapped[r]);
        c.SyncPlugInControlValueScribbleStrip(mStrip, row, display, values && !info ? kNormal : kValue);
    } else if (values && info) {
        MappedColour(display, colour, mFunctionKeyMapped[r]);
        c.SyncPlugInControlValueScribbleStrip(mStrip, key, display, kNormal);
    } else if (values) {
        MappedColour(display, colour, mRotaryMapped[r]);
        c.SyncPlugInControlValueScribbleStrip(mStrip, row, display, kNormal);
    } else if (!info) {
        MappedColour(display, colour, mRotaryMapped[r]);
        c.SyncPlugInControlNameScribbleStrip(mStrip, row, display, kNormal, PageTable::kGeneric);
    } else {
        MappedColour(display, colour, mFunctionKeyMapped[r]);
        c.SyncDiscretePlugInControlNameScribbleStrip(mStrip, key, display, kNormal, PageTable::kGeneric);
    }
}

// ---- Token reactions ------------------------------------------------------------------------------------------

void TQV4_StripCntlSectSFPIMode::PlugInStateHasChanged() {
    if (Controller().GetGlobalSuperfaderMode() == SuperfaderMode::PlugIn) UpdateMappedFlags();
}

void TQV4_StripCntlSectSFPIMode::PlugInMapAssignModeChanged() {
    for (std::int16_t row = 0; row < kRows; ++row) {
        SyncRowScribble(row);
        SyncRowFuncLed(row);
    }
}

void TQV4_StripCntlSectSFPIMode::PlugInControlValueChanged(std::int16_t /*strip*/, std::int16_t control) {
    std::int16_t row = 0;
    bool key = false;
    // Controls without a row, such as the fader's, have nothing to redraw here.
    if (!ControlToRow(control, &row, &key)) return;
    if (key)
        SyncRowFuncLed(row);
    else
        SyncRowRotary(row);
    // Redrawn for both kinds, since the display may be showing this value because of a touch or
    // the display mode.
    SyncRowScribble(row);
}

void TQV4_StripCntlSectSFPIMode::PlugInControlAutoStateChanged(std::int16_t /*strip*/, std::int16_t control) {
    std::int16_t row = 0;
    bool key = false;
    if (!ControlToRow(control, &row, &key)) return;
    // A function key's automation state is drawn on the key itself, through SyncRowFuncLed; the
    // row's auto LED follows the encoder's control.
    if (key)
        SyncRowFuncLed(row);
    else
        SyncRowAutoLed(row);
}

void TQV4_StripCntlSectSFPIMode::PlugInControlTouchChanged(std::int16_t /*strip*/, std::int16_t control,
                                                           std::uint32_t mask, bool on) {
    if (control < 0 || control >= kMaxControls) return;
    std::uint32_t& touches = mTouchMasks[static_cast<std::size_t>(control)];
    // Each bit is set and cleared by itself, so overlapping touches do not cancel each other: with
    // bits 1 and 2 set, clearing 1 leaves 2 and the control still counts as touched. The mask is
    // updated before ControlToRow, so it is also kept for controls without a row.
    touches = on ? touches | mask : touches & ~mask;
    std::int16_t row = 0;
    bool key = false;
    if (!ControlToRow(control, &row, &key)) return;
    if (!key) {
        SyncRowScribble(row);
        SyncRowRotary(row);
    } else if (!on) {
        // The end of a touch redraws the display, which returns to the name or value it shows at
        // rest once no bit is left. The start of a function-key touch draws nothing here; the next
        // value change shows the value, as IsTouched is by then true.
        SyncRowScribble(row);
    }
}

// Redraws the three parts that depend on AutoEnableKeys: the auto LED and function key change to
// the enable state and the ring is cleared, or back again. The displays do not depend on it.
void TQV4_StripCntlSectSFPIMode::PIAutoEnableModeHasChanged() {
    for (std::int16_t row = 0; row < kRows; ++row) {
        SyncRowAutoLed(row);
        SyncRowFuncLed(row);
        SyncRowRotary(row);
    }
}

void TQV4_StripCntlSectSFPIMode::BankStateHasChanged() {
    // The control target is synced here only if SelectTargetInsert returned false.
    if (!SelectTargetInsert()) SyncPlugInControlTarget(false);
    // The bank's size, which comes after its strips, sets how far a page key steps; a strip past the plug-in's last
    // control keeps its empty target, so nothing else re-syncs its page keys.
    SyncPageUpLed();
    SyncPageDownLed();
}

void TQV4_StripCntlSectSFPIMode::EffectStateHasChanged(std::int16_t /*strip*/, std::int16_t insert) {
    const TQV4_Controller& c = Controller();
    // Bypass and set-enable states appear on the rows only with setup keys on, and only for the
    // target insert, so changes on the strip's other inserts are ignored. The whole section is
    // redrawn because one change may concern several streams, each on its own row.
    if (c.GetGlobalSFPISetupMode() && c.GetGlobalSFPISetupModeValue() != kSetupNone && HasPlugInTarget() &&
        TargetInsert() == insert)
        SyncComponents();
}
