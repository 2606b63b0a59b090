/*
 * Holds a plug-in's controls, values, page tables and meters, and answers a surface's questions
 * about them. Controls and meters are numbered from 1, so 0 can mean an empty slot or no such
 * meter, while streams, pages and indexes start at 0. The constructor lays out the strip table and
 * the starting values from the description; later the Store methods change values and report
 * whether they did. Lookups with a number out of range give 0, -1, false or an empty text, so
 * callers may probe freely.
 */
#include "host/Insert.h"

#include "platform/srx/TSRX_StringUtils.h"
#include "platform/srx/TSRX_Utils.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace vandra {
namespace {
constexpr std::int32_t kBottom = TSRX_Utils::kMinExtValue;
constexpr std::int32_t kTop = TSRX_Utils::kMaxExtValue;
constexpr double kPercent = 100.0;

// The buffer must have room for kNameBuffer bytes. A longer name is cut to leave space for the
// terminator, which memcpy doesn't write.
void CopyName(const std::string& name, char* buffer) {
    const std::size_t size = std::min(name.size(), TInsertSectionDataIf::kNameBuffer - 1);
    std::memcpy(buffer, name.data(), size);
    buffer[size] = '\0';
}

// Rounds up, so a last page that is partly filled still counts: 13 entries at 12 a page give (13 +
// 11) / 12 = 2. No entries give no pages, and a page size of zero or less gives 0 instead of a
// division by zero.
std::int16_t PagesOf(std::size_t entries, std::int16_t perPage) {
    return perPage > 0 ? static_cast<std::int16_t>((entries + static_cast<std::size_t>(perPage) - 1) /
                                                   static_cast<std::size_t>(perPage))
                       : std::int16_t{0};
}
} // namespace

// The page tables are copied from mPlugIn, not from the parameter, which has already been moved
// from. This relies on mPlugIn being declared before mPageTables, as members are initialised in
// order of declaration.
Insert::Insert(Description plugIn, std::int16_t numStreams, ESMgr_StemFormat format)
    : mPlugIn(std::move(plugIn))
    , mPageTables(mPlugIn.pageTables)
    , mNumStreams(numStreams)
    , mFormat(format) {
    BuildStripTable();
    ResetValues();
}

// Splits the controls into continuous and stepped ones, keeping their order, and deals each sort
// out to its own half of the pages. With eight continuous controls and three switches there are
// max(2, 1) = 2 pages, so 24 slots: the seventh continuous control lands in slot 12, the first of
// page 1, and the first switch in slot 6.
void Insert::BuildStripTable() {
    std::vector<std::int32_t> encoders;
    std::vector<std::int32_t> keys;
    for (std::size_t i = 0; i < mPlugIn.controls.size(); ++i)
        (mPlugIn.controls[i].steps > 0 ? keys : encoders).push_back(static_cast<std::int32_t>(i + 1));
    const std::size_t pages =
        std::max((encoders.size() + kStripEncoders - 1) / kStripEncoders, (keys.size() + kStripKeys - 1) / kStripKeys);
    // Whole pages are allocated and filled with 0, so the slots that the shorter list leaves over
    // read as empty, and GetNumPages can divide the size evenly.
    mStripTable.assign(pages * (kStripEncoders + kStripKeys), 0);
    for (std::size_t i = 0; i < encoders.size(); ++i)
        mStripTable[(i / kStripEncoders) * (kStripEncoders + kStripKeys) + i % kStripEncoders] = encoders[i];
    for (std::size_t i = 0; i < keys.size(); ++i)
        mStripTable[(i / kStripKeys) * (kStripEncoders + kStripKeys) + kStripEncoders + i % kStripKeys] = keys[i];
}

void Insert::ResetValues() {
    ControlValues start{};
    // Room for at least one stream is kept even if fewer were asked for. Every value other than
    // the main one starts at 0.
    mControlValues.assign(static_cast<std::size_t>(std::max<std::int16_t>(mNumStreams, 1)),
                          std::vector<ControlValues>(mPlugIn.controls.size(), start));
    // Switches start off, at the bottom of the range; continuous controls in the middle.
    for (auto& stream : mControlValues)
        for (std::size_t i = 0; i < stream.size(); ++i)
            stream[i][static_cast<std::size_t>(EPlugInControlValue::Value)] =
                GetControlDefault(static_cast<std::int32_t>(i + 1));
}

void Insert::EndTouches() {
    for (auto& stream : mControlValues)
        for (ControlValues& control : stream)
            control[static_cast<std::size_t>(EPlugInControlValue::Touch)] = 0;
}

// An unknown control also gets 0, the same answer as a continuous one.
std::int32_t Insert::GetControlDefault(std::int32_t control) const {
    const Control* found = FindControl(control);
    return found != nullptr && found->steps > 0 ? kBottom : 0;
}

// When the window doesn't show this stream, the three outputs are left untouched, so the caller
// must look at the result first.
bool Insert::GetWindowState(std::int16_t stream, std::uint8_t& flag, std::int16_t& value1, std::int16_t& value2) const {
    if (!IsWindowOpen(stream)) return false;
    flag = mWindowFlag;
    value1 = mWindowValues[0];
    value2 = mWindowValues[1];
    return true;
}

void Insert::SetWindowState(std::uint8_t flag, std::int16_t value1, std::int16_t value2) {
    mWindowFlag = flag;
    mWindowValues = {value1, value2};
}

void Insert::GetName(char* buffer) const { CopyName(mPlugIn.name, buffer); }

// The strip and generic tables exist for every plug-in; any other code must be among those that
// the plug-in lists. The leading :: reaches the platform's PageTable codes, because inside this
// class the plain name means the nested struct.
bool Insert::HasPageTable(std::uint32_t code, std::int16_t controlsPerPage) const {
    if (controlsPerPage <= 0 || !HasPlugIn()) return false;
    return code == ::PageTable::kStrip || code == ::PageTable::kGeneric ||
           std::any_of(mPageTables.begin(), mPageTables.end(), [&](const PageTable& t) { return t.code == code; });
}

std::int16_t Insert::GetNumPages(std::uint32_t code, std::int16_t controlsPerPage) const {
    // A superfader page without a table of its own always holds eight controls, whatever count was
    // asked for: 20 controls make (20 + 7) / 8 = 3 pages. The second call passes the generic code,
    // so it doesn't come back here.
    if (code == ::PageTable::kSuperfader && !HasPageTable(code, controlsPerPage) && HasPlugIn())
        return GetNumPages(::PageTable::kGeneric, kSuperfaderStrips);
    if (!HasPageTable(code, controlsPerPage)) return 0;
    // The strip's page size is fixed at twelve; controlsPerPage only has to be positive.
    if (code == ::PageTable::kStrip) return PagesOf(mStripTable.size(), kStripEncoders + kStripKeys);
    return PagesOf(mPlugIn.controls.size(), controlsPerPage);
}

std::int32_t Insert::GetPageTableControl(std::uint32_t code, std::int16_t controlsPerPage, std::int16_t page,
                                         std::int16_t index) const {
    if (code == ::PageTable::kSuperfader && !HasPageTable(code, controlsPerPage) && HasPlugIn()) {
        // Sixteen slots cover eight controls, each of them on a rotary and on the key eight slots
        // later. On page 1, slots 3 and 11 both become index 3 and so give control 1 * 8 + 3 + 1 =
        // 12.
        if (page < 0 || index < 0 || index >= 2 * kSuperfaderStrips) return 0;
        return GetPageTableControl(::PageTable::kGeneric, kSuperfaderStrips, page,
                                   static_cast<std::int16_t>(index % kSuperfaderStrips));
    }
    if (!HasPageTable(code, controlsPerPage) || page < 0 || index < 0) return 0;
    if (code == ::PageTable::kStrip) {
        // The strip's pages hold twelve controls; further slots of a page of the strip's size are empty.
        if (index >= kStripEncoders + kStripKeys) return 0;
        const auto slot =
            static_cast<std::size_t>(page) * (kStripEncoders + kStripKeys) + static_cast<std::size_t>(index);
        return slot < mStripTable.size() ? mStripTable[slot] : 0;
    }
    // Without this bound, an index past the page would run on into the controls of the next one.
    if (index >= controlsPerPage) return 0;
    // Every table other than the strip's is served in the plain order of the controls. At eight a
    // page, page 2 and index 3 give control 20, or 0 if the plug-in has only 19.
    const std::int32_t number = page * controlsPerPage + index + 1;
    return number <= GetNumControls() ? number : 0;
}

// The one place where a control number is checked and turned into a position in the list. The
// pointer leads into mPlugIn, so it mustn't outlive this insert.
const Insert::Control* Insert::FindControl(std::int32_t control) const {
    return control >= 1 && control <= GetNumControls() ? &mPlugIn.controls[static_cast<std::size_t>(control - 1)]
                                                       : nullptr;
}

void Insert::GetControlName(std::int32_t control, char* buffer) const {
    const Control* found = FindControl(control);
    CopyName(found != nullptr ? found->name : std::string(), buffer);
}

std::int16_t Insert::GetControlSteps(std::int32_t control) const {
    const Control* found = FindControl(control);
    return found != nullptr ? found->steps : std::int16_t{0};
}

// A 0 can be a stored value as well as the answer for an unknown stream or control; HasControl
// tells them apart.
std::int32_t Insert::GetControlValue(std::int16_t stream, std::int32_t control, EPlugInControlValue value) const {
    if (!HasStream(stream) || FindControl(control) == nullptr) return 0;
    return mControlValues[static_cast<std::size_t>(stream)][static_cast<std::size_t>(control - 1)]
                         [static_cast<std::size_t>(value)];
}

void Insert::GetControlValueText(std::int16_t stream, std::int32_t control, char* buffer) const {
    const Control* found = FindControl(control);
    if (found == nullptr) {
        buffer[0] = '\0';
        return;
    }
    const std::int32_t value = GetControlValue(stream, control, EPlugInControlValue::Value);
    // Only controls with exactly two steps read On or Off, and anything above the bottom is On.
    // Both this format and the percentage below fill six characters, so the text keeps its width.
    if (found->steps == 2) {
        std::snprintf(buffer, kNameBuffer, "%6s", value > kBottom ? "On" : "Off");
        return;
    }
    // The subtraction is done in double, so the span of the range can't overflow a 32-bit integer.
    // The bottom gives 0 and the top 100.
    const double percent = kPercent * (static_cast<double>(value) - kBottom) / (static_cast<double>(kTop) - kBottom);
    std::snprintf(buffer, kNameBuffer, "%5.1f%%", percent);
}

// The result speaks only for the value passed in; storing one of the two bypass values may have
// changed the other as well. An unchanged number returns early and leaves both alone.
bool Insert::StoreValue(EInsertValue value, std::int32_t number) {
    std::int32_t& stored = mValues[static_cast<std::size_t>(value)];
    if (stored == number) return false;
    stored = number;
    // The plug-in's bypass and its streams' bypasses are one state seen two ways.
    const std::int32_t all = (1 << mNumStreams) - 1;
    std::int32_t& streams = mValues[static_cast<std::size_t>(EInsertValue::StreamBypasses)];
    std::int32_t& combined = mValues[static_cast<std::size_t>(EInsertValue::Bypass)];
    // Mixed doesn't say which streams are bypassed, so it leaves their bits as they are. Otherwise
    // all bits are set for kBypassOut and cleared for the rest.
    if (value == EInsertValue::Bypass && number != kBypassMixed) streams = number == kBypassOut ? all : 0;
    // Only the bits of streams that exist count. With two streams the mask is 3: bits 0 give
    // kBypassIn, 3 gives kBypassOut, and 1 or 2 gives kBypassMixed.
    if (value == EInsertValue::StreamBypasses)
        combined = (number & all) == 0 ? kBypassIn : (number & all) == all ? kBypassOut : kBypassMixed;
    return true;
}

bool Insert::StoreControlValue(std::int16_t stream, std::int32_t control, EPlugInControlValue value,
                               std::int32_t number) {
    if (!HasStream(stream) || FindControl(control) == nullptr) return false;
    std::int32_t& stored = mControlValues[static_cast<std::size_t>(stream)][static_cast<std::size_t>(control - 1)]
                                         [static_cast<std::size_t>(value)];
    // Clamped before the comparison, so turning further past an end that is already reached
    // reports no change. The other kinds of value are stored as given.
    if (value == EPlugInControlValue::Value) number = std::clamp(number, kBottom, kTop);
    if (stored == number) return false;
    stored = number;
    return true;
}

// ---- Meters -------------------------------------------------------------------------------------------------------

std::int16_t Insert::GetNumStreamMeters(std::int16_t stream) const {
    return HasPlugIn() && HasStream(stream) ? static_cast<std::int16_t>(mMeterKinds.size()) : std::int16_t{0};
}

// The -1 also covers an empty insert and an unknown stream, since both have a meter count of 0.
std::int16_t Insert::GetMeterKind(std::int16_t stream, std::int16_t meterId) const {
    if (meterId < 1 || meterId > GetNumStreamMeters(stream)) return -1;
    return mMeterKinds[static_cast<std::size_t>(meterId - 1)];
}

void Insert::GetMeterData(std::int16_t stream, std::int16_t meterId, MeterDataRecord* out) const {
    if (out == nullptr) return;
    MeterDataRecord::Sample sample;
    // A meter that doesn't exist still has a sample written, the default one, so the record never
    // keeps an old reading.
    switch (GetMeterKind(stream, meterId)) {
    case kLevelMeter:
        sample = mLevel;
        break;
    case kReductionMeter:
        // The louder the track, the more a dynamics plug-in takes away: a quarter of the level.
        sample.value1 = sample.value2 = mLevel.value1 / 4;
        break;
    default:
        break;
    }
    out->SetSample(0, sample);
}

// The strip numbers its kinds from 2, so the offset turns level 0 into 2 and reduction 1 into 3
// before the comparison.
std::int16_t Insert::GetNumMeters(std::int16_t stream, std::int16_t kind) const {
    std::int16_t count = 0;
    for (std::int16_t id = 1; id <= GetNumStreamMeters(stream); ++id)
        if (GetMeterKind(stream, id) + kStripLevelKind == kind) ++count;
    return count;
}

// The index counts only meters of the wanted kind, because seen++ runs only after the kind has
// matched. With level, reduction and level meters, strip kind 2 and index 1 give id 3.
std::uint32_t Insert::GetMeterID(std::int16_t stream, std::int16_t kind, std::int16_t index) const {
    std::int16_t seen = 0;
    for (std::int16_t id = 1; id <= GetNumStreamMeters(stream); ++id)
        if (GetMeterKind(stream, id) + kStripLevelKind == kind && seen++ == index)
            return static_cast<std::uint32_t>(id);
    return 0;
}

// A meter's group depends on its kind and on whether a lower id has the same kind. Two level
// meters followed by a reduction meter fall into InputLevel, OutputLevel and GainReduction; a
// further level meter would join OutputLevel.
bool Insert::IsInGroup(std::int16_t stream, std::int16_t meterId, ESectionMeterGroup group) const {
    const std::int16_t kind = GetMeterKind(stream, meterId);
    if (kind < 0) return false;
    bool first = true;
    for (std::int16_t id = 1; id < meterId; ++id)
        first = first && GetMeterKind(stream, id) != kind;
    if (kind == kLevelMeter) return group == (first ? ESectionMeterGroup::InputLevel : ESectionMeterGroup::OutputLevel);
    return group == (first ? ESectionMeterGroup::GainReduction : ESectionMeterGroup::SecondReduction);
}

std::int16_t Insert::GetNumMeters(std::int16_t stream, ESectionMeterGroup group) const {
    std::int16_t count = 0;
    for (std::int16_t id = 1; id <= GetNumStreamMeters(stream); ++id)
        if (IsInGroup(stream, id, group)) ++count;
    return count;
}

// Walks the ids in the same order as the count above, so each index from 0 to that count less one
// finds a meter, and any other index gives 0.
std::uint32_t Insert::GetMeterID(std::int16_t stream, ESectionMeterGroup group, std::int16_t index) const {
    std::int16_t seen = 0;
    for (std::int16_t id = 1; id <= GetNumStreamMeters(stream); ++id)
        if (IsInGroup(stream, id, group) && seen++ == index) return static_cast<std::uint32_t>(id);
    return 0;
}

} // namespace vandra
