/*
 * Sets up the dynamics panel as a dedicated plug-in section over the dynamics component set and
 * makes the interpreter for each mode index: a plain one without a session, the dynamics main mode
 * with one.
 */
#include "plugins/TQV4_DYNSection.h"

#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_SurfaceLayout.h"
#include "plugins/TQV4_DYNSectionMainMode.h"

#include <new>

namespace {
constexpr std::int16_t kSecondSetArgument = 401;
constexpr std::int16_t kModeId = 403;
} // namespace

TQV4_DYNSection::TQV4_DYNSection(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip)
    : TQV4_DedicatedPISection(controller, parent, strip, SurfaceLayout::kDynamicsSet, kSecondSetArgument) {}

TQV4_DYNSection::~TQV4_DYNSection() = default;

// Gives null for an unknown index and also when memory runs out, since the allocations do not
// throw.
TSRX_ComponentInterpreter* TQV4_DYNSection::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kNoSessionMode:
        return new (std::nothrow) TSRX_ComponentInterpreter(mUnit, this, 0);
    case kSessionMode:
        // The mode drives the dynamics strip whatever strip the section was given.
        return new (std::nothrow) TQV4_DYNSectionMainMode(mUnit, this, kStrip, kModeId);
    default:
        return nullptr;
    }
}
