/*
 * Builds the edit part of a strip: one sub-set, the control section, and four modes, of which the
 * main and the plug-in mode are handed that section to work on. The base class is given kRule, and
 * Now supplies the current state of the strip for the choice of mode.
 */
#include "strips/TQV4_StripEditSect.h"

#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_ComponentInterpreter.h"
#include "strips/TQV4_StripCntlSect.h"
#include "strips/TQV4_StripEditSectMainMode.h"
#include "strips/TQV4_StripEditSectSFPIMode.h"

namespace {
constexpr StripModeChoice::Rule kRule = {
    TQV4_StripEditSect::kPlugInMode,    TQV4_StripEditSect::kChannelStripViewMode,
    TQV4_StripEditSect::kNoSessionMode, TQV4_StripEditSect::kMainMode,
    TQV4_StripEditSect::kMainMode,
};
// Ids given to the interpreters, apart from the Mode values that index them: the main mode has
// index 1 but id 131.
enum ModeId : std::int16_t { kNoSessionId = 130, kMainId = 131, kChannelStripViewId = 132, kPlugInId = 0 };
} // namespace

TQV4_StripEditSect::TQV4_StripEditSect(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip,
                                       std::int16_t relativeIndex)
    : TQV4_StripSection(controller, parent, strip, relativeIndex, 1, 4, kRule, kMainMode) {
    mNumSubSets = 1;
    // Has to agree with the indexes CreateInterpreter knows, 0 to 3.
    mNumInterpreters = kNumModes;
}

TSRX_ComponentSet* TQV4_StripEditSect::CreateSubSet(std::int16_t index) {
    return index == kControlSection ? new TQV4_StripCntlSect(&Controller(), this, mStrip, GetRelativeIndex()) : nullptr;
}

TSRX_ComponentInterpreter* TQV4_StripEditSect::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kNoSessionMode:
        return new TSRX_ComponentInterpreter(GetController(), this, kNoSessionId);
    case kMainMode:
        // The main mode uses the control section without a null test, so the sub-set has to exist
        // before this call.
        return new TQV4_StripEditSectMainMode(&Controller(), this, GetSubSet(kControlSection), mStrip, kMainId);
    case kChannelStripViewMode:
        return new TSRX_ComponentInterpreter(GetController(), this, kChannelStripViewId);
    case kPlugInMode:
        return new TQV4_StripEditSectSFPIMode(&Controller(), this, GetSubSet(kControlSection), mStrip, kPlugInId);
    default:
        return nullptr;
    }
}

StripModeChoice::Strip TQV4_StripEditSect::Now() const {
    const bool normal = Controller().GetGlobalChannelStripMode() == ChannelStripMode::Normal;
    return {Controller(), mStrip, Controller().GetTrackDataIf(mStrip), kMainMode,
            normal ? kNoSessionMode : kChannelStripViewMode};
}
