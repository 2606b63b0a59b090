// Stepping through multi-byte text, and finding the resource library that holds a module's localised texts.
//
// Text follows the system code page (Sys_CodePage.h): a character is one byte, or a lead byte and the byte after
// it. A lead byte just before the terminating zero is a character of one byte, so that no step crosses the end.
#pragma once

#include "platform/system/Sys_CodePage.h"
#include "platform/system/Sys_Module.h"

#include <cstdint>

namespace I18N_Utils {

// Loads the resource library at `path`: the path as given, else with ".so" added. Null when neither loads. The
// library is released with FreeLibrary.
HMODULE GetResourceDLL(const char* path);

namespace Detail {
// The code page's answer for a byte that may lead a character; plain characters are told apart inline.
bool IsLeadByte(char byte);
inline bool MayLead(char byte) { return static_cast<unsigned char>(byte) >= kSysFirstPossibleLeadByte; }
} // namespace Detail

// 0 when `character` starts with a single-byte character (or is null), non-zero when with a lead byte.
inline std::int32_t I18NCharacterByteType(const char* character) {
    return character != nullptr && Detail::MayLead(*character) && Detail::IsLeadByte(*character) ? 1 : 0;
}

// The bytes of the character at `character`: 1 or 2; 0 for a null pointer.
inline std::int32_t I18NCharacterByteSize(const char* character) {
    if (character == nullptr) return 0;
    return Detail::MayLead(character[0]) && Detail::IsLeadByte(character[0]) && character[1] != '\0' ? 2 : 1;
}

// The character after the one at `text`; `text` itself at the terminating zero.
inline const char* _CharNext(const char* text) {
    if (text == nullptr || *text == '\0') return text;
    return text + I18NCharacterByteSize(text);
}

} // namespace I18N_Utils
