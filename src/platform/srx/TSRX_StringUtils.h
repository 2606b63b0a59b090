// Text fitting for the surface's fixed-width displays: cutting and padding texts to cells of six characters and
// taking one cell-wide section of a longer text, and numbers in a fixed count of figures.
#pragma once

#include "platform/srx/TInsertValues.h"

#include <cstddef>
#include <cstdint>
#include <span>

class TSRX_StringUtils {
public:
    // `text` cut or padded with blanks to exactly `width` characters, written into `out` (width + 1 bytes).
    static void NormalizeStringLength(const char* text, std::int16_t width, std::span<char> out);
    // `c` added after the null-terminated text in `text`, when the buffer has room for it and a new terminator.
    static void AppendChar(std::span<char> text, char c);
    // `c` put before the null-terminated text in `text`, when the buffer has room for it and the terminator.
    static void PrependChar(std::span<char> text, char c);
    // Section `section` (0 first) of `width` characters of `text`, padded with blanks; blank past the end.
    static void GetFixedStringSection(const char* text, std::int16_t section, std::int16_t width, std::span<char> out);
    // The last `width` decimal figures of `number`'s magnitude, with leading zeros, written into `out`
    // (width + 1 bytes).
    static void GetNumStr(std::int32_t number, std::int16_t width, std::span<char> out);

    // In place on a terminated text in `text`: every letter made upper case, a plug-in name's trailing width in
    // brackets (" (mono)") taken off, and trailing blanks taken off in whole runs of `multiple`, so that the text
    // keeps whole cells.
    static void ToUpper(std::span<char> text);
    static void StripEffectWidthSuffix(std::span<char> text);
    static void StripTrailingWhiteSpaceByMultiple(std::span<char> text, std::int16_t multiple);
    // A plug-in's width in one cell, right-justified: its format ("Stereo"), "m" before it for a multi-mono
    // plug-in, or input and output ("M>S") for one that changes the width. Written into `out` (7 bytes or more).
    static void GetEffectWidthLongSuffixRightJ(ESMgr_StemFormat input, ESMgr_StemFormat output, bool multiMono,
                                               std::span<char> out);
};
