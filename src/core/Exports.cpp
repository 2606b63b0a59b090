// The module's outside face: the two functions through which Vandra creates and deletes one object per unit.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t SOCCreateObject(std::int32_t unitType, void** outObject);
extern "C" __attribute__((visibility("default"))) std::int32_t SOCDeleteObject(std::int32_t unitType, void* object);

std::int32_t SOCCreateObject(std::int32_t unitType, void** outObject) {
    if (outObject != nullptr) *outObject = nullptr;
    return unitType > 0 ? -1 : 0;
}

std::int32_t SOCDeleteObject(std::int32_t unitType, void* object) {
    if (object == nullptr || unitType <= 0) return 0;
    return -1;
}
