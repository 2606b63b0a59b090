#include "platform/srx/TSRX_TokenListenerMgr.h"

TSRX_TokenListenerMgr::~TSRX_TokenListenerMgr() = default;

void TSRX_TokenListenerMgr::RegisterSRXListener(TSRX_TokenListenerBase* listener) { Register(listener); }

void TSRX_TokenListenerMgr::RegisterGNEListener(TSRX_TokenListenerBase* listener) { Register(listener); }

void TSRX_TokenListenerMgr::Register(TSRX_TokenListenerBase* listener) {
    if (listener == nullptr) return;
    mListeners.emplace_back(listener);
    mIndex.Add(Key{listener->GetSource().Key(), listener->GetClass(), listener->GetID()}, listener);
}

std::size_t TSRX_TokenListenerMgr::CountListeners(const TSDSName& source, const SZunSDSToken& token) const {
    std::size_t count = 0;
    ForEachHearing(source, token, [&](const TSRX_TokenListenerBase* /*listener*/) { ++count; });
    return count;
}

void TSRX_TokenListenerMgr::Deliver(const TSDSName& source, const SZunSDSToken& token) {
    ForEachHearing(source, token, [&](TSRX_TokenListenerBase* listener) { listener->HandleToken(token); });
}
