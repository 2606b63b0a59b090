// Units made by the module itself: it is opened with the dynamic loader, and its two exports create and delete
// one unit object each.
#pragma once

#include "desk/UnitFactory.h"

#include <cstdint>
#include <string>

namespace desk {

class ModuleUnitFactory final : public UnitFactory {
public:
    // Opens the module and finds its exports; throws DeskError when either fails.
    explicit ModuleUnitFactory(std::string path);
    ~ModuleUnitFactory() override;

    // The module next to the running executable.
    static std::string DefaultPath();

    TSRX_Controller* Create(ESRX_UnitType kind) override;
    void Destroy(ESRX_UnitType kind, TSRX_Controller* unit) override;
    Sys_FileLoc GetLocation() const override { return Sys_FileLoc(mPath); }

private:
    using CreateFn = std::int32_t (*)(std::int32_t, void**);
    using DeleteFn = std::int32_t (*)(std::int32_t, void*);

    std::string mPath;
    void* mHandle = nullptr;
    CreateFn mCreate = nullptr;
    DeleteFn mDelete = nullptr;
};

} // namespace desk
