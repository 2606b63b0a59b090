#include "platform/system/Sys_Module.h"

#include "platform/system/Sys_ByteSource.h"
#include "platform/system/Sys_Error.h"
#include "platform/system/Sys_StringTable.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <link.h>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// One loaded module. The loader's record of the module identifies it; the name in that record tells a module
// from a later one that the loader happens to record at the same place.
struct Sys_Module {
    const link_map* record = nullptr;
    std::string loaderName;
    std::string path;
    void* loadHandle = nullptr; // held while loads > 0
    std::uint32_t loads = 0;
    bool loadedElsewhere = false; // first reached by address: kept for the life of the process
    bool tableRead = false;
    Sys_ImageStringTable table;
};

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::unique_ptr<Sys_Module>> modules;
};

// Never destroyed: a library releases its modules from its finaliser, and finalisers run after the static
// destructors at exit.
Registry& TheRegistry() {
    static Registry* const registry = new Registry;
    return *registry;
}

std::string ProgramPath() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

// The loader keeps the name it was given; a relative one is made full against the present directory.
std::string PathOf(const link_map& record) {
    if (record.l_name == nullptr || record.l_name[0] == '\0') return ProgramPath();
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(record.l_name, error);
    return error ? std::string(record.l_name) : path.lexically_normal().string();
}

std::string LoaderNameOf(const link_map& record) { return record.l_name != nullptr ? record.l_name : ""; }

// With the registry locked: the module of a loader record, entered when new.
Sys_Module* Enter(Registry& registry, const link_map* record, std::string loaderName, std::string path,
                  bool loadedElsewhere) {
    for (const std::unique_ptr<Sys_Module>& module : registry.modules) {
        if (module->record != record) continue;
        if (module->loaderName != loaderName && module->loads == 0) {
            // The module we knew here is gone and another took its place.
            module->loaderName = std::move(loaderName);
            module->path = std::move(path);
            module->tableRead = false;
            module->table = {};
        }
        return module.get();
    }
    auto module = std::make_unique<Sys_Module>();
    module->record = record;
    module->loaderName = std::move(loaderName);
    module->path = std::move(path);
    module->loadedElsewhere = loadedElsewhere;
    registry.modules.push_back(std::move(module));
    return registry.modules.back().get();
}

// With the registry locked: `handle` when it is a module's handle, else null.
Sys_Module* Known(Registry& registry, HMODULE handle) {
    const auto found = std::find_if(registry.modules.begin(), registry.modules.end(),
                                    [handle](const std::unique_ptr<Sys_Module>& m) { return m.get() == handle; });
    return found != registry.modules.end() ? found->get() : nullptr;
}

HMODULE ModuleOfRecord(const link_map* record, bool loadedElsewhere) {
    std::string path = PathOf(*record);
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    return Enter(registry, record, LoaderNameOf(*record), std::move(path), loadedElsewhere);
}

HMODULE ProgramModule() {
    void* const program = dlopen(nullptr, RTLD_LAZY);
    if (program == nullptr) return nullptr;
    link_map* record = nullptr;
    const bool found = dlinfo(program, RTLD_DI_LINKMAP, &record) == 0 && record != nullptr;
    dlclose(program); // the program stays loaded; its record with it
    return found ? ModuleOfRecord(record, true) : nullptr;
}

} // namespace

HMODULE LoadLibraryA(const char* path) {
    if (path == nullptr || path[0] == '\0') {
        SetLastError(kSysErrorModuleNotFound);
        return nullptr;
    }
    void* const handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    link_map* record = nullptr;
    if (handle == nullptr || dlinfo(handle, RTLD_DI_LINKMAP, &record) != 0 || record == nullptr) {
        if (handle != nullptr) dlclose(handle);
        SetLastError(kSysErrorModuleNotFound);
        return nullptr;
    }

    std::string fullPath = PathOf(*record);
    void* surplus = nullptr;
    Sys_Module* module = nullptr;
    {
        Registry& registry = TheRegistry();
        const std::lock_guard lock(registry.mutex);
        module = Enter(registry, record, LoaderNameOf(*record), std::move(fullPath), false);
        // One load of the loader's is held however often the module is loaded here; the count is kept here.
        (module->loads == 0 ? module->loadHandle : surplus) = handle;
        ++module->loads;
    }
    // Outside the lock: loading and unloading run the module's initialisers and finalisers, which may load modules.
    if (surplus != nullptr) dlclose(surplus);
    return module;
}

bool FreeLibrary(HMODULE handle) {
    void* release = nullptr;
    {
        Registry& registry = TheRegistry();
        const std::lock_guard lock(registry.mutex);
        Sys_Module* const module = Known(registry, handle);
        if (module == nullptr || module->loads == 0) {
            SetLastError(kSysErrorInvalidHandle);
            return false;
        }
        if (--module->loads == 0) {
            release = std::exchange(module->loadHandle, nullptr);
            if (!module->loadedElsewhere)
                std::erase_if(registry.modules,
                              [module](const std::unique_ptr<Sys_Module>& m) { return m.get() == module; });
        }
    }
    if (release != nullptr) dlclose(release);
    return true;
}

HMODULE Sys_ModuleOfAddress(const void* address) {
    Dl_info info{};
    void* record = nullptr;
    if (address == nullptr || dladdr1(address, &info, &record, RTLD_DL_LINKMAP) == 0 || record == nullptr) {
        SetLastError(kSysErrorModuleNotFound);
        return nullptr;
    }
    return ModuleOfRecord(static_cast<const link_map*>(record), true);
}

void Sys_ForgetModule(HMODULE handle) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const Sys_Module* const module = Known(registry, handle);
    if (module == nullptr || module->loads != 0) return;
    std::erase_if(registry.modules, [module](const std::unique_ptr<Sys_Module>& m) { return m.get() == module; });
}

std::uint32_t GetModuleFileNameA(HMODULE handle, char* buffer, std::uint32_t size) {
    if (handle == nullptr) handle = ProgramModule();
    std::string path;
    {
        Registry& registry = TheRegistry();
        const std::lock_guard lock(registry.mutex);
        const Sys_Module* const module = Known(registry, handle);
        if (module == nullptr) {
            SetLastError(kSysErrorInvalidHandle);
            return 0;
        }
        path = module->path;
    }
    if (buffer == nullptr || size == 0) {
        SetLastError(kSysErrorInsufficientBuffer);
        return 0;
    }
    const std::size_t copied = std::min<std::size_t>(path.size(), size - 1);
    std::memcpy(buffer, path.data(), copied);
    buffer[copied] = '\0';
    if (copied < path.size()) {
        SetLastError(kSysErrorInsufficientBuffer);
        return size;
    }
    return static_cast<std::uint32_t>(copied);
}

std::int32_t LoadStringA(HMODULE handle, std::uint32_t id, char* buffer, std::int32_t size) {
    if (buffer == nullptr || size <= 0) {
        SetLastError(kSysErrorInvalidParameter);
        return 0;
    }
    buffer[0] = '\0';
    if (handle == nullptr) handle = ProgramModule();

    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    Sys_Module* const module = Known(registry, handle);
    if (module == nullptr) {
        SetLastError(kSysErrorInvalidHandle);
        return 0;
    }
    if (!module->tableRead) {
        module->table = Sys_ReadImageStringTable(Sys_FileByteSource(module->path.c_str()));
        module->tableRead = true;
    }
    if (module->table.status != Sys_StringTableStatus::Present) {
        SetLastError(kSysErrorResourceDataNotFound);
        return 0;
    }
    const std::optional<std::string_view> text = module->table.table.Find(id);
    if (!text) {
        SetLastError(kSysErrorResourceNotFound);
        return 0;
    }
    const std::size_t copied = std::min(text->size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text->data(), copied);
    buffer[copied] = '\0';
    return static_cast<std::int32_t>(copied);
}
