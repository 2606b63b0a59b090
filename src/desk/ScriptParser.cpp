/*
 * Turns script text into checked commands. Parse cuts the text into numbered lines and hands each
 * to ParseLine, which drops the comment, splits the rest into words and picks a branch by the
 * first word; the longer commands have parse functions of their own. Names are looked up through
 * the resolver and the value tables, and numbers are held to their ranges here. A wrong line is
 * reported by throwing DeskError, which Parse collects so that one pass finds the errors of the
 * whole script.
 */
#include "desk/ScriptParser.h"

#include "desk/DeskError.h"
#include "desk/InputFrame.h"
#include "host/HostStateField.h"
#include "host/ValueNames.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TSRX_SurfaceLayout.h"
#include "platform/srx/TTrackDataIf.h"

#include <charconv>
#include <limits>
#include <string>

namespace desk {
namespace {

using Kind = ScriptCommand::Kind;

// In ticks; at 60 ticks a second this is a little over four and a half hours.
constexpr std::int64_t kMaxWait = 1'000'000;
// The tracks of the built-in session; a line naming one that the session lacks fails as it is played.
constexpr std::int64_t kMaxTrack = 96;
// Sends, inserts and streams count from 0, unlike tracks, so 4 allows five sends.
constexpr std::int64_t kLastSend = 4;
constexpr std::int64_t kLastInsert = 4;
constexpr std::int64_t kLastStream = 7;
// A pan control by its type on the first side, seven further on the second side of a stereo output.
constexpr std::int64_t kSecondSidePan = kNumPanControlTypes;
constexpr const char* kValueUsage = "value TRACK [main|send S] [pan CONTROL] [insert I [control C]] FIELD N";
constexpr const char* kOfferUsage = "offer STRIP TRACK main|send S|insert I [stream K]";
constexpr const char* kHostTrackUsage = "host track T armed|micpre|targetable 0|1, or host track T name NAME";

// Splits at blanks, tabs and carriage returns, so lines that end in CR LF read like the others.
// The words are views into `line` and are valid only as long as its text is; a command that keeps
// a word has to copy it into a string.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t begin = line.find_first_not_of(" \t\r", at);
        if (begin == std::string_view::npos) break;
        // The last word has no separator after it: find_first_of then gives npos, which the min
        // turns into the end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t\r", begin), line.size());
        words.push_back(line.substr(begin, end - begin));
        at = end;
    }
    return words;
}

// Reads the whole word as a decimal number and checks it against `low` and `high`, both included.
// `what` names the value in the error message.
std::int64_t Number(std::string_view word, std::string_view what, std::int64_t low, std::int64_t high) {
    std::int64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [rest, failure] = std::from_chars(word.data(), end, value);
    // from_chars stops at the first character it cannot use, so `12x` yields 12 with `rest` short
    // of the end, and is refused by the second test. It takes no leading plus sign either, so `+5`
    // fails.
    if (failure != std::errc() || rest != end)
        throw DeskError(std::string(what) + " must be a number, not '" + std::string(word) + "'");
    if (value < low || value > high)
        throw DeskError(std::string(what) + " must be from " + std::to_string(low) + " to " + std::to_string(high) +
                        ", not " + std::string(word));
    return value;
}

std::uint8_t HexByte(std::string_view word) {
    std::string_view digits = word;
    // from_chars does not accept a base prefix, even for base 16, so it is removed first.
    if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    const auto [rest, failure] = std::from_chars(digits.data(), end, value, 16);
    // A bare `0x` leaves no digits, and more than two digits would not fit a byte: `7` and `0x7F`
    // pass, `100` does not. The error quotes the word as written, prefix included.
    if (digits.empty() || digits.size() > 2 || failure != std::errc() || rest != end)
        throw DeskError("a packet byte is one or two hex digits, not '" + std::string(word) + "'");
    return static_cast<std::uint8_t>(value);
}

// Throws when the condition fails, so code after a call may rely on it, such as on the number of
// words before indexing them.
void Expect(bool condition, const char* usage) {
    if (!condition) throw DeskError(std::string("usage: ") + usage);
}

// Faders and encoders belong here as well as keys, because their touch goes down and up as a key
// does.
bool IsTouchable(std::int16_t type) {
    using namespace SurfaceLayout;
    return type == kSwitch || type == kFader || type == kRotary || type == kRingRotary || type == kJogWheel;
}

bool IsEncoder(std::int16_t type) {
    using namespace SurfaceLayout;
    return type == kRotary || type == kRingRotary || type == kJogWheel;
}

std::string HostFieldNames() {
    std::string names;
    for (const auto& field : vandra::HostStateFields())
        names += (names.empty() ? "" : " ") + std::string(field.name);
    return names;
}

// The value of that name in a holder's table, or an error that lists the names.
template <class Value, std::size_t N>
std::size_t ValueIndex(const std::array<std::string_view, N>& names, std::string_view name, const char* holder) {
    // `Value` is the enum that the table is for; its number is what ValuePath::value stores, so
    // the index has meaning only together with the path's holder.
    if (const auto found = vandra::FindValueName<Value>(names, name)) return static_cast<std::size_t>(*found);
    throw DeskError(std::string("unknown value '") + std::string(name) + "' of " + holder + ": expected one of " +
                    vandra::JoinValueNames(names));
}

// Takes a control's name or its number. A name means the first side; the second side can be
// reached only by number.
EPanControlType PanControl(std::string_view word, bool& firstSide) {
    firstSide = true;
    if (const auto named = vandra::FindValueName<EPanControlType>(vandra::kPanControlNames, word)) return *named;
    // A word that does not start with a digit is taken for a mistyped name, so its error lists the
    // names. This covers negative numbers too.
    if (word.empty() || word.front() < '0' || word.front() > '9')
        throw DeskError("unknown pan control '" + std::string(word) + "': expected 0 to " +
                        std::to_string(2 * kSecondSidePan - 1) + " or one of " +
                        vandra::JoinValueNames(vandra::kPanControlNames));
    const std::int64_t number = Number(word, "a pan control", 0, 2 * kSecondSidePan - 1);
    // With seven control types, 9 is control 2 of the second side: 9 is not below 7, and 9 % 7 is
    // 2.
    firstSide = number < kSecondSidePan;
    return static_cast<EPanControlType>(number % kSecondSidePan);
}

// `value TRACK [main|send S] [pan CONTROL] [insert I [control C]] FIELD N`
ScriptCommand ParseValue(const std::vector<std::string_view>& words) {
    using Holder = ValuePath::Holder;
    // Four words are the least: the verb, the track, FIELD and N. This also keeps the `size() - 2`
    // below from wrapping round.
    Expect(words.size() >= 4, kValueUsage);
    ScriptCommand command;
    command.kind = Kind::Value;
    ValuePath& path = command.path;
    path.track = static_cast<std::uint32_t>(Number(words[1], "the track", 1, kMaxTrack));
    // FIELD and N are the last two words, so `end` is FIELD's index and the holder's parts lie
    // from 2 up to it. In `value 3 send 2 pan 9 FIELD 5`, `end` is 6 and `at` goes from 2 to 4 to
    // 6.
    const std::size_t end = words.size() - 2;
    std::size_t at = 2;
    // The word after a part's name, which must come before FIELD.
    auto next = [&] {
        // Without this test, `value 3 send FIELD 5` would read FIELD as the send's number.
        Expect(at + 1 < end, kValueUsage);
        return words[at + 1];
    };
    if (at < end && (words[at] == "main" || words[at] == "send")) {
        path.holder = Holder::Output;
        path.main = words[at] == "main";
        if (!path.main) path.send = static_cast<std::int16_t>(Number(next(), "the send", 0, kLastSend));
        // `main` stands alone, while `send` also uses up the number after it.
        at += path.main ? 1 : 2;
        // A pan control is looked for only after an output, so `pan` straight after the track ends
        // in the usage error.
        if (at < end && words[at] == "pan") {
            path.holder = Holder::Pan;
            path.pan = PanControl(next(), path.firstSide);
            at += 2;
        }
    } else if (at < end && words[at] == "insert") {
        path.holder = Holder::Insert;
        path.insert = static_cast<std::int16_t>(Number(next(), "the insert", 0, kLastInsert));
        at += 2;
        if (at < end && words[at] == "control") {
            path.holder = Holder::Control;
            path.control =
                static_cast<std::int32_t>(Number(next(), "the control", 1, std::numeric_limits<std::int16_t>::max()));
            at += 2;
        }
    }
    // Words between the holder and FIELD that no branch took leave `at` short of `end`; they are
    // an error and are not skipped.
    Expect(at == end, kValueUsage);
    const std::string_view field = words[end];
    // Each holder has its own table, so the same field name can be right for one holder and
    // unknown for another. That is why the field is looked up only once the whole path is read.
    switch (path.holder) {
    case Holder::Track:
        path.value = ValueIndex<ETrackValue>(vandra::kTrackValueNames, field, "a track");
        break;
    case Holder::Output:
        path.value = ValueIndex<EOutputValue>(vandra::kOutputValueNames, field, "an output");
        break;
    case Holder::Pan:
        path.value = ValueIndex<EPanValue>(vandra::kPanValueNames, field, "a pan control");
        break;
    case Holder::Insert:
        path.value = ValueIndex<EInsertValue>(vandra::kInsertValueNames, field, "an insert");
        break;
    case Holder::Control:
        path.value = ValueIndex<EPlugInControlValue>(vandra::kPlugInControlValueNames, field, "a plug-in control");
        break;
    }
    command.text = field;
    // Only the width of the value is checked here, not what the field itself can hold.
    command.value = Number(words[end + 1], "the value of " + command.text, std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max());
    return command;
}

// `host track T armed|micpre|targetable 0|1`, `host track T name NAME`
ScriptCommand ParseHostTrack(const std::vector<std::string_view>& words) {
    // Exactly five words, for both forms: a name with a blank in it makes a sixth word and is
    // refused.
    Expect(words.size() == 5, kHostTrackUsage);
    ScriptCommand command;
    command.kind = Kind::HostTrack;
    command.track = static_cast<std::uint32_t>(Number(words[2], "the track", 1, kMaxTrack));
    command.text = words[3];
    // The name is handled first because its last word is free text; the other fields take 0 or 1
    // and share the number check below.
    if (command.text == "name") {
        if (words[4].size() >= TTrackDataIf::kNameBuffer)
            throw DeskError("a track's name has at most " + std::to_string(TTrackDataIf::kNameBuffer - 1) +
                            " characters");
        command.name = words[4];
        return command;
    }
    Expect(command.text == "armed" || command.text == "micpre" || command.text == "targetable", kHostTrackUsage);
    command.value = Number(words[4], command.text, 0, 1);
    return command;
}

// `offer STRIP TRACK main|send S|insert I [stream K]`
ScriptCommand ParseOffer(const std::vector<std::string_view>& words, const ElementResolver& resolver) {
    // The bounds cover the shortest form, `main`, and the longest, an insert with its stream. Each
    // target then checks its own exact count before it reads further words.
    Expect(words.size() >= 4 && words.size() <= 7, kOfferUsage);
    ScriptCommand command;
    command.kind = Kind::Offer;
    StripOffer& offer = command.offer;
    std::string error;
    const auto strip = resolver.ResolveStrip(words[1], error);
    if (!strip) throw DeskError(error);
    offer.unit = strip->unit;
    offer.strip = strip->strip;
    offer.track = static_cast<std::uint32_t>(Number(words[2], "the track", 1, kMaxTrack));
    const std::string_view target = words[3];
    if (target == "main") {
        Expect(words.size() == 4, kOfferUsage);
        offer.type = FloatingStripTarget::kMainOutput;
    } else if (target == "send") {
        Expect(words.size() == 5, kOfferUsage);
        offer.type = FloatingStripTarget::kSend;
        offer.first = static_cast<std::int16_t>(Number(words[4], "the send", 0, kLastSend));
    } else if (target == "insert") {
        // Six words would be `stream` without its number. With five, the stream stays at 0.
        Expect(words.size() == 5 || (words.size() == 7 && words[5] == "stream"), kOfferUsage);
        offer.type = FloatingStripTarget::kInsert;
        offer.first = static_cast<std::int16_t>(Number(words[4], "the insert", 0, kLastInsert));
        if (words.size() == 7) offer.second = static_cast<std::int16_t>(Number(words[6], "the stream", 0, kLastStream));
    } else {
        // Expect throws here, so no offer is returned with its type still kNone.
        Expect(false, kOfferUsage);
    }
    return command;
}

} // namespace

// Resolves the name, then checks that the element's type suits the command, so that a fader cannot
// be turned or a lamp pressed. The resolver's own reason becomes the error when the name is
// unknown.
Element ScriptParser::ParseElement(std::string_view text, Kind kind) const {
    std::string error;
    const auto element = mResolver.Resolve(text, error);
    if (!element) throw DeskError(error);
    const std::string quoted = std::string("'").append(text).append("'");
    switch (kind) {
    case Kind::Press:
    case Kind::Release:
    case Kind::Tap:
        if (!IsTouchable(element->type)) throw DeskError(quoted + " is no key, fader or encoder: nothing to press");
        break;
    case Kind::Move:
        if (element->type != SurfaceLayout::kFader) throw DeskError(quoted + " is no fader: nothing to move");
        break;
    case Kind::Turn:
        if (!IsEncoder(element->type)) throw DeskError(quoted + " is no encoder: nothing to turn");
        break;
    // Printing reads an element and does not operate it, so any type will do.
    default:
        break;
    }
    return *element;
}

std::optional<ScriptCommand> ScriptParser::ParseLine(std::string_view line) const {
    // The comment is cut before the split, so a `#` inside a word ends the line there too. Without
    // one, find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    const auto words = Words(line);
    if (words.empty()) return std::nullopt;
    const std::string_view verb = words[0];
    const std::size_t args = words.size() - 1;
    ScriptCommand command;

    if (verb == "press" || verb == "release" || verb == "tap") {
        command.kind = verb == "press" ? Kind::Press : verb == "release" ? Kind::Release : Kind::Tap;
        Expect(args == 1, "press|release|tap SECTION.ELEMENT");
        command.element = ParseElement(words[1], command.kind);
    } else if (verb == "move") {
        command.kind = Kind::Move;
        Expect(args == 2, "move SECTION.ELEMENT 0..1023");
        command.element = ParseElement(words[1], command.kind);
        command.value = Number(words[2], "a fader position", 0, InputFrame::kMaxFaderPosition);
    } else if (verb == "turn") {
        command.kind = Kind::Turn;
        Expect(args == 2, "turn SECTION.ELEMENT STEPS");
        command.element = ParseElement(words[1], command.kind);
        command.value = Number(words[2], "the steps", InputFrame::kMinRotarySteps, InputFrame::kMaxRotarySteps);
    } else if (verb == "packet") {
        command.kind = Kind::Packet;
        // At least one byte has to follow the unit.
        Expect(args >= 2, "packet center|packN HEX HEX ...");
        std::string error;
        const auto unit = mResolver.ResolveUnit(words[1], error);
        if (!unit) throw DeskError(error);
        command.unit = *unit;
        // Words 0 and 1 are the verb and the unit, so the bytes start at 2.
        for (std::size_t i = 2; i < words.size(); ++i)
            command.bytes.push_back(HexByte(words[i]));
        if (command.bytes.size() > kMaxPacketSize)
            throw DeskError("a packet holds at most " + std::to_string(kMaxPacketSize) + " bytes");
    } else if (verb == "wait") {
        command.kind = Kind::Wait;
        Expect(args == 1, "wait TICKS");
        command.value = Number(words[1], "the ticks", 0, kMaxWait);
    } else if (verb == "session") {
        Expect(args == 1, "session open|close|reopen");
        if (words[1] == "open")
            command.kind = Kind::SessionOpen;
        else if (words[1] == "close")
            command.kind = Kind::SessionClose;
        else if (words[1] == "reopen")
            command.kind = Kind::SessionReopen;
        else
            Expect(false, "session open|close|reopen");
    } else if (verb == "restart") {
        command.kind = Kind::Restart;
        Expect(args == 0, "restart");
    } else if (verb == "host" && args >= 1 && words[1] == "track") {
        // This branch has to stay ahead of the plain `host` branch, which would look for a host
        // field called `track`. A lone `host` fails the `args` test and gets its usage error
        // there.
        command = ParseHostTrack(words);
    } else if (verb == "value") {
        command = ParseValue(words);
    } else if (verb == "offer") {
        command = ParseOffer(words, mResolver);
    } else if (verb == "host") {
        command.kind = Kind::Host;
        Expect(args == 2, "host FIELD N");
        const auto* field = vandra::FindHostStateField(words[1]);
        if (field == nullptr)
            throw DeskError("unknown host field '" + std::string(words[1]) + "': expected one of " + HostFieldNames());
        command.text = words[1];
        // The upper limit comes from the field's own table entry, so each field is held to its own
        // range.
        command.value = Number(words[2], "the value of " + command.text, 0, field->maxValue);
    } else if (verb == "print") {
        command.kind = Kind::Print;
        Expect(args == 1, "print SECTION.ELEMENT");
        command.text = words[1];
        command.element = ParseElement(words[1], command.kind);
    } else if (verb == "show") {
        command.kind = Kind::Show;
        Expect(args == 0, "show");
    } else if (verb == "trace") {
        // The count is tested first, so `words[1]` is not read when `trace` stands alone.
        Expect(args == 1 && (words[1] == "on" || words[1] == "all" || words[1] == "off"), "trace on|all|off");
        command.kind = words[1] == "on" ? Kind::TraceOn : words[1] == "all" ? Kind::TraceAll : Kind::TraceOff;
    } else {
        throw DeskError(
            "unknown command '" + std::string(verb) +
            "': expected press release tap move turn packet wait session restart host value offer print show "
            "trace");
    }
    return command;
}

// Goes on after a wrong line, so `lines` may hold commands although `errors` is not empty; a
// caller that wants all or nothing has to look at `errors` first.
ScriptParser::Script ScriptParser::Parse(std::string_view text) const {
    Script script;
    std::size_t number = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        // Counted before parsing, so blank, comment and wrong lines keep the numbers an editor
        // shows.
        ++number;
        try {
            if (auto command = ParseLine(text.substr(at, end - at)))
                script.lines.push_back({number, std::move(*command)});
        } catch (const DeskError& error) {
            // Only DeskError is a fault of the script; other exceptions leave Parse.
            script.errors.push_back({number, error.what()});
        }
        if (end == text.size()) break;
        at = end + 1;
    }
    return script;
}

} // namespace desk
