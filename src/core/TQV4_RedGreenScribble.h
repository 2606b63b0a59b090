// A six-character scribble cell of the surface: its text in one of the cell colours (property 0), with a flag
// (property 1) shown as the top bit of the cell's attribute.
//
// Printable single-byte characters are shown as they are; a double-byte character is shown only when the scribble
// character map gives it one of the surface's extra display codes; everything else shows as '?'. A text longer
// than the cell is cut at its width, a shorter one filled with blanks.
#pragma once

#include "platform/srx/TSRX_Scribble.h"

class ScribbleCharMap;

class TQV4_RedGreenScribble : public TSRX_Scribble {
public:
    static constexpr std::int16_t kCellWidth = 6;

    TQV4_RedGreenScribble(TSRX_IOMgr* ioMgr, TSRX_StringUtils* stringUtils, TSRX_ComponentID id, std::int16_t width,
                          const ScribbleCharMap* charMap);

    bool IsPropertySupported(std::int32_t property) const override { return property == 0 || property == 1; }

protected:
    void SendToHardware(const char* text) override;

private:
    // The display byte of the character that starts at `character`.
    std::uint8_t DisplayByte(const char* character) const;

    const ScribbleCharMap* mCharMap;
};
