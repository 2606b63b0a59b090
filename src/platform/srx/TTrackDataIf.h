// Vandra's view of one track. Owned by the host; a strip holds it while the track is on the strip.
#pragma once

#include "platform/cask/Sys_Umid.h"
#include "platform/srx/AssignRecords.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TTrackValues.h"

#include <cstdint>

class MeterDataRecord;

class TTrackDataIf {
public:
    static constexpr std::int16_t kNumInserts = 5;
    static constexpr std::int16_t kNumSends = 5;
    static constexpr std::size_t kNameBuffer = 256;

    virtual ~TTrackDataIf() = default;

    virtual std::uint32_t GetTrackID() const = 0;
    virtual Sys_Umid GetUniqueID() const = 0;
    // The track may be shown on a strip that asks for it.
    virtual bool IsTargetable() const = 0;
    // Insert `insert` (0 to 4), or null when the track has no such insert.
    virtual TInsertSectionDataIf* GetInsert(std::int16_t insert) const = 0;
    // The main output, or send `send` (0 to 4); null when absent.
    virtual TOutputSectionDataIf* GetOutput(bool main, std::int16_t send) const = 0;
    // The track's name, null-terminated, in a buffer of kNameBuffer bytes.
    virtual void GetName(char* buffer) const = 0;
    // The track's number in the session, 1 for the first.
    virtual std::int16_t GetTrackNumber() const = 0;
    // 0 audio, 1 MIDI, 2 aux, 5 master; other numbers are other kinds.
    virtual std::int32_t GetTrackType() const = 0;
    virtual std::int16_t GetNumChannels() const = 0;
    // The track is among the tracks of a bank (0 the main bank, 1 the superfader bank).
    virtual bool IsInBank(std::int16_t bank) const = 0;
    virtual std::int32_t GetTrackValue(ETrackValue value) const = 0;
    // The meter of one channel of the main output or of a send, into sample 0 of `out`.
    virtual void GetOutputMeterData(bool main, std::int16_t send, std::int16_t channel, MeterDataRecord* out) const = 0;
    // The input menu and the track's input in it.
    virtual InputAssignInfo GetInputAssignInfo() const = 0;
    // The track can hold plug-ins; only then do its inserts' records mean anything.
    virtual bool HasInserts() const = 0;
    // The plug-in menu and the plug-in in insert `insert` (0 to 4).
    virtual InsertAssignInfo GetInsertAssignInfo(std::int16_t insert) const = 0;
    // The track's input comes through a remote mic preamp.
    virtual bool IsMicPreConnected() const = 0;

    // The window of the track's mic preamp is open.
    virtual bool IsMicPreWindowOpen() const { return false; }

    bool IsSelected() const { return GetTrackValue(ETrackValue::Selected) != 0; }
    // The plug-in of an insert clipped; false for an insert the track lacks.
    bool IsEffectClipped(std::int16_t insert) const;
    // The main output or a send shows a clip.
    bool IsOutputClipped(bool main, std::int16_t send) const {
        const TOutputSectionDataIf* output = GetOutput(main, send);
        return output != nullptr && output->GetOutputValue(EOutputValue::Clip) != 0;
    }
    bool IsMachineTrackArmed() const { return GetTrackValue(ETrackValue::MachineArmed) != 0; }
    // The track's channel format: 2 for a stereo track, whose outputs have a panner for each side.
    std::int16_t GetChannelFormat() const { return GetNumChannels(); }
    TOutputSectionDataIf* GetOutputSection(bool main, std::int16_t send) const { return GetOutput(main, send); }
    bool IsActive() const { return GetTrackValue(ETrackValue::Inactive) == 0; }
};

inline bool TTrackDataIf::IsEffectClipped(std::int16_t insert) const {
    const TInsertSectionDataIf* plugIn = GetInsert(insert);
    return plugIn != nullptr && plugIn->GetInsertValue(EInsertValue::Clip) != 0;
}
