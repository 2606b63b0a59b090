// A row of level meters shown as LED segments.
//
// A sample sets a meter's lit mask from its scale: the band is the number of the scale's thresholds that the level
// reaches; the bar of that band, the dot of the held peak's band and, on a clip, the clip segment are lit. The two
// colour masks come from properties 1 and 2 (the clip segment always shows in the second colour). Only
// `SyncMeters` sends, and only when a meter changed.
#pragma once

#include "platform/srx/TSRX_Component.h"

#include <cstdint>
#include <vector>

class TSRX_Controller;

class TSRX_MeterBridge : public TSRX_Component {
public:
    enum EProperty : std::int32_t { kScale = 0, kColourMask1 = 1, kColourMask2 = 2, kPeakHold = 3 };
    static constexpr std::uint32_t kFullScale = 0x7FFFFFFF;

    class TMeterScale {
    public:
        // `thresholds` in dB from the loudest down; `bars` and `dots` have one more entry than thresholds.
        TMeterScale(std::int16_t count, const double* thresholds, const std::uint32_t* bars, const std::uint32_t* dots,
                    std::uint32_t clipMask);
        std::int16_t GetNumThresholds() const { return static_cast<std::int16_t>(mLevels.size()); }
        double GetThreshold(std::int16_t i) const;
        std::uint32_t GetBar(std::int16_t band) const;
        std::uint32_t GetDot(std::int16_t band) const;
        std::uint32_t GetClipMask() const { return mClipMask; }
        // The number of thresholds that a linear level (kFullScale = 0 dB) reaches.
        std::int16_t Band(std::uint32_t level) const;

    private:
        std::vector<double> mThresholds;
        std::vector<std::uint32_t> mLevels;
        std::vector<std::uint32_t> mBars;
        std::vector<std::uint32_t> mDots;
        std::uint32_t mClipMask;
    };

    TSRX_MeterBridge(TSRX_IOMgr* ioMgr, TSRX_Controller* controller, TSRX_ComponentID id, std::int16_t meters);

    void Clear() override;
    void Invalidate() override {
        mDirty = true;
        ForgetShown();
    }

    virtual void SyncMeters();
    virtual void SetMeterSample(std::int16_t meter, std::int32_t level, std::int32_t peak, bool clip,
                                const double& time);
    virtual void ClearMeterSample(std::int16_t meter);
    virtual void SetProperty(std::int16_t meter, EProperty property, std::uint32_t value);
    virtual bool IsPropertySupported(EProperty /*property*/) const { return false; }
    virtual const TMeterScale* GetMeterScale(std::int16_t /*index*/) const { return nullptr; }

    std::int16_t GetNumMeters() const { return static_cast<std::int16_t>(mMeters.size()); }
    std::uint32_t GetLitMask(std::int16_t meter) const { return At(meter).lit; }
    std::uint32_t GetColourMask1(std::int16_t meter) const { return At(meter).colour1; }
    std::uint32_t GetColourMask2(std::int16_t meter) const { return At(meter).colour2; }
    std::uint32_t GetProperty(std::int16_t meter, EProperty property) const;

protected:
    virtual void SendToHardware() = 0;
    // For bridges that lay something of their own over a meter after the framework has set it.
    void SetMasks(std::int16_t meter, std::uint32_t lit, std::uint32_t colour1, std::uint32_t colour2);

private:
    struct Meter {
        std::uint32_t lit = 0;
        std::uint32_t colour1 = 0;
        std::uint32_t colour2 = 0;
        std::uint32_t properties[4] = {0, 0xFFFFFFFFu, 0, 1};
    };
    const Meter& At(std::int16_t meter) const;
    Meter* Find(std::int16_t meter);

    std::vector<Meter> mMeters;
    std::vector<Meter> mSent;
    bool mDirty = true;
};
