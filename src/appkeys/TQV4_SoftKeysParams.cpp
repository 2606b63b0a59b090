#include "appkeys/TQV4_SoftKeysParams.h"

#include "appkeys/TQV4_SoftKeysEditFuncPages.h"
#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_ComponentInterpreter.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <new>

namespace {
// The framework's ids of the two setup pages; every other page has id 0.
constexpr std::int16_t kPageId = 0;

template <class Page>
TSRX_ComponentInterpreter* Make(TQV4_Controller* unit, TSRX_ComponentSet* set, std::int16_t id = kPageId) {
    return new (std::nothrow) Page(unit, set, id);
}
} // namespace

TQV4_SoftKeysParams::TQV4_SoftKeysParams(TQV4_Controller* controller, TSRX_ComponentSet* parent)
    : TSRX_ComponentSet(controller, parent, SurfaceLayout::kSoftKeysSet, 0)
    , mUnit(controller) {
    mNumInterpreters = kNumPages;
}

TSRX_ComponentInterpreter* TQV4_SoftKeysParams::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kEditFunc1:
        return Make<TQV4_SoftKeysEditFunc1>(mUnit, this);
    case kEditFunc2:
        return Make<TQV4_SoftKeysEditFunc2>(mUnit, this);
    case kEditFunc3:
        return Make<TQV4_SoftKeysEditFunc3>(mUnit, this);
    default:
        return nullptr;
    }
}

void TQV4_SoftKeysParams::OpenSession(bool open) {
    // Every page redraws for the new session on the same cells; then page 0 is shown and drawn last.
    for (std::int16_t i = 0; i < GetNumSubSets(); ++i)
        if (TSRX_ComponentSet* subSet = GetSubSet(i)) subSet->OpenSession(open);
    for (std::int16_t i = 0; i < GetNumInterpreters(); ++i)
        if (TSRX_ComponentInterpreter* page = GetInterpreter(i)) page->OpenSession(open);
    ChangeActiveInterpreter(GetDefaultInterpreterIndex());
}
