#include "platform/cask/I18N_Utils.h"

#include "platform/system/Sys_CodePage.h"

#include <string>

namespace {

bool IsLeadByte(char byte) { return Sys_IsLeadByte(static_cast<unsigned char>(byte)); }

} // namespace

HMODULE I18N_Utils::GetResourceDLL(const char* path) {
    if (path == nullptr || path[0] == '\0') return nullptr;
    if (HMODULE module = LoadLibraryA(path)) return module;
    return LoadLibraryA((std::string(path) + ".so").c_str());
}

std::int32_t I18N_Utils::I18NCharacterByteType(const char* character) {
    return character != nullptr && IsLeadByte(*character) ? 1 : 0;
}

std::int32_t I18N_Utils::I18NCharacterByteSize(const char* character) {
    if (character == nullptr) return 0;
    return IsLeadByte(character[0]) && character[1] != '\0' ? 2 : 1;
}

const char* I18N_Utils::_CharNext(const char* text) {
    if (text == nullptr || *text == '\0') return text;
    return text + I18NCharacterByteSize(text);
}
