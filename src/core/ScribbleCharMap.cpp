#include "core/ScribbleCharMap.h"

#include "core/LocalizedStrings.h"
#include "platform/cask/I18N_Utils.h"

namespace {

// The texts that name the mapped characters, in the order in which they take the display codes from 128 on.
struct TextRun {
    std::int16_t group;
    std::int16_t first;
    std::int16_t last;
};
constexpr TextRun kMappedTexts[] = {{4, 1, 55}, {3, 56, 58}, {3, 1, 55}, {4, 56, 57}};
constexpr std::uint8_t kFirstDisplayCode = 128;

} // namespace

ScribbleCharMap& ScribbleCharMap::Instance() {
    static ScribbleCharMap map;
    return map;
}

bool ScribbleCharMap::Insert(std::uint16_t character, std::uint8_t displayCode) {
    return mCodes.emplace(character, displayCode).second;
}

std::optional<std::uint8_t> ScribbleCharMap::Find(std::uint16_t character) const {
    const auto found = mCodes.find(character);
    if (found == mCodes.end()) return std::nullopt;
    return found->second;
}

void BuildScribbleCharMap() {
    ScribbleCharMap& map = ScribbleCharMap::Instance();
    if (!map.Empty()) return;
    // A repeated character keeps the code of its first text; the later text's code stays unused.
    std::uint8_t displayCode = kFirstDisplayCode;
    for (const TextRun& run : kMappedTexts) {
        for (std::int16_t index = run.first; index <= run.last; ++index) {
            const std::string text = LoadLocalizedString(run.group, index);
            map.Insert(DoubleByteCharCode(text.c_str()), displayCode++);
        }
    }
}

std::uint16_t DoubleByteCharCode(const char* character) {
    return CharacterCode(character, I18N_Utils::I18NCharacterByteSize(character));
}

std::uint16_t CharacterCode(const char* character, std::int32_t byteSize) {
    if (character == nullptr || (byteSize != 1 && byteSize != 2)) return 0;
    const auto low = static_cast<std::uint8_t>(character[0]);
    const auto high = byteSize == 2 ? static_cast<std::uint8_t>(character[1]) : std::uint8_t{0};
    return static_cast<std::uint16_t>(low | (high << 8));
}
