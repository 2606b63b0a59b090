// The base of every key, fader, encoder, touch and joystick listener of the modes, and the one-line listeners
// that forward one kind of input to one member of a mode:
//
//     using TPlaySwitchListener = SwitchListener<&TQV4_TransportMainMode::HandlePlayKey>;
//     AddIncomingMessageListener(new TPlaySwitchListener(mPlayKey, this));
#pragma once

#include "platform/srx/TSRX_InMessageListener.h"

#include <cstdint>

class TQV4_InMessageListener : public TSRX_InMessageListener {
public:
    explicit TQV4_InMessageListener(TSRX_Component* component)
        : TSRX_InMessageListener(component) {}

    // Splits a message into pressed, position, steps or x and y by its kind; other kinds reach nothing.
    void HandleMessage(const TSRX_InMessage& message) override;

    virtual void HandleSwitch(bool /*pressed*/) {}
    virtual void HandleFader(std::int32_t /*position*/) {}
    virtual void HandleRotary(std::int16_t /*delta*/) {}
    virtual void HandleJoystick(std::int32_t /*x*/, std::int32_t /*y*/) {}
};

namespace ListenerDetail {
template <class T>
struct MemberOf;
template <class Mode, class Result, class... Args>
struct MemberOf<Result (Mode::*)(Args...)> {
    using Type = Mode;
};
} // namespace ListenerDetail

template <auto Method>
class ModeListener : public TQV4_InMessageListener {
public:
    using Mode = typename ListenerDetail::MemberOf<decltype(Method)>::Type;
    ModeListener(TSRX_Component* component, Mode* mode)
        : TQV4_InMessageListener(component)
        , mMode(mode) {}

protected:
    Mode* mMode;
};

template <auto Method>
class SwitchListener : public ModeListener<Method> {
public:
    using ModeListener<Method>::ModeListener;
    void HandleSwitch(bool pressed) override { (this->mMode->*Method)(pressed); }
};

template <auto Method>
class FaderListener : public ModeListener<Method> {
public:
    using ModeListener<Method>::ModeListener;
    void HandleFader(std::int32_t position) override { (this->mMode->*Method)(position); }
};

template <auto Method>
class RotaryListener : public ModeListener<Method> {
public:
    using ModeListener<Method>::ModeListener;
    void HandleRotary(std::int16_t delta) override { (this->mMode->*Method)(delta); }
};

template <auto Method>
class JoystickListener : public ModeListener<Method> {
public:
    using ModeListener<Method>::ModeListener;
    void HandleJoystick(std::int32_t x, std::int32_t y) override { (this->mMode->*Method)(x, y); }
};

// The same for the elements of one row of a section: the listener keeps its row and hands it on first.
template <auto Method>
class RowModeListener : public ModeListener<Method> {
public:
    RowModeListener(TSRX_Component* component, typename ModeListener<Method>::Mode* mode, std::int16_t row)
        : ModeListener<Method>(component, mode)
        , mRow(row) {}

protected:
    std::int16_t mRow;
};

template <auto Method>
class RowSwitchListener : public RowModeListener<Method> {
public:
    using RowModeListener<Method>::RowModeListener;
    void HandleSwitch(bool pressed) override { (this->mMode->*Method)(this->mRow, pressed); }
};

template <auto Method>
class RowRotaryListener : public RowModeListener<Method> {
public:
    using RowModeListener<Method>::RowModeListener;
    void HandleRotary(std::int16_t delta) override { (this->mMode->*Method)(this->mRow, delta); }
};
