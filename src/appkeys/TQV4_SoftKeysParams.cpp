#include "appkeys/TQV4_SoftKeysParams.h"

#include "appkeys/TQV4_SoftKeysEditFuncPages.h"
#include "appkeys/TQV4_SoftKeysEditModes.h"
#include "appkeys/TQV4_SoftKeysEditTools.h"
#include "appkeys/TQV4_SoftKeysMeterPages.h"
#include "appkeys/TQV4_SoftKeysMgmtPages.h"
#include "appkeys/TQV4_SoftKeysMidiPages.h"
#include "appkeys/TQV4_SoftKeysNoMode.h"
#include "appkeys/TQV4_SoftKeysSetupPages.h"
#include "appkeys/TQV4_SoftKeysShowHidePages.h"
#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_ComponentInterpreter.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <new>

namespace {
// The framework's ids of the two setup pages; every other page has id 0.
constexpr std::int16_t kSetup1Id = 350;
constexpr std::int16_t kSetup2Id = 351;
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
    case kNoMode:
        return Make<TQV4_SoftKeysNoMode>(mUnit, this);
    case kEditTools:
        return Make<TQV4_SoftKeysEditTools>(mUnit, this);
    case kEditModes:
        return Make<TQV4_SoftKeysEditModes>(mUnit, this);
    case kEditFunc1:
        return Make<TQV4_SoftKeysEditFunc1>(mUnit, this);
    case kEditFunc2:
        return Make<TQV4_SoftKeysEditFunc2>(mUnit, this);
    case kEditFunc3:
        return Make<TQV4_SoftKeysEditFunc3>(mUnit, this);
    case kMgmtWin:
        return Make<TQV4_SoftKeysMgmtWin>(mUnit, this);
    case kMgmtPList:
        return Make<TQV4_SoftKeysMgmtPList>(mUnit, this);
    case kMgmtTrack:
        return Make<TQV4_SoftKeysMgmtTrack>(mUnit, this);
    case kMgmtGroup:
        return Make<TQV4_SoftKeysMgmtGroup>(mUnit, this);
    case kShowHide:
        return Make<TQV4_SoftKeysShowHide>(mUnit, this);
    case kMidi1:
        return Make<TQV4_SoftKeysMidi1>(mUnit, this);
    case kMidi2:
        return Make<TQV4_SoftKeysMidi2>(mUnit, this);
    case kAudioFile:
        return Make<TQV4_SoftKeysAudioFile>(mUnit, this);
    case kSetup1:
        return Make<TQV4_SoftKeysSetup1Mode>(mUnit, this, kSetup1Id);
    case kSetup2:
        return Make<TQV4_SoftKeysSetup2Mode>(mUnit, this, kSetup2Id);
    case kMeter1:
        return Make<TQV4_SoftKeysMeter1Mode>(mUnit, this);
    case kMemLoc1:
        return Make<TQV4_SoftKeysMemLoc1>(mUnit, this);
    case kMemLoc2:
        return Make<TQV4_SoftKeysMemLoc2>(mUnit, this);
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
