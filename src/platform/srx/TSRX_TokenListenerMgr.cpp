#include "platform/srx/TSRX_TokenListenerMgr.h"

#include <algorithm>

TSRX_TokenListenerMgr::~TSRX_TokenListenerMgr() = default;

void TSRX_TokenListenerMgr::RegisterSRXListener(TSRX_TokenListenerBase* listener) { Register(listener); }

void TSRX_TokenListenerMgr::RegisterGNEListener(TSRX_TokenListenerBase* listener) { Register(listener); }

void TSRX_TokenListenerMgr::Register(TSRX_TokenListenerBase* listener) {
    if (listener == nullptr) return;
    mListeners.emplace_back(listener);
    mIndex[Key{listener->GetSource().Key(), listener->GetClass(), listener->GetID()}].push_back(listener);
}

const std::vector<TSRX_TokenListenerBase*>* TSRX_TokenListenerMgr::Find(const TSDSName& source,
                                                                        const SZunSDSToken& token) const {
    if (!token.HasHeader()) return nullptr;
    const auto found = mIndex.find(Key{source.Key(), token.GetClass(), token.GetID()});
    return found != mIndex.end() ? &found->second : nullptr;
}

bool TSRX_TokenListenerMgr::Hears(const TSRX_TokenListenerBase& listener, const SZunSDSToken& token) {
    return listener.GetVendor() == token.GetVendor() && listener.GetProduct() == token.GetProduct();
}

std::size_t TSRX_TokenListenerMgr::CountListeners(const TSDSName& source, const SZunSDSToken& token) const {
    const auto* listeners = Find(source, token);
    if (listeners == nullptr) return 0;
    return static_cast<std::size_t>(std::count_if(listeners->begin(), listeners->end(),
                                                  [&](const auto* listener) { return Hears(*listener, token); }));
}

void TSRX_TokenListenerMgr::Deliver(const TSDSName& source, const SZunSDSToken& token) {
    const auto* listeners = Find(source, token);
    if (listeners == nullptr) return;
    // By index: a handler may, in rare cases, register a listener of the same address.
    for (std::size_t i = 0; i < listeners->size(); ++i) {
        TSRX_TokenListenerBase* listener = (*listeners)[i];
        if (Hears(*listener, token)) listener->HandleToken(token);
    }
}
