/*
 * Turns a text into a fixed-width row of display bytes and sends it with a colour and a flag.
 * SendToHardware walks the text character by character, DisplayByte maps each one to a single
 * byte, and blanks fill the rest, so a short text also overwrites the tail of a longer one shown
 * before.
 */
#include "core/TQV4_RedGreenScribble.h"

#include "core/ScribbleCharMap.h"
#include "core/SurfaceLedFrame.h"
#include "core/TQV4_App2SRXScribbleStripMessage.h"
#include "platform/cask/I18N_Utils.h"
#include "platform/srx/TSRX_IOMgr.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::uint8_t kBlank = 0x20;
constexpr std::uint8_t kUnknown = '?';
constexpr std::uint8_t kLastPrintable = 0x7E;
constexpr std::int32_t kDoubleByte = 2;
} // namespace

TQV4_RedGreenScribble::TQV4_RedGreenScribble(TSRX_IOMgr* ioMgr, TSRX_StringUtils* stringUtils, TSRX_ComponentID id,
                                             std::int16_t width, const ScribbleCharMap* charMap)
    : TSRX_Scribble(ioMgr, stringUtils, id, width, 0)
    , mCharMap(charMap) {}

std::uint8_t TQV4_RedGreenScribble::DisplayByte(const char* character) const {
    if (I18N_Utils::I18NCharacterByteType(character) == 0) {
        const auto byte = static_cast<std::uint8_t>(*character);
        return byte >= kBlank && byte <= kLastPrintable ? byte : kUnknown;
    }
    if (mCharMap != nullptr && I18N_Utils::I18NCharacterByteSize(character) == kDoubleByte) {
        if (const auto code = mCharMap->Find(DoubleByteCharCode(character))) return *code;
    }
    return kUnknown;
}

void TQV4_RedGreenScribble::SendToHardware(const char* text) {
    if (GetIOMgr() == nullptr) return;
    std::array<std::uint8_t, kMaxText> cell{};
    // The width bounds both the loop and the fill, so it is clamped to the array's size; a
    // negative width gives an empty row.
    const auto width = static_cast<std::size_t>(std::clamp<std::int16_t>(GetWidth(), 0, kMaxText));
    std::size_t count = 0;
    // Counts characters, not bytes: a double-byte character takes one position. A null text acts
    // as an empty one and blanks the cell.
    for (const char* c = text == nullptr ? "" : text; *c != '\0' && count < width; c = I18N_Utils::_CharNext(c))
        cell[count++] = DisplayByte(c);
    std::fill(cell.begin() + static_cast<std::ptrdiff_t>(count), cell.begin() + static_cast<std::ptrdiff_t>(width),
              kBlank);

    const std::uint8_t colour = SurfaceColourCode(static_cast<std::uint32_t>(GetProperty(0)));
    const std::uint8_t flag = GetProperty(1) != 0 ? 1 : 0;
    GetIOMgr()->SendOutgoingMessage(
        TQV4_App2SRXScribbleStripMessage(GetFrameID(), std::span(cell).first(width), colour, flag), 0);
}
