// The scribble character map: which double-byte characters the scribble strips can show, and with which code.
//
// The surface shows the printable single-byte characters as they are and has extra display codes from 128 to 242
// for double-byte characters. Which character each extra code shows comes from the localised string table
// (groups 3 and 4, one character to a text), so the map is built from the resource module's texts, once, when the
// first unit is set up, and stays as built while the library is loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

class ScribbleCharMap {
public:
    // The library's one map.
    static ScribbleCharMap& Instance();

    // Adds (character, display code) unless the character is already mapped; whether it was added.
    bool Insert(std::uint16_t character, std::uint8_t displayCode);
    std::optional<std::uint8_t> Find(std::uint16_t character) const;

    bool Empty() const { return mCodes.empty(); }
    std::size_t Size() const { return mCodes.size(); }
    const std::map<std::uint16_t, std::uint8_t>& Entries() const { return mCodes; }

private:
    std::map<std::uint16_t, std::uint8_t> mCodes; // by character code
};

// Fills the library's map from the resource module's texts, when it is still empty.
void BuildScribbleCharMap();

// The code of the character at `character`: its first byte as the low byte, its second, for a double-byte
// character, as the high byte. 0 for a null pointer.
std::uint16_t DoubleByteCharCode(const char* character);

// The code of the first `byteSize` bytes at `character`: 0 for a size other than 1 or 2.
std::uint16_t CharacterCode(const char* character, std::int32_t byteSize);
