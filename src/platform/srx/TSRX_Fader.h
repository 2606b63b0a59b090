// A motor fader, and the joystick, whose two axes follow the same store-compare-send chain.
//
// While a hand is on the fader its motor is left alone: a new position is kept and sent when the touch ends, so
// the fader never fights the hand and always returns to what the host holds.
#pragma once

#include "platform/srx/TSRX_Component.h"

class TSRX_Fader : public TSRX_Component {
public:
    static constexpr std::int32_t kBottom = static_cast<std::int32_t>(0xC0000000u);

    TSRX_Fader(TSRX_IOMgr* ioMgr, TSRX_ComponentID id, bool flag)
        : TSRX_Component(ioMgr, id, flag) {}

    void Clear() override { SetPosition(kBottom, true); }
    void Invalidate() override {
        mDirty = true;
        ForgetShown();
    }

    virtual void SetPosition(std::int32_t position, bool flag) { SyncFader(position, flag); }
    virtual void SyncFader(std::int32_t position, bool flag);

    void NoteTouch(bool touched) override;

protected:
    virtual void SendToHardware(std::int32_t position, bool flag) = 0;

private:
    std::int32_t mPosition = kBottom;
    bool mDirty = true;
    bool mTouched = false;
    bool mHeldBack = false;
    bool mHeldBackFlag = false;
};

class TSRX_Joystick : public TSRX_Component {
public:
    TSRX_Joystick(TSRX_IOMgr* ioMgr, TSRX_ComponentID id, bool flag)
        : TSRX_Component(ioMgr, id, flag) {}

    void Clear() override { SetPosition(0, 0); }
    void Invalidate() override {
        mDirty = true;
        ForgetShown();
    }

    virtual void SetPosition(std::int32_t x, std::int32_t y) { SyncJoystick(x, y); }
    virtual void SyncJoystick(std::int32_t x, std::int32_t y);

    std::int32_t GetX() const { return mX; }
    std::int32_t GetY() const { return mY; }

protected:
    virtual void SendToHardware(std::int32_t x, std::int32_t y) = 0;

private:
    std::int32_t mX = 0;
    std::int32_t mY = 0;
    bool mDirty = true;
};
