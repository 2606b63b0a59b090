// The framework's insert behaviours: what a strip's keys do to the inserts of a track (bypass, safe state, the
// bypass's automation enable), how its lights and displays show them, and how a strip finds
// the next plug-in of a category.
//
// Every operation is one of a few shapes written once below it: a key that flips an insert value, a light that
// shows one, a text made of an insert. An operation on an absent track or insert does nothing, and a sync then
// darkens or clears its component.
#pragma once

#include "platform/srx/SRX_Types.h"
#include "platform/srx/TInsertValues.h"

#include <cstdint>

class TInsertSectionDataIf;
class TSRX_Controller;
class TSRX_Led;
class TSRX_Scribble;
class TSRX_Switch;

class TSRX_InsertBehaviours {
public:
    // ---- Keys -----------------------------------------------------------------------------------------------
    // Whether the insert can be bypassed; a release follows only a press that was taken. A press puts a plug-in
    // that is in (or mixed) out, and one that is out back in.
    bool HandleEffectBypassSwitch(std::int16_t strip, std::int16_t insert, bool pressed, TSRX_Switch* key,
                                  ETrackExtent extent);
    // Every plug-in of the track: out while any is in, else all back in.
    void HandleEffectBypassAllSwitch(std::int16_t strip, bool pressed, TSRX_Switch* key, ETrackExtent extent);
    void HandleEffectRecordProtectSwitch(std::int16_t strip, std::int16_t insert);
    void HandlePlugInMasterBypassAutoEnableSwitch(std::int16_t strip, std::int16_t insert);
    // The next insert after `insert`, round the five, whose plug-in is of `category`; with `fromCurrent` the
    // insert itself counts first. On success `insert` names it.
    bool JumpToNextPlugInOfCategory(std::int16_t strip, std::int16_t& insert, EPlugInCategory category,
                                    bool fromCurrent);
    // The first insert with a plug-in after `insert` (from `insert` itself with `fromCurrent`); with `wrap` the
    // search goes on from insert 0 up to where it began. Both only look: on success `insert` names it, otherwise it
    // is left alone.
    bool JumpToNextPlugIn(std::int16_t strip, std::int16_t& insert, bool fromCurrent, bool wrap);
    // The same from `insert` on, passing by plug-ins that have one of the three page tables.
    bool JumpToNextPlugInWithoutPageTable(std::int16_t strip, std::int16_t& insert, std::uint32_t table1,
                                          std::uint32_t table2, std::uint32_t table3, bool wrap);
    // From `insert` on (after it, unless `fromCurrent`), the first plug-in that offers `pageTable`; with `wrap`
    // the search goes round the five.
    bool JumpToNextPlugInWithPageTable(std::int16_t strip, std::int16_t& insert, std::uint32_t pageTable,
                                       bool fromCurrent, bool wrap);
    // The same for a plug-in that offers either table.
    bool JumpToNextPlugInWithEitherPageTable(std::int16_t strip, std::int16_t& insert, std::uint32_t pageTable1,
                                             std::uint32_t pageTable2, bool fromCurrent, bool wrap);
    // A multi-mono plug-in: link its streams or not; a stream's set enable; a stream's bypass, which a press flips
    // (the release is taken and does nothing).
    void HandleEffectLinkSwitch(std::int16_t strip, std::int16_t insert);
    void HandleEffectStreamSetEnableSwitch(std::int16_t strip, std::int16_t insert, ESRX_EffectStream stream);
    void HandleEffectStreamBypassSwitch(std::int16_t strip, std::int16_t insert, ESRX_EffectStream stream, bool pressed,
                                        ETrackExtent extent);
    // A stream's compare state, flipped; and its controls back to where they start.
    void HandleEffectCompareSwitch(std::int16_t strip, std::int16_t insert, std::int16_t stream);
    void HandleEffectDefaultSwitch(std::int16_t strip, std::int16_t insert, std::int16_t stream);

    // ---- Lights and displays --------------------------------------------------------------------------------
    // Lit while the plug-in is out, flashing while its streams are mixed.
    void SyncEffectCombinedBypassLed(std::int16_t strip, std::int16_t insert, TSRX_Led* led);
    // Lit while every plug-in of the track is out.
    void SyncEffectAllCombinedBypassLed(std::int16_t strip, TSRX_Led* led);
    void SyncEffectIsRecordProtectedLed(std::int16_t strip, std::int16_t insert, TSRX_Led* led);
    // Lit while the plug-in reports a clip.
    void SyncEffectClipLed(std::int16_t strip, std::int16_t insert, TSRX_Led* led);
    void SyncEffectMasterBypassAutoEnableLed(std::int16_t strip, std::int16_t insert, TSRX_Led* led);
    void SyncEffectIsLinkedLed(std::int16_t strip, std::int16_t insert, TSRX_Led* led);
    void SyncEffectStreamSetEnabledLed(std::int16_t strip, std::int16_t insert, ESRX_EffectStream stream,
                                       TSRX_Led* led);
    void SyncEffectStreamBypassLed(std::int16_t strip, std::int16_t insert, ESRX_EffectStream stream, TSRX_Led* led);
    void SyncEffectCompareLed(std::int16_t strip, std::int16_t insert, std::int16_t stream, TSRX_Led* led);
    // Lit while the track has a plug-in of `category` in any insert.
    void SyncTrackHasEffectCategoryLed(std::int16_t strip, EPlugInCategory category, TSRX_Led* led);
    void SyncHWInsertNameScribbleStrip(std::int16_t strip, std::int16_t insert, TSRX_Scribble* scribble,
                                       std::int16_t displayType);

protected:
    TSRX_InsertBehaviours() = default;
    ~TSRX_InsertBehaviours() = default;

private:
    TSRX_Controller& Unit();
    // A plug-in that the surface may act on: present and switched on.
    TInsertSectionDataIf* PlugIn(std::int16_t strip, std::int16_t insert);
    // From `start`, `steps` inserts round the five: the first plug-in that `accept` takes names `insert`.
    template <class Accept>
    bool FindPlugIn(std::int16_t strip, std::int16_t& insert, std::int16_t start, std::int16_t steps, Accept&& accept);
    // The shapes.
    void SetInsert(std::int16_t strip, std::int16_t insert, EInsertValue value, std::int32_t number,
                   ETrackExtent extent = kExtentThisTrack);
    void ToggleInsert(std::int16_t strip, std::int16_t insert, EInsertValue value);
    void ShowInsertValue(std::int16_t strip, std::int16_t insert, EInsertValue value, TSRX_Led* led);
    // A value that holds one bit per stream: flip a stream's bit, show it.
    void ToggleStreamBit(std::int16_t strip, std::int16_t insert, EInsertValue value, std::int16_t stream,
                         ETrackExtent extent = kExtentThisTrack);
    void ShowStreamBit(std::int16_t strip, std::int16_t insert, EInsertValue value, std::int16_t stream, TSRX_Led* led);
    // The stream index of a channel of the plug-in, or -1.
    std::int16_t StreamOf(std::int16_t strip, std::int16_t insert, ESRX_EffectStream stream);
};
