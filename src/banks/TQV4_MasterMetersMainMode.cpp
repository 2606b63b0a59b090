/*
 * Feeds the bridge on each meter pass, from the samples in the pass or from the focus strip's
 * track, as the global meter mode says. In the track mode the data must first be requested from
 * the strip; mSubscribed remembers that request. The two strip callbacks and the mode listener
 * keep it in step, ending it before the track changes and renewing it afterwards.
 */
#include "banks/TQV4_MasterMetersMainMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "platform/srx/TSRX_MeterBridge.h"
#include "platform/srx/TTrackDataIf.h"

#include <algorithm>

namespace {
// Strip -1 addresses the focus strip, both for track data and for strip tokens.
constexpr std::int16_t kFocusStrip = -1;
constexpr std::int16_t kMeters = 8;
constexpr std::uint32_t kColourMask1 = 0x7FFFFFFF;
constexpr std::uint32_t kColourMask2 = 0xFFC00000;
constexpr std::uint8_t kMainOutput = 1;
constexpr std::uint8_t kStart = 1;
constexpr std::uint8_t kStop = 0;
constexpr std::uint16_t kNoSend = 0;
constexpr std::uint16_t kAllMeters = 0xFFFF;

using Mode = TQV4_MasterMetersMainMode;
} // namespace

TQV4_MasterMetersMainMode::TQV4_MasterMetersMainMode(TSRX_Controller* controller, TSRX_ComponentSet* set)
    : TQV4_Mode(controller, set, 0) {}

TQV4_MasterMetersMainMode::~TQV4_MasterMetersMainMode() = default;

void TQV4_MasterMetersMainMode::BindComponents(const Components& components) { BindComponent(mBridge, 0, components); }

void TQV4_MasterMetersMainMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    Listen<TQV4_GlobalCenterSectionMeterModeHasChangedListener<Mode, &Mode::MasterMeterModeHasChanged>>(
        *mController, mController->GetSDSControllerName(), this);
}

void TQV4_MasterMetersMainMode::SyncComponents() {
    TSRX_ComponentInterpreter::SyncComponents();
    if (mBridge == nullptr) return;
    // The colour masks are sent again at every sync, to all eight meters, so that the bridge has
    // them whatever it showed before.
    for (std::int16_t meter = 0; meter < kMeters; ++meter) {
        mBridge->SetProperty(meter, TSRX_MeterBridge::kColourMask1, kColourMask1);
        mBridge->SetProperty(meter, TSRX_MeterBridge::kColourMask2, kColourMask2);
    }
}

bool TQV4_MasterMetersMainMode::HasFocusTrack() const { return mController->GetTrackDataIf(kFocusStrip) != nullptr; }

// Start and stop use the same token and differ in the first value only. The flag is set here
// alone, so every request has to go through this method.
void TQV4_MasterMetersMainMode::Subscribe(bool on) {
    mController->SendStripToken(SStripMeterRequestToken(on ? kStart : kStop, kMainOutput, kNoSend, kAllMeters),
                                kFocusStrip);
    mSubscribed = on;
}

// The stop has to go out before the change, while the strip still carries the old track. The
// mSubscribed test keeps a stop from being sent without a start.
void TQV4_MasterMetersMainMode::StripTrackAboutToChange(std::int16_t strip) {
    TSRX_ComponentInterpreter::StripTrackAboutToChange(strip);
    if (strip == kFocusStrip && mSubscribed) Subscribe(false);
}

// Asks anew for the new track. No test of mSubscribed is needed, since the stop before the change
// cleared it. With an empty strip or in another meter mode nothing is requested.
void TQV4_MasterMetersMainMode::StripTrackHasChanged(std::int16_t strip, bool flag) {
    TSRX_ComponentInterpreter::StripTrackHasChanged(strip, flag);
    if (strip == kFocusStrip && HasFocusTrack() && Controller().GetGlobalCenterSectionMeterMode() == kFocusTrack)
        Subscribe(true);
}

void TQV4_MasterMetersMainMode::MasterMeterModeHasChanged() {
    // Without a focus track the request is left out here, and StripTrackHasChanged makes it once a
    // track arrives.
    if (Controller().GetGlobalCenterSectionMeterMode() == kFocusTrack) {
        if (!mSubscribed && HasFocusTrack()) Subscribe(true);
    } else if (mSubscribed) {
        Subscribe(false);
    }
    // What the bridge shows now comes from elsewhere: the next pass sends it whole.
    if (mBridge != nullptr) mBridge->Invalidate();
}

void TQV4_MasterMetersMainMode::UpdateMeters(const MeterDataRecord& meters, const double& time) {
    if (mBridge == nullptr) return;
    const std::uint32_t mode = Controller().GetGlobalCenterSectionMeterMode();
    if (mode == kMasterMeters) {
        for (std::int16_t i = 0; i < kMeters; ++i)
            mBridge->SetMeterSample(i, static_cast<std::int32_t>(meters.GetValue1(i)),
                                    static_cast<std::int32_t>(meters.GetValue2(i)), meters.GetClip(i) != 0, time);
    } else if (mode == kFocusTrack) {
        const TTrackDataIf* track = mController->GetTrackDataIf(kFocusStrip);
        std::int16_t channels = 0;
        // Limits the count to the bridge: a track of 12 channels shows its first 8, and no track
        // at all counts as 0, so the loop below never touches the null pointer.
        if (track != nullptr) channels = std::clamp<std::int16_t>(track->GetNumChannels(), 0, kMeters);
        for (std::int16_t channel = 0; channel < channels; ++channel) {
            MeterDataRecord data;
            track->GetOutputMeterData(true, kNoSend, channel, &data);
            mBridge->SetMeterSample(channel, static_cast<std::int32_t>(data.GetValue1(0)),
                                    static_cast<std::int32_t>(data.GetValue2(0)), data.GetClip(0) != 0, time);
        }
        // Clears the meters that the track does not fill. With a stereo track, channels is 2 and
        // meters 2 to 7 are cleared, so no level of a wider track stays standing.
        for (std::int16_t meter = channels; meter < kMeters; ++meter)
            mBridge->ClearMeterSample(meter);
    }
    mBridge->SyncMeters();
}
