#include "strips/TQV4_StripEditSect.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "platform/srx/TSRX_ComponentInterpreter.h"
#include "strips/TQV4_StripCntlSect.h"

namespace {
constexpr StripModeChoice::Rule kRule = {
    TQV4_StripEditSect::kPlugInMode,    TQV4_StripEditSect::kChannelStripViewMode,
    TQV4_StripEditSect::kNoSessionMode, TQV4_StripEditSect::kMainMode,
    TQV4_StripEditSect::kMainMode,
};
enum ModeId : std::int16_t { kNoSessionId = 130, kMainId = 131, kChannelStripViewId = 132, kPlugInId = 0 };
} // namespace

TQV4_StripEditSect::TQV4_StripEditSect(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip,
                                       std::int16_t relativeIndex)
    : TSRX_RelComponentSet(controller, parent, relativeIndex, 1, 4)
    , mStrip(strip)
    , mChoice(kRule, kMainMode) {
    mNumSubSets = 1;
    mNumInterpreters = kNumModes;
    parent->AddLocalStateStreamObject(this);
}

TQV4_Controller& TQV4_StripEditSect::Controller() const { return static_cast<TQV4_Controller&>(*GetController()); }

StripModeChoice::Strip TQV4_StripEditSect::Now() const {
    const bool normal = Controller().GetGlobalChannelStripMode() == ChannelStripMode::Normal;
    return {Controller(), mStrip, Controller().GetTrackDataIf(mStrip), kMainMode,
            normal ? kNoSessionMode : kChannelStripViewMode};
}

TSRX_ComponentSet* TQV4_StripEditSect::CreateSubSet(std::int16_t index) {
    return index == kControlSection ? new TQV4_StripCntlSect(&Controller(), this, mStrip, GetRelativeIndex()) : nullptr;
}

TSRX_ComponentInterpreter* TQV4_StripEditSect::CreateInterpreter(std::int16_t index) {
    // The edit keys' main mode and the superfader plug-in keys are blank modes until those views are built.
    switch (index) {
    case kNoSessionMode:
        return new TSRX_ComponentInterpreter(GetController(), this, kNoSessionId);
    case kMainMode:
        return new TSRX_ComponentInterpreter(GetController(), this, kMainId);
    case kChannelStripViewMode:
        return new TSRX_ComponentInterpreter(GetController(), this, kChannelStripViewId);
    case kPlugInMode:
        return new TSRX_ComponentInterpreter(GetController(), this, kPlugInId);
    default:
        return nullptr;
    }
}

void TQV4_StripEditSect::CreateSDSListeners() {
    Listen<TQV4_GlobalChannelStripModeHasChangedListener<TQV4_StripEditSect,
                                                         &TQV4_StripEditSect::GlobalChannelStripModeHasChanged>>(
        Controller(), Controller().GetSDSControllerName(), this);
}

void TQV4_StripEditSect::ResetLocalState() {
    TSRX_RelComponentSet::ResetLocalState();
    SetActiveInterpreterIndex(mChoice.Reset(Now()));
}

void TQV4_StripEditSect::GlobalChannelStripModeHasChanged() {
    const std::int16_t next = mChoice.ChannelStripModeChanged(Now(), GetActiveInterpreterIndex());
    if (next >= 0) ChangeActiveInterpreter(next);
}

void TQV4_StripEditSect::WriteLocalState(Sys_TypedOutStream& stream) { mChoice.Write(stream, Controller()); }

void TQV4_StripEditSect::ReadLocalState(Sys_TypedInStream& stream, std::int16_t /*version*/) {
    SetActiveInterpreterIndex(mChoice.Read(stream, Now(), GetActiveInterpreterIndex()));
}
