#include "platform/srx/TSRX_TokenListenerMgr.h"

TSRX_TokenListenerMgr::~TSRX_TokenListenerMgr() = default;

void TSRX_TokenListenerMgr::RegisterSRXListener(TSRX_TokenListenerBase* listener) { Register(listener); }

void TSRX_TokenListenerMgr::RegisterGNEListener(TSRX_TokenListenerBase* listener) { Register(listener); }

void TSRX_TokenListenerMgr::Register(TSRX_TokenListenerBase* listener) {
    if (listener == nullptr) return;
    mListeners.emplace_back(listener);
    mIndex[Key{listener->GetSource().Key(), listener->GetClass(), listener->GetID()}].push_back(listener);
}

void TSRX_TokenListenerMgr::Deliver(const TSDSName& source, const SZunSDSToken& token) {
    if (!token.HasHeader()) return;
    const auto found = mIndex.find(Key{source.Key(), token.GetClass(), token.GetID()});
    if (found == mIndex.end()) return;
    // By index: a handler may, in rare cases, register a listener of the same address.
    const auto& listeners = found->second;
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        TSRX_TokenListenerBase* listener = listeners[i];
        if (listener->GetVendor() == token.GetVendor() && listener->GetProduct() == token.GetProduct())
            listener->HandleToken(token);
    }
}
