/*
 * Creates the soft-key pages as sub-set 0 and a single interpreter for the page keys, which is
 * handed those pages and therefore needs them to exist first.
 */
#include "appkeys/TQV4_SoftKeys.h"

#include "appkeys/TQV4_SoftKeysParams.h"
#include "appkeys/TQV4_SoftKeysSessMode.h"
#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <new>

TQV4_SoftKeys::TQV4_SoftKeys(TQV4_Controller* controller, TSRX_ComponentSet* parent)
    : TSRX_ComponentSet(controller, parent, SurfaceLayout::kPageKeysSet, 0)
    , mUnit(controller) {
    mNumSubSets = 1;
    mNumInterpreters = 1;
}

TSRX_ComponentSet* TQV4_SoftKeys::CreateSubSet(std::int16_t index) {
    return index == 0 ? new (std::nothrow) TQV4_SoftKeysParams(mUnit, this) : nullptr;
}

TSRX_ComponentInterpreter* TQV4_SoftKeys::CreateInterpreter(std::int16_t index) {
    // Without the sub-set, for instance after a failed allocation, no interpreter is made either.
    auto* pages = static_cast<TQV4_SoftKeysParams*>(GetSubSet(0));
    return index == 0 && pages != nullptr ? new (std::nothrow) TQV4_SoftKeysSessMode(mUnit, this, pages) : nullptr;
}
