/*
 * Builds the desk's trace lines, one string per event, with no line break at the end. A line
 * starts with a word for its kind and goes on with fields parted by blanks. The public functions
 * share a few helpers: Code for four-character codes, HexBytes for raw bytes, Source for the name
 * a token came under. Nothing is kept between calls.
 */
#include "desk/TraceFormat.h"

#include "platform/srx/FourCC.h"
#include "platform/srx/SRX_Types.h"

#include <cstdio>

namespace desk::TraceFormat {
namespace {

std::string Code(std::uint32_t code) { return FourCCText(code).data(); }

// Keys and modifiers code their direction differently: a key event is compared with two constants,
// and a value that is neither is printed as a number; for a modifier anything but 0 is down.
std::string Direction(std::int32_t eventOrDown, bool isKeyEvent) {
    if (isKeyEvent)
        return eventOrDown == kVirtualKeyDown ? "down"
               : eventOrDown == kVirtualKeyUp ? "up"
                                              : std::to_string(eventOrDown);
    return eventOrDown != 0 ? "down" : "up";
}

std::string Output(bool main, std::int16_t send) { return main ? "main" : "send " + std::to_string(send); }

std::string Source(std::string_view strip, const TSDSName& name) {
    using EKind = TSDSName::EKind;
    const std::string onStrip = std::string(strip) + " ";
    // What A and B hold depends on the kind: for a section or pan, A tells main from send and B is
    // the send; for an effect or group, A is its number. Kinds that belong to no strip ignore
    // `strip`.
    switch (name.Kind()) {
    case EKind::None:
        return "none";
    case EKind::Controller:
        return "controller";
    case EKind::AllControllers:
        return "all";
    case EKind::ControllerStrip:
        return std::string(strip);
    case EKind::Base:
        return onStrip + "track";
    case EKind::Section:
        return onStrip + Output(name.A() != 0, name.B());
    case EKind::Effect:
        return onStrip + "insert " + std::to_string(name.A());
    // A is the low half and B the high one: A = 5, B = 1 gives 65541. Going through uint16_t first
    // keeps a negative half from spreading its sign upwards, so A = -1, B = 0 gives 65535.
    case EKind::PlugInControl:
        // The control's number packs its page and index in two halves.
        return onStrip + "control " +
               std::to_string(static_cast<std::uint32_t>(static_cast<std::uint16_t>(name.A())) |
                              static_cast<std::uint32_t>(static_cast<std::uint16_t>(name.B())) << 16);
    case EKind::Pan:
        return onStrip + "pan " + Output(name.A() != 0, name.B());
    case EKind::Group:
        return "group " + std::to_string(name.A());
    case EKind::TimeSource:
        return "time";
    }
    return "none";
}

} // namespace

std::string HexBytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 3);
    for (const std::uint8_t byte : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", byte);
        if (!text.empty()) text += ' ';
        text += digits;
    }
    return text;
}

std::string Frame(std::string_view unit, std::span<const std::uint8_t> frame) {
    return "frame " + std::string(unit) + " " + HexBytes(frame);
}

std::string Input(std::string_view unit, std::span<const std::uint8_t> packet) {
    return "input " + std::string(unit) + " " + HexBytes(packet);
}

std::string Token(std::string_view unit, std::string_view strip, const TSDSName& source, const SZunSDSToken& token,
                  std::size_t listeners) {
    return "token " + Code(token.GetClass()) + " " + Code(token.GetID()) + " " + std::string(unit) + " " +
           Source(strip, source) + " heard " + std::to_string(listeners);
}

std::string Command(const TSRX_Command& command) {
    switch (command.kind) {
    case TSRX_Command::kModifierKeys:
        return "modifier " + Code(command.code) + " " + Direction(command.Arg(0), false);
    case TSRX_Command::kKey: {
        char key[12];
        // %02X sets a least width, not a limit: 0x138 prints as 138. The buffer has room for the
        // eight digits of a 32-bit code and the closing zero. A key has its direction in the
        // second argument, a modifier in the first.
        std::snprintf(key, sizeof key, "%02X", command.code);
        return "key " + std::string(key) + " " + Direction(command.Arg(1), true);
    }
    case TSRX_Command::kCommand:
    case TSRX_Command::kTransport:
    case TSRX_Command::kJogWheel:
        break;
    }
    std::string text = "command " + Code(command.code);
    for (std::size_t i = 0; i < command.numArgs; ++i)
        text.append(" ").append(std::to_string(command.Arg(i)));
    return text;
}

std::string Broadcast(const SZunSDSToken& token) {
    std::string text = "broadcast " + Code(token.GetClass()) + " " + Code(token.GetID());
    const std::string payload = HexBytes(token.Payload());
    // Without a payload the line ends at the id, with no trailing blank.
    return payload.empty() ? text : text + " " + payload;
}

std::string Meters(std::string_view strip, const vandra::MeterRequest& request) {
    std::string text = std::string("meters ") + (request.on ? "on " : "off ") + Code(request.code) + " " +
                       std::string(strip) + " track " + std::to_string(request.track);
    // An effect meter is named by insert, stream and meter, so its line ends here; other requests
    // name an output and a channel instead.
    if (request.code == SEffectMeterRequestToken::kId)
        return text + " insert " + std::to_string(request.insert) + " stream " + std::to_string(request.stream) +
               " meter " + std::to_string(request.meterId);
    text += request.main ? " main" : " send " + std::to_string(request.send);
    return text + " channel " +
           (request.channel == vandra::MeterSubscriptions::kAllChannels ? std::string("all")
                                                                        : std::to_string(request.channel));
}

} // namespace desk::TraceFormat
