// The master meters while a session is open. In meter mode 0 each meter pass puts the eight master samples that
// come with it on the bridge; in mode 1 the pass is only a clock, and the bridge shows the channels of the focus
// strip's track, whose meter data the mode asks for while the track is there and the mode lasts.
#pragma once

#include "core/TQV4_Mode.h"

#include <cstdint>

class TSRX_MeterBridge;

class TQV4_MasterMetersMainMode : public TQV4_Mode {
public:
    // What the global center-section meter mode shows.
    enum MeterMode : std::uint32_t { kMasterMeters = 0, kFocusTrack = 1 };

    TQV4_MasterMetersMainMode(TSRX_Controller* controller, TSRX_ComponentSet* set);
    ~TQV4_MasterMetersMainMode() override;

    void CreateSDSListeners() override;
    void SyncComponents() override;
    void StripTrackAboutToChange(std::int16_t strip) override;
    void StripTrackHasChanged(std::int16_t strip, bool flag) override;
    void UpdateMeters(const MeterDataRecord& meters, const double& time) override;
    void BindComponents(const Components& components) override;

    void MasterMeterModeHasChanged();

private:
    bool HasFocusTrack() const;
    void Subscribe(bool on);

    // The focus strip's meter data are asked for.
    bool mSubscribed = false;
    TSRX_MeterBridge* mBridge = nullptr;
};
