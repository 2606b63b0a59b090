/*
 * Lets the joystick's two axes drive controls that the user picks, and keeps a record of both
 * picks per track. An Assign key arms a mode shared by the controllers; AssignControl then takes
 * an assignment, stores it under the focus track's ID and points that axis's strip at it.
 * SelectTargetInsert brings the stored pair back for the panner's current track, or clears both
 * axes. ValidateAxis runs before SyncAxisPlugInControlTarget, because the second works on a strip
 * that already targets an insert. Strip callbacks repeat that pair of steps, and Idle carries out
 * the delayed refresh they arm.
 */
#include "panner/TQV4_PannerCustomMode.h"

#include "core/LocalizedStrings.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"
#include "panner/PannerTokens.h"
#include "panner/TQV4_Pan.h"
#include "panner/TQV4_Panner.h"
#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_MemBufferOutStream.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/tarnext/TarnExt.h"
#include "resources/LibraryStrings.h"

namespace {
namespace Index {
enum : std::int16_t { kAssignX = 8, kAssignY = 9, kAutoX = 10, kAutoY = 11 };
} // namespace Index

// Passed as a strip number to GetTrackDataIf to get the focus track, so it must not be used as an
// index.
constexpr std::int16_t kFocusStrip = -1;
constexpr std::int16_t kNumSends = 5;
// A resync armed at tick T runs at the first idle call more than this many ticks later.
constexpr std::int32_t kResyncDelay = 4;

// A null track gives ID 0, so a strip without a track can still have its target cleared.
std::uint32_t TrackIdOf(const TTrackDataIf* track) { return track != nullptr ? track->GetTrackID() : 0; }
} // namespace

TQV4_PannerCustomMode::TQV4_PannerCustomMode(TQV4_Controller* controller, TQV4_Panner* panner, std::int16_t strip,
                                             TQV4_Pan* pan)
    : TQV4_PannerMode(controller, panner, strip, pan, kCustomModeId) {
    // The stream ID is set before the panner gets this object, since both the writer and the
    // reader of the local state use that ID in the record header.
    SetStreamID(kStreamID);
    panner->AddLocalStateStreamObject(this);
    ClearTouchMasks();
}

void TQV4_PannerCustomMode::LoadL10NStrings() {
    // sNoControl doubles as the "already loaded" mark, so it is the string to test here. If its
    // text were empty, each call would load the whole set again.
    if (!sNoControl.empty()) return;
    sNoControl = LoadLocalizedText(LibraryText::kNoControlText);
    sMain = LoadLocalizedText(LibraryText::kMainText);
    sSend = LoadLocalizedText(LibraryText::kSendText);
    // Relies on the send letter texts having consecutive IDs: send 0 uses kSendALetterText itself
    // and send 4 uses kSendALetterText + 4.
    for (std::int16_t send = 0; send < kNumSends; ++send)
        sSendLetters[send] = LoadLocalizedText(static_cast<std::int16_t>(LibraryText::kSendALetterText + send));
}

// The base class binds its own components first. The auto LEDs are stored by axis number, 0 for X
// and 1 for Y, and an Assign key may stay null on a surface without it, which the loop below and
// SyncAssignLed both allow for.
void TQV4_PannerCustomMode::BindComponents(const Components& components) {
    TQV4_PannerMode::BindComponents(components);
    BindComponent(mAssignX, Index::kAssignX, components);
    BindComponent(mAssignY, Index::kAssignY, components);
    BindComponent(mAutoLeds[0], Index::kAutoX, components);
    BindComponent(mAutoLeds[1], Index::kAutoY, components);
    // An armed Assign key blinks with the flash phase.
    for (TSRX_Switch* key : {mAssignX, mAssignY})
        if (key != nullptr) {
            AddIdleComponent(key);
            AddFlashComponent(key);
        }
}

void TQV4_PannerCustomMode::CreateInMessageListeners() {
    TQV4_PannerMode::CreateInMessageListeners();
    AddIncomingMessageListener(new TAssignXSwitchListener(mAssignX, this));
    AddIncomingMessageListener(new TAssignYSwitchListener(mAssignY, this));
}

// The axis must be 0 or 1. The checked at() makes a bad value throw instead of reading outside the
// array; -1, for instance, turns into a huge size_t.
const JoystickAxisAssignment& TQV4_PannerCustomMode::GetAssignment(std::int16_t axis) const {
    return mAssignments.at(static_cast<std::size_t>(axis));
}

bool TQV4_PannerCustomMode::IsFirstPanner() const { return mStrip == TQV4_Pan::kFirstStrip; }

// Compares track objects, not strip numbers. The null test matters: without it, an empty strip
// would match an empty focus strip.
bool TQV4_PannerCustomMode::ShowsFocusTrack() const {
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    return track != nullptr && track == mController->GetTrackDataIf(kFocusStrip);
}

// ---- Local state --------------------------------------------------------------------------------------------------

void TQV4_PannerCustomMode::StreamOutLocalState(Sys_TypedOutStream& stream) {
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), kLocalStateVersion);
    for (const JoystickAxisAssignment& a : mAssignments) {
        // The cast keeps the low 16 bits. A value of 0xFFFFFFFF goes out as -1, and the reader's
        // widening through a signed 32-bit integer gives 0xFFFFFFFF back; widening it as unsigned
        // would give 65535.
        stream.Write(static_cast<std::int16_t>(a.kind));
        stream.Write(a.index);
        stream.Write(a.sub);
        stream.Write(static_cast<std::int16_t>(a.parameter));
        stream.Write(static_cast<std::int32_t>(a.control));
        stream.Write(static_cast<std::int32_t>(a.plugInID));
    }
}

void TQV4_PannerCustomMode::StreamInLocalState(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    // A record with a lower version is not read, and the assignments in memory keep the values
    // they had.
    if (record.GetVersion() < kLocalStateVersion) return;
    for (JoystickAxisAssignment& a : mAssignments) {
        std::int16_t kind = 0;
        std::int16_t parameter = 0;
        std::int32_t control = 0;
        std::int32_t plugIn = 0;
        stream.Read(&kind);
        stream.Read(&a.index);
        stream.Read(&a.sub);
        stream.Read(&parameter);
        stream.Read(&control);
        stream.Read(&plugIn);
        // Kind and parameter were written as shorts and come back sign-extended.
        a.kind = static_cast<std::uint32_t>(static_cast<std::int32_t>(kind));
        a.parameter = static_cast<std::uint32_t>(static_cast<std::int32_t>(parameter));
        a.control = static_cast<std::uint32_t>(control);
        a.plugInID = static_cast<std::uint32_t>(plugIn);
    }
}

void TQV4_PannerCustomMode::ResetLocalState() {
    TSRX_ComponentInterpreter::ResetLocalState();
    for (JoystickAxisAssignment& a : mAssignments)
        a.Clear();
}

// Writes both axes into one block and files it under the track's ID, replacing an earlier record.
// The change count goes up only if the record is new or differs, so storing an identical pair
// leaves it alone.
void TQV4_PannerCustomMode::SaveForTrack(const Sys_Umid& track) {
    LocalStateBlock block;
    Cmn_MemBufferOutStream memory(block.data.data(), static_cast<std::uint32_t>(block.data.size()));
    {
        Sys_CrossPlatformOutStream stream(memory);
        StreamOutLocalState(stream);
    }
    block.SetSize(static_cast<std::int16_t>(memory.GetEndPos()));
    bool changed = false;
    const auto found = mStored.find(track);
    if (found == mStored.end()) {
        mStored.emplace(track, block);
        changed = true;
    } else if (!found->second.SameAs(block)) {
        // A record of another size is as new as one with other bytes.
        found->second = block;
        changed = true;
    }
    if (changed) mController->IncChangeCount();
}

// ---- Assign keys and captures -------------------------------------------------------------------------------------

void TQV4_PannerCustomMode::HandleAssignSwitch(std::int16_t axis, bool pressed) {
    // Key releases are ignored, and so are presses while this panner does not show the focus
    // track.
    if (!pressed || !ShowsFocusTrack()) return;
    std::uint8_t pannerFlag = 0;
    std::uint32_t armedAxis = 0;
    const bool on = Controller().GetGlobalJoystickCustomAssignModeAll(pannerFlag, armedAxis);
    const bool first = IsFirstPanner();
    // Pressing the key that is already armed clears its assignment. The empty assignment goes out
    // before the mode is ended, because AssignControl drops whatever arrives once the mode is off.
    if (on && (pannerFlag != 0) == first && armedAxis == static_cast<std::uint32_t>(axis)) {
        mController->SendAllControllersToken(SSetGlobalJoystickCustomAssignModeControlToken(JoystickAxisAssignment()));
        mController->SendAllControllersToken(SSetGlobalJoystickCustomAssignModeToken(0, 1, 0));
        return;
    }
    // Arms this axis, or moves the mode here if another axis or panner had it. The second argument
    // is 1 for the first panner and 0 otherwise, which is what later tests compare with
    // IsFirstPanner.
    mController->SendAllControllersToken(SSetGlobalJoystickCustomAssignModeToken(1, first ? 1 : 0, axis));
}

void TQV4_PannerCustomMode::AssignControl(const JoystickAxisAssignment& assignment) {
    std::uint8_t pannerFlag = 0;
    std::uint32_t axis = 0;
    if (!Controller().GetGlobalJoystickCustomAssignModeAll(pannerFlag, axis)) return;
    // The armed mode is shared, so a panner has to check that it is the one meant. With the flag
    // at 1, a panner that is not on the first strip returns here and keeps its assignments.
    if (!ShowsFocusTrack() || (pannerFlag != 0) != IsFirstPanner()) return;
    // Only the joystick's two axes take a control.
    if (axis >= static_cast<std::uint32_t>(kNumAxes)) return;
    const auto a = static_cast<std::int16_t>(axis);
    mAssignments[axis] = assignment;
    // ShowsFocusTrack has just held, so the focus track is also this panner's track, and
    // SelectTargetInsert will find the record under the same ID.
    if (const TTrackDataIf* focus = mController->GetTrackDataIf(kFocusStrip)) SaveForTrack(focus->GetUniqueID());
    mController->SendControllerStripToken(SPannerStateHasChangedToken(), mStrip);
    mController->SendAllControllersToken(SSetGlobalJoystickCustomAssignModeToken(0, 1, 0));
    // Validation comes first because it can turn the strip into an insert target, which the second
    // call requires. If neither moved a target, the components are refreshed directly.
    if (!ValidateAxis(a) && !SyncAxisPlugInControlTarget(a)) SyncComponents();
}

// ---- The axis strips' targets -------------------------------------------------------------------------------------

bool TQV4_PannerCustomMode::IsAxisTargetCurrent(std::int16_t strip, std::uint32_t kind, std::int16_t index,
                                                std::int16_t sub) const {
    const FloatingStripTarget& target = mController->GetStripTarget(strip);
    if (target.GetTargetType() != kind) return false;
    switch (kind) {
    case JoystickAxisAssignment::kMainOutput:
        return target.IsFirstSide() == (sub == 0);
    case JoystickAxisAssignment::kSend:
        return target.IsFirstSide() == (sub == 0) && target.GetSendIndex() == index;
    case JoystickAxisAssignment::kPlugInControl:
        return target.GetEffectTarget().GetEffectIndex() == index && target.GetEffectTarget().GetEffectStream() == sub;
    default:
        return true;
    }
}

// An axis is live when it has an assignment and its strip already shows that target; between an
// assignment and the strip's change it is not.
bool TQV4_PannerCustomMode::IsLive(std::int16_t axis) const {
    const JoystickAxisAssignment& a = GetAssignment(axis);
    return a.parameter != kUnassigned && IsAxisTargetCurrent(GetAxisStrip(axis), a.kind, a.index, a.sub);
}

// Clears an assignment that the track can no longer satisfy, then points the axis strip at what
// remains. Returns true if the strip's target was changed, not if the assignment is valid. Without
// a track it leaves everything as it is and returns false.
bool TQV4_PannerCustomMode::ValidateAxis(std::int16_t axis) {
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    if (track == nullptr) return false;
    JoystickAxisAssignment& a = mAssignments.at(static_cast<std::size_t>(axis));
    bool valid = true;
    switch (a.kind) {
    case JoystickAxisAssignment::kNone:
        break;
    case JoystickAxisAssignment::kPlugInControl: {
        const TInsertSectionDataIf* insert = mController->GetInsertSectionDataIf(mStrip, a.index);
        // The plug-in ID has to match as well as the slot. If another plug-in now sits in the same
        // insert, the stored control number would otherwise drive an unrelated control.
        valid = insert != nullptr && insert->HasPlugIn() && insert->HasStream(a.sub) &&
                insert->GetPlugInID() == a.plugInID && insert->HasControl(a.sub, static_cast<std::int32_t>(a.control));
        break;
    }
    case JoystickAxisAssignment::kMainOutput:
    case JoystickAxisAssignment::kSend: {
        const bool main = a.kind == JoystickAxisAssignment::kMainOutput;
        // The main output is looked up with index 0, whatever the assignment's index holds. Pan
        // and LFE need the matching control and a send's volume needs an assigned send; other
        // parameters, main volume among them, pass unchecked.
        const TOutputSectionDataIf* output =
            mController->GetOutputSectionDataIf(mStrip, main, main ? std::int16_t{0} : a.index);
        if (a.parameter == kPan)
            valid = output != nullptr && output->HasPanControl(static_cast<EPanControlType>(a.control), a.sub == 0);
        else if (a.parameter == kLFE)
            valid = output != nullptr && output->HasLFE();
        else if (a.parameter == kVolume && !main)
            valid = output != nullptr && output->IsAssigned();
        break;
    }
    default:
        // A kind that no section assigns drives nothing.
        valid = false;
        break;
    }
    if (!valid) a.Clear();
    const std::int16_t strip = GetAxisStrip(axis);
    // This test follows the clearing above, so a rejected assignment is compared, and the strip
    // retargeted, with its cleared values.
    if (IsAxisTargetCurrent(strip, a.kind, a.index, a.sub)) return false;
    // The control that a held touch began on hears its release before the strip shows another.
    TouchAxis(axis, false);
    mController->ChangeStripTarget(strip, static_cast<std::int32_t>(a.kind), track->GetTrackID(), a.index, a.sub,
                                   kWindowLeave, false);
    return true;
}

bool TQV4_PannerCustomMode::SyncAxisPlugInControlTarget(std::int16_t axis) {
    const std::int16_t strip = GetAxisStrip(axis);
    if (mController->GetStripTarget(strip).GetTargetType() != FloatingStripTarget::kInsert) return false;
    const JoystickAxisAssignment& a = GetAssignment(axis);
    // The control number packs the page into the high 16 bits and the index on the page into the
    // low 16. Page 2 with index 5 gives 131072 + 5 = 131077, which is compared with the
    // assignment's control.
    const std::int32_t current = (static_cast<std::int32_t>(mController->GetPlugInControlPage(strip, 0)) << 16) |
                                 static_cast<std::int32_t>(mController->GetPlugInControlPageIndex(strip, 0));
    // The validity test is needed too, since a strip without a valid control target could still
    // report a page and index that happen to match.
    if (mController->GetStripPlugInControlTarget(strip).IsValid() && current == static_cast<std::int32_t>(a.control))
        return false;
    TouchAxis(axis, false);
    const std::int32_t controls[] = {static_cast<std::int32_t>(a.control)};
    mController->ChangeStripPlugInControlTarget(strip, controls);
    return true;
}

bool TQV4_PannerCustomMode::SyncPlugInControlTarget(bool /*force*/) {
    // Both results are taken before they are combined. Calling the second inside the || would skip
    // the Y axis whenever X had changed.
    const bool first = SyncAxisPlugInControlTarget(0);
    const bool second = SyncAxisPlugInControlTarget(1);
    return first || second;
}

bool TQV4_PannerCustomMode::SelectTargetInsert() {
    // With a track, the assignments are replaced by its stored pair or reset, so none carry over
    // from the track shown before. Without one they stay as they are.
    const TTrackDataIf* track = mController->GetTrackDataIf(mStrip);
    if (track != nullptr) {
        const auto found = mStored.find(track->GetUniqueID());
        if (found != mStored.end()) {
            const std::span<const std::uint8_t> used = found->second.Used();
            Cmn_MemBufferInStream memory(used.data(), used.data() + used.size());
            Sys_CrossPlatformInStream stream(memory);
            StreamInLocalState(stream);
        } else {
            ResetLocalState();
        }
    }
    const bool first = ValidateAxis(0);
    const bool second = ValidateAxis(1);
    // The panner's own strip holds no target in this mode, as the axis strips carry them. The test
    // avoids sending a change to a strip that is already empty.
    if (mController->GetStripTarget(mStrip).GetTargetType() != FloatingStripTarget::kNone)
        mController->ChangeStripTarget(mStrip, FloatingStripTarget::kNone, TrackIdOf(track), 0, 0, kWindowLeave, false);
    return first || second;
}

// ---- The delayed resync -------------------------------------------------------------------------------------------

void TQV4_PannerCustomMode::ArmResync() {
    // A second request while one is pending keeps the first stamp, so a run of changes cannot keep
    // putting the refresh off. Armed at tick 100 and again at 103, it still waits at 104 and runs
    // at an idle call from 105 on.
    if (mResyncPending) return;
    mResyncPending = true;
    mResyncStamp = TarnTickCount();
}

void TQV4_PannerCustomMode::StripTargetHasChanged(std::int16_t strip, bool flag) {
    if (!IsAxisStrip(strip) || flag) return;
    const std::int16_t axis = GetStripAxis(strip);
    // Brings the strip back to its assignment if it was moved elsewhere. A refresh is armed here
    // only if both calls found nothing to change.
    if (!ValidateAxis(axis) && !SyncAxisPlugInControlTarget(axis)) ArmResync();
}

void TQV4_PannerCustomMode::StripPlugInControlTargetAboutToChange(std::int16_t strip) {
    // Touches are released before the change, while the strip still has the control they began on.
    if (strip == mStrip || IsAxisStrip(strip)) ReleaseAllTouchControls();
}

void TQV4_PannerCustomMode::StripPlugInControlTargetHasChanged(std::int16_t strip) {
    if (!IsAxisStrip(strip)) return;
    // Refreshes at once and then again after the delay.
    SyncComponents();
    ArmResync();
}

void TQV4_PannerCustomMode::Idle() {
    TSRX_ComponentInterpreter::Idle();
    if (!mResyncPending || TarnTicksSince(mResyncStamp) <= kResyncDelay) return;
    // The flag is cleared before the refresh, so a resync armed while the components update starts
    // a new wait instead of being lost.
    mResyncPending = false;
    mResyncStamp = 0;
    SyncComponents();
}

// ---- Other framework calls ----------------------------------------------------------------------------------------

void TQV4_PannerCustomMode::ClearTouchMasks() {
    for (auto& masks : mTouchMasks)
        masks.fill(0);
}

void TQV4_PannerCustomMode::Deactivate() {
    TSRX_ComponentInterpreter::Deactivate();
    ClearTouchMasks();
    // Ends the assign mode on all controllers, so that it does not stay armed for a panner that
    // has left this mode.
    mController->SendAllControllersToken(SSetGlobalJoystickCustomAssignModeToken(0, 1, 0));
}

void TQV4_PannerCustomMode::OpenSession(bool open) {
    TSRX_ComponentInterpreter::OpenSession(open);
    // The records belong to the session's tracks and are dropped when it closes. The two current
    // assignments are not touched here.
    if (!open) mStored.clear();
}

void TQV4_PannerCustomMode::ReleaseAllTouchControls() { HandleJoystickTouch(false); }

void TQV4_PannerCustomMode::SyncComponents() {
    TQV4_PannerMode::SyncComponents();
    SyncAssignLed(0);
    SyncAssignLed(1);
    SyncAxisAutoLed(0);
    SyncAxisAutoLed(1);
}

void TQV4_PannerCustomMode::SyncAssignLed(std::int16_t axis) {
    TSRX_Switch* key = axis == 0 ? mAssignX : mAssignY;
    if (key == nullptr) return;
    std::uint8_t pannerFlag = 0;
    std::uint32_t armedAxis = 0;
    const bool on = Controller().GetGlobalJoystickCustomAssignModeAll(pannerFlag, armedAxis);
    // The key flashes if the mode is armed for this very panner and axis. Otherwise it is lit
    // steadily when the axis has an assignment and dark when it has none.
    if (on && (pannerFlag != 0) == IsFirstPanner() && armedAxis == static_cast<std::uint32_t>(axis))
        key->Flash();
    else
        key->SetState(GetAssignment(axis).parameter != kUnassigned);
}

// The mode affects just the Assign keys, so the other components need no refresh. Both keys are
// updated because arming one axis can disarm the other.
void TQV4_PannerCustomMode::AssignModeHasChanged() {
    SyncAssignLed(0);
    SyncAssignLed(1);
}
