/*
 * Decides what each bridge meter shows and keeps that choice in mMeters, the state that the change
 * notifications and the meter pass share. The "about to change" calls send the stop requests and
 * empty the entries, the "has changed" calls send the start requests and fill them, and
 * UpdateMeters fetches samples for whatever the entries name. Stops are built from the stored
 * entry and not from the current target, so they match the start that was sent. For that reason an
 * "about to change" call has to come before its "has changed" partner.
 */
#include "strips/TQV4_TrackMeters.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "platform/srx/StripRecords.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_MeterBridge.h"
#include "platform/srx/TTrackDataIf.h"

namespace {
constexpr std::uint8_t kStart = 1;
constexpr std::uint8_t kStop = 0;
constexpr std::uint8_t kMainOutput = 1;
constexpr std::int16_t kNoSend = 0;

// One set of display settings for a bridge meter, written together by WriteProperties so that no
// setting of the previous set stays behind.
struct Properties {
    std::uint32_t scale;
    std::uint32_t colour1;
    std::uint32_t colour2;
    std::uint32_t hold;
};
constexpr Properties kLevelProperties = {0, 0x7FFFFFFF, 0xFFC00000, 0};
constexpr Properties kHangingBarProperties = {1, 0xFFFFFFFF, 0xFFFFFFFF, 1};
// The values GetMeterKind is compared with; they are separate from PropertySet, which names the
// settings to write.
enum MeterKind : std::int16_t { kLevelKind = 0, kHangingBarKind = 1 };
} // namespace

TQV4_TrackMeters::TQV4_TrackMeters(TQV4_Controller* controller, TSRX_ComponentSet* parent)
    : TSRX_ComponentSet(controller, parent, kSetId, 0) {
    mNumSubSets = 0;
    // Has to agree with the cases of CreateInterpreter, which returns null for an index of 2 or
    // more.
    mNumInterpreters = 2;
}

TSRX_ComponentInterpreter* TQV4_TrackMeters::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case 0:
        // The interpreter without a session is the plain base class, so none of the metering below
        // runs in it.
        return new TSRX_ComponentInterpreter(GetController(), this, 0);
    case 1:
        return new TQV4_TrackMetersMainMode(static_cast<TQV4_Controller*>(GetController()), this);
    default:
        return nullptr;
    }
}

TQV4_TrackMetersMainMode::TQV4_TrackMetersMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set)
    : TQV4_Mode(controller, set, 0) {}

// Indexes without a range check: callers must keep strip in 0 to 15 and meter in 0 to 1.
TQV4_TrackMetersMainMode::Meter& TQV4_TrackMetersMainMode::At(std::int16_t strip, std::int16_t meter) {
    return mMeters[static_cast<std::size_t>(strip)][static_cast<std::size_t>(meter)];
}

void TQV4_TrackMetersMainMode::BindComponents(const Components& components) { BindComponent(mBridge, 0, components); }

void TQV4_TrackMetersMainMode::WriteProperties(std::int16_t bridgeMeter, PropertySet set) {
    const Properties& p = set == kLevel ? kLevelProperties : kHangingBarProperties;
    mBridge->SetProperty(bridgeMeter, TSRX_MeterBridge::kScale, p.scale);
    mBridge->SetProperty(bridgeMeter, TSRX_MeterBridge::kColourMask1, p.colour1);
    mBridge->SetProperty(bridgeMeter, TSRX_MeterBridge::kColourMask2, p.colour2);
    mBridge->SetProperty(bridgeMeter, TSRX_MeterBridge::kPeakHold, p.hold);
}

// The meter passed in is an entry of mMeters. The token takes its insert, stream and meter number
// from it, so the entry may be emptied only after sending; once empty, it no longer counts as a
// plug-in meter and is not stopped twice.
void TQV4_TrackMetersMainMode::StopPlugInMeter(std::int16_t strip, Meter& meter) {
    const auto insert = static_cast<std::uint16_t>(meter.index);
    Controller().SendEffectSectionToken(SEffectMeterRequestToken(kStop, insert,
                                                                 static_cast<std::uint16_t>(meter.stream),
                                                                 static_cast<std::uint16_t>(meter.meterId)),
                                        strip, static_cast<std::int16_t>(insert));
    meter = Meter();
}

void TQV4_TrackMetersMainMode::StripTrackAboutToChange(std::int16_t strip) {
    TSRX_ComponentInterpreter::StripTrackAboutToChange(strip);
    // The bridge has room for 16 strips of two meters, so a higher strip has no entry to stop.
    if (!Controller().IsLocalStrip(strip) || strip >= kStrips) return;
    for (std::int16_t m = 0; m < kMetersPerStrip; ++m) {
        Meter& meter = At(strip, m);
        if (meter.source == kTrackOutput) {
            Controller().SendStripToken(
                SStripMeterRequestToken(kStop, kMainOutput, kNoSend, static_cast<std::uint16_t>(meter.index)), strip);
            meter = Meter();
        } else if (meter.source == kPlugIn) {
            // A plug-in meter is stopped too, or Vandra would go on sending it for a track that has left.
            StopPlugInMeter(strip, meter);
        }
        // Cleared whatever the source was, so the old track's level does not stand until the next
        // meter pass. Strip 5, meter 1 is bridge meter 5 * 2 + 1 = 11.
        mBridge->ClearMeterSample(BridgeMeter(strip, m));
    }
}

void TQV4_TrackMetersMainMode::StripTrackHasChanged(std::int16_t strip, bool flag) {
    TSRX_ComponentInterpreter::StripTrackHasChanged(strip, flag);
    TQV4_Controller& controller = Controller();
    if (!controller.IsLocalStrip(strip) || strip >= kStrips || controller.GetTrackDataIf(strip) == nullptr) return;
    const SuperfaderMode mode = controller.GetGlobalSuperfaderMode();
    // A superfader-bank strip shows no track level in these two modes. In plug-in mode its meter
    // is started by StripTargetHasChanged; in track-arm mode its entries stay empty.
    if (controller.GetBankIndex(strip) == TSRX_Controller::kSuperfaderBank &&
        (mode == SuperfaderMode::PlugIn || mode == SuperfaderMode::TrackArm))
        return;
    for (std::int16_t m = 0; m < kMetersPerStrip; ++m) {
        controller.SendStripToken(SStripMeterRequestToken(kStart, kMainOutput, kNoSend, static_cast<std::uint16_t>(m)),
                                  strip);
        // The entry is overwritten without a stop, which relies on StripTrackAboutToChange having
        // emptied it. The level settings are written again because a plug-in meter may have left
        // the hanging-bar ones.
        At(strip, m) = Meter{kTrackOutput, static_cast<std::uint32_t>(m), 0, 0};
        WriteProperties(BridgeMeter(strip, m), kLevel);
    }
}

void TQV4_TrackMetersMainMode::StripTargetAboutToChange(std::int16_t strip) {
    TSRX_ComponentInterpreter::StripTargetAboutToChange(strip);
    if (!Controller().IsLocalStrip(strip) || strip >= kStrips) return;
    // Track-output entries are kept, since a new target does not change the track. The sample is
    // not cleared here; the next UpdateMeters does so on finding the entry empty.
    for (std::int16_t m = 0; m < kMetersPerStrip; ++m)
        if (At(strip, m).source == kPlugIn) StopPlugInMeter(strip, At(strip, m));
}

void TQV4_TrackMetersMainMode::StripTargetHasChanged(std::int16_t strip, bool flag) {
    TSRX_ComponentInterpreter::StripTargetHasChanged(strip, flag);
    TQV4_Controller& controller = Controller();
    const FloatingStripTarget& target = controller.GetStripTarget(strip);
    if (!controller.IsLocalStrip(strip) || strip >= kStrips || controller.GetTrackDataIf(strip) == nullptr ||
        controller.GetBankIndex(strip) != TSRX_Controller::kSuperfaderBank ||
        controller.GetGlobalSuperfaderMode() != SuperfaderMode::PlugIn ||
        target.GetTargetType() != FloatingStripTarget::kInsert)
        return;
    const std::int16_t insert = target.GetEffectTarget().GetEffectIndex();
    const std::int16_t stream = target.GetEffectTarget().GetEffectStream();
    const TInsertSectionDataIf* plugIn = controller.GetInsertSectionDataIf(strip, insert);
    const std::int16_t offset = controller.GetBankStripRelBankOffset(strip);
    // The strip at position k of its bank shows the plug-in's meter k + 1.
    if (plugIn == nullptr || plugIn->GetNumStreamMeters(stream) <= offset) return;
    const auto meterId = static_cast<std::int16_t>(offset + 1);
    controller.SendEffectSectionToken(SEffectMeterRequestToken(kStart, static_cast<std::uint16_t>(insert),
                                                               static_cast<std::uint16_t>(stream),
                                                               static_cast<std::uint16_t>(meterId)),
                                      strip, insert);
    // A plug-in uses just the first of the strip's two meters.
    At(strip, 0) = Meter{kPlugIn, static_cast<std::uint32_t>(insert), static_cast<std::uint32_t>(stream),
                         static_cast<std::uint32_t>(meterId)};
    switch (plugIn->GetMeterKind(stream, meterId)) {
    case kLevelKind:
        WriteProperties(BridgeMeter(strip, 0), kLevel);
        break;
    case kHangingBarKind:
        WriteProperties(BridgeMeter(strip, 0), kHangingBar);
        break;
    // Another kind still shows its samples, with the settings the bridge meter already has.
    default:
        break;
    }
}

void TQV4_TrackMetersMainMode::UpdateMeters(const MeterDataRecord& meters, const double& time) {
    TSRX_ComponentInterpreter::UpdateMeters(meters, time);
    TQV4_Controller& controller = Controller();
    for (std::int16_t strip = 0; strip < controller.GetNumStrips() && strip < kStrips; ++strip) {
        const TTrackDataIf* track = controller.GetTrackDataIf(strip);
        for (std::int16_t m = 0; m < kMetersPerStrip; ++m) {
            const Meter& meter = At(strip, m);
            const std::int16_t bridgeMeter = BridgeMeter(strip, m);
            MeterDataRecord sample;
            // Looked up on each pass instead of being stored, so an insert that has gone gives
            // null and its meter is cleared below.
            const TInsertSectionDataIf* plugIn =
                meter.source == kPlugIn
                    ? controller.GetInsertSectionDataIf(strip, static_cast<std::int16_t>(meter.index))
                    : nullptr;
            if (track != nullptr && meter.source == kTrackOutput)
                track->GetOutputMeterData(true, kNoSend, static_cast<std::int16_t>(meter.index), &sample);
            else if (track != nullptr && plugIn != nullptr)
                plugIn->GetMeterData(static_cast<std::int16_t>(meter.stream), static_cast<std::int16_t>(meter.meterId),
                                     &sample);
            else {
                // Reached by an empty entry, a strip without a track and a plug-in that is no
                // longer found; clearing keeps an old level from standing.
                mBridge->ClearMeterSample(bridgeMeter);
                continue;
            }
            mBridge->SetMeterSample(bridgeMeter, static_cast<std::int32_t>(sample.GetValue1(0)),
                                    static_cast<std::int32_t>(sample.GetValue2(0)), sample.GetClip(0) != 0, time);
        }
    }
    // Called once, after the loop has set or cleared every meter, so the bridge is synced with
    // samples of the same pass.
    mBridge->SyncMeters();
}
