/*
 * Sends one scribble-strip cell as a head, an attribute byte and six display bytes. Serialize
 * builds the padded cell first, because the attribute, which goes out ahead of the text, depends
 * on it.
 */
#include "core/TQV4_App2SRXScribbleStripMessage.h"

#include "core/SurfaceMessageType.h"
#include "platform/tarnext/TarnExt.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::uint8_t kBlank = 0x20;
constexpr std::uint8_t kFlagBit = 0x80;
} // namespace

TQV4_App2SRXScribbleStripMessage::TQV4_App2SRXScribbleStripMessage(TSRX_ComponentID id,
                                                                   std::span<const std::uint8_t> text,
                                                                   std::uint8_t attribute, std::uint8_t flag)
    : TSRX_OutMessage(MessageKind(SurfaceMessageType::ScribbleStrip), id)
    , mText(text)
    , mAttribute(attribute)
    , mFlag(flag) {}

std::size_t TQV4_App2SRXScribbleStripMessage::Serialize(std::span<std::uint8_t> buffer) const {
    Cmn_ByteWriter out(buffer);
    if (!SurfaceFrame::WriteHead(out, SurfaceMessageType::ScribbleStrip, SurfaceFrame::kScribbleStripLength,
                                 GetComponentID()))
        return 0;

    std::array<std::uint8_t, kCellLength> cell;
    cell.fill(kBlank);
    // The smaller size keeps the copy inside both text and cell; three bytes of text leave the
    // last three at 0x20.
    TarnMemCopy(cell.data(), mText.data(), static_cast<std::int32_t>(std::min(mText.size(), cell.size())));

    // Testing the padded cell treats an empty text and six spaces alike.
    const bool blank = std::all_of(cell.begin(), cell.end(), [](std::uint8_t byte) { return byte == kBlank; });
    // Attribute 0x02 with a non-zero flag becomes 0x82.
    const auto attribute = static_cast<std::uint8_t>(mFlag != 0 ? mAttribute | kFlagBit : mAttribute);
    SurfaceFrame::WriteU8(out, blank ? std::uint8_t{0} : attribute);
    out.WriteBytes(cell);
    return SurfaceFrame::kScribbleStripLength;
}
