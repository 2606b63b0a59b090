/*
 * Keeps strip states in a map and moves them to and from a stream. Store never lets an empty block
 * into the map, and Write puts out the entries in the order that Read expects with a default
 * layout. Read adds to what the map already holds, so a caller that wants only the record's
 * entries clears the map first.
 */
#include "core/TQV4_SavedStripStates.h"

#include "platform/cask/Sys_StreamError.h"
#include "platform/cask/Sys_TypedInStream.h"
#include "platform/cask/Sys_TypedOutStream.h"

#include <array>

namespace {
void WriteId(Sys_TypedOutStream& stream, const Sys_Umid& id) {
    stream.WriteBlock(id.GetBytes().data(), static_cast<std::int32_t>(Sys_Umid::kSize));
}

Sys_Umid ReadId(Sys_TypedInStream& stream) {
    std::array<std::uint8_t, Sys_Umid::kSize> bytes{};
    stream.ReadBlock(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    return Sys_Umid(bytes);
}
} // namespace

bool TQV4_SavedStripStates::Store(const Key& key, const LocalStateBlock& block) {
    const auto found = mStates.find(key);
    if (found != mStates.end()) {
        if (block.GetSize() == 0) {
            mStates.erase(found);
            return true;
        }
        if (found->second.SameAs(block)) return false;
        found->second = block;
        return true;
    }
    if (block.GetSize() == 0) return false;
    mStates.emplace(key, block);
    return true;
}

bool TQV4_SavedStripStates::Erase(const Key& key) { return mStates.erase(key) > 0; }

const LocalStateBlock* TQV4_SavedStripStates::Find(const Key& key) const {
    const auto found = mStates.find(key);
    return found == mStates.end() ? nullptr : &found->second;
}

void TQV4_SavedStripStates::Write(Sys_TypedOutStream& stream) const {
    stream.Write(static_cast<std::int32_t>(mStates.size()));
    for (const auto& [key, block] : mStates) {
        WriteId(stream, key.first);
        WriteId(stream, key.second);
        const auto used = block.Used();
        stream.Write(static_cast<std::int32_t>(used.size()));
        stream.WriteBlock(used.data(), static_cast<std::int32_t>(used.size()));
    }
}

void TQV4_SavedStripStates::Read(Sys_TypedInStream& stream, const EntryLayout& layout) {
    std::int32_t count = 0;
    stream.Read(&count);
    for (std::int32_t i = 0; i < count; ++i) {
        const Sys_Umid track = ReadId(stream);
        // The short is not used, but it must be consumed, or the size would be read two bytes too
        // early.
        if (layout.shortBeforeSize) {
            std::int16_t dropped = 0;
            stream.Read(&dropped);
        }
        // Without an instance id the key gets a default one, so kept entries of the same track
        // would share a key.
        const Sys_Umid instance = layout.instanceId ? ReadId(stream) : Sys_Umid();
        std::int32_t size = 0;
        stream.Read(&size);
        // Tested before the cast below, where -1 would become a huge number and pass for an
        // oversized block.
        if (size < 0) throw Sys_StreamError("saved strip state of negative size");
        if (static_cast<std::size_t>(size) > LocalStateBlock::kCapacity) {
            // Too large to be a strip's state: passed over, and reading goes on with the next entry.
            stream.Skip(size);
            continue;
        }
        LocalStateBlock block;
        // Read even when the layout drops the entry, so that the stream stands at the start of the
        // next one.
        stream.ReadBlock(block.data.data(), size);
        block.SetSize(static_cast<std::int16_t>(size));
        if (layout.keep && block.GetSize() > 0) mStates.emplace(Key{track, instance}, block);
    }
}
