// Stepping through multi-byte text, and finding the resource library that holds a module's localised texts.
//
// Text follows the system code page (Sys_CodePage.h): a character is one byte, or a lead byte and the byte after
// it. A lead byte just before the terminating zero is a character of one byte, so that no step crosses the end.
#pragma once

#include "platform/system/Sys_Module.h"

#include <cstdint>

namespace I18N_Utils {

// Loads the resource library at `path`: the path as given, else with ".so" added. Null when neither loads. The
// library is released with FreeLibrary.
HMODULE GetResourceDLL(const char* path);

// 0 when `character` starts with a single-byte character (or is null), non-zero when with a lead byte.
std::int32_t I18NCharacterByteType(const char* character);

// The bytes of the character at `character`: 1 or 2; 0 for a null pointer.
std::int32_t I18NCharacterByteSize(const char* character);

// The character after the one at `text`; `text` itself at the terminating zero.
const char* _CharNext(const char* text);

} // namespace I18N_Utils
