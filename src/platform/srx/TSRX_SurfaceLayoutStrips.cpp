// The components of one channel strip: the fader section below, the edit keys, and the control section's six
// rows above. The fader and control sections share the elements that a row takes over when its function is
// flipped onto the fader, and the fader's own elements that a flipped row drives, so they list the same ids.
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <array>
#include <string>

namespace SurfaceLayout {
namespace {

// The second id field of each element of a strip (the first is the strip's relative index).
enum StripElement : std::uint16_t {
    kRecord = 0,
    kDisplay = 1,
    kSelect = 2,
    kSolo = 3,
    kMute = 4,
    kAutoMode = 5,
    kAutoLeds = 6, // write, touch, latch, read, trim
    kAutoTrim = 11,
    kVolumeFader = 12,
    kMixGroup = 13,
    kInput = 14,
    kNullUp = 15,
    kNullDown = 16,
    kBankLed = 17,
    kRowSelect = 20,
    kRowFunction = 26,
    kRowRotary = 32,
    kRowAuto = 38,
    kRowDisplay = 44,
    kRowMute = 50,
    kRowPre = 56,
    kRowDynamics = 62,
    kRowEQ = 68,
    kPageUp = 74,
    kPageDown = 75,
    kRowMeter = 80,
    kEditKeys = 90,
};
constexpr std::uint16_t kRows = 6;

// Names live as long as the layout: they are kept here.
const char* Named(const std::string& name) {
    static std::array<std::string, 256> names;
    static std::size_t used = 0;
    for (std::size_t i = 0; i < used; ++i)
        if (names[i] == name) return names[i].c_str();
    names.at(used) = name;
    return names[used++].c_str();
}

ComponentSetResourceEntry Entry(std::uint16_t element, Type type, const char* name) {
    return {{0, element}, type, name};
}

void AddRows(TSRX_ResourceMap::Entries& entries, std::uint16_t first, Type type, const char* name) {
    for (std::uint16_t row = 0; row < kRows; ++row)
        entries.push_back(Entry(static_cast<std::uint16_t>(first + row), type, Named(name + std::to_string(row + 1))));
}

TSRX_ResourceMap::Entries FaderSection() {
    TSRX_ResourceMap::Entries entries = {
        Entry(kRecord, kSwitch, "record"),     Entry(kDisplay, kScribble, "display"),
        Entry(kSelect, kSwitch, "select"),     Entry(kSolo, kSwitch, "solo"),
        Entry(kMute, kSwitch, "mute"),         Entry(kAutoMode, kSwitch, "automode"),
        Entry(kAutoLeds + 0, kLed, "write"),   Entry(kAutoLeds + 1, kLed, "touch"),
        Entry(kAutoLeds + 2, kLed, "latch"),   Entry(kAutoLeds + 3, kLed, "read"),
        Entry(kAutoLeds + 4, kLed, "trimled"), Entry(kAutoTrim, kSwitch, "trim"),
        Entry(kVolumeFader, kFader, "fader"),  Entry(kMixGroup, kLed, "group"),
        Entry(kInput, kSwitch, "input"),       Entry(kNullUp, kLed, "nullup"),
        Entry(kNullDown, kLed, "nulldown"),    Entry(kBankLed, kLed, "bank"),
    };
    AddRows(entries, kRowRotary, kRingRotary, "rotary");
    AddRows(entries, kRowDisplay, kScribble, "display");
    AddRows(entries, kRowSelect, kSwitch, "select");
    AddRows(entries, kRowFunction, kSwitch, "function");
    AddRows(entries, kRowAuto, kLed, "auto");
    return entries;
}

TSRX_ResourceMap::Entries EditSection() {
    static constexpr const char* kKeys[] = {"sends", "pan", "micpre", "input", "insert", "bypass", "eq", "dyn"};
    TSRX_ResourceMap::Entries entries;
    for (std::size_t key = 0; key < std::size(kKeys); ++key)
        entries.push_back(Entry(static_cast<std::uint16_t>(kEditKeys + key), kSwitch, kKeys[key]));
    return entries;
}

TSRX_ResourceMap::Entries ControlSection() {
    TSRX_ResourceMap::Entries entries;
    AddRows(entries, kRowSelect, kSwitch, "select");
    AddRows(entries, kRowFunction, kSwitch, "function");
    AddRows(entries, kRowRotary, kRingRotary, "rotary");
    AddRows(entries, kRowAuto, kLed, "auto");
    AddRows(entries, kRowDisplay, kScribble, "display");
    AddRows(entries, kRowMute, kLed, "mute");
    AddRows(entries, kRowPre, kLed, "pre");
    AddRows(entries, kRowDynamics, kLed, "dyn");
    AddRows(entries, kRowEQ, kLed, "eq");
    entries.push_back(Entry(kPageUp, kSwitch, "pageup"));
    entries.push_back(Entry(kPageDown, kSwitch, "pagedown"));
    // The fader's own elements, which a flipped row drives.
    entries.push_back(Entry(kVolumeFader, kFader, "fader"));
    entries.push_back(Entry(kDisplay, kScribble, "display"));
    entries.push_back(Entry(kNullUp, kLed, "nullup"));
    entries.push_back(Entry(kNullDown, kLed, "nulldown"));
    entries.push_back(Entry(kSelect, kSwitch, "select"));
    entries.push_back(Entry(kMute, kSwitch, "mute"));
    // Each row's ring meter shows itself on the row encoder's ring.
    for (std::uint16_t row = 0; row < kRows; ++row) {
        ComponentSetResourceEntry meter =
            Entry(static_cast<std::uint16_t>(kRowMeter + row), kRingMeter, Named("meter" + std::to_string(row + 1)));
        meter.shownOn = TSRX_ComponentID(0, static_cast<std::uint16_t>(kRowRotary + row));
        entries.push_back(meter);
    }
    return entries;
}

} // namespace

void AddStripSets(TSRX_ResourceMap& map) {
    map.AddSet(kFaderSectionSet, "fader", true, FaderSection());
    map.AddSet(kEditSectionSet, "edit", true, EditSection());
    map.AddSet(kControlSectionSet, "control", true, ControlSection());
}

} // namespace SurfaceLayout
