// One track of a session as Vandra keeps it: its ids, name, kind and channels, its five inserts, its main output
// and its five sends (A to E).
//
// A strip that shows the track holds this object. A state field of a track is one member here; the host
// announces its change with the field's token to every strip that shows the track.
#pragma once

#include "host/Insert.h"
#include "host/Output.h"
#include "platform/srx/StripRecords.h"
#include "platform/srx/TTrackDataIf.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace vandra {

enum class TrackType : std::int32_t { Audio = 0, Midi = 1, Aux = 2, Master = 5 };

// The session's assignment menus, which every track hands out in its records.
struct AssignMenus {
    const SDSMenuData* input = nullptr;
    const SDSMenuData* output = nullptr;
    const SDSMenuData* plugIns = nullptr;
};

class Track final : public TTrackDataIf {
public:
    // The high half of every track's unique id; the low half is the track id.
    static constexpr std::uint64_t kUniqueIdHigh = 0x56616E6472615472; // "VandraTr"

    Track(std::uint32_t id, std::string name, TrackType type, std::int16_t numChannels, AssignMenus menus = {});

    std::uint32_t GetTrackID() const override { return mId; }
    Sys_Umid GetUniqueID() const override { return mUniqueId; }
    bool IsTargetable() const override { return mTargetable; }
    TInsertSectionDataIf* GetInsert(std::int16_t insert) const override { return FindInsert(insert); }
    TOutputSectionDataIf* GetOutput(bool main, std::int16_t send) const override {
        return main ? mMain.get() : FindSend(send);
    }

    void GetName(char* buffer) const override;
    std::int16_t GetTrackNumber() const override { return static_cast<std::int16_t>(mId); }
    std::int32_t GetTrackType() const override { return static_cast<std::int32_t>(mType); }
    std::int16_t GetNumChannels() const override { return mNumChannels; }
    bool IsInBank(std::int16_t bank) const override;
    std::int32_t GetTrackValue(ETrackValue value) const override { return mValues[static_cast<std::size_t>(value)]; }
    void GetOutputMeterData(bool main, std::int16_t send, std::int16_t channel, MeterDataRecord* out) const override;
    bool IsMicPreWindowOpen() const override { return mMicPreWindow; }
    InputAssignInfo GetInputAssignInfo() const override { return {mMenus.input, mInput}; }
    // A MIDI track holds no plug-ins.
    bool HasInserts() const override { return mType != TrackType::Midi; }
    InsertAssignInfo GetInsertAssignInfo(std::int16_t insert) const override;
    bool IsMicPreConnected() const override { return mMicPreamp; }

    const std::string& GetName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    TrackType GetType() const { return mType; }
    // Stores a value; true when it changed.
    bool StoreValue(ETrackValue value, std::int32_t number);
    void SetInBank(std::int16_t bank, bool in);
    // The levels the track's meters and its plug-ins' meters show at `tick`; silence while nothing plays.
    void UpdateMeters(std::uint32_t tick, bool playing);
    // Nothing touches the track's outputs or its plug-ins' controls any more.
    void EndTouches();
    static constexpr std::int16_t kMaxChannels = 8;
    bool HasMicPreamp() const { return mMicPreamp; }

    Insert* FindInsert(std::int16_t insert) const;
    Output* FindSend(std::int16_t send) const;
    Output& GetMainOutput() const { return *mMain; }

    // Building a session.
    Insert& PutInsert(std::int16_t insert, std::unique_ptr<Insert> plugIn);
    void ClearInsert(std::int16_t insert) { mInserts.at(static_cast<std::size_t>(insert)).reset(); }
    // Send 0 is A, 4 is E.
    Output& AddSend(std::int16_t send);
    void SetMicPreamp(bool present) { mMicPreamp = present; }
    void SetInput(const MenuChoice& input) { mInput = input; }
    void SetTargetable(bool targetable) { mTargetable = targetable; }
    void SetMicPreWindowOpen(bool open) { mMicPreWindow = open; }
    // Whether Vandra's windows show the track.
    bool IsShown() const { return mShown; }
    void SetShown(bool shown) { mShown = shown; }

private:
    std::uint32_t mId;
    Sys_Umid mUniqueId;
    std::string mName;
    TrackType mType;
    std::int16_t mNumChannels;
    bool mTargetable = true;
    std::array<std::int32_t, kNumTrackValues> mValues{};
    std::array<bool, 2> mInBank{};
    std::array<MeterDataRecord::Sample, kMaxChannels> mMeters{};
    bool mMicPreamp = false;
    bool mMicPreWindow = false;
    bool mShown = true;
    AssignMenus mMenus;
    MenuChoice mInput;
    std::array<std::unique_ptr<Insert>, kNumInserts> mInserts;
    std::unique_ptr<Output> mMain;
    std::array<std::unique_ptr<Output>, kNumSends> mSends;
};

} // namespace vandra
