/*
 * Carries key presses on a track's inserts to the host and turns the insert data into lights and a
 * name. Keys go through PlugIn, which admits only a plug-in that is present and active, and their
 * values are written by SetInsert, apart from control defaults, which go to the host directly.
 * Lights for a single insert read the section itself, so they still show a plug-in that is
 * switched off. The jump methods share FindPlugIn, differ in start, length and test, and write
 * nothing to the host. No state is kept here; a found insert returns through the caller's
 * reference.
 */
#include "platform/srx/TSRX_InsertBehaviours.h"

#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/srx/TVandraLink.h"

#include <algorithm>
#include <array>

namespace {
// The length asked of NormalizeStringLength; the buffer for the result is one longer for the
// terminating zero.
constexpr std::int16_t kCell = 6;
constexpr std::int16_t kNumInserts = TTrackDataIf::kNumInserts;

// How many inserts a search from `start` looks at: round all five, or up to the last.
std::int16_t SearchSteps(std::int16_t start, bool wrap) {
    // Without wrap a start of 3 gives 2 steps, inserts 3 and 4, and a start of 5, past the last
    // insert, gives none. With wrap the same 5 is brought back to insert 0 by the remainder in
    // FindPlugIn.
    return wrap ? kNumInserts : static_cast<std::int16_t>(std::max(0, kNumInserts - start));
}
} // namespace

// An unchecked downcast, valid only because this class lives as a base of TSRX_Controller; its
// constructor is protected, so it cannot be created alone.
TSRX_Controller& TSRX_InsertBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }

// ---- The shapes ---------------------------------------------------------------------------------------------

TInsertSectionDataIf* TSRX_InsertBehaviours::PlugIn(std::int16_t strip, std::int16_t insert) {
    // The gate for the keys and the searches. A null result covers an absent insert, an empty one
    // and an inactive plug-in alike, so callers need just one test.
    TInsertSectionDataIf* plugIn = Unit().GetInsertSectionDataIf(strip, insert);
    return plugIn != nullptr && plugIn->HasPlugIn() && plugIn->IsActive() ? plugIn : nullptr;
}

void TSRX_InsertBehaviours::SetInsert(std::int16_t strip, std::int16_t insert, EInsertValue value, std::int32_t number,
                                      ETrackExtent extent) {
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    // The checks are made again here even if the caller has made them, which lets
    // HandleEffectBypassAllSwitch call this for all five inserts without looking at which of them
    // hold a plug-in.
    if (track != nullptr && PlugIn(strip, insert) != nullptr && Unit().GetHost() != nullptr)
        Unit().GetHost()->SetInsertValue(*track, insert, value, number, extent);
}

void TSRX_InsertBehaviours::ToggleInsert(std::int16_t strip, std::int16_t insert, EInsertValue value) {
    // Any value other than 0 counts as set and becomes 0. The write uses the default extent of
    // SetInsert, so it is meant for this track alone.
    if (const TInsertSectionDataIf* plugIn = PlugIn(strip, insert))
        SetInsert(strip, insert, value, plugIn->GetInsertValue(value) != 0 ? 0 : 1);
}

void TSRX_InsertBehaviours::ShowInsertValue(std::int16_t strip, std::int16_t insert, EInsertValue value,
                                            TSRX_Led* led) {
    if (led == nullptr) return;
    const TInsertSectionDataIf* plugIn = Unit().GetInsertSectionDataIf(strip, insert);
    // IsActive is deliberately not part of the condition, unlike in PlugIn: the value of a
    // switched-off plug-in can be seen but not changed from here.
    led->SetState(plugIn != nullptr && plugIn->HasPlugIn() && plugIn->GetInsertValue(value) != 0);
}

void TSRX_InsertBehaviours::ToggleStreamBit(std::int16_t strip, std::int16_t insert, EInsertValue value,
                                            std::int16_t stream, ETrackExtent extent) {
    const TInsertSectionDataIf* plugIn = PlugIn(strip, insert);
    // This test must stay ahead of the shift: StreamOf hands on -1 for a channel it cannot place,
    // and shifting by a negative count is undefined.
    if (plugIn == nullptr || !plugIn->HasStream(stream)) return;
    // The whole value is written back with one bit flipped, so the other streams keep theirs: for
    // stream 1, a value of 5 becomes 5 ^ 2 = 7, and 5 again on the next call.
    SetInsert(strip, insert, value, plugIn->GetInsertValue(value) ^ (1 << stream), extent);
}

void TSRX_InsertBehaviours::ShowStreamBit(std::int16_t strip, std::int16_t insert, EInsertValue value,
                                          std::int16_t stream, TSRX_Led* led) {
    if (led == nullptr) return;
    const TInsertSectionDataIf* plugIn = Unit().GetInsertSectionDataIf(strip, insert);
    // The conditions stop at the first that fails, so the shift is reached only for a stream the
    // plug-in has. The shift binds tighter than the mask: 5 >> 2 & 1 is 1, so stream 2 is lit,
    // while stream 1 gives 0.
    led->SetState(plugIn != nullptr && plugIn->HasPlugIn() && plugIn->HasStream(stream) &&
                  (plugIn->GetInsertValue(value) >> stream & 1) != 0);
}

std::int16_t TSRX_InsertBehaviours::StreamOf(std::int16_t strip, std::int16_t insert, ESRX_EffectStream stream) {
    const TInsertSectionDataIf* plugIn = Unit().GetInsertSectionDataIf(strip, insert);
    std::int16_t index = -1;
    // The index depends on the plug-in's stream format, so the same channel can lie at different
    // indexes in two plug-ins and the result should not be carried from one insert to another.
    if (plugIn == nullptr || !TSRX_Utils::EffectStream2StreamIndex(stream, plugIn->GetStreamFormat(), index)) return -1;
    return index;
}

// ---- Keys -----------------------------------------------------------------------------------------------------

bool TSRX_InsertBehaviours::HandleEffectBypassSwitch(std::int16_t strip, std::int16_t insert, bool pressed,
                                                     TSRX_Switch* /*key*/, ETrackExtent extent) {
    // The answer depends on the plug-in and not on `pressed`, so a release over a usable plug-in
    // is also reported as taken although it changes nothing.
    const TInsertSectionDataIf* plugIn = PlugIn(strip, insert);
    if (plugIn == nullptr) return false;
    if (pressed)
        SetInsert(strip, insert, EInsertValue::Bypass,
                  plugIn->GetCombinedBypassState() == kBypassOut ? kBypassIn : kBypassOut, extent);
    return true;
}

void TSRX_InsertBehaviours::HandleEffectBypassAllSwitch(std::int16_t strip, bool pressed, TSRX_Switch* /*key*/,
                                                        ETrackExtent extent) {
    if (!pressed) return;
    bool anyIn = false;
    // The first loop has to finish before anything is written, because all inserts get one common
    // target. With in, out, in the press puts all of them out; the next press finds none in and
    // brings all back. Deciding insert by insert would only swap their states.
    for (std::int16_t insert = 0; insert < kNumInserts; ++insert)
        if (const TInsertSectionDataIf* plugIn = PlugIn(strip, insert))
            anyIn = anyIn || plugIn->GetCombinedBypassState() != kBypassOut;
    // On a track without a usable plug-in `anyIn` stays false and kBypassIn is chosen, but
    // SetInsert then refuses each insert and nothing is sent.
    for (std::int16_t insert = 0; insert < kNumInserts; ++insert)
        SetInsert(strip, insert, EInsertValue::Bypass, anyIn ? kBypassOut : kBypassIn, extent);
}

void TSRX_InsertBehaviours::HandleEffectRecordProtectSwitch(std::int16_t strip, std::int16_t insert) {
    ToggleInsert(strip, insert, EInsertValue::RecordProtect);
}

void TSRX_InsertBehaviours::HandlePlugInMasterBypassAutoEnableSwitch(std::int16_t strip, std::int16_t insert) {
    ToggleInsert(strip, insert, EInsertValue::MasterBypassAutoEnable);
}

template <class Accept>
bool TSRX_InsertBehaviours::FindPlugIn(std::int16_t strip, std::int16_t& insert, std::int16_t start, std::int16_t steps,
                                       Accept&& accept) {
    // From 3 with 5 steps the order is 3, 4, 0, 1, 2. The start must not be negative, since the
    // remainder would then be negative too. `insert` is written only on a match, so after a failed
    // search the caller still has its old position.
    for (std::int16_t step = 0; step < steps; ++step) {
        const auto candidate = static_cast<std::int16_t>((start + step) % kNumInserts);
        if (const TInsertSectionDataIf* plugIn = PlugIn(strip, candidate); plugIn != nullptr && accept(*plugIn)) {
            insert = candidate;
            return true;
        }
    }
    return false;
}

bool TSRX_InsertBehaviours::JumpToNextPlugInOfCategory(std::int16_t strip, std::int16_t& insert,
                                                       EPlugInCategory category, bool fromCurrent) {
    // The search covers all five inserts whatever the start. Without `fromCurrent` the current
    // insert therefore comes last, and if it is the only one of the category the result is true
    // with `insert` unchanged.
    return FindPlugIn(
        strip, insert, TSRX_Utils::SearchStart(insert, fromCurrent), kNumInserts,
        [&](const TInsertSectionDataIf& plugIn) { return TSRX_Utils::EffectHasCategory(&plugIn, category); });
}

bool TSRX_InsertBehaviours::JumpToNextPlugIn(std::int16_t strip, std::int16_t& insert, bool fromCurrent, bool wrap) {
    const std::int16_t start = TSRX_Utils::SearchStart(insert, fromCurrent);
    // The test accepts everything because FindPlugIn has already passed by empty inserts and
    // inactive plug-ins.
    return FindPlugIn(strip, insert, start, SearchSteps(start, wrap), [](const TInsertSectionDataIf&) { return true; });
}

bool TSRX_InsertBehaviours::JumpToNextPlugInWithoutPageTable(std::int16_t strip, std::int16_t& insert,
                                                             std::uint32_t table1, std::uint32_t table2,
                                                             std::uint32_t table3, bool wrap) {
    // The current insert is the first candidate here, so a caller that wants to move on has to
    // pass the following position itself. An index that is not valid starts the search at 0.
    const std::int16_t start = TSRX_Utils::ValidEffectIndex(insert) ? insert : std::int16_t{0};
    const auto withoutTables = [&](const TInsertSectionDataIf& plugIn) {
        // One table found is enough to refuse the plug-in; it is accepted only after all three
        // have been asked. Each table is looked up with its own number of controls per page.
        for (const std::uint32_t table : {table1, table2, table3})
            if (plugIn.HasPageTable(table, TSRX_Utils::GetNumPlugInControlsPerPage(table, false))) return false;
        return true;
    };
    return FindPlugIn(strip, insert, start, SearchSteps(start, wrap), withoutTables);
}

bool TSRX_InsertBehaviours::JumpToNextPlugInWithPageTable(std::int16_t strip, std::int16_t& insert,
                                                          std::uint32_t pageTable, bool fromCurrent, bool wrap) {
    const std::int16_t start = TSRX_Utils::SearchStart(insert, fromCurrent);
    return FindPlugIn(strip, insert, start, SearchSteps(start, wrap), [pageTable](const TInsertSectionDataIf& plugIn) {
        // The page size is worked out from the table itself, because HasPageTable is asked for a
        // table together with its number of controls per page.
        return plugIn.HasPlugIn() &&
               plugIn.HasPageTable(pageTable, TSRX_Utils::GetNumPlugInControlsPerPage(pageTable, false));
    });
}

bool TSRX_InsertBehaviours::JumpToNextPlugInWithEitherPageTable(std::int16_t strip, std::int16_t& insert,
                                                                std::uint32_t pageTable1, std::uint32_t pageTable2,
                                                                bool fromCurrent, bool wrap) {
    const std::int16_t start = TSRX_Utils::SearchStart(insert, fromCurrent);
    return FindPlugIn(strip, insert, start, SearchSteps(start, wrap), [&](const TInsertSectionDataIf& plugIn) {
        // The order of inserts decides, not the order of tables: a plug-in with only `pageTable2`
        // in insert 1 is found before one with `pageTable1` in insert 2 when the search starts at
        // 0.
        for (const std::uint32_t table : {pageTable1, pageTable2})
            if (plugIn.HasPageTable(table, TSRX_Utils::GetNumPlugInControlsPerPage(table, false))) return true;
        return false;
    });
}

void TSRX_InsertBehaviours::HandleEffectLinkSwitch(std::int16_t strip, std::int16_t insert) {
    // Only a multi-mono plug-in has its link value flipped; for any other the key does nothing.
    if (const TInsertSectionDataIf* plugIn = PlugIn(strip, insert); plugIn != nullptr && plugIn->IsMultiMono())
        ToggleInsert(strip, insert, EInsertValue::Link);
}

void TSRX_InsertBehaviours::HandleEffectStreamSetEnableSwitch(std::int16_t strip, std::int16_t insert,
                                                              ESRX_EffectStream stream) {
    // The channel is first translated to an index for this plug-in. If that fails, the -1 is
    // passed on and left to the stream test in ToggleStreamBit.
    ToggleStreamBit(strip, insert, EInsertValue::StreamSetEnables, StreamOf(strip, insert, stream));
}

void TSRX_InsertBehaviours::HandleEffectStreamBypassSwitch(std::int16_t strip, std::int16_t insert,
                                                           ESRX_EffectStream stream, bool pressed,
                                                           ETrackExtent extent) {
    // Only the press writes; flipping on the release as well would undo it at once. The extent is
    // passed on, whereas the set enable and compare keys keep to this track.
    if (pressed) ToggleStreamBit(strip, insert, EInsertValue::StreamBypasses, StreamOf(strip, insert, stream), extent);
}

void TSRX_InsertBehaviours::HandleEffectCompareSwitch(std::int16_t strip, std::int16_t insert, std::int16_t stream) {
    // The stream arrives as an index already, so no translation through StreamOf is needed.
    ToggleStreamBit(strip, insert, EInsertValue::StreamCompares, stream);
}

void TSRX_InsertBehaviours::HandleEffectDefaultSwitch(std::int16_t strip, std::int16_t insert, std::int16_t stream) {
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    const TInsertSectionDataIf* plugIn = PlugIn(strip, insert);
    // Controls are not written through SetInsert, so its checks for track, plug-in and host are
    // made here, once for the whole loop.
    if (track == nullptr || plugIn == nullptr || !plugIn->HasStream(stream) || Unit().GetHost() == nullptr) return;
    // Controls are numbered from 1 and the last number is included: three controls mean writes to
    // 1, 2 and 3. Only the given stream is reset; other streams need calls of their own.
    for (std::int32_t control = 1; control <= plugIn->GetNumPlugInControls(); ++control)
        Unit().GetHost()->SetPlugInControlValue(*track, insert, stream, control, EPlugInControlValue::Value,
                                                plugIn->GetControlDefault(control));
}

// ---- Lights and displays --------------------------------------------------------------------------------------

void TSRX_InsertBehaviours::SyncEffectIsLinkedLed(std::int16_t strip, std::int16_t insert, TSRX_Led* led) {
    ShowInsertValue(strip, insert, EInsertValue::Link, led);
}

void TSRX_InsertBehaviours::SyncEffectStreamSetEnabledLed(std::int16_t strip, std::int16_t insert,
                                                          ESRX_EffectStream stream, TSRX_Led* led) {
    ShowStreamBit(strip, insert, EInsertValue::StreamSetEnables, StreamOf(strip, insert, stream), led);
}

void TSRX_InsertBehaviours::SyncEffectStreamBypassLed(std::int16_t strip, std::int16_t insert, ESRX_EffectStream stream,
                                                      TSRX_Led* led) {
    ShowStreamBit(strip, insert, EInsertValue::StreamBypasses, StreamOf(strip, insert, stream), led);
}

void TSRX_InsertBehaviours::SyncEffectCompareLed(std::int16_t strip, std::int16_t insert, std::int16_t stream,
                                                 TSRX_Led* led) {
    ShowStreamBit(strip, insert, EInsertValue::StreamCompares, stream, led);
}

void TSRX_InsertBehaviours::SyncEffectCombinedBypassLed(std::int16_t strip, std::int16_t insert, TSRX_Led* led) {
    if (led == nullptr) return;
    const TInsertSectionDataIf* plugIn = Unit().GetInsertSectionDataIf(strip, insert);
    // An absent or empty insert is treated as one that is in, which makes the light dark through
    // the normal path below.
    const std::int32_t state = plugIn != nullptr && plugIn->HasPlugIn() ? plugIn->GetCombinedBypassState() : kBypassIn;
    if (state != kBypassMixed)
        led->SetState(state == kBypassOut);
    else if (!led->IsFlashing()) // a flash already running keeps its phase
        led->Flash();
}

void TSRX_InsertBehaviours::SyncEffectAllCombinedBypassLed(std::int16_t strip, TSRX_Led* led) {
    if (led == nullptr) return;
    bool any = false;
    bool allOut = true;
    for (std::int16_t insert = 0; insert < kNumInserts; ++insert) {
        // PlugIn selects the same inserts that HandleEffectBypassAllSwitch acts on, so a
        // switched-off plug-in, which that key cannot change, does not hold the light dark.
        if (const TInsertSectionDataIf* plugIn = PlugIn(strip, insert)) {
            any = true;
            allOut = allOut && plugIn->GetCombinedBypassState() == kBypassOut;
        }
    }
    // `allOut` is still true when no plug-in was met, so without `any` the light would be lit on
    // an empty track. A mixed plug-in counts as not out and keeps it dark.
    led->SetState(any && allOut);
}

void TSRX_InsertBehaviours::SyncEffectIsRecordProtectedLed(std::int16_t strip, std::int16_t insert, TSRX_Led* led) {
    ShowInsertValue(strip, insert, EInsertValue::RecordProtect, led);
}

void TSRX_InsertBehaviours::SyncEffectClipLed(std::int16_t strip, std::int16_t insert, TSRX_Led* led) {
    ShowInsertValue(strip, insert, EInsertValue::Clip, led);
}

void TSRX_InsertBehaviours::SyncEffectMasterBypassAutoEnableLed(std::int16_t strip, std::int16_t insert,
                                                                TSRX_Led* led) {
    ShowInsertValue(strip, insert, EInsertValue::MasterBypassAutoEnable, led);
}

void TSRX_InsertBehaviours::SyncTrackHasEffectCategoryLed(std::int16_t strip, EPlugInCategory category, TSRX_Led* led) {
    if (led == nullptr) return;
    bool found = false;
    // The search ends at the first match. It asks for the section itself and not through PlugIn,
    // so a switched-off plug-in is considered too, unlike in JumpToNextPlugInOfCategory.
    for (std::int16_t insert = 0; insert < kNumInserts && !found; ++insert)
        found = TSRX_Utils::EffectHasCategory(Unit().GetInsertSectionDataIf(strip, insert), category);
    led->SetState(found);
}

void TSRX_InsertBehaviours::SyncHWInsertNameScribbleStrip(std::int16_t strip, std::int16_t insert,
                                                          TSRX_Scribble* scribble, std::int16_t displayType) {
    if (scribble == nullptr) return;
    const TInsertSectionDataIf* hardware = Unit().GetInsertSectionDataIf(strip, insert);
    // Anything but a hardware insert clears the display, so a name from an earlier assignment does
    // not stay behind.
    if (hardware == nullptr || !hardware->IsHWInsert()) {
        scribble->Clear();
        return;
    }
    // The whole name is read into a buffer of the size the interface sets, and only the copy in
    // `cell` is brought to six characters; reading straight into the cell could overrun it.
    std::array<char, TInsertSectionDataIf::kNameBuffer> name{};
    hardware->GetName(name.data());
    std::array<char, kCell + 1> cell{};
    TSRX_StringUtils::NormalizeStringLength(name.data(), kCell, cell);
    scribble->SetString(cell.data(), displayType);
}
