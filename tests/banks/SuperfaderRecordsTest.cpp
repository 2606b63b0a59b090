// The superfader's session record read back as older versions and damaged files lay it out: what each version
// restores, and how a stored size that does not fit is handled.
#include "CenterDesk.h"

#include "banks/TQV4_SuperfaderSessMode.h"
#include "core/TQV4_CenterSection.h"
#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_VectorOutStream.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/cask/Sys_StreamError.h"

#include <functional>
#include <vector>

namespace {

using banks::CenterDesk;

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

} // namespace
