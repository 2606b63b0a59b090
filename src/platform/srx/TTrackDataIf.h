// Vandra's view of one track. Owned by the host; a strip holds it while the track is on the strip.
#pragma once

#include "platform/cask/Sys_Umid.h"

#include <cstdint>

class TInsertSectionDataIf;
class TOutputSectionDataIf;

class TTrackDataIf {
public:
    static constexpr std::int16_t kNumInserts = 5;
    static constexpr std::int16_t kNumSends = 5;

    virtual ~TTrackDataIf() = default;

    virtual std::uint32_t GetTrackID() const = 0;
    virtual Sys_Umid GetUniqueID() const = 0;
    // The track may be shown on a strip that asks for it.
    virtual bool IsTargetable() const = 0;
    // Insert `insert` (0 to 4), or null when the track has no such insert.
    virtual TInsertSectionDataIf* GetInsert(std::int16_t insert) const = 0;
    // The main output, or send `send` (0 to 4); null when absent.
    virtual TOutputSectionDataIf* GetOutput(bool main, std::int16_t send) const = 0;
};
