/*
 * Turns a framework message into one call of a typed handler, which a derived listener overrides
 * for the input it wants. The kind selects the message class and the cast confirms it, so a
 * message whose class does not match its kind is ignored. The handlers not overridden do nothing.
 */
#include "core/TQV4_InMessageListener.h"

#include "core/SurfaceMessageType.h"
#include "core/TQV4_SRX2AppFaderMessage.h"
#include "core/TQV4_SRX2AppJoystickPositionMessage.h"
#include "core/TQV4_SRX2AppRotaryMessage.h"
#include "core/TQV4_SRX2AppSwitchMessage.h"

void TQV4_InMessageListener::HandleMessage(const TSRX_InMessage& message) {
    switch (message.GetKind()) {
    // MessageKind must stay usable in constant expressions, since its results serve as case
    // labels.
    case MessageKind(SurfaceMessageType::Switch):
        if (const auto* in = dynamic_cast<const TQV4_SRX2AppSwitchMessage*>(&message)) HandleSwitch(in->IsPressed());
        break;
    case MessageKind(SurfaceMessageType::Fader):
        if (const auto* in = dynamic_cast<const TQV4_SRX2AppFaderMessage*>(&message)) HandleFader(in->GetPosition());
        break;
    case MessageKind(SurfaceMessageType::Rotary):
        if (const auto* in = dynamic_cast<const TQV4_SRX2AppRotaryMessage*>(&message)) HandleRotary(in->GetDelta());
        break;
    case MessageKind(SurfaceMessageType::JoystickPosition):
        if (const auto* in = dynamic_cast<const TQV4_SRX2AppJoystickPositionMessage*>(&message))
            HandleJoystick(in->GetX(), in->GetY());
        break;
    default:
        break;
    }
}
