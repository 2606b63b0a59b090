#include "core/LocalizedStrings.h"

#include "core/ResourceModule.h"
#include "platform/cask/Sys_OSError.h"
#include "platform/system/Sys_Error.h"
#include "platform/system/Sys_Module.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::int32_t kTextBufferSize = 1024;
constexpr std::size_t kResultReserve = 1024;
constexpr std::string_view kMissingArgument = "?";

} // namespace

std::string LoadResourceString(std::int16_t group, std::int16_t index) {
    const auto id = static_cast<std::uint32_t>(group * kTextsPerGroup + index);
    std::array<char, kTextBufferSize> buffer;
    // Cleared first, so that an empty text, which also gives 0, is not taken for a failure left over from before.
    SetLastError(kSysErrorNone);
    const std::int32_t length = LoadStringA(GetResourceModule(), id, buffer.data(), kTextBufferSize);
    if (length <= 0) {
        Sys_ThrowIfOSErr(static_cast<std::int32_t>(GetLastError()), "");
        return {};
    }
    return std::string(buffer.data(), static_cast<std::size_t>(std::min(length, kTextBufferSize - 1)));
}

std::string SubstituteArguments(const std::string& text, std::int32_t count, const std::string* const* arguments) {
    if (arguments == nullptr) count = 0;
    const char* const start = text.c_str();
    const std::size_t length = std::strlen(start); // up to the first zero byte
    std::string result;
    result.reserve(kResultReserve);

    // A lead byte of a double-byte character is copied like any other byte; its second byte is looked at on its
    // own, so a '%' there still opens a placeholder.
    for (std::size_t i = 0; i < length; ++i) {
        if (start[i] != '%') {
            result += start[i];
            continue;
        }
        char* end = nullptr;
        const unsigned long number = std::strtoul(start + i + 1, &end, 10);
        if (end == start + i + 1) {
            result += '%';
            continue;
        }
        const std::string* argument =
            number >= 1 && number <= static_cast<unsigned long>(std::max(count, 0)) ? arguments[number - 1] : nullptr;
        if (argument != nullptr)
            result += *argument;
        else
            result += kMissingArgument;
        i = static_cast<std::size_t>(end - start) - 1;
    }
    return result;
}

std::string GetLocalizedString(std::int16_t group, std::int16_t index,
                               std::initializer_list<const std::string*> arguments) {
    std::array<const std::string*, kMaxLocalizedArguments> given{};
    std::int32_t count = 0;
    for (const std::string* argument : arguments) {
        if (argument == nullptr || count == kMaxLocalizedArguments) break;
        given[static_cast<std::size_t>(count++)] = argument;
    }
    return SubstituteArguments(LoadResourceString(group, index), count, given.data());
}

std::string LoadLocalizedString(std::int16_t group, std::int16_t index) { return GetLocalizedString(group, index, {}); }
