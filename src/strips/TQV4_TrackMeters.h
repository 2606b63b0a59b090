// A fader pack's track meters: two meters per strip on the pack's 32-meter bridge, showing the two channels of
// the strip's track, or, on a superfader-bank strip in plug-in mode, one meter of the plug-in the strip targets.
// It asks Vandra to start and stop the meter data it needs, and fetches every sample itself on each meter pass.
#pragma once

#include "core/TQV4_Mode.h"
#include "platform/srx/TSRX_ComponentSet.h"

#include <array>
#include <cstdint>

class TQV4_Controller;
class TSRX_MeterBridge;

class TQV4_TrackMeters : public TSRX_ComponentSet {
public:
    static constexpr std::int16_t kSetId = 14;

    TQV4_TrackMeters(TQV4_Controller* controller, TSRX_ComponentSet* parent);

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return 0; }
    std::int16_t GetSessionInterpreterIndex() override { return 1; }
};

class TQV4_TrackMetersMainMode : public TQV4_Mode {
public:
    static constexpr std::int16_t kStrips = 16;
    static constexpr std::int16_t kMetersPerStrip = 2;

    TQV4_TrackMetersMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set);

    void BindComponents(const Components& components) override;
    void StripTrackAboutToChange(std::int16_t strip) override;
    void StripTrackHasChanged(std::int16_t strip, bool flag) override;
    void StripTargetAboutToChange(std::int16_t strip) override;
    void StripTargetHasChanged(std::int16_t strip, bool flag) override;
    void UpdateMeters(const MeterDataRecord& meters, const double& time) override;

private:
    enum Source : std::uint32_t { kNothing = 0, kTrackOutput = 1, kPlugIn = 3 };
    struct Meter {
        Source source = kNothing;
        std::uint32_t index = 0; // the output channel, or the insert
        std::uint32_t stream = 0;
        std::uint32_t meterId = 0;
    };
    enum PropertySet { kLevel, kHangingBar };

    Meter& At(std::int16_t strip, std::int16_t meter);
    static std::int16_t BridgeMeter(std::int16_t strip, std::int16_t meter) {
        return static_cast<std::int16_t>(strip * kMetersPerStrip + meter);
    }
    void StopPlugInMeter(std::int16_t strip, Meter& meter);
    void WriteProperties(std::int16_t bridgeMeter, PropertySet set);

    TSRX_MeterBridge* mBridge = nullptr;
    std::array<std::array<Meter, kMetersPerStrip>, kStrips> mMeters{};
};
