// The superfader's session record read back as older versions and damaged files lay it out: what each version
// restores, and how a stored size that does not fit is handled; and the order in which the plug-in maps are written.
#include "CenterDesk.h"

#include "banks/TQV4_SuperfaderSessMode.h"
#include "core/TQV4_CenterSection.h"
#include "host/BuiltInSession.h"
#include "host/Insert.h"
#include "host/Session.h"
#include "host/Track.h"
#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_VectorOutStream.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/cask/Sys_StreamError.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using banks::CenterDesk;
using testing::ElementsAre;
using testing::Pair;

// A plug-in map as a record keeps it: the plug-in id, and the fader page of the map's first entry.
using StoredMap = std::pair<std::uint32_t, std::int16_t>;
constexpr std::uint32_t kTopBitId = 0x80000001u;
constexpr std::int16_t kPlugInMapRecord = 4;

class SuperfaderRecordsTest : public CenterDesk {
protected:
    TQV4_SuperfaderSessMode& Mode() {
        return dynamic_cast<TQV4_SuperfaderSessMode&>(
            *desk.GetUnit(0)->GetSubSet(TQV4_CenterSection::kSuperfader)->GetInterpreter(1));
    }
    std::vector<std::uint8_t> Record(std::int16_t version, const std::function<void(Sys_TypedOutStream&)>& body) {
        std::vector<std::uint8_t> bytes;
        Cmn_VectorOutStream memory(bytes);
        Sys_CrossPlatformOutStream stream(memory);
        {
            FF_StreamHeaderWriter header(nullptr, stream, Mode().GetStreamID(), version);
            body(stream);
        }
        return bytes;
    }
    void Read(const std::vector<std::uint8_t>& bytes) {
        Cmn_MemBufferInStream memory(bytes.data(), bytes.data() + bytes.size());
        Sys_CrossPlatformInStream stream(memory);
        Mode().StreamInSessionPreferences(stream);
    }
    std::vector<std::uint8_t> Written(void (TQV4_SuperfaderSessMode::*write)(Sys_TypedOutStream&)) {
        std::vector<std::uint8_t> bytes;
        Cmn_VectorOutStream memory(bytes);
        Sys_CrossPlatformOutStream stream(memory);
        (Mode().*write)(stream);
        return bytes;
    }

    // A list of plug-in maps: its count, then per map the id and the sized map record.
    static void WriteMaps(Sys_TypedOutStream& record, const std::vector<StoredMap>& maps) {
        record.Write(static_cast<std::int32_t>(maps.size()));
        for (const auto& [id, page] : maps) {
            std::vector<std::uint8_t> bytes;
            {
                Cmn_VectorOutStream memory(bytes);
                Sys_CrossPlatformOutStream map(memory);
                FF_StreamHeaderWriter header(nullptr, map, kPlugInMapRecord, 1);
                map.Write(std::int16_t{1});
                for (const std::int16_t field : {page, std::int16_t{0}, std::int16_t{-1}, std::int16_t{0}})
                    map.Write(field);
            }
            record.Write(static_cast<std::int32_t>(id));
            record.Write(static_cast<std::int32_t>(bytes.size()));
            record.WriteBlock(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        }
    }
    static std::vector<StoredMap> ReadMaps(Sys_TypedInStream& record) {
        std::int32_t count = 0;
        record.Read(&count);
        std::vector<StoredMap> maps;
        for (std::int32_t entry = 0; entry < count; ++entry) {
            std::int32_t id = 0;
            std::int32_t size = 0;
            record.Read(&id);
            record.Read(&size);
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
            record.ReadBlock(bytes.data(), size);
            Cmn_MemBufferInStream memory(bytes.data(), bytes.data() + bytes.size());
            Sys_CrossPlatformInStream map(memory);
            FF_StreamHeaderReader header(nullptr, map, kPlugInMapRecord, FF_StreamHeaderReader::kUseExtendedTOC, false);
            std::int16_t entries = 0;
            std::int16_t page = 0;
            map.Read(&entries);
            map.Read(&page);
            maps.emplace_back(static_cast<std::uint32_t>(id), page);
        }
        return maps;
    }
    static void Skip(Sys_TypedInStream& record, std::int32_t count, std::int32_t each) {
        for (std::int32_t i = 0; i < count; ++i)
            record.Skip(each);
    }
    // The plug-in maps that the application preferences and the session preferences write, in the order written.
    std::pair<std::vector<StoredMap>, std::vector<StoredMap>> WrittenMaps() {
        const std::vector<std::uint8_t> app = Written(&TQV4_SuperfaderSessMode::StreamOutAppPreferences);
        Cmn_MemBufferInStream appMemory(app.data(), app.data() + app.size());
        Sys_CrossPlatformInStream appStream(appMemory);
        FF_StreamHeaderReader appRecord(nullptr, appStream, Mode().GetStreamID(),
                                        FF_StreamHeaderReader::kUseExtendedTOC, false);
        std::vector<StoredMap> appMaps = ReadMaps(appStream);

        const std::vector<std::uint8_t> session = Written(&TQV4_SuperfaderSessMode::StreamOutSessionPreferences);
        Cmn_MemBufferInStream memory(session.data(), session.data() + session.size());
        Sys_CrossPlatformInStream stream(memory);
        FF_StreamHeaderReader record(nullptr, stream, Mode().GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC,
                                     false);
        stream.Skip(16); // strip -2's track
        std::int32_t count = 0;
        stream.Read(&count);
        Skip(stream, count, 16 + 2); // remembered inserts
        stream.Read(&count);
        for (std::int32_t track = 0; track < count; ++track) {
            stream.Skip(16);
            std::int32_t inserts = 0;
            stream.Read(&inserts);
            for (std::int32_t insert = 0; insert < inserts; ++insert) {
                std::int32_t size = 0;
                stream.Skip(4);
                stream.Read(&size);
                stream.Skip(size);
            }
        }
        bool locked = false;
        stream.Read(&locked);
        return {std::move(appMaps), ReadMaps(stream)};
    }
    // A record with one remembered plug-in state of `size` stored bytes, of which `present` follow, then the lock.
    std::vector<std::uint8_t> OneState(std::int32_t size, std::int32_t present) {
        return Record(2, [&](Sys_TypedOutStream& record) {
            const std::vector<std::uint8_t> track(16, 1);
            record.WriteBlock(track.data(), 16); // strip -2's track
            record.Write(std::int32_t{0});       // remembered inserts
            record.Write(std::int32_t{1});       // tracks with states
            record.WriteBlock(track.data(), 16);
            record.Write(std::int32_t{1});
            record.Write(std::int32_t{0}); // insert
            record.Write(size);
            const std::vector<std::uint8_t> data(static_cast<std::size_t>(present), 0);
            record.WriteBlock(data.data(), present);
            record.Write(true); // lock
        });
    }
};

TEST_F(SuperfaderRecordsTest, AStoredSizeThatDoesNotFitIsAStreamErrorOrIsPassedOver) {
    EXPECT_THROW(Read(OneState(-1, 0)), Sys_StreamError);
    EXPECT_THROW(Read(OneState(400, 20)), Sys_StreamError) << "past the record's end";
    EXPECT_FALSE(Mode().IsLocked());
    Read(OneState(50, 50)); // larger than a state block: passed over, and the lock after it is read
    EXPECT_TRUE(Mode().IsLocked());
}

TEST_F(SuperfaderRecordsTest, OnlyARecordWithTheLockRestoresIt) {
    const auto base = [](Sys_TypedOutStream& record) {
        const std::vector<std::uint8_t> none(16, 0);
        record.WriteBlock(none.data(), 16);
        record.Write(std::int32_t{0});
        record.Write(std::int32_t{0});
    };
    Read(Record(2, [&](Sys_TypedOutStream& record) {
        base(record);
        record.Write(true);
    }));
    EXPECT_TRUE(Mode().IsLocked());
    desk.GetHost().CloseSession();
    EXPECT_FALSE(Mode().IsLocked()) << "closing clears the lock";
    Read(Record(1, base));
    EXPECT_FALSE(Mode().IsLocked());
}

// The maps are written in ascending plug-in id, the ids compared as signed numbers: an id with the top bit set
// comes before the ids below it.
TEST_F(SuperfaderRecordsTest, PlugInMapsAreWrittenInSignedIdOrder) {
    vandra::Insert::Description plugIn = vandra::DescribePlugIn(vandra::PlugIn::kDelay);
    plugIn.plugInId = kTopBitId;
    Host().GetSession().FindTrack(3)->PutInsert(0, std::make_unique<vandra::Insert>(plugIn));
    desk.Tap("strip4.fader.select"); // Keys' delay on strip -2
    desk.Tap("strip3.fader.select"); // Bass's plug-in
    const auto [app, session] = WrittenMaps();
    EXPECT_THAT(app, ElementsAre(Pair(kTopBitId, -1), Pair(vandra::PlugIn::kDelay, -1)));
    EXPECT_EQ(session, app);
}

// Maps read in any order come back under their ids, a repeated id with its first map, and are written in order.
TEST_F(SuperfaderRecordsTest, PlugInMapsReadInAnyOrderAreWrittenInSignedIdOrder) {
    const std::vector<StoredMap> stored = {{5, 7}, {kTopBitId, 9}, {5, 11}, {0xFFFFFFFFu, 3}};
    const auto expected = ElementsAre(Pair(kTopBitId, 9), Pair(0xFFFFFFFFu, 3), Pair(5u, 7));

    const std::vector<std::uint8_t> app = Record(1, [&](Sys_TypedOutStream& record) { WriteMaps(record, stored); });
    Cmn_MemBufferInStream memory(app.data(), app.data() + app.size());
    Sys_CrossPlatformInStream stream(memory);
    Mode().StreamInAppPreferences(stream);
    EXPECT_THAT(WrittenMaps().first, expected);

    Read(Record(3, [&](Sys_TypedOutStream& record) {
        const std::vector<std::uint8_t> none(16, 0);
        record.WriteBlock(none.data(), 16);
        record.Write(std::int32_t{0});
        record.Write(std::int32_t{0});
        record.Write(false);
        WriteMaps(record, {{kTopBitId, 2}, {5, 4}, {0x7FFFFFFFu, 6}});
    }));
    const auto written = WrittenMaps();
    EXPECT_THAT(written.second, ElementsAre(Pair(kTopBitId, 2), Pair(5u, 4), Pair(0x7FFFFFFFu, 6)));
    EXPECT_EQ(written.first, written.second) << "a session's maps replace the application's";
}

} // namespace
