// Tokens from the host, delivered as the host delivers them: under a unit's name, to every unit, or under a strip's
// name to the strips that show the track. Each token's class and id is one that a unit listens for, so that every
// input reaches a listener.
//
// The first byte opens a session when its low bit is set. Then, for each token: a control byte (the ticks to run
// after it), the listener's number (two bytes, taken modulo the number of addresses), a payload length byte (255:
// two more bytes give a longer one) and the payload, padded with zeros to its length.
#include "FuzzDesk.h"
#include "FuzzTarget.h"

#include "platform/srx/SZunSDSToken.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_TokenListenerMgr.h"
#include "platform/srx/TTrackDataIf.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// One address that some unit listens at, and the unit that listens.
struct Address {
    TSDSName name;
    std::uint32_t tokenClass = 0;
    std::uint32_t id = 0;
    std::size_t unit = 0;

    auto Key() const { return std::make_tuple(name.Key(), tokenClass, id); }
};

std::vector<Address> ListenedAddresses(fuzz::FuzzDesk& world) {
    std::vector<Address> addresses;
    for (std::size_t unit = 0; unit <= fuzz::FuzzDesk::kPacks; ++unit) {
        const TSRX_TokenListenerMgr& listeners = *world.desk.GetUnit(unit)->GetTokenListenerMgr();
        for (std::size_t i = 0; i < listeners.GetNumListeners(); ++i) {
            const TSRX_TokenListenerBase& listener = listeners.GetListener(i);
            addresses.push_back({listener.GetSource(), listener.GetClass(), listener.GetID(), unit});
        }
    }
    std::stable_sort(addresses.begin(), addresses.end(),
                     [](const Address& x, const Address& y) { return x.Key() < y.Key(); });
    addresses.erase(std::unique(addresses.begin(), addresses.end(),
                                [](const Address& x, const Address& y) { return x.Key() == y.Key(); }),
                    addresses.end());
    return addresses;
}

constexpr std::size_t kMaxPayload = TokenLayout::kMaxSize - TokenLayout::kHeaderSize;
constexpr std::uint8_t kLongPayload = 255;
constexpr std::uint32_t kTracks = 96;

struct TokensTarget {
    // With no session, and with the session open.
    static constexpr std::size_t kStarts = 2;
    static std::size_t StartOf(std::span<const std::uint8_t> input) { return input.empty() ? 0 : input[0] & 1; }

    // The units register their listeners as they start, before any session opens.
    explicit TokensTarget(std::size_t start)
        : addresses(ListenedAddresses(world)) {
        if (start == 1) world.desk.OpenSession();
    }

    void Play(std::span<const std::uint8_t> bytes);

    fuzz::FuzzDesk world;
    const std::vector<Address> addresses;
};

void TokensTarget::Play(std::span<const std::uint8_t> bytes) {
    if (addresses.empty()) return;
    fuzz::Input input(bytes);
    input.Byte();

    std::vector<std::uint8_t> token;
    while (!input.Empty()) {
        const std::uint8_t control = input.Byte();
        const Address& address = addresses[input.Short() % addresses.size()];
        std::size_t length = input.Byte();
        if (length == kLongPayload) length = input.Short() % (kMaxPayload + 1);
        token.assign(TokenLayout::kHeaderSize + length, 0);
        const std::span<const std::uint8_t> payload = input.Take(length);
        std::copy(payload.begin(), payload.end(), token.begin() + TokenLayout::kHeaderSize);
        WriteTokenHeader(token, address.tokenClass, address.id, 0, 0);

        // A strip's name reaches the strips that show the track: the one the listening strip shows, or any.
        std::uint32_t track = 0;
        if (address.name.IsPerStrip()) {
            const TTrackDataIf* shown = world.desk.GetUnit(address.unit)->GetTrackDataIf(address.name.Strip());
            track = shown != nullptr ? shown->GetTrackID() : 1 + control % kTracks;
        }
        {
            TTokenTask::Scope scope(&world.Host().GetTokenTask());
            world.Host().GetTokenTask().PostFromHost(address.name.OnStrip(0), track, SZunSDSToken(token));
        }
        world.desk.Wait(control & 7);
    }
    world.desk.Wait(2);
}

} // namespace

HALVERN_FUZZ_TARGET(TokensTarget)
