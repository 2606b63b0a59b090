// A light: lit or dark, steady, flashing with the flash phase or quick-flashing with the quick phase, and a
// colour property that two-colour lights send with their next sync. While it flashes it stands among its unit's
// flashing lights (`TSRX_FlashingLeds`), whose flash ticks it follows wherever it is shown.
#pragma once

#include "platform/srx/TSRX_Component.h"

class TSRX_FlashingLeds;

class TSRX_Led : public TSRX_Component {
public:
    TSRX_Led(TSRX_IOMgr* ioMgr, TSRX_ComponentID id, bool flag = false)
        : TSRX_Component(ioMgr, id, flag) {}
    ~TSRX_Led() override;

    void Clear() override;
    void DoFlashActions(bool phase) override;
    void DoQuickFlashActions(bool phase) override;
    void Invalidate() override {
        mDirty = true;
        ForgetShown();
    }

    virtual void SetState(bool lit);
    virtual void Flash();
    virtual void QuickFlash();
    virtual bool IsPropertySupported(std::int32_t /*property*/) const { return false; }
    virtual void SyncLed(bool lit);

    // Property 0 is the colour (0, 1 or 2; 1 at start).
    void SetProperty(std::int32_t property, std::int32_t value) {
        if (property == 0) mColour = static_cast<std::uint32_t>(value);
    }

    bool IsFlashing() const { return mFlashing; }

protected:
    virtual void SendToHardware(bool lit) = 0;
    std::uint32_t GetSentColour() const { return mSentColour; }

private:
    friend class TSRX_FlashingLeds;

    // Joins the unit's flashing lights while it flashes either way, and leaves them when it stops.
    void FollowFlashTicks();

    bool mLit = false;
    bool mFlashing = false;
    bool mQuickFlashing = false;
    bool mDirty = true;
    std::uint32_t mSentColour = 1;
    std::uint32_t mColour = 1;
    // Its place among the unit's flashing lights, while it stands there.
    TSRX_FlashingLeds* mFlashingIn = nullptr;
    TSRX_Led* mPrevFlashing = nullptr;
    TSRX_Led* mNextFlashing = nullptr;
};

// A key with its light.
class TSRX_Switch : public TSRX_Led {
public:
    TSRX_Switch(TSRX_IOMgr* ioMgr, TSRX_ComponentID id)
        : TSRX_Led(ioMgr, id, true) {}
};
