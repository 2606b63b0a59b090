/*
 * Turns level samples into segment masks and sends the whole row when something differs from what
 * was last sent. SetMeterSample finds the meter's scale through its properties and rewrites the
 * masks in mMeters; SyncMeters compares these with the copy in mSent and hands over to
 * SendToHardware. Setting a sample or a property therefore sends nothing by itself, and a write to
 * a meter index out of range is ignored.
 */
#include "platform/srx/TSRX_MeterBridge.h"

#include <algorithm>
#include <cmath>

TSRX_MeterBridge::TMeterScale::TMeterScale(std::int16_t count, const double* thresholds, const std::uint32_t* bars,
                                           const std::uint32_t* dots, std::uint32_t clipMask)
    : mClipMask(clipMask) {
    // A negative count becomes 0, which still reads one bar and one dot: the entry for a level
    // below every threshold.
    const auto n = static_cast<std::size_t>(std::max<std::int16_t>(count, 0));
    mThresholds.assign(thresholds, thresholds + n);
    mBars.assign(bars, bars + n + 1);
    mDots.assign(dots, dots + n + 1);
    // Thresholds are turned into linear levels once, so Band compares integers: -20 dB gives
    // 0x7FFFFFFF * 0.1, rounded to 214748365.
    mLevels.reserve(n);
    for (double dB : mThresholds)
        mLevels.push_back(static_cast<std::uint32_t>(std::lround(kFullScale * std::pow(10.0, dB / 20.0))));
}

double TSRX_MeterBridge::TMeterScale::GetThreshold(std::int16_t i) const {
    return i >= 0 && static_cast<std::size_t>(i) < mThresholds.size() ? mThresholds[static_cast<std::size_t>(i)] : 0.0;
}

std::uint32_t TSRX_MeterBridge::TMeterScale::GetBar(std::int16_t band) const {
    return band >= 0 && static_cast<std::size_t>(band) < mBars.size() ? mBars[static_cast<std::size_t>(band)] : 0;
}

std::uint32_t TSRX_MeterBridge::TMeterScale::GetDot(std::int16_t band) const {
    return band >= 0 && static_cast<std::size_t>(band) < mDots.size() ? mDots[static_cast<std::size_t>(band)] : 0;
}

// With thresholds of 0, -20 and -40 dB, a level of 300000000 misses the first and reaches the
// second, so the distance to the end is 2 and entry 2 of the bars applies. Below all of them the
// result is 0.
std::int16_t TSRX_MeterBridge::TMeterScale::Band(std::uint32_t level) const {
    // Thresholds fall from the loudest, so the ones reached are a run at the end.
    const auto reached = std::find_if(mLevels.begin(), mLevels.end(), [level](std::uint32_t t) { return level >= t; });
    return static_cast<std::int16_t>(mLevels.end() - reached);
}

TSRX_MeterBridge::TSRX_MeterBridge(TSRX_IOMgr* ioMgr, TSRX_Controller* /*controller*/, TSRX_ComponentID id,
                                   std::int16_t meters)
    : TSRX_Component(ioMgr, id, false)
    , mMeters(static_cast<std::size_t>(std::max<std::int16_t>(meters, 0)))
    , mSent(mMeters.size()) {}

const TSRX_MeterBridge::Meter& TSRX_MeterBridge::At(std::int16_t meter) const {
    static const Meter kNone{};
    return meter >= 0 && static_cast<std::size_t>(meter) < mMeters.size() ? mMeters[static_cast<std::size_t>(meter)]
                                                                          : kNone;
}

TSRX_MeterBridge::Meter* TSRX_MeterBridge::Find(std::int16_t meter) {
    return meter >= 0 && static_cast<std::size_t>(meter) < mMeters.size() ? &mMeters[static_cast<std::size_t>(meter)]
                                                                          : nullptr;
}

std::uint32_t TSRX_MeterBridge::GetProperty(std::int16_t meter, EProperty property) const {
    return property >= 0 && property < 4 ? At(meter).properties[property] : 0;
}

void TSRX_MeterBridge::Clear() {
    for (auto& meter : mMeters)
        meter.lit = meter.colour1 = meter.colour2 = 0;
    SyncMeters();
}

void TSRX_MeterBridge::SetProperty(std::int16_t meter, EProperty property, std::uint32_t value) {
    if (Meter* m = Find(meter); m != nullptr && property >= 0 && property < 4) m->properties[property] = value;
}

void TSRX_MeterBridge::SetMeterSample(std::int16_t meter, std::int32_t level, std::int32_t peak, bool clip,
                                      const double& /*time*/) {
    Meter* m = Find(meter);
    if (m == nullptr) return;
    // Without a scale, as in the base class, the meter keeps its previous masks.
    const TMeterScale* scale = GetMeterScale(static_cast<std::int16_t>(m->properties[kScale]));
    if (scale == nullptr) return;
    // Negative samples count as 0; a plain cast would turn them into values above full scale.
    const auto linear = [](std::int32_t v) { return v < 0 ? 0u : static_cast<std::uint32_t>(v); };
    std::uint32_t lit = scale->GetBar(scale->Band(linear(level)));
    if (m->properties[kPeakHold] != 0) lit |= scale->GetDot(scale->Band(linear(peak)));
    if (clip) lit |= scale->GetClipMask();
    m->lit = lit;
    // On a clip the clip bits leave the first mask, so that segment shows the second colour alone.
    m->colour1 = m->properties[kColourMask1] & ~(clip ? scale->GetClipMask() : 0u);
    m->colour2 = m->properties[kColourMask2] | scale->GetClipMask();
}

void TSRX_MeterBridge::ClearMeterSample(std::int16_t meter) {
    if (Meter* m = Find(meter)) m->lit = 0;
}

void TSRX_MeterBridge::SetMasks(std::int16_t meter, std::uint32_t lit, std::uint32_t colour1, std::uint32_t colour2) {
    if (Meter* m = Find(meter)) {
        m->lit = lit;
        m->colour1 = colour1;
        m->colour2 = colour2;
    }
}

void TSRX_MeterBridge::SyncMeters() {
    bool changed = mDirty;
    for (std::size_t i = 0; i < mMeters.size() && !changed; ++i)
        changed = mMeters[i].lit != mSent[i].lit || mMeters[i].colour1 != mSent[i].colour1 ||
                  mMeters[i].colour2 != mSent[i].colour2;
    if (!changed) return;
    // Later syncs compare against this copy. Properties are not compared, so a changed colour
    // property causes no send until a sample has put it into the masks.
    mSent = mMeters;
    SendToHardware();
    mDirty = false;
}
