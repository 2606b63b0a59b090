// Vandra's view of a track's main output or of one of its sends. Owned by the host; valid during the call that
// handed it out.
#pragma once

#include "platform/srx/AssignRecords.h"
#include "platform/srx/TPanValues.h"
#include "platform/srx/TTrackValues.h"

#include <cstddef>
#include <cstdint>

class TOutputSectionDataIf {
public:
    virtual ~TOutputSectionDataIf() = default;

    // The output or send is in use.
    virtual bool IsAssigned() const = 0;
    virtual std::int32_t GetOutputValue(EOutputValue value) const = 0;
    // The output menu and the outputs that the main output or send feeds.
    virtual OutputAssignInfo GetOutputAssignInfo() const = 0;
    // The name of what the output feeds, null-terminated, in a buffer of `size` bytes.
    virtual void GetName(char* buffer, std::size_t size) const = 0;

    // The output's panner, whether it has a pan control of `type` on a side, and that control's values.
    virtual EPannerType GetPannerType() const = 0;
    virtual bool HasPanControl(EPanControlType type, bool side) const = 0;
    virtual std::int32_t GetPanValue(EPanControlType type, bool side, EPanValue value) const = 0;
    // A surround panner also sets the level of the output's LFE channel.
    virtual bool HasLFE() const = 0;
    // The output's window is open; the three outputs receive where it stands and are not needed to ask.
    virtual bool IsWindowOpen(std::int32_t* x = nullptr, std::int32_t* y = nullptr,
                              std::int32_t* kind = nullptr) const = 0;

    // The window of the output's panner is open; the flag and values tell where, and are not needed to ask.
    bool GetPanWindowState(std::uint8_t& flag, std::int16_t& value1, std::int16_t& value2) const {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t kind = 0;
        const bool open = IsWindowOpen(&x, &y, &kind);
        flag = static_cast<std::uint8_t>(kind);
        value1 = static_cast<std::int16_t>(x);
        value2 = static_cast<std::int16_t>(y);
        return open;
    }

    // The level, and whether a hand is on it; the channel is the output's channel, -1 for any.
    std::int32_t GetLevel() const { return GetOutputValue(EOutputValue::Level); }
    // The same by the names the panner's axes use.
    std::int32_t GetVolume() const { return GetLevel(); }
    std::int32_t GetLFEValue() const { return GetOutputValue(EOutputValue::LFELevel); }
    bool IsVolumeTouched(std::int16_t channel) const { return IsLevelTouched(channel); }
    bool IsLevelTouched(std::int16_t /*channel*/) const { return GetOutputValue(EOutputValue::LevelTouched) != 0; }
    bool IsMuted() const { return GetOutputValue(EOutputValue::Mute) != 0; }
    bool IsRecordProtected() const { return GetOutputValue(EOutputValue::RecordProtect) != 0; }
    bool IsPostFader() const { return GetOutputValue(EOutputValue::PostFader) != 0; }
    bool IsLFETouched(std::int16_t /*channel*/) const { return GetOutputValue(EOutputValue::LFETouched) != 0; }
    bool IsPanControlTouched(EPanControlType type, bool side, std::int16_t /*channel*/) const {
        return GetPanValue(type, side, EPanValue::Touched) != 0;
    }
};
