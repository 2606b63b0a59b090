// Writes the six display bytes of one scribble-strip cell of the surface, with the cell's attribute.
//
// A cell of six blanks is sent with attribute 0, whatever the attribute and flag: an empty cell shows no colour.
#pragma once

#include "platform/srx/TSRX_IOMessage.h"

class TQV4_App2SRXScribbleStripMessage final : public TSRX_OutMessage {
public:
    static constexpr std::size_t kCellLength = 6;

    // `text` lends the cell's display bytes for the life of the message; a shorter text is filled with blanks and
    // bytes beyond the sixth are not shown. A non-zero flag sets the attribute's top bit.
    TQV4_App2SRXScribbleStripMessage(TSRX_ComponentID id, std::span<const std::uint8_t> text, std::uint8_t attribute,
                                     std::uint8_t flag);

    std::size_t Serialize(std::span<std::uint8_t> buffer) const override;

private:
    std::span<const std::uint8_t> mText;
    std::uint8_t mAttribute;
    std::uint8_t mFlag;
};
