/*
 * Opens the module once in the constructor, keeps its two entry points and sends Create and
 * Destroy through them. The handle stays open until the destructor runs. A unit's code lies in the
 * module, so units have to go through Destroy while the factory still lives.
 */
#include "desk/ModuleUnitFactory.h"

#include "desk/DeskError.h"
#include "platform/srx/TSRX_Controller.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace desk {
namespace {

std::string LoaderError() {
    const char* text = dlerror();
    // dlerror gives null when no failure is pending, and a std::string must not be built from
    // null.
    return text != nullptr ? text : "unknown error";
}

} // namespace

ModuleUnitFactory::ModuleUnitFactory(std::string path)
    : mPath(std::move(path)) {
    mHandle = dlopen(mPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (mHandle == nullptr) throw DeskError("cannot load the module: " + LoaderError());
    mCreate = reinterpret_cast<CreateFn>(dlsym(mHandle, "SOCCreateObject"));
    mDelete = reinterpret_cast<DeleteFn>(dlsym(mHandle, "SOCDeleteObject"));
    if (mCreate == nullptr || mDelete == nullptr) {
        // The destructor does not run for a constructor that throws, so the handle is closed here.
        dlclose(mHandle);
        throw DeskError(mPath + " is not a surface module: SOCCreateObject or SOCDeleteObject is missing");
    }
}

ModuleUnitFactory::~ModuleUnitFactory() { dlclose(mHandle); }

std::string ModuleUnitFactory::DefaultPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without a readable link to the executable, the current folder is searched instead.
    const std::filesystem::path folder = error ? std::filesystem::current_path() : self.parent_path();
    return (folder / HALVERN_MODULE_NAME).string();
}

TSRX_Controller* ModuleUnitFactory::Create(ESRX_UnitType kind) {
    void* object = nullptr;
    // 0 done, -1 a kind the module does not know; the object is the unit seen as its framework controller.
    return mCreate(kind, &object) == 0 ? static_cast<TSRX_Controller*>(object) : nullptr;
}

void ModuleUnitFactory::Destroy(ESRX_UnitType kind, TSRX_Controller* unit) {
    if (unit != nullptr) mDelete(kind, unit);
}

} // namespace desk
