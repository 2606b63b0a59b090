// The superfader's records. A plug-in's state on one insert (page, plug-in, map mode, flip row, stream) is the
// plug-in state record, stream id 3; a plug-in's map (the four arrays of 48 entries) the plug-in map record,
// stream id 4. The session preferences carry strip -2's track, the remembered inserts and plug-in states, the
// lock and the session copy of the maps; the application preferences the application copy of the maps.
//
// Every sized entry is read through the record's bounded window: a negative size, or one that reaches past the
// record's end, is a stream error; an entry larger than its block is passed over and dropped.
#include "banks/TQV4_SuperfaderSessMode.h"

#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_MemBufferOutStream.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/cask/Sys_StreamError.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::int16_t kPlugInStateRecord = 3;
constexpr std::int16_t kPlugInStateVersion = 2;
constexpr std::int16_t kPlugInMapRecord = 4;
constexpr std::int16_t kPlugInMapVersion = 1;
constexpr std::size_t kStateBlockSize = 40;
constexpr std::size_t kMapBlockSize = 460;

enum SessionVersion : std::int16_t { kSessionBase = 1, kSessionLock = 2, kSessionMaps = 3 };
enum AppVersion : std::int16_t { kAppBase = 1 };

std::int16_t ReadShort(Sys_TypedInStream& stream) {
    std::int16_t value = 0;
    stream.Read(&value);
    return value;
}
std::int32_t ReadLong(Sys_TypedInStream& stream) {
    std::int32_t value = 0;
    stream.Read(&value);
    return value;
}
Sys_Umid ReadUmid(Sys_TypedInStream& stream) {
    std::array<std::uint8_t, Sys_Umid::kSize> bytes{};
    stream.ReadBlock(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    return Sys_Umid(bytes);
}
void WriteUmid(Sys_TypedOutStream& stream, const Sys_Umid& id) {
    stream.WriteBlock(id.GetBytes().data(), static_cast<std::int32_t>(Sys_Umid::kSize));
}
// A stored count as written; a negative one counts as none.
std::int32_t ReadCount(Sys_TypedInStream& stream) { return std::max(ReadLong(stream), 0); }

// The bytes of one record written into a block of `Capacity` bytes.
template <std::size_t Capacity, class Fn>
std::vector<std::uint8_t> WriteInto(Fn&& write) {
    std::array<std::uint8_t, Capacity> bytes{};
    Cmn_MemBufferOutStream buffer(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    Sys_CrossPlatformOutStream out(buffer);
    write(static_cast<Sys_TypedOutStream&>(out));
    return {bytes.begin(), bytes.begin() + buffer.GetEndPos()};
}

template <class Fn>
void ReadFrom(const std::vector<std::uint8_t>& bytes, Fn&& read) {
    Cmn_MemBufferInStream buffer(bytes.data(), bytes.data() + bytes.size());
    Sys_CrossPlatformInStream in(buffer);
    read(static_cast<Sys_TypedInStream&>(in));
}

void WritePlugInStateRecord(Sys_TypedOutStream& stream, const SuperfaderPlugInMapBlock& block) {
    FF_StreamHeaderWriter record(nullptr, stream, kPlugInStateRecord, kPlugInStateVersion);
    stream.Write(block.firstPage);
    stream.Write(static_cast<std::int32_t>(block.plugInID));
    stream.Write(static_cast<std::int16_t>(block.faderMapMode));
    stream.Write(block.flipRow);
    stream.Write(block.stream);
}

void ReadPlugInStateRecord(Sys_TypedInStream& stream, SuperfaderPlugInMapBlock& block) {
    FF_StreamHeaderReader record(nullptr, stream, kPlugInStateRecord, FF_StreamHeaderReader::kUseExtendedTOC, false);
    const std::int16_t version = record.GetVersion();
    if (version < 1) return;
    block.firstPage = ReadShort(stream);
    block.plugInID = static_cast<std::uint32_t>(ReadLong(stream));
    block.faderMapMode = static_cast<std::uint32_t>(static_cast<std::int32_t>(ReadShort(stream)));
    block.flipRow = ReadShort(stream);
    if (version >= 2) block.stream = ReadShort(stream);
}

void WritePlugInMapRecord(Sys_TypedOutStream& stream, const SuperfaderPlugInMapBlock& block) {
    FF_StreamHeaderWriter record(nullptr, stream, kPlugInMapRecord, kPlugInMapVersion);
    stream.Write(static_cast<std::int16_t>(SuperfaderPlugInMapBlock::kOffsets));
    for (std::size_t i = 0; i < SuperfaderPlugInMapBlock::kOffsets; ++i) {
        stream.Write(block.faderPage[i]);
        stream.Write(static_cast<std::int16_t>(block.faderIndex[i]));
        stream.Write(block.switchPage[i]);
        stream.Write(static_cast<std::int16_t>(block.switchIndex[i]));
    }
}

void ReadPlugInMapRecord(Sys_TypedInStream& stream, SuperfaderPlugInMapBlock& block) {
    FF_StreamHeaderReader record(nullptr, stream, kPlugInMapRecord, FF_StreamHeaderReader::kUseExtendedTOC, false);
    if (record.GetVersion() < 1) return;
    // Entries past the 48 that the arrays hold are left in the record.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(ReadShort(stream), 0)),
                                             SuperfaderPlugInMapBlock::kOffsets);
    for (std::size_t i = 0; i < count; ++i) {
        block.faderPage[i] = ReadShort(stream);
        block.faderIndex[i] = static_cast<std::uint16_t>(ReadShort(stream));
        block.switchPage[i] = ReadShort(stream);
        block.switchIndex[i] = static_cast<std::uint16_t>(ReadShort(stream));
    }
}

// One sized entry: its used size, then that many bytes.
void WriteSized(Sys_TypedOutStream& stream, const std::vector<std::uint8_t>& bytes) {
    stream.Write(static_cast<std::int32_t>(bytes.size()));
    stream.WriteBlock(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

// A sized entry of at most `capacity` bytes; a larger one is passed over and comes back empty.
std::vector<std::uint8_t> ReadSized(Sys_TypedInStream& stream, std::size_t capacity) {
    const std::int32_t size = ReadLong(stream);
    if (size < 0) throw Sys_StreamError("superfader entry of negative size");
    if (static_cast<std::size_t>(size) > capacity) {
        stream.Skip(size); // past the record's end this throws too
        return {};
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    stream.ReadBlock(bytes.data(), size);
    return bytes;
}

using Maps = TQV4_SuperfaderSessMode::PlugInMaps;

// In the maps' own order, ascending plug-in id compared as signed numbers; a reader takes them in any order.
void WriteMaps(Sys_TypedOutStream& stream, const Maps& maps) {
    stream.Write(static_cast<std::int32_t>(maps.size()));
    for (const auto& [id, block] : maps) {
        stream.Write(static_cast<std::int32_t>(id));
        WriteSized(stream, WriteInto<kMapBlockSize>(
                               [&, &map = block](Sys_TypedOutStream& out) { WritePlugInMapRecord(out, map); }));
    }
}

void ReadMaps(Sys_TypedInStream& stream, Maps& maps) {
    const std::int32_t count = ReadCount(stream);
    for (std::int32_t entry = 0; entry < count; ++entry) {
        const auto id = static_cast<std::uint32_t>(ReadLong(stream));
        const std::vector<std::uint8_t> bytes = ReadSized(stream, kMapBlockSize);
        if (bytes.empty()) continue;
        SuperfaderPlugInMapBlock block;
        ReadFrom(bytes, [&](Sys_TypedInStream& in) { ReadPlugInMapRecord(in, block); });
        maps.emplace(id, block); // a repeated id keeps the first
    }
}
} // namespace

void TQV4_SuperfaderSessMode::StreamOutAppPreferences(Sys_TypedOutStream& stream) {
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), kAppBase);
    WriteMaps(stream, mAppMaps);
}

void TQV4_SuperfaderSessMode::StreamInAppPreferences(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    if (record.GetVersion() < kAppBase) return;
    mAppMaps.clear();
    ReadMaps(stream, mAppMaps);
}

void TQV4_SuperfaderSessMode::StreamOutSessionPreferences(Sys_TypedOutStream& stream) {
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), kSessionMaps);
    WriteUmid(stream, mTrack);
    stream.Write(static_cast<std::int32_t>(mInserts.size()));
    for (const auto& [track, insert] : mInserts) {
        WriteUmid(stream, track);
        stream.Write(insert);
    }
    stream.Write(static_cast<std::int32_t>(mStates.size()));
    for (const auto& [track, inserts] : mStates) {
        WriteUmid(stream, track);
        stream.Write(static_cast<std::int32_t>(inserts.size()));
        for (const auto& [insert, block] : inserts) {
            stream.Write(insert);
            WriteSized(stream, WriteInto<kStateBlockSize>([&, &state = block](Sys_TypedOutStream& out) {
                           WritePlugInStateRecord(out, state);
                       }));
        }
    }
    stream.Write(mLocked);
    WriteMaps(stream, mSessionMaps);
}

void TQV4_SuperfaderSessMode::StreamInSessionPreferences(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    const std::int16_t version = record.GetVersion();
    if (version >= kSessionBase) {
        mTrack = ReadUmid(stream); // taken when the session opens
        const std::int32_t inserts = ReadCount(stream);
        for (std::int32_t entry = 0; entry < inserts; ++entry) {
            const Sys_Umid track = ReadUmid(stream);
            mInserts.emplace(track, ReadShort(stream));
        }
        const std::int32_t tracks = ReadCount(stream);
        for (std::int32_t entry = 0; entry < tracks; ++entry) {
            const Sys_Umid track = ReadUmid(stream);
            std::map<std::int32_t, SuperfaderPlugInMapBlock> states;
            const std::int32_t count = ReadCount(stream);
            for (std::int32_t i = 0; i < count; ++i) {
                const std::int32_t insert = ReadLong(stream);
                const std::vector<std::uint8_t> bytes = ReadSized(stream, kStateBlockSize);
                if (bytes.empty()) continue;
                SuperfaderPlugInMapBlock block;
                ReadFrom(bytes, [&](Sys_TypedInStream& in) { ReadPlugInStateRecord(in, block); });
                states[insert] = block;
            }
            mStates.emplace(track, std::move(states));
        }
    }
    if (version >= kSessionLock) {
        bool locked = false;
        stream.Read(&locked);
        mLocked = locked;
    }
    if (version >= kSessionMaps) {
        mSessionMaps.clear();
        ReadMaps(stream, mSessionMaps);
        // A session that brings maps replaces the application's; one without takes the application's.
        if (!mSessionMaps.empty())
            mAppMaps = mSessionMaps;
        else
            mSessionMaps = mAppMaps;
    }
}
