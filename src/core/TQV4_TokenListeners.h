// Registering token listeners: every listener of the library is built and registered the same way, with the
// registration flag that its address calls for.
//
//     Listen<TQV4_GlobalFaderFlipRowHasChangedListener<Mode, &Mode::SyncFlip>>(unit, unit.GetSDSControllerName(),
//     this);
//
// A listener that only forwards a token's fields to one member is one line (`TSRX_TypedTokenListener`); one that
// needs more derives from `TSRX_TokenListener<Owner>` and has the constructor (source, owner, flag).
#pragma once

#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_TokenListener.h"

#include <cstdint>
#include <utility>

// The registration flag of a listener for this class and id: 0 for the addresses that call for it, else 1.
std::uint16_t RegistrationFlag(std::uint32_t tokenClass, std::uint32_t id);

template <class Owner, class TokenT, auto Method>
class TQV4_TokenListener : public TSRX_TypedTokenListener<Owner, TokenT, Method> {
public:
    static constexpr std::uint32_t kClass = TokenT::kClass;
    static constexpr std::uint32_t kId = TokenT::kId;
    using TSRX_TypedTokenListener<Owner, TokenT, Method>::TSRX_TypedTokenListener;
};

// A listener that only needs to know that its token arrived.
template <class Owner, std::uint32_t Class, std::uint32_t Id, auto Method>
using TQV4_NotifyListener = TSRX_NotifyListener<Owner, Class, Id, Method>;

// Builds a listener for `source` with the flag its address calls for, and registers it; the manager owns it.
// Arguments after the owner go to the listener's constructor after the flag.
template <class Listener, class Owner, class... Extra>
void Listen(TSRX_Controller& controller, const TSDSName& source, Owner* owner, Extra&&... extra) {
    controller.GetTokenListenerMgr()->RegisterSRXListener(
        new Listener(source, owner, RegistrationFlag(Listener::kClass, Listener::kId), std::forward<Extra>(extra)...));
}

// The same, for the listeners that the framework registers apart.
template <class Listener, class Owner, class... Extra>
void ListenGNE(TSRX_Controller& controller, const TSDSName& source, Owner* owner, Extra&&... extra) {
    controller.GetTokenListenerMgr()->RegisterGNEListener(
        new Listener(source, owner, RegistrationFlag(Listener::kClass, Listener::kId), std::forward<Extra>(extra)...));
}
