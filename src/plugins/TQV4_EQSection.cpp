/*
 * Gives the shared section its EQ set ID and builds its mode by index: a plain interpreter for 0,
 * the EQ mode for 1. Following tracks and saving stay in the base class.
 */
#include "plugins/TQV4_EQSection.h"

#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_SurfaceLayout.h"
#include "plugins/TQV4_EQSectionMainMode.h"

#include <new>

namespace {
constexpr std::int16_t kSecondSetArgument = 400;
constexpr std::int16_t kModeId = 402;
} // namespace

TQV4_EQSection::TQV4_EQSection(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip)
    : TQV4_DedicatedPISection(controller, parent, strip, SurfaceLayout::kEQSet, kSecondSetArgument) {}

TQV4_EQSection::~TQV4_EQSection() = default;

// Returns null for an unknown index and also when memory runs out, as both allocations are
// nothrow.
TSRX_ComponentInterpreter* TQV4_EQSection::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kNoSessionMode:
        return new (std::nothrow) TSRX_ComponentInterpreter(mUnit, this, 0);
    case kSessionMode:
        // The mode drives the EQ strip whatever strip the section was given.
        return new (std::nothrow) TQV4_EQSectionMainMode(mUnit, this, kStrip, kModeId);
    default:
        return nullptr;
    }
}
