/*
 * Supplies what the shared strip section needs to run the fader modes: a rule naming the special
 * modes, a factory that builds a mode from its index, and a snapshot of the strip's present state
 * for the choice. The choosing itself is not done here.
 */
#include "strips/TQV4_StripFaderSect.h"

#include "core/TQV4_Controller.h"
#include "strips/TQV4_StripFaderSectBaseMode.h"
#include "strips/TQV4_StripFaderSectNoSessMode.h"
#include "strips/TQV4_StripFaderSectSFPIMode.h"
#include "strips/TQV4_StripFaderSectStdMode.h"
#include "strips/TQV4_StripFaderSectTkAmMode.h"

namespace {
// Matched by position, so the order of the entries matters. The standard mode is passed to the
// base constructor separately.
constexpr StripModeChoice::Rule kRule = {
    TQV4_StripFaderSect::kPlugInMode,  TQV4_StripFaderSect::kTrackArmMode, TQV4_StripFaderSect::kNoSessionMode,
    TQV4_StripFaderSect::kNoTrackMode, TQV4_StripFaderSect::kNoTrackMode,
};
// These ids are handed to the modes and are not the indices that CreateInterpreter switches on:
// index 4 gets id 148, index 3 gets id 151.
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
    : TQV4_StripSection(controller, parent, strip, relativeIndex, 2, 3, kRule, kStandardMode) {
    mNumSubSets = 0;
    mNumInterpreters = kNumModes;
}

// Views 1 to 8 map to the standard mode; 0, 9 and above give the no-session mode. A negative value
// cast to unsigned becomes huge and falls in the second group.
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
        return new TQV4_StripFaderSectSFPIMode(controller, this, mStrip, kPlugInId);
    // An index outside 0 to 4 yields null.
    default:
        return nullptr;
    }
}

std::int16_t TQV4_StripFaderSect::GetSessionInterpreterIndex() {
    return Controller().GetTrackDataIf(mStrip) != nullptr ? kStandardMode : kNoTrackMode;
}

StripModeChoice::Strip TQV4_StripFaderSect::Now() const {
    return {Controller(), mStrip, Controller().GetTrackDataIf(mStrip), kStandardMode,
            ChannelStripModeToInterpreter(static_cast<std::uint32_t>(Controller().GetGlobalChannelStripMode()))};
}
