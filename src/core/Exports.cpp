// The module's outside face: the two functions through which Vandra creates and deletes one object per unit.
//
// The object handed out is the new controller seen as its framework base; it is destroyed through its virtual
// destructor, so either known unit code destroys either kind of unit. Nothing thrown inside ever leaves here.
#include "core/TQV4_CenterSection.h"
#include "core/TQV4_FaderPack.h"
#include "platform/cask/Cmn_Assert.h"

#include <cstdint>
#include <new>

extern "C" __attribute__((visibility("default"))) std::int32_t SOCCreateObject(std::int32_t unitType, void** outObject);
extern "C" __attribute__((visibility("default"))) std::int32_t SOCDeleteObject(std::int32_t unitType, void* object);

namespace {
constexpr std::int32_t kDone = 0;
constexpr std::int32_t kUnknownUnit = -1;
constexpr std::int32_t kNullResultLine = 33;

template <class Unit>
std::int32_t Create(void** outObject) {
    TSRX_Controller* unit = new (std::nothrow) Unit();
    if (unit == nullptr) return kUnknownUnit;
    *outObject = unit;
    return kDone;
}
} // namespace

std::int32_t SOCCreateObject(std::int32_t unitType, void** outObject) {
    if (outObject == nullptr) {
        Cmn_Assert::HandleMagicAssert(false, Cmn_Assert::JoinText("outObject!=NULL", "src/core/UQV4_Exports").c_str(),
                                      kNullResultLine);
        return kUnknownUnit;
    }
    *outObject = nullptr;
    try {
        if (unitType > 1000)
            return unitType == kSRX_CenterSection ? Create<TQV4_CenterSection>(outObject) : kUnknownUnit;
        if (unitType > 0) return unitType == kSRX_FaderPack ? Create<TQV4_FaderPack>(outObject) : kUnknownUnit;
        return kDone;
    } catch (...) {
        *outObject = nullptr;
        return kUnknownUnit;
    }
}

std::int32_t SOCDeleteObject(std::int32_t unitType, void* object) {
    if (object == nullptr || unitType <= 0) return kDone;
    if (unitType != kSRX_CenterSection && unitType != kSRX_FaderPack) return kUnknownUnit;
    try {
        delete static_cast<TSRX_Controller*>(object);
    } catch (...) {
        // A destructor that throws has already done what it could.
    }
    return kDone;
}
