// An index from an address to the values registered under it, each address's values in the order they came.
//
// Units register their listeners and components by the thousand while they start, and look them up on every
// token and frame. So the index is two flat lists that allocate only as they grow: a table of addresses (open
// addressing, probed in order) that points to each address's first and last entry, and the entries, each linked
// to the next of its address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <class Key, class Value, class Hash>
class TSRX_AddressIndex {
public:
    void Add(const Key& key, Value value) {
        if ((mUsed + 1) * 2 > mSlots.size()) Grow();
        Slot& slot = mSlots[Find(key)];
        const auto entry = static_cast<std::uint32_t>(mEntries.size());
        mEntries.push_back({value, kNone});
        if (!slot.used) {
            slot = {key, entry, entry, true};
            ++mUsed;
        } else if (slot.first == kNone) {
            slot.first = slot.last = entry;
        } else {
            mEntries[slot.last].next = entry;
            slot.last = entry;
        }
    }

    // Takes the first entry of `value` under `key` out; true when there was one.
    bool Remove(const Key& key, const Value& value) {
        if (mSlots.empty()) return false;
        Slot& slot = mSlots[Find(key)];
        if (!slot.used) return false;
        std::uint32_t previous = kNone;
        for (std::uint32_t entry = slot.first; entry != kNone; previous = entry, entry = mEntries[entry].next) {
            if (!(mEntries[entry].value == value)) continue;
            const std::uint32_t next = mEntries[entry].next;
            (previous == kNone ? slot.first : mEntries[previous].next) = next;
            if (slot.last == entry) slot.last = previous;
            return true;
        }
        return false;
    }

    bool Contains(const Key& key, const Value& value) const {
        bool found = false;
        ForEach(key, [&](const Value& each) { found = found || each == value; });
        return found;
    }

    // Calls `visit` with each value of the address in order. A value that a visit adds under the same address is
    // visited too, after the others.
    template <class Visit>
    void ForEach(const Key& key, Visit&& visit) const {
        if (mSlots.empty()) return;
        const Slot& slot = mSlots[Find(key)];
        if (!slot.used) return;
        // By position: a visit may add entries, and the lists may move as they grow.
        for (std::uint32_t entry = slot.first; entry != kNone; entry = mEntries[entry].next) {
            const Value value = mEntries[entry].value;
            visit(value);
        }
    }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    static constexpr std::size_t kFirstSize = 16;

    struct Slot {
        Key key{};
        std::uint32_t first = kNone;
        std::uint32_t last = kNone;
        bool used = false;
    };
    struct Entry {
        Value value;
        std::uint32_t next;
    };

    // The slot of `key`, or the free slot where it belongs. The table is never full.
    std::size_t Find(const Key& key) const {
        const std::size_t mask = mSlots.size() - 1;
        std::size_t at = Spread(Hash{}(key)) & mask;
        while (mSlots[at].used && !(mSlots[at].key == key))
            at = (at + 1) & mask;
        return at;
    }

    // Every bit of the hash moved into the low ones that choose the slot: addresses often differ in high bits only
    // (the strip of a name), and probing in order needs them apart.
    static std::size_t Spread(std::size_t hash) {
        std::uint64_t h = hash;
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::size_t>(h ^ (h >> 31));
    }

    void Grow() {
        std::vector<Slot> old(mSlots.empty() ? kFirstSize : mSlots.size() * 2);
        old.swap(mSlots);
        for (const Slot& slot : old)
            if (slot.used) mSlots[Find(slot.key)] = slot;
    }

    std::vector<Slot> mSlots;
    std::vector<Entry> mEntries;
    std::size_t mUsed = 0;
};
