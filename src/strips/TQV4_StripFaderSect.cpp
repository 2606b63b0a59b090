#include "strips/TQV4_StripFaderSect.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "strips/TQV4_StripFaderSectBaseMode.h"
#include "strips/TQV4_StripFaderSectNoSessMode.h"
#include "strips/TQV4_StripFaderSectStdMode.h"
#include "strips/TQV4_StripFaderSectTkAmMode.h"

namespace {
constexpr StripModeChoice::Rule kRule = {
    TQV4_StripFaderSect::kPlugInMode,  TQV4_StripFaderSect::kTrackArmMode, TQV4_StripFaderSect::kNoSessionMode,
    TQV4_StripFaderSect::kNoTrackMode, TQV4_StripFaderSect::kNoTrackMode,
};
enum ModeId : std::int16_t {
    kNoSessionId = 140,
    kNoTrackId = 141,
    kStandardId = 142,
    kTrackArmId = 151,
    kPlugInId = 148
};
} // namespace

TQV4_StripFaderSect::TQV4_StripFaderSect(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip,
                                         std::int16_t relativeIndex)
    : TSRX_RelComponentSet(controller, parent, relativeIndex, 2, 3)
    , mStrip(strip)
    , mChoice(kRule, kStandardMode) {
    mNumSubSets = 0;
    mNumInterpreters = kNumModes;
    parent->AddLocalStateStreamObject(this);
}

TQV4_Controller& TQV4_StripFaderSect::Controller() const { return static_cast<TQV4_Controller&>(*GetController()); }

StripModeChoice::Strip TQV4_StripFaderSect::Now() const {
    return {Controller(), mStrip, Controller().GetTrackDataIf(mStrip), kStandardMode,
            ChannelStripModeToInterpreter(static_cast<std::uint32_t>(Controller().GetGlobalChannelStripMode()))};
}

std::int16_t TQV4_StripFaderSect::ChannelStripModeToInterpreter(std::uint32_t channelStripMode) {
    return channelStripMode >= 1 && channelStripMode <= 8 ? kStandardMode : kNoSessionMode;
}

TSRX_ComponentInterpreter* TQV4_StripFaderSect::CreateInterpreter(std::int16_t index) {
    TQV4_Controller* controller = &Controller();
    switch (index) {
    case kNoSessionMode:
        return new TQV4_StripFaderSectNoSessMode(controller, this, mStrip, kNoSessionId);
    case kNoTrackMode:
        return new TQV4_StripFaderSectBaseMode(controller, this, mStrip, kNoTrackId);
    case kStandardMode:
        return new TQV4_StripFaderSectStdMode(controller, this, mStrip, kStandardId);
    case kTrackArmMode:
        return new TQV4_StripFaderSectTkAmMode(controller, this, mStrip, kTrackArmId);
    case kPlugInMode:
        // The superfader plug-in view of the fader is a blank mode until that view is built.
        return new TQV4_StripFaderSectBaseMode(controller, this, mStrip, kPlugInId);
    default:
        return nullptr;
    }
}

std::int16_t TQV4_StripFaderSect::GetSessionInterpreterIndex() {
    return Controller().GetTrackDataIf(mStrip) != nullptr ? kStandardMode : kNoTrackMode;
}

void TQV4_StripFaderSect::CreateSDSListeners() {
    Listen<TQV4_GlobalChannelStripModeHasChangedListener<TQV4_StripFaderSect,
                                                         &TQV4_StripFaderSect::GlobalChannelStripModeHasChanged>>(
        Controller(), Controller().GetSDSControllerName(), this);
}

void TQV4_StripFaderSect::ResetLocalState() {
    TSRX_RelComponentSet::ResetLocalState();
    SetActiveInterpreterIndex(mChoice.Reset(Now()));
}

void TQV4_StripFaderSect::GlobalChannelStripModeHasChanged() {
    const std::int16_t next = mChoice.ChannelStripModeChanged(Now(), GetActiveInterpreterIndex());
    if (next >= 0) ChangeActiveInterpreter(next);
}

void TQV4_StripFaderSect::WriteLocalState(Sys_TypedOutStream& stream) { mChoice.Write(stream, Controller()); }

void TQV4_StripFaderSect::ReadLocalState(Sys_TypedInStream& stream, std::int16_t /*version*/) {
    SetActiveInterpreterIndex(mChoice.Read(stream, Now(), GetActiveInterpreterIndex()));
}
