/*
 * Holds the state of one output and answers queries about it. The constructor settles from the
 * panner kind and the channel count which pan controls exist. Later pan reads and writes ask Find
 * first, so a control that is absent reads as 0 and refuses a store. The output's displayed name
 * is not kept here but looked up in the menu on each call.
 */
#include "host/Output.h"

#include "platform/srx/SDSMenuData.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace vandra {
namespace {
constexpr std::int16_t kStereo = 2;
std::size_t SideIndex(bool side) { return side ? 0 : 1; }

// The pan controls of each kind of panner, on each side it has.
std::initializer_list<EPanControlType> ControlsOf(EPannerType panner) {
    // The lists are static because an initializer_list only points at its elements; those of a
    // plain local would be gone before the constructor loops over them.
    static constexpr std::initializer_list<EPanControlType> kNone = {};
    static constexpr std::initializer_list<EPanControlType> kMono = {kPanPosition};
    static constexpr std::initializer_list<EPanControlType> kStereoControls = {kPanPosition, kPanRotation, kPanWidth};
    static constexpr std::initializer_list<EPanControlType> kSurround = {
        kPanPosition, kPanFrontRear, kPanFrontDivergence, kPanRotation, kPanRearDivergence, kPanCenter, kPanWidth,
    };
    switch (panner) {
    case kMonoPanner:
        return kMono;
    case kStereoPanner:
        return kStereoControls;
    case kSurroundPanner:
        return kSurround;
    default:
        return kNone;
    }
}
} // namespace

Output::Output(std::string name, EPannerType panner, std::int16_t channels, const SDSMenuData* menu)
    : mName(std::move(name))
    , mPanner(panner)
    , mMenu(menu) {
    mValues[Index(EOutputValue::Level)] = kUnityLevel;
    mValues[Index(EOutputValue::LFELevel)] = kUnityLevel;
    // The first side comes first, so the break skips only the second. A stereo panner gets three
    // controls on one side for a mono track, and three on each side for a stereo track.
    for (const bool side : {true, false}) {
        if (!side && channels != kStereo) break;
        for (const EPanControlType type : ControlsOf(panner))
            mPan[SideIndex(side)][type].present = true;
    }
}

const Output::PanControl* Output::Find(EPanControlType type, bool side) const {
    // The type indexes a fixed array, so one past its end is turned away before the lookup.
    if (type >= kNumPanControlTypes) return nullptr;
    const PanControl& control = mPan[SideIndex(side)][type];
    return control.present ? &control : nullptr;
}

void Output::GetName(char* buffer, std::size_t size) const {
    if (buffer == nullptr || size == 0) return;
    // What the output feeds is named by its first output's item in the output menu; nothing fed, no name.
    std::array<char, SDSMenuData::kMaxNameLength + 1> name{};
    const SDSMenuData* item =
        mMenu != nullptr && !mOutputs.empty()
            ? mMenu->GetItemOfSubMenu(static_cast<std::int32_t>(mOutputs.front().menuId), mOutputs.front().index)
            : nullptr;
    if (item != nullptr) item->GetName(name.data());
    // One byte is kept for the terminator: a 10-character name in an 8-byte buffer is cut to 7.
    // Without a menu item the zero-filled array gives length 0 and an empty string.
    const std::size_t length = std::min(std::strlen(name.data()), size - 1);
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
}

bool Output::HasPanControl(EPanControlType type, bool side) const { return Find(type, side) != nullptr; }

std::int32_t Output::GetPanValue(EPanControlType type, bool side, EPanValue value) const {
    const PanControl* control = Find(type, side);
    return control != nullptr ? control->values[static_cast<std::size_t>(value)] : 0;
}

bool Output::StorePanValue(EPanControlType type, bool side, EPanValue value, std::int32_t number) {
    if (Find(type, side) == nullptr) return false;
    // Find returns a const control, so the write goes to mPan directly; the check above has
    // already bounded the type.
    return Store(mPan[SideIndex(side)][type].values[static_cast<std::size_t>(value)], number);
}

bool Output::IsWindowOpen(std::int32_t* x, std::int32_t* y, std::int32_t* kind) const {
    const std::array<std::int32_t*, 3> asked{x, y, kind};
    // Each pointer may be null. A closed window reports zeros, while the stored state itself stays
    // as it was.
    for (std::size_t i = 0; i < asked.size(); ++i)
        if (asked[i] != nullptr) *asked[i] = mWindowOpen ? mWindowState[i] : 0;
    return mWindowOpen;
}

void Output::EndTouches() {
    mValues[Index(EOutputValue::LevelTouched)] = 0;
    mValues[Index(EOutputValue::LFETouched)] = 0;
    // Absent controls are cleared too, which is harmless as their values never leave 0.
    for (auto& side : mPan)
        for (PanControl& control : side)
            control.values[static_cast<std::size_t>(EPanValue::Touched)] = 0;
}

} // namespace vandra
