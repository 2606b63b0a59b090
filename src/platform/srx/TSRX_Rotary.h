// An encoder: a value within a continuous or a discrete range, shown on its LED ring through one of the ring's
// display patterns, and the knob arithmetic that turns raw steps into value steps.
//
// Properties: 0 the ring display pattern, 1 and 2 the ring's two colour masks. The ring is synced from the
// value, the range, the pattern and the online flag; it sends only when the lit mask or a colour mask changed.
#pragma once

#include "platform/srx/TSRX_Component.h"

#include <cstdint>
#include <span>
#include <vector>

class TSRX_Rotary : public TSRX_Component {
public:
    // A ring display pattern: the LED mask of each entry, from the lowest value to the highest.
    class TRingDisplayMode {
    public:
        TRingDisplayMode(std::int16_t count, const std::uint32_t* masks)
            : mMasks(masks, masks + count) {}
        std::int16_t GetNumEntries() const { return static_cast<std::int16_t>(mMasks.size()); }
        std::uint32_t GetMask(std::int16_t entry) const {
            return entry >= 0 && static_cast<std::size_t>(entry) < mMasks.size()
                       ? mMasks[static_cast<std::size_t>(entry)]
                       : 0;
        }

    private:
        std::vector<std::uint32_t> mMasks;
    };

    static constexpr std::int32_t kBottom = static_cast<std::int32_t>(0xC0000000u);
    static constexpr std::int32_t kTop = 0x3FFFFFFF;

    // `centre` is the step byte that means no movement; the frames are read with it already taken off.
    TSRX_Rotary(TSRX_IOMgr* ioMgr, TSRX_ComponentID id, bool ring, std::int16_t centre, double speed,
                std::int16_t threshold);

    void Clear() override;
    void Invalidate() override {
        mDirty = true;
        ForgetShown();
    }

    virtual void SetValue(std::int32_t value);
    virtual void SetOnline(bool online);
    virtual void SetContinuousRange(std::int32_t low, std::int32_t high);
    virtual void SetDiscreteRange(std::int16_t steps);
    virtual bool IsPropertySupported(std::int32_t /*property*/) const { return false; }
    virtual void SyncLEDRing();
    virtual const TRingDisplayMode* GetRingDisplayMode(std::int16_t /*mode*/) const { return nullptr; }

    void SetProperty(std::int32_t property, std::int32_t value);
    void SetVelocitySensitive(bool on) { mVelocitySensitive = on; }
    void SetFineAdjust(bool on) { mFineAdjust = on; }
    void SetVelocitySpeed(double speed) { mSpeed = speed; }

    // The value change that a turn of `steps` raw steps makes in the current range, after the velocity and fine
    // settings: one step of a discrete range, or a share of the continuous range.
    std::int32_t ScaleSteps(std::int16_t steps) const;
    // The value after a turn of `steps`, clamped to the range.
    std::int32_t StepValue(std::int32_t value, std::int16_t steps) const;

    std::int32_t GetValue() const { return mValue; }
    bool IsOnline() const { return mOnline; }
    bool IsDiscrete() const { return mDiscreteSteps > 0; }
    std::uint32_t GetLitMask() const { return mLit; }
    std::uint32_t GetColourMask1() const { return mColour1; }
    std::uint32_t GetColourMask2() const { return mColour2; }

protected:
    virtual void SendToHardware() = 0;

private:
    std::uint32_t ComputeLitMask() const;

    bool mRing;
    std::int16_t mThreshold; // raw steps in one turn from which velocity counts
    double mSpeed;
    bool mVelocitySensitive = false;
    bool mFineAdjust = false;
    bool mOnline = false;
    std::int32_t mValue = kBottom;
    std::int32_t mLow = kBottom;
    std::int32_t mHigh = kTop;
    std::int16_t mDiscreteSteps = 0;
    std::int16_t mDisplayMode = 0;
    std::uint32_t mColourProperty1 = 0xFFFFFFFFu;
    std::uint32_t mColourProperty2 = 0;
    std::uint32_t mLit = 0;
    std::uint32_t mColour1 = 0;
    std::uint32_t mColour2 = 0;
    bool mDirty = true;
};
