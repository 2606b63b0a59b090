/*
 * Draws the session summary, or a prompt when no session is open, into the cells of the six keys.
 * SyncParamDisplay does the work and runs again whenever the session information changes; it looks
 * up texts by id, so LoadL10NStrings has to have loaded them before. Values are turned into texts
 * through small tables, with a question mark for those not listed.
 */
#include "appkeys/TQV4_SoftKeysNoMode.h"

#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "resources/LibraryStrings.h"

#include <algorithm>
#include <utility>

using Page = TQV4_SoftKeysNoMode;

using namespace LibraryText;

namespace {
// Pairs a rate in hertz with its text id. LoadL10NStrings walks this table, so a rate added here
// has its text loaded as well.
constexpr std::array<std::pair<std::int32_t, std::int16_t>, 6> kSampleRates = {{
    {44100, k44100Text},
    {48000, k48000Text},
    {88200, k88200Text},
    {96000, k96000Text},
    {176400, k176400Text},
    {192000, k192000Text},
}};
constexpr std::array<std::pair<std::int32_t, std::int16_t>, 3> kFileTypes = {{
    {SRX_SessionInfo::kZrfx, kZrfxText},
    {SRX_SessionInfo::kWav, kWavText},
    {SRX_SessionInfo::kAiff, kAiffText},
}};

// This label and the time code rates are fixed strings, not library texts, and need no loading.
constexpr const char* kTimecodeText = "Tcode:";
// What a value without a text of its own shows.
constexpr const char* kUnknown = "     ?";
// By time code rate code, from 0.
constexpr std::array<const char*, 10> kTimecodeRates = {
    kUnknown, "    24", "    25", " 29.97", kUnknown, "29.97D", kUnknown, "    30", "   30D", "23.976",
};

// The session name runs across both cells of the first key.
constexpr std::int16_t kNameWidth = 2 * TQV4_SoftKeysParamsMode::kCellWidth;

// Finds the text by exact value: 48000 gives the text of k48000Text, while a rate such as 50000
// gives kUnknown.
template <std::size_t N>
const char* TextOf(const std::array<std::pair<std::int32_t, std::int16_t>, N>& texts, std::int32_t value) {
    const auto found = std::find_if(texts.begin(), texts.end(), [value](const auto& t) { return t.first == value; });
    return found != texts.end() ? TQV4_SoftKeysParamsMode::Text(found->second) : kUnknown;
}

} // namespace

void TQV4_SoftKeysNoMode::LoadL10NStrings() {
    TQV4_SoftKeysParamsMode::LoadL10NStrings();
    // The flag is shared by all objects of the class, so the page's texts are loaded once; the
    // base is called before the test and so runs each time.
    static bool loaded = false;
    if (loaded) return;
    static constexpr std::array kTexts = {kBitText,   k24BitText,  k16BitText,   kSampleRateText, kFileText,
                                          kScaleText, kScale6Text, kScale12Text, kOpenSessionText};
    LoadTexts(kTexts);
    // The two tables differ in length, so they are viewed as spans to go through one loop.
    for (const auto& texts : {std::span<const std::pair<std::int32_t, std::int16_t>>(kSampleRates),
                              std::span<const std::pair<std::int32_t, std::int16_t>>(kFileTypes)})
        for (const auto& [value, id] : texts)
            LoadTexts(std::span(&id, 1));
    loaded = true;
}

void TQV4_SoftKeysNoMode::CreateSDSListeners() {
    TQV4_SoftKeysParamsMode::CreateSDSListeners();
    TSRX_Controller& unit = *mController;
    Listen<TSRX_SessionInfoHasChangedListener<Page, &Page::SyncParamDisplay>>(unit, unit.GetSDSControllerName(), this);
}

bool TQV4_SoftKeysNoMode::SyncParamDisplay() {
    // When the base returns true, its result stands and no summary is written.
    if (TQV4_SoftKeysParamsMode::SyncParamDisplay()) return true;
    // Returns before the session information is read.
    if (!mController->IsSessionOpen()) {
        LayOut(Text(kOpenSessionText), 0);
        return true;
    }
    const SRX_SessionInfo& info = mController->GetSessionInfo();
    std::array<char, SRX_SessionInfo::kMaxName> name{};
    // The last character is left out, so the zero that fills the array always ends the name, even
    // one that takes up the whole field.
    std::copy(info.name.begin(), info.name.end() - 1, name.begin());
    std::array<char, kNameWidth + 1> fitted{};
    TSRX_StringUtils::NormalizeStringLength(name.data(), kNameWidth, fitted);
    std::array<char, kCellWidth + 1> part{};
    TSRX_StringUtils::GetFixedStringSection(fitted.data(), 0, kCellWidth, part);
    Write(FirstCell(0), part.data());
    TSRX_StringUtils::GetFixedStringSection(fitted.data(), 1, kCellWidth, part);
    Write(SecondCell(0), part.data());

    // Bit depth and fader scale are two-way choices without an unknown case. The time code rate is
    // checked against the table's size before it is used as an index: 5 shows 29.97D, 10 shows the
    // question mark.
    const std::array<std::pair<const char*, const char*>, kNumKeys - 1> rows = {{
        {Text(kBitText), Text(info.bitDepth == SRX_SessionInfo::k24Bit ? k24BitText : k16BitText)},
        {Text(kSampleRateText), TextOf(kSampleRates, info.sampleRate)},
        {Text(kFileText), TextOf(kFileTypes, info.fileType)},
        {kTimecodeText, info.timecodeRate < kTimecodeRates.size() ? kTimecodeRates[info.timecodeRate] : kUnknown},
        {Text(kScaleText), Text(info.faderScale == 0 ? kScale6Text : kScale12Text)},
    }};
    // Key 0 holds the name, so the rows are shifted by one: key 1 shows row 0, the bit depth, and
    // key 5 row 4, the fader scale.
    for (std::int16_t key = 1; key < kNumKeys; ++key) {
        Write(FirstCell(key), rows[static_cast<std::size_t>(key - 1)].first);
        Write(SecondCell(key), rows[static_cast<std::size_t>(key - 1)].second);
    }
    return true;
}
