// The system code page for multi-byte text: which bytes open a double-byte character.
//
// One setting for the whole process, as the system's locale would give it. Code page 1252 (the default) is
// single-byte throughout; code page 932 opens a double-byte character with a byte from 0x81 to 0x9F or from
// 0xE0 to 0xFC. The second byte of a double-byte character is not checked: any byte but the terminating zero ends
// the character.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t kSysCodePageWestern = 1252;
inline constexpr std::uint32_t kSysCodePageJapanese = 932;
// No code page opens a double-byte character with a lower byte: plain text steps without asking the code page.
inline constexpr int kSysFirstPossibleLeadByte = 0x81;

// Selects the code page; false, and the setting unchanged, for a code page this layer does not know.
bool Sys_SetCodePage(std::uint32_t codePage);
std::uint32_t Sys_GetCodePage();

// Whether `byte` (a value from 0 to 255, as from an unsigned char) opens a double-byte character in the current
// code page. Values outside 0 to 255, end-of-file among them, are never lead bytes.
bool Sys_IsLeadByte(int byte);
