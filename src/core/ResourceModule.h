// The resource module: the one module from which the library loads all its texts.
//
// When the library is loaded it looks beside its own file for a localised resource library, named after its file
// with "_Resource" in place of the module extension, and takes its texts from there when it exists, else from its
// own table. All units share the choice; it is made once on load and released on unload.
#pragma once

#include "platform/system/Sys_Module.h"

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::uint32_t kProcessDetach = 0;
inline constexpr std::uint32_t kProcessAttach = 1;

// The library's entry for load (kProcessAttach) and unload (kProcessDetach) of `module`, its own module; other
// reasons do nothing. Returns true in every case.
bool DllMain(HMODULE module, std::uint32_t reason, void* reserved);

void SetResourceModule(HMODULE module);
HMODULE GetResourceModule();

// The name under which the resource library of the module file `fileName` is looked for: the file name without a
// trailing module extension (".so" or ".dll", as written in lower case), followed by "_Resource".
std::string ResourceLibraryName(std::string_view fileName);
