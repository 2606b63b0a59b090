/*
 * Chooses the module that texts are loaded from as the library loads, and lets it go on unload.
 * The load hook finds the library's own module through the address of a variable in it and hands
 * that to DllMain, which keeps the resource library, or the own module as fallback, in
 * gResourceModule. That pointer is null before the load hook has run and again after unload.
 */
#include "core/ResourceModule.h"

#include "platform/cask/I18N_Utils.h"

#include <array>

namespace {

constexpr std::string_view kResourceSuffix = "_Resource";
constexpr std::array<std::string_view, 2> kModuleExtensions = {".so", ".dll"};
constexpr std::uint32_t kFileNameCapacity = 2048;

HMODULE gResourceModule = nullptr;

// Run by the loader as the library is loaded and unloaded. The library's own module is the one that holds this file.
[[gnu::constructor]] void AttachLibrary() { DllMain(Sys_ModuleOfAddress(&gResourceModule), kProcessAttach, nullptr); }
[[gnu::destructor]] void DetachLibrary() {
    HMODULE const self = Sys_ModuleOfAddress(&gResourceModule);
    DllMain(self, kProcessDetach, nullptr);
    Sys_ForgetModule(self);
}

HMODULE FindResourceModule(HMODULE ownModule) {
    std::array<char, kFileNameCapacity> fileName{};
    GetModuleFileNameA(ownModule, fileName.data(), kFileNameCapacity);
    const std::string resourceName = ResourceLibraryName(fileName.data());
    HMODULE resourceModule = I18N_Utils::GetResourceDLL(resourceName.c_str());
    return resourceModule != nullptr ? resourceModule : ownModule;
}

} // namespace

bool DllMain(HMODULE module, std::uint32_t reason, void* /*reserved*/) {
    switch (reason) {
    case kProcessAttach:
        SetResourceModule(FindResourceModule(module));
        break;
    case kProcessDetach:
        // The fallback is the library's own module, which was not loaded here and so must not be
        // freed here.
        if (gResourceModule != nullptr && gResourceModule != module) FreeLibrary(gResourceModule);
        SetResourceModule(nullptr);
        break;
    default:
        break;
    }
    return true;
}

void SetResourceModule(HMODULE module) { gResourceModule = module; }

HMODULE GetResourceModule() { return gResourceModule; }

std::string ResourceLibraryName(std::string_view fileName) {
    for (const std::string_view extension : kModuleExtensions) {
        // One extension at most is cut: "a.dll.so" gives "a.dll_Resource".
        if (fileName.ends_with(extension)) {
            fileName.remove_suffix(extension.size());
            break;
        }
    }
    std::string name(fileName);
    name += kResourceSuffix;
    return name;
}
