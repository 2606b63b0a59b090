/*
 * Builds and switches the views of one channel strip's control section. The base class asks
 * CreateInterpreter for a mode object by index, and all later switching goes through
 * ChangeActiveInterpreter, which first checks the view against the strip's track. ShowsNoPlugIn
 * watches over the single-insert view: activation, a change of view and a change of strip target
 * all consult it and fall back to the insert names. Accepted changes are then announced with strip
 * tokens. Now gathers the strip's present situation for the mode-choosing code in the base.
 */
#include "strips/TQV4_StripCntlSect.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TTrackDataIf.h"
#include "strips/TQV4_StripCntlSectBaseMode.h"
#include "strips/TQV4_StripCntlSectInAssMode.h"
#include "strips/TQV4_StripCntlSectInInacMode.h"
#include "strips/TQV4_StripCntlSectInsNameMode.h"
#include "strips/TQV4_StripCntlSectInsrtMode.h"
#include "strips/TQV4_StripCntlSectIsAssMode.h"
#include "strips/TQV4_StripCntlSectMnInacMode.h"
#include "strips/TQV4_StripCntlSectOpAssMode.h"
#include "strips/TQV4_StripCntlSectOtInacMode.h"
#include "strips/TQV4_StripCntlSectPIInacMode.h"
#include "strips/TQV4_StripCntlSectPanMode.h"
#include "strips/TQV4_StripCntlSectPreMode.h"
#include "strips/TQV4_StripCntlSectSFPIMode.h"
#include "strips/TQV4_StripCntlSectSendsMode.h"
#include "strips/TQV4_StripCntlSectSnAssMode.h"
#include "strips/TQV4_StripCntlSectSnInacMode.h"

#include <array>
#include <cstddef>

namespace {
constexpr StripModeChoice::Rule kRule = {
    TQV4_StripCntlSect::kPlugInMode, TQV4_StripCntlSect::kBlankMode, TQV4_StripCntlSect::kNoSessionMode,
    TQV4_StripCntlSect::kBlankMode,  TQV4_StripCntlSect::kBlankMode,
};
// The interpreter id of each view, by index.
constexpr std::array<std::int16_t, TQV4_StripCntlSect::kNumModes> kModeIds = {
    117, 118, 101, 102, 103, 104, 105, 106, 100, 107, 108, 111, 112, 113, 114, 115, 116, 119, 120, 123, 121, 122,
};
// Every view has an id of its own (one left out would be 0).
static_assert([] {
    // Compares each pair of ids once, at compile time, so a duplicate or a missing entry stops the
    // build instead of giving two views the same interpreter id.
    for (std::size_t i = 0; i < kModeIds.size(); ++i) {
        if (kModeIds[i] == 0) return false;
        for (std::size_t j = i + 1; j < kModeIds.size(); ++j)
            if (kModeIds[i] == kModeIds[j]) return false;
    }
    return true;
}());
// Track types outside this list get the blank default view. IsInterpreterAllowedForTrack refuses
// by naming MIDI and master, so a type such as 3 still passes its pan and sends tests.
enum TrackType : std::int32_t { kAudio = 0, kMidi = 1, kAux = 2, kMaster = 5 };
} // namespace

TQV4_StripCntlSect::TQV4_StripCntlSect(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip,
                                       std::int16_t relativeIndex)
    : TQV4_StripSection(controller, parent, strip, relativeIndex, 0, 5, kRule, kSendsMode) {
    mNumSubSets = 0;
    // Must agree with the range that CreateInterpreter accepts, 0 to 21. A new mode needs an enum
    // value below kNumModes, an entry at the same position in kModeIds, and a case in
    // CreateInterpreter; without the case it becomes a blank view.
    mNumInterpreters = kNumModes;
}

TSRX_ComponentInterpreter* TQV4_StripCntlSect::CreateInterpreter(std::int16_t index) {
    // This check has to come before the kModeIds lookup, which does no range check of its own.
    if (index < 0 || index >= kNumModes) return nullptr;
    TQV4_Controller* controller = &Controller();
    const std::int16_t id = kModeIds[static_cast<std::size_t>(index)];
    switch (index) {
    case kMainPanMode:
        return new TQV4_StripCntlSectPanMode(controller, this, mStrip, true, 0, id);
    case kFirstSendPanMode:
    case kFirstSendPanMode + 1:
    case kFirstSendPanMode + 2:
    case kFirstSendPanMode + 3:
    case kFirstSendPanMode + 4:
        // The send number is the distance from the first send pan: index 5 gives send 5 - 3 = 2,
        // with id 104 from kModeIds. The main pan above passes true and 0 instead.
        return new TQV4_StripCntlSectPanMode(controller, this, mStrip, false,
                                             static_cast<std::int16_t>(index - kFirstSendPanMode), id);
    case kSendsMode:
        return new TQV4_StripCntlSectSendsMode(controller, this, mStrip, id);
    case kInsertNamesMode:
        return new TQV4_StripCntlSectInsNameMode(controller, this, mStrip, id);
    case kInsertMode:
        return new TQV4_StripCntlSectInsrtMode(controller, this, mStrip, id);
    case kMicPreMode:
        return new TQV4_StripCntlSectPreMode(controller, this, mStrip, id);
    case kInputAssignMode:
        return new TQV4_StripCntlSectInAssMode(controller, this, mStrip, id);
    case kOutputAssignMode:
        return new TQV4_StripCntlSectOpAssMode(controller, this, mStrip, id);
    case kSendAssignMode:
        return new TQV4_StripCntlSectSnAssMode(controller, this, mStrip, id);
    case kInsertAssignMode:
        return new TQV4_StripCntlSectIsAssMode(controller, this, mStrip, id);
    case kInputsInactiveMode:
        return new TQV4_StripCntlSectInInacMode(controller, this, mStrip, id);
    case kInsertsInactiveMode:
        return new TQV4_StripCntlSectPIInacMode(controller, this, mStrip, id);
    case kOutputsInactiveMode:
        return new TQV4_StripCntlSectMnInacMode(controller, this, mStrip, id);
    case kSendsInactiveMode:
        return new TQV4_StripCntlSectSnInacMode(controller, this, mStrip, id);
    case kPlugInMode:
        return new TQV4_StripCntlSectSFPIMode(controller, this, mStrip, id);
    case kOutputInactiveMode:
        return new TQV4_StripCntlSectOtInacMode(controller, this, mStrip, id);
    // The no-session view (0) and the blank view (1) both arrive here. They get separate base-mode
    // objects with different ids, 117 and 118.
    default:
        // A view that is not built yet is the blank base mode.
        return new TQV4_StripCntlSectBaseMode(controller, this, mStrip, id);
    }
}

// Maps the global channel-strip mode to a view. The order of the table is the order of the global
// modes, not of the Mode enum: 6 gives the outputs-inactive view (19), while 8 gives the
// inserts-inactive view (18). Anything from 9 up gives the no-session view.
std::int16_t TQV4_StripCntlSect::ChannelStripModeToInterpreter(std::uint32_t channelStripMode) {
    static constexpr std::array<std::int16_t, 9> kViews = {
        kNoSessionMode,      kInputAssignMode,     kOutputAssignMode,  kSendAssignMode,      kInsertAssignMode,
        kInputsInactiveMode, kOutputsInactiveMode, kSendsInactiveMode, kInsertsInactiveMode,
    };
    return channelStripMode < kViews.size() ? kViews[channelStripMode] : std::int16_t{kNoSessionMode};
}

std::int16_t TQV4_StripCntlSect::GetDefaultModeForTrack() const {
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    // A strip without a track has nothing to show, so it starts blank.
    if (track == nullptr) return kBlankMode;
    switch (track->GetTrackType()) {
    case kAudio:
    case kMidi:
    case kAux:
        return kMainPanMode;
    case kMaster:
        return kInsertNamesMode;
    default:
        return kBlankMode;
    }
}

// Decides which views the strip's track can show. A MIDI track keeps its main pan but has no
// sends, mic-pre or insert views; a master has the insert views but no pans or sends. Without a
// track, those views are all refused and the remaining ones pass. Each view that
// GetDefaultModeForTrack returns is allowed here for the same track, and that agreement must be
// kept when either method changes.
bool TQV4_StripCntlSect::IsInterpreterAllowedForTrack(std::int16_t index) const {
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    const std::int32_t type = track != nullptr ? track->GetTrackType() : -1;
    if (index == kMainPanMode) return track != nullptr && type != kMaster;
    // Covers indexes 3 to 8, the five send pans and the sends view, so it relies on these staying
    // next to each other in the Mode enum.
    if ((index >= kFirstSendPanMode && index <= kSendsMode) || index == kMicPreMode)
        return track != nullptr && type != kMidi && type != kMaster;
    if (index == kInsertNamesMode || index == kInsertMode) return track != nullptr && type != kMidi;
    return true;
}

bool TQV4_StripCntlSect::ShowsNoPlugIn() const {
    // Answers false unless the section is activated and already on the single-insert view, so
    // callers can ask at any moment without checking first.
    if (!IsActivated() || GetActiveInterpreterIndex() != kInsertMode) return false;
    // An insert target whose insert Vandra emptied or made inactive is no plug-in that the view can show either.
    const FloatingStripTarget& target = Controller().GetStripTarget(mStrip);
    // The effect index is read only when the target is an insert; any other kind of target counts
    // as having no plug-in.
    const TInsertSectionDataIf* plugIn =
        target.GetTargetType() == FloatingStripTarget::kInsert
            ? Controller().GetInsertSectionDataIf(mStrip, target.GetEffectTarget().GetEffectIndex())
            : nullptr;
    return plugIn == nullptr || !plugIn->IsActive();
}

void TQV4_StripCntlSect::Activate() {
    // The base activates first because ShowsNoPlugIn answers false for a section that is not
    // activated.
    TQV4_StripSection::Activate();
    // An insert view that comes back on an insert that is empty or inactive now shows the insert names.
    if (ShowsNoPlugIn()) ChangeActiveInterpreter(kInsertNamesMode);
}

void TQV4_StripCntlSect::ChangeActiveInterpreter(std::int16_t index) {
    // A refused view leaves the current one in place and sends no token.
    if (!IsInterpreterAllowedForTrack(index)) return;
    TQV4_StripSection::ChangeActiveInterpreter(index);
    // Asks again after the switch, since the single-insert view may just have been chosen on a
    // strip with no usable plug-in. Calling the base directly skips a second permission check,
    // which would pass anyway: both insert views have the same track condition. It also keeps the
    // tokens below to one round.
    if (ShowsNoPlugIn()) TQV4_StripSection::ChangeActiveInterpreter(kInsertNamesMode);
    TQV4_Controller& controller = Controller();
    // Tokens go out after any fallback, so listeners find the final view. The strip-state token
    // needs an open session and a track, whereas the mode token follows every accepted change.
    if (controller.IsSessionOpen() && controller.GetTrackDataIf(mStrip) != nullptr)
        controller.SendControllerStripToken(SChannelStripStateHasChangedToken(), mStrip);
    controller.SendControllerStripToken(SControlSectionModeHasChangedToken(), mStrip);
}

void TQV4_StripCntlSect::StripTargetHasChangedX(std::int16_t strip, bool flag) {
    // Notices for other strips, or with the flag unset, reach the base but cannot change the view
    // here. The fallback uses this class's ChangeActiveInterpreter, so it is announced like any
    // other change.
    TQV4_StripSection::StripTargetHasChangedX(strip, flag);
    // The one-insert view goes back to the insert names once the strip no longer targets a plug-in: when Vandra
    // retargets it to an output, and when it tells the target anew after taking the plug-in out of the insert.
    if (strip == mStrip && flag && ShowsNoPlugIn()) ChangeActiveInterpreter(kInsertNamesMode);
}

StripModeChoice::Strip TQV4_StripCntlSect::Now() const {
    // The cast to unsigned turns a negative global mode into a very large number, so -1 fails the
    // table's range test and gives the no-session view.
    return {Controller(), mStrip, Controller().GetTrackDataIf(mStrip), GetDefaultModeForTrack(),
            ChannelStripModeToInterpreter(static_cast<std::uint32_t>(Controller().GetGlobalChannelStripMode()))};
}
