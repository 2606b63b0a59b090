// What the surface can show and change of an insert and of its plug-in's controls, one name per value; the
// plug-in categories and the stem formats by which a multi-mono plug-in numbers its streams.
//
// Vandra keeps each as a number and announces each change with the value's token: an insert value under the
// insert's effect name, a control value under the name of every strip control that maps the control.
#pragma once

#include <cstdint>

enum class EInsertValue : std::uint8_t {
    Bypass,                 // the combined bypass of the plug-in's streams: 0 in, 1 mixed, 2 out
    BypassAutoState,        // the bypass's automation state: 0 off, 1 read, 2 write
    MasterBypassAutoEnable, // the bypass takes part in automation
    RecordProtect,          // the insert is safe from automation writes
    Clip,
    Link,             // a multi-mono plug-in's streams move together
    StreamSetEnables, // one bit per stream: the stream takes part in what is set on the plug-in
    StreamBypasses,   // one bit per stream: the stream is out
    StreamCompares,   // one bit per stream: the stream plays its stored settings for comparison
    Count
};

enum class EPlugInControlValue : std::uint8_t {
    Value,      // extended range; a switch is off at the bottom and on at the top
    AutoState,  // 0 off, 1 read, 2 write
    AutoEnable, // the control takes part in automation
    NullValue,  // where the value stands against its automation: -1 below, 0 on it, 1 above
    Touch,      // the sources that touch the control now, one bit each
    Count
};

inline constexpr std::size_t kNumInsertValues = static_cast<std::size_t>(EInsertValue::Count);
inline constexpr std::size_t kNumPlugInControlValues = static_cast<std::size_t>(EPlugInControlValue::Count);

enum EPlugInCategory : std::int16_t { kCategoryNone = 0, kCategoryEQ = 1, kCategoryDynamics = 2 };

// The combined bypass states.
enum ECombinedBypass : std::int32_t { kBypassIn = 0, kBypassMixed = 1, kBypassOut = 2 };

// How a plug-in's streams are numbered: the stem format of the track it sits on.
enum ESMgr_StemFormat : std::uint32_t {
    kStemMono = 0,
    kStemStereo = 1,
    kStemLCR = 2,
    kStemQuad = 3,
    kStemLCRS = 4,
    kStem50 = 5,
    kStem51 = 6,
    kStem60 = 7,
    kStem61 = 8,
    kStem70 = 9,
    kStem71 = 10,
};

// The channel that a stream of a multi-mono plug-in stands for.
enum ESRX_EffectStream : std::int16_t {
    kStreamLeft = 0,
    kStreamLeftCenter = 1,
    kStreamCenter = 2,
    kStreamRightCenter = 3,
    kStreamRight = 4,
    kStreamLeftSurround = 5,
    kStreamCenterSurround = 6,
    kStreamRightSurround = 7,
    kStreamLFE = 8,
};
