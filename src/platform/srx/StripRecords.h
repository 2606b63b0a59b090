// The framework's records of what one strip drives, how a strip's plug-in controls are mapped, and what a bank
// holds; and the meter samples handed to the meter passes.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

// A strip target seen as an insert: the insert and the stream of a multi-mono plug-in.
class EffectStripTarget {
public:
    constexpr EffectStripTarget(std::int16_t insert, std::int16_t stream)
        : mInsert(insert)
        , mStream(stream) {}
    constexpr std::int16_t GetEffectIndex() const { return mInsert; }
    constexpr std::int16_t GetEffectStream() const { return mStream; }

private:
    std::int16_t mInsert;
    std::int16_t mStream;
};

// What a strip drives on its track: a plug-in insert (with its stream), the main output (with its side) or a send.
class FloatingStripTarget {
public:
    enum ETargetType : std::uint32_t { kNone = 0, kInsert = 1, kMainOutput = 2, kSend = 3 };

    constexpr FloatingStripTarget() = default;
    constexpr FloatingStripTarget(ETargetType type, std::uint16_t first, std::uint16_t second)
        : mType(type)
        , mFirst(first)
        , mSecond(second) {}
    static constexpr FloatingStripTarget Insert(std::int16_t insert, std::int16_t stream) {
        return {kInsert, static_cast<std::uint16_t>(insert), static_cast<std::uint16_t>(stream)};
    }
    // The main output (type 2) or a send (type 3) on one side: side value 0 for the first side.
    static constexpr FloatingStripTarget Output(ETargetType type, std::int16_t send, std::int16_t sideValue) {
        return {type, static_cast<std::uint16_t>(sideValue), static_cast<std::uint16_t>(send)};
    }
    static constexpr bool IsOutputType(std::int32_t type) { return type == kMainOutput || type == kSend; }
    static constexpr bool IsOutputType(ETargetType type) { return type == kMainOutput || type == kSend; }

    constexpr ETargetType GetTargetType() const { return mType; }
    // The insert and stream; they mean something only for target type 1.
    constexpr EffectStripTarget GetEffectTarget() const {
        return {static_cast<std::int16_t>(mFirst), static_cast<std::int16_t>(mSecond)};
    }
    // The side and the send; they mean something only for types 2 and 3.
    constexpr bool IsFirstSide() const { return mFirst == 0; }
    constexpr std::int16_t GetSendIndex() const { return static_cast<std::int16_t>(mSecond); }
    friend constexpr bool operator==(const FloatingStripTarget&, const FloatingStripTarget&) = default;

private:
    ETargetType mType = kNone;
    std::uint16_t mFirst = 0;  // the insert, or the side value of an output
    std::uint16_t mSecond = 0; // the insert's stream, or the send
};

// Which plug-in controls of the targeted insert a strip maps: by page table, with its controls per page, and for
// each of the strip's controls the page and the index on the page of the control it drives (page -1 for none).
class StripPlugInControlTarget {
public:
    static constexpr std::int16_t kNumEntries = 52;
    static constexpr std::int16_t kNoPage = -1;
    // The table of a target given by control numbers: an entry's page and index are the high and low 16 bits of
    // the number of the control it drives.
    static constexpr std::uint32_t kControlNumberTable = 0x4374'4E6Fu; // 'CtNo'
    using Entries = std::array<std::int16_t, kNumEntries>;

    constexpr StripPlugInControlTarget() { mPages.fill(kNoPage); }
    constexpr StripPlugInControlTarget(std::uint32_t pageTable, std::int16_t controlsPerPage)
        : mPageTable(pageTable)
        , mControlsPerPage(controlsPerPage)
        , mValid(1) {
        mPages.fill(kNoPage);
    }
    constexpr StripPlugInControlTarget(std::uint32_t pageTable, std::int16_t controlsPerPage, const Entries& pages,
                                       const Entries& indices, std::int16_t category)
        : mPageTable(pageTable)
        , mControlsPerPage(controlsPerPage)
        , mValid(1)
        , mCategory(category)
        , mPages(pages)
        , mIndices(indices) {}

    constexpr std::uint32_t GetPageTableType() const { return mPageTable; }
    constexpr std::int16_t GetNumControlsPerPage() const { return mControlsPerPage; }
    constexpr bool IsValid() const { return mValid != 0; }
    // The page and index of control `control` of the strip; page -1 for a control that maps nothing.
    constexpr std::int16_t GetPage(std::int32_t control) const {
        return InRange(control) ? mPages[static_cast<std::size_t>(control)] : kNoPage;
    }
    constexpr std::int16_t GetIndex(std::int32_t control) const {
        return InRange(control) ? mIndices[static_cast<std::size_t>(control)] : std::int16_t{0};
    }
    friend constexpr bool operator==(const StripPlugInControlTarget&, const StripPlugInControlTarget&) = default;

private:
    static constexpr bool InRange(std::int32_t control) { return control >= 0 && control < kNumEntries; }

    std::uint32_t mPageTable = 0;
    std::int16_t mControlsPerPage = 0;
    std::uint8_t mValid = 0;
    std::int16_t mCategory = 0;
    Entries mPages{};
    Entries mIndices{};
};

// One bank: how many strips it spans, how many tracks it holds, and the filter that chose them.
class TBankState {
public:
    enum EFilterType : std::uint32_t {
        kNoFilter = 0,
        kMain = 1,
        kMasters = 2,
        kPlugInTrack = 3,
        kGroup = 4,
        kCustomGroup = 5,
        kTrackArm = 6
    };

    std::int16_t GetNumStrips() const { return mNumStrips; }
    std::int16_t GetNumMembers() const { return mNumMembers; }
    std::uint32_t GetFilterType() const { return mFilterType; }
    std::uint32_t GetFilterParam() const { return mFilterParam; }
    const char* GetName() const { return mName.c_str(); }

    void Set(std::int16_t strips, std::int16_t members, std::uint32_t filterType, std::uint32_t filterParam,
             std::string name) {
        mNumStrips = strips;
        mNumMembers = members;
        mFilterType = filterType;
        mFilterParam = filterParam;
        mName = std::move(name);
    }

private:
    std::int16_t mNumStrips = 0;
    std::int16_t mNumMembers = 0;
    std::uint32_t mFilterType = kNoFilter;
    std::uint32_t mFilterParam = 0;
    std::string mName;
};

// Meter samples: two values and a clip flag each. Levels are linear, 0x7FFFFFFF being full scale. A record holds
// its samples itself, so that a host can fill one for a caller without allocating.
class MeterDataRecord {
public:
    static constexpr std::size_t kMaxSamples = 32;
    struct Sample {
        std::uint32_t value1 = 0;
        std::uint32_t value2 = 0;
        std::int16_t clip = 0;
    };

    MeterDataRecord() = default;
    explicit MeterDataRecord(std::span<const Sample> samples) {
        for (std::size_t i = 0; i < samples.size() && i < kMaxSamples; ++i)
            SetSample(static_cast<std::int16_t>(i), samples[i]);
    }

    std::int16_t GetNumSamples() const { return mCount; }
    std::uint32_t GetValue1(std::int16_t i) const { return At(i).value1; }
    std::uint32_t GetValue2(std::int16_t i) const { return At(i).value2; }
    std::int16_t GetClip(std::int16_t i) const { return At(i).clip; }
    // Sets sample i; an index outside the record is ignored.
    void SetSample(std::int16_t i, const Sample& sample) {
        if (i < 0 || static_cast<std::size_t>(i) >= kMaxSamples) return;
        mSamples[static_cast<std::size_t>(i)] = sample;
        mCount = std::max<std::int16_t>(mCount, static_cast<std::int16_t>(i + 1));
    }

private:
    const Sample& At(std::int16_t i) const {
        static constexpr Sample kSilence{};
        return i >= 0 && i < mCount ? mSamples[static_cast<std::size_t>(i)] : kSilence;
    }
    std::array<Sample, kMaxSamples> mSamples{};
    std::int16_t mCount = 0;
};
