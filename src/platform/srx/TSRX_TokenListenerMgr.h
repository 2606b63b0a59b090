// The token-listener manager of one unit: owns the unit's listeners and finds them by (source, class, id) in an
// index, never by scanning, since a fader pack registers thousands.
#pragma once

#include "platform/srx/SZunSDSToken.h"
#include "platform/srx/TSDSName.h"
#include "platform/srx/TSRX_AddressIndex.h"
#include "platform/srx/TSRX_TokenListener.h"

#include <cstdint>
#include <memory>
#include <vector>

class TSRX_TokenListenerMgr {
public:
    TSRX_TokenListenerMgr() = default;
    TSRX_TokenListenerMgr(const TSRX_TokenListenerMgr&) = delete;
    TSRX_TokenListenerMgr& operator=(const TSRX_TokenListenerMgr&) = delete;
    ~TSRX_TokenListenerMgr();

    // Both take the listener over. The two registrations behave alike here; they are kept apart because their
    // callers are told apart.
    void RegisterSRXListener(TSRX_TokenListenerBase* listener);
    void RegisterGNEListener(TSRX_TokenListenerBase* listener);

    // Calls every listener registered for this source, class and id whose vendor and product match.
    void Deliver(const TSDSName& source, const SZunSDSToken& token);
    // How many listeners `Deliver` would call.
    std::size_t CountListeners(const TSDSName& source, const SZunSDSToken& token) const;

    std::size_t GetNumListeners() const { return mListeners.size(); }
    // The listeners in the order they were registered, to be looked at only.
    const TSRX_TokenListenerBase& GetListener(std::size_t index) const { return *mListeners.at(index); }

private:
    struct Key {
        std::uint64_t name;
        std::uint32_t tokenClass;
        std::uint32_t id;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            std::uint64_t h = key.name * 0x9E3779B97F4A7C15ull;
            h ^= (static_cast<std::uint64_t>(key.tokenClass) << 32 | key.id) + 0x632BE59BD9B4E019ull + (h << 6) +
                 (h >> 2);
            return static_cast<std::size_t>(h);
        }
    };
    void Register(TSRX_TokenListenerBase* listener);
    // Whether `listener` of the token's address takes it: its vendor and product match.
    static bool Hears(const TSRX_TokenListenerBase& listener, const SZunSDSToken& token) {
        return listener.GetVendor() == token.GetVendor() && listener.GetProduct() == token.GetProduct();
    }
    // Calls `visit` with each listener of this source, class and id that takes the token, in the order they were
    // registered. A handler may, in rare cases, register a listener of the same address: it hears this token too.
    template <class Visit>
    void ForEachHearing(const TSDSName& source, const SZunSDSToken& token, Visit&& visit) const {
        if (!token.HasHeader()) return;
        mIndex.ForEach(Key{source.Key(), token.GetClass(), token.GetID()}, [&](TSRX_TokenListenerBase* listener) {
            if (Hears(*listener, token)) visit(listener);
        });
    }

    std::vector<std::unique_ptr<TSRX_TokenListenerBase>> mListeners;
    TSRX_AddressIndex<Key, TSRX_TokenListenerBase*, KeyHash> mIndex;
};
