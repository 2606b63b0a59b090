/*
 * Loads resource libraries with a second attempt under a longer name, and forwards lead-byte
 * questions to the system code page.
 */
#include "platform/cask/I18N_Utils.h"

#include "platform/system/Sys_CodePage.h"

#include <string>

HMODULE I18N_Utils::GetResourceDLL(const char* path) {
    if (path == nullptr || path[0] == '\0') return nullptr;
    if (HMODULE module = LoadLibraryA(path)) return module;
    return LoadLibraryA((std::string(path) + ".so").c_str());
}

// The cast keeps bytes from 0x80 up from becoming negative where char is signed.
bool I18N_Utils::Detail::IsLeadByte(char byte) { return Sys_IsLeadByte(static_cast<unsigned char>(byte)); }
