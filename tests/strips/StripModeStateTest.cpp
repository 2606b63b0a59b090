// What a strip section makes of a mode it reads back from a saved strip state.
#include "../core/UnitFixture.h"

#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_VectorOutStream.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"

#include <gtest/gtest.h>

namespace {

class StripModeStateTest : public ::testing::Test {
protected:
    UnitFixture world;
    TQV4_FaderPack& pack = world.Start<TQV4_FaderPack>(kSRX_FaderPack);
    TSRX_ComponentSet& strip = *pack.GetSubSet(0);
    TSRX_ComponentSet& edit = *strip.GetSubSet(0);
    TSRX_ComponentSet& fader = *strip.GetSubSet(1);
    TSRX_ComponentSet& control = *edit.GetSubSet(0);

    // Reads a section's own state as it was written: the channel-strip mode then, and the mode to return to.
    static void ReadSectionState(TSRX_ComponentSet& section, std::int16_t writtenMode, std::int16_t returnMode) {
        std::vector<std::uint8_t> bytes;
        Cmn_VectorOutStream memory(bytes);
        Sys_CrossPlatformOutStream out(memory);
        out.Write(writtenMode);
        out.Write(returnMode);
        Cmn_MemBufferInStream source(bytes.data(), bytes.data() + bytes.size());
        Sys_CrossPlatformInStream in(source);
        section.ReadLocalState(in, 1);
    }
};

TEST_F(StripModeStateTest, AStoredModeOutsideTheSectionsListGivesItsSessionMode) {
    for (TSRX_ComponentSet* section : {&fader, &edit, &control}) {
        for (const std::int16_t stored : {std::int16_t{-1}, section->GetNumInterpreters(), std::int16_t{0x7FFF}}) {
            ReadSectionState(*section, 3, stored); // written in a channel-strip view, read in the normal mode
            EXPECT_EQ(section->GetActiveInterpreterIndex(), section->GetSessionInterpreterIndex())
                << "set " << section->GetSetID() << " stored " << stored;
        }
    }
}

TEST_F(StripModeStateTest, AStoredModeWithinTheListIsTakenBack) {
    ReadSectionState(fader, 3, 4);
    EXPECT_EQ(fader.GetActiveInterpreterIndex(), 4);
}

TEST_F(StripModeStateTest, AStripRecordNamingNoModeGivesTheSessionMode) {
    std::vector<std::uint8_t> bytes;
    {
        Cmn_VectorOutStream memory(bytes);
        Sys_CrossPlatformOutStream out(memory);
        fader.StreamOutLocalState(out);
    }
    // The record's first field after its header is the active mode's index.
    constexpr std::size_t kIndexAt = 8;
    ASSERT_GT(bytes.size(), kIndexAt + 2);
    bytes[kIndexAt] = 0x7F;
    bytes[kIndexAt + 1] = 0x00;
    fader.ChangeActiveInterpreter(4);
    Cmn_MemBufferInStream source(bytes.data(), bytes.data() + bytes.size());
    Sys_CrossPlatformInStream in(source);
    fader.StreamInLocalState(in);
    EXPECT_EQ(fader.GetActiveInterpreterIndex(), fader.GetSessionInterpreterIndex());
}

} // namespace
