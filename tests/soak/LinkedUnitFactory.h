// Units made by the module's own exports, linked into the test rather than opened, so that a test can look inside
// them. They read their texts from the module file as the opened module does.
#pragma once

#include "desk/UnitFactory.h"

#include <cstdint>
#include <string>

extern "C" std::int32_t SOCCreateObject(std::int32_t unitType, void** outObject);
extern "C" std::int32_t SOCDeleteObject(std::int32_t unitType, void* object);

namespace soak {

class LinkedUnitFactory final : public desk::UnitFactory {
public:
    TSRX_Controller* Create(ESRX_UnitType kind) override {
        void* unit = nullptr;
        return SOCCreateObject(kind, &unit) == 0 ? static_cast<TSRX_Controller*>(unit) : nullptr;
    }
    void Destroy(ESRX_UnitType kind, TSRX_Controller* unit) override { SOCDeleteObject(kind, unit); }
    Sys_FileLoc GetLocation() const override {
        return Sys_FileLoc(std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME);
    }
};

} // namespace soak
