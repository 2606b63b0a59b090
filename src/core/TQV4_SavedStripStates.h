// Saved channel-strip states: the local state of a strip kept per track and strip instance, so that a track
// brought back onto a strip shows what it showed before.
//
// One map, its store rule (an empty state forgets, an equal one changes nothing), and its record form: a count
// and, per entry, the track id, the strip-instance id, the size and the bytes. Older records laid the entries out
// differently; `EntryLayout` says how to read them.
#pragma once

#include "core/TQV4_Records.h"
#include "platform/cask/Sys_Umid.h"

#include <cstdint>
#include <map>
#include <utility>

class Sys_TypedInStream;
class Sys_TypedOutStream;

class TQV4_SavedStripStates {
public:
    using Key = std::pair<Sys_Umid, Sys_Umid>; // track, strip instance

    // How the entries of an older record are laid out, and whether they are kept.
    struct EntryLayout {
        bool shortBeforeSize = false; // a 16-bit value stands where later records have the instance id
        bool instanceId = true;
        bool keep = true; // entries without an instance id are read and dropped
    };

    // The store rule; true when the map changed.
    bool Store(const Key& key, const LocalStateBlock& block);
    // Forgets the entry; true when there was one.
    bool Erase(const Key& key);
    const LocalStateBlock* Find(const Key& key) const;
    void Clear() { mStates.clear(); }
    std::size_t Size() const { return mStates.size(); }
    // Every entry, in key order: fn(key, block).
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& [key, block] : mStates)
            fn(key, block);
    }
    bool Empty() const { return mStates.empty(); }
    const std::map<Key, LocalStateBlock>& Entries() const { return mStates; }

    void Write(Sys_TypedOutStream& stream) const;
    // Reads a list of entries; an entry whose key is already present keeps the earlier one. A state larger than a
    // block is passed over; a negative size, or one that runs past the record, is a stream error.
    void Read(Sys_TypedInStream& stream, const EntryLayout& layout);

private:
    std::map<Key, LocalStateBlock> mStates;
};
