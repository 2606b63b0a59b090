// The dedicated panels' choice of plug-in, their control mapping, and what they remember of both.
#include "plugins/TQV4_DedicatedPIMainMode.h"

#include "core/TQV4_CenterSection.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_StreamError.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/StripRecords.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_MeterBridge.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "plugins/TQV4_DedicatedPISection.h"

#include <algorithm>
#include <limits>

namespace {
// StreamInSessionPreferences branches on this number: up to 2 a flat list, of which 2 added the
// page, 3 the lists nested by track, 4 the page table and the alternate view. A change to what
// StreamOutSessionPreferences writes needs a new number and a branch that still reads the older
// layouts.
constexpr std::int32_t kRecordVersion = 4;
// The smallest entry of each list of the record, so that a count the rest of the record cannot hold is refused.
constexpr std::int32_t kTrackEntryBytes = static_cast<std::int32_t>(Sys_Umid::kSize) + 4;
// Insert, plug-in id, stream and page: 10 bytes, a version 3 entry. Version 4 entries are longer,
// but with their size here a sound version 3 list could be refused.
constexpr std::int32_t kInsertEntryBytes = 2 + 4 + 2 + 2;
constexpr std::int32_t kLastInsertEntryBytes = static_cast<std::int32_t>(Sys_Umid::kSize) + 2;
// Track, plug-in id, insert and stream, as in version 1; the page that version 2 adds is left out
// for the same reason.
constexpr std::int32_t kFlatEntryBytes = static_cast<std::int32_t>(Sys_Umid::kSize) + 4 + 2 + 2;

// A missing track yields NoID, so that a caller can test the id alone.
Sys_Umid UniqueIdOf(const TTrackDataIf* track) { return track != nullptr ? track->GetUniqueID() : Sys_Umid::NoID(); }

// A count of entries read from a record: negative, or more than the rest of the record holds, is a damaged record.
std::int32_t ReadCount(Sys_TypedInStream& stream, std::int32_t entryBytes) {
    // The count is checked before any loop trusts it. With 25 bytes left and entries of 10, a
    // count of 2 passes and 3 throws. Dividing the remainder, rather than multiplying the count,
    // keeps a huge count from overflowing the test.
    std::int32_t count = 0;
    stream.Read(&count);
    if (count < 0 || count > stream.GetRemaining() / entryBytes)
        throw Sys_StreamError("a count that the record cannot hold");
    return count;
}

Sys_Umid ReadTrack(Sys_TypedInStream& stream) {
    Sys_Umid track;
    stream.ReadBlock(&track, static_cast<std::int32_t>(Sys_Umid::kSize));
    return track;
}

// The writer casts unsigned fields to signed ones of the same width, and this cast undoes it:
// 65535 is written as -1 and comes back as 65535.
std::uint16_t ReadUnsigned(Sys_TypedInStream& stream) {
    std::int16_t value = 0;
    stream.Read(&value);
    return static_cast<std::uint16_t>(value);
}

std::uint32_t ReadCode(Sys_TypedInStream& stream) {
    std::int32_t value = 0;
    stream.Read(&value);
    return static_cast<std::uint32_t>(value);
}
} // namespace

// The mode's id doubles as its stream id, by which the header writer and reader mark and find this
// panel's record. With another id, records saved earlier would no longer be found.
TQV4_DedicatedPIMainMode::TQV4_DedicatedPIMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set,
                                                   std::int16_t strip, std::uint32_t pageTable, std::int16_t id)
    : TQV4_Mode(controller, set, id)
    , mStrip(strip)
    , mPageTable(pageTable) {
    ClearControlTouches();
    SetStreamID(id);
    controller->AddSessionPrefsStreamObject(this);
}

TQV4_DedicatedPIMainMode::~TQV4_DedicatedPIMainMode() = default;

// The cast is unchecked, so the mode must be built on a component set that really is a
// TQV4_DedicatedPISection.
TQV4_DedicatedPISection& TQV4_DedicatedPIMainMode::Section() const {
    return static_cast<TQV4_DedicatedPISection&>(*mSet);
}

bool TQV4_DedicatedPIMainMode::HasInsertTarget() const {
    return Controller().GetStripTarget(mStrip).GetTargetType() == FloatingStripTarget::kInsert;
}

// Meaningful only while the strip targets an insert, so callers test HasInsertTarget or
// TargetPlugIn first. The same holds for TargetStream.
std::int16_t TQV4_DedicatedPIMainMode::TargetInsert() const {
    return Controller().GetStripTarget(mStrip).GetEffectTarget().GetEffectIndex();
}

std::int16_t TQV4_DedicatedPIMainMode::TargetStream() const {
    return Controller().GetStripTarget(mStrip).GetEffectTarget().GetEffectStream();
}

TInsertSectionDataIf* TQV4_DedicatedPIMainMode::TargetPlugIn() const {
    return HasInsertTarget() ? Controller().GetInsertSectionDataIf(mStrip, TargetInsert()) : nullptr;
}

// ---- Choosing the plug-in ----------------------------------------------------------------------------------------

bool TQV4_DedicatedPIMainMode::TargetChoice(EWindowManagement window, bool clearWithoutPlugIn) {
    TQV4_Controller& controller = Controller();
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    // The search takes mInsert by reference and may move it. If insert 2 no longer has a fitting
    // plug-in but insert 4 does, the choice itself becomes 4.
    if (track != nullptr && TSRX_Utils::ValidEffectIndex(mInsert) && FindNextSectionPlugIn(mStrip, mInsert, true)) {
        // False here means that the strip is already where it should be, not that the choice
        // failed. No change is sent, so the window rule has no effect either.
        if (HasInsertTarget() && TargetInsert() == mInsert && TargetStream() == mStream) return false;
        controller.ChangeStripTarget(mStrip, FloatingStripTarget::kInsert, track->GetTrackID(), mInsert, mStream,
                                     window, false);
        return true;
    }
    // Without a fitting plug-in, a caller that passes false leaves the strip's present target
    // alone; the others clear it.
    if (!clearWithoutPlugIn) return false;
    // -1 stands for no choice. HandleCycleSwitch reads it as a request to search from insert 0,
    // with that insert included.
    mInsert = -1;
    controller.ChangeStripTarget(mStrip, FloatingStripTarget::kNone, track != nullptr ? track->GetTrackID() : 0, 0, 0,
                                 window, false);
    return false;
}

bool TQV4_DedicatedPIMainMode::SelectTargetInsert() {
    // Modifiers may ask for the plug-in's window, but only while it is open already.
    const auto* center = dynamic_cast<const TQV4_CenterSection*>(mController);
    // Only a center section has modifiers to ask; under any other controller the cast gives null
    // and windows are left as they are.
    const EWindowManagement window = center != nullptr ? center->GetWindowManagement() : kWindowLeave;
    const bool opens = window == kWindowOpen || window == kWindowOpenAlone;
    return TargetChoice(opens && !mWindow.open ? kWindowLeave : window, true);
}

EWindowManagement TQV4_DedicatedPIMainMode::KeyWindowManagement() const {
    const TQV4_Controller& controller = Controller();
    if (!controller.GetGlobalOpenWindowsFromChannelStrip()) return kWindowLeave;
    return controller.GetAppStateRecord()->IsModifier1Down() ? kWindowOpenMore : kWindowOpen;
}

void TQV4_DedicatedPIMainMode::SelectStream(ESRX_EffectStream key) {
    TQV4_Controller& controller = Controller();
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    std::int16_t index = 0;
    // The conversion is also a test: a key whose stream the plug-in's format does not have ends
    // the press here, with mStream and mPage untouched.
    if (controller.GetAppStateRecord()->IsScrubbingOrShuttling(true) || plugIn == nullptr ||
        !TSRX_Utils::EffectStream2StreamIndex(key, plugIn->GetStreamFormat(), index))
        return;
    // The stream has to be set before TargetChoice, which compares it with the strip's target and
    // passes it on.
    mStream = index;
    mPage = 0;
    TargetChoice(KeyWindowManagement(), false);
    controller.IncChangeCount();
}

void TQV4_DedicatedPIMainMode::HandleCycleSwitch(bool pressed) {
    TQV4_Controller& controller = Controller();
    if (controller.GetAppStateRecord()->IsScrubbingOrShuttling(true)) return;
    if (mKeys.cycle != nullptr) mKeys.cycle->SetState(pressed);
    if (!pressed) return;
    const TTrackDataIf* track = controller.GetTrackDataIf(mStrip);
    // From insert 2 the search looks for the next one after it. With no choice, it starts at
    // insert 0 and lets 0 itself count, or a plug-in in the first insert would be passed over.
    const bool fromStart = mInsert < 0;
    std::int16_t insert = fromStart ? std::int16_t{0} : mInsert;
    if (track != nullptr && FindNextSectionPlugIn(mStrip, insert, fromStart)) {
        mInsert = insert;
        // If nothing is stored, the record keeps its initial values. Validation then resets a
        // record left by a different plug-in, so its page and table are not applied to the one
        // that sits there now.
        SectionPlugInRecord record;
        GetSectionPlugInRecord(track->GetUniqueID(), mInsert, record);
        ValidateSectionPlugInRecord(track, mInsert, record);
        mStream = static_cast<std::int16_t>(record.stream);
        mPage = static_cast<std::int16_t>(record.page);
        mPageTable = NormalizePageTableType(record.pageTable);
        mAlternateView = record.alternateView;
        TargetChoice(KeyWindowManagement(), true);
    } else {
        // Nothing further was found, so the choice is dropped and the strip's target cleared. The
        // next press then starts over from insert 0, which makes the key cycle through the
        // plug-ins with an empty step between the rounds.
        mInsert = -1;
        mStream = 0;
        mPage = 0;
        mAlternateView = false;
        SelectTargetInsert();
    }
    controller.IncChangeCount();
}

void TQV4_DedicatedPIMainMode::ResetLocalState() {
    mAutoView = false;
    mInsert = 0;
    mStream = 0;
    mPage = 0;
    // Type 0 is handed to the derived panel, which may turn it into a table of its own; the base
    // returns it unchanged.
    mPageTable = NormalizePageTableType(0);
    mAlternateView = false;
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    const Sys_Umid id = UniqueIdOf(track);
    if (id == Sys_Umid::NoID()) return;
    std::int16_t insert = 0;
    // StripTargetHasChanged remembers -1 for a track whose target was cleared, so finding an entry
    // is not enough. An entry that is no valid insert falls through to the search below.
    if (GetLastInsert(id, insert) && TSRX_Utils::ValidEffectIndex(insert)) {
        SectionPlugInRecord record;
        GetSectionPlugInRecord(id, insert, record);
        ValidateSectionPlugInRecord(track, insert, record);
        mInsert = insert;
        mStream = static_cast<std::int16_t>(record.stream);
        mPage = static_cast<std::int16_t>(record.page);
        mPageTable = NormalizePageTableType(record.pageTable);
        mAlternateView = record.alternateView;
        return;
    }
    // With nothing usable remembered, the first fitting insert from 0 on is taken, 0 included.
    if (!FindNextSectionPlugIn(mStrip, mInsert, true)) mInsert = -1;
}

void TQV4_DedicatedPIMainMode::SubscribeMeters(bool on) {
    constexpr std::uint8_t kMetersOn = 1;
    constexpr std::uint8_t kMetersOff = 0;
    TQV4_Controller& controller = Controller();
    // Insert and stream come from the strip's target at the time of the call. Giving meters up
    // must therefore happen before the target changes, and asking for them after.
    const std::int16_t insert = TargetInsert();
    const std::int16_t stream = TargetStream();
    if (on) {
        const TInsertSectionDataIf* plugIn = controller.GetInsertSectionDataIf(mStrip, insert);
        if (plugIn == nullptr) return;
        for (std::size_t group = 0; group < GetNumMeterGroups() && group < kMaxMeterGroups; ++group) {
            // The group's number is used directly as the framework's meter group, so the panel's
            // groups must keep the order of that enumeration. Meters with id 0 are left out.
            const auto kind = static_cast<TInsertSectionDataIf::ESectionMeterGroup>(group);
            for (std::int16_t i = 0; i < plugIn->GetNumMeters(stream, kind); ++i)
                if (const std::uint32_t id = plugIn->GetMeterID(stream, kind, i); id != 0)
                    mMeterIds[group].push_back(id);
        }
    }
    // The ids kept from the request are the ones given up later, whatever the plug-in reports by
    // then. Asking twice without giving up between would list and request them twice.
    for (std::vector<std::uint32_t>& ids : mMeterIds) {
        for (const std::uint32_t id : ids)
            controller.SendEffectSectionToken(
                SEffectMeterRequestToken(on ? kMetersOn : kMetersOff, static_cast<std::uint16_t>(insert),
                                         static_cast<std::uint16_t>(stream), static_cast<std::uint16_t>(id & 0xFFFF)),
                mStrip, insert);
        // An emptied list is also what makes UpdateMeters clear the group's meter.
        if (!on) ids.clear();
    }
}

void TQV4_DedicatedPIMainMode::Activate() {
    TSRX_ComponentInterpreter::Activate();
    if (mMeters == nullptr) return;
    const auto meters = static_cast<std::int16_t>(GetNumMeterGroups());
    // The one setting of a meter is written to both properties, so GetMeterSetting has to suit the
    // scale as well as the peak hold.
    for (const TSRX_MeterBridge::EProperty property : {TSRX_MeterBridge::kScale, TSRX_MeterBridge::kPeakHold})
        for (std::int16_t meter = 0; meter < meters; ++meter)
            mMeters->SetProperty(meter, property, GetMeterSetting(meter));
}

// The readings passed in are not used; they are fetched from the targeted plug-in by the
// subscribed ids. All meters of a group are folded into one sample.
void TQV4_DedicatedPIMainMode::UpdateMeters(const MeterDataRecord& /*meters*/, const double& time) {
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    if (mMeters == nullptr || plugIn == nullptr) return;
    const std::int16_t stream = TargetStream();
    for (std::size_t group = 0; group < GetNumMeterGroups() && group < kMaxMeterGroups; ++group) {
        const MeterPlace place = GetMeterPlace(group);
        const std::vector<std::uint32_t>& ids = mMeterIds[group];
        if (ids.empty()) {
            mMeters->ClearMeterSample(place.meter);
            continue;
        }
        const auto pick = [&place](std::int32_t a, std::int32_t b) {
            return place.lowest ? std::min(a, b) : std::max(a, b);
        };
        // The start value must lose to any real reading. For readings 40 and 25, the lowest starts
        // at the largest integer and ends at 25; started at 0, it would stay 0. The loudest starts
        // at 0 and ends at 40.
        std::int32_t value1 = place.lowest ? std::numeric_limits<std::int32_t>::max() : 0;
        std::int32_t value2 = value1;
        bool clip = false;
        for (const std::uint32_t id : ids) {
            MeterDataRecord data;
            plugIn->GetMeterData(stream, static_cast<std::int16_t>(id), &data);
            value1 = pick(value1, static_cast<std::int32_t>(data.GetValue1(0)));
            value2 = pick(value2, static_cast<std::int32_t>(data.GetValue2(0)));
            clip = clip || data.GetClip(0) != 0;
        }
        mMeters->SetMeterSample(place.meter, value1, value2, clip, time);
    }
    // Done once, after all groups have their samples.
    mMeters->SyncMeters();
}

void TQV4_DedicatedPIMainMode::StripTargetAboutToChange(std::int16_t strip) {
    TQV4_Mode::StripTargetAboutToChange(strip);
    // The strip still has its old target at this point, so the requests are withdrawn from the
    // insert and stream they were made for.
    if (strip == mStrip && HasInsertTarget()) SubscribeMeters(false);
}

void TQV4_DedicatedPIMainMode::StripTargetHasChanged(std::int16_t strip, bool /*flag*/) {
    if (strip != mStrip) return;
    // What was read of the window belonged to the previous target.
    mWindow = {};
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    std::int16_t insert = -1;
    if (track != nullptr && HasInsertTarget()) {
        // The panel adopts whatever insert the strip has now, whether its own keys chose it or
        // not, and takes page, table and view from what was remembered for that insert.
        insert = TargetInsert();
        SectionPlugInRecord record;
        GetSectionPlugInRecord(track->GetUniqueID(), insert, record);
        record.stream = static_cast<std::uint16_t>(TargetStream());
        ValidateSectionPlugInRecord(track, insert, record);
        mPage = static_cast<std::int16_t>(record.page);
        mPageTable = NormalizePageTableType(record.pageTable);
        mAlternateView = record.alternateView;
        // The stream follows the target: Vandra may have chosen it, and the old one must not be written over it.
        mStream = TargetStream();
        StoreSectionPlugInRecord(track->GetUniqueID(), insert, record);
    }
    mInsert = insert;
    // A cleared target is remembered too, as -1, which sends ResetLocalState to its search.
    if (track != nullptr) SetLastInsert(track->GetUniqueID(), mInsert);
    // The result says whether the mapping differed, not whether it was sent. With an equal
    // mapping, or no plug-in to map, the panel is refreshed here instead.
    if (!SyncPlugInControlTarget(true)) SyncComponents();
    if (HasInsertTarget()) SubscribeMeters(true);
    Clear(mMeters);
}

// ---- Mapping the controls ----------------------------------------------------------------------------------------

bool TQV4_DedicatedPIMainMode::SyncPlugInControlTarget(bool force) {
    TQV4_Controller& controller = Controller();
    const TInsertSectionDataIf* plugIn = TargetPlugIn();
    const std::int16_t perPage = TSRX_Utils::GetNumPlugInControlsPerPage(mPageTable, false);
    // The null test must come first. A target that differs from mInsert means that the strip is
    // not yet at the panel's choice, so its controls must not be mapped by it.
    if (plugIn == nullptr || TargetInsert() != mInsert || !plugIn->HasPlugIn() ||
        !plugIn->HasPageTable(mPageTable, perPage))
        return false;
    // A page the plug-in does not have, below the first as much as past the last, is the first.
    if (mPage < 0 || mPage >= plugIn->GetNumPages(mPageTable, perPage)) mPage = 0;
    StripPlugInControlTarget::Entries pages{};
    StripPlugInControlTarget::Entries indices{};
    // Entries past the strip's control count keep kNoPage and stay unmapped. On page 1 of a strip
    // with 20 controls, entry 5 becomes page 1, index 5, while entry 20 has no page.
    pages.fill(StripPlugInControlTarget::kNoPage);
    const std::int16_t count =
        std::min(controller.GetStripNumPlugInControls(mStrip), StripPlugInControlTarget::kNumEntries);
    bool changed = false;
    for (std::int16_t i = 0; i < count; ++i) {
        const auto e = static_cast<std::size_t>(i);
        pages[e] = mPage;
        indices[e] = i;
        changed = changed || controller.GetPlugInControlPage(mStrip, i) != mPage ||
                  controller.GetPlugInControlPageIndex(mStrip, i) != i;
    }
    // A caller that has just changed the target forces the mapping out, since equal pages and
    // indices say nothing about the plug-in or the table behind them.
    if (changed || force)
        controller.ChangeStripPlugInControlTarget(
            mStrip, StripPlugInControlTarget(mPageTable, perPage, pages, indices, kCategoryNone));
    return changed;
}

void TQV4_DedicatedPIMainMode::StripPlugInControlTargetAboutToChange(std::int16_t strip) {
    if (strip != mStrip) return;
    // Touches are released while the old mapping still stands. Afterwards the same knob may stand
    // for another control, and the release would miss the one that is held.
    ReleaseAllTouchControls();
    ClearControlTouches();
}

void TQV4_DedicatedPIMainMode::StripPlugInControlTargetHasChanged(std::int16_t strip) {
    if (strip != mStrip) return;
    // The refresh comes before the tests below, which decide only whether the choice is stored; an
    // empty panel has to be redrawn too.
    SyncComponents();
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    if (track == nullptr || !TSRX_Utils::ValidEffectIndex(mInsert)) return;
    const TInsertSectionDataIf* plugIn = track->GetInsert(mInsert);
    if (plugIn == nullptr || !plugIn->HasPlugIn()) return;
    // Stream 0 is always worth storing. Any other is stored only if the plug-in is multi-mono and
    // its format has that stream; otherwise the earlier record stays as it was.
    ESRX_EffectStream effect{};
    if (mStream != 0 &&
        (!plugIn->IsMultiMono() || !TSRX_Utils::StreamIndex2EffectStream(mStream, plugIn->GetStreamFormat(), effect)))
        return;
    // The plug-in's id goes in with the choice, so that ValidateSectionPlugInRecord can later tell
    // whether the insert still holds the same one.
    StoreSectionPlugInRecord(track->GetUniqueID(), mInsert,
                             {plugIn->GetPlugInID(), static_cast<std::uint16_t>(mStream),
                              static_cast<std::uint16_t>(mPage), mPageTable, mAlternateView});
}

// ---- What the panel remembers --------------------------------------------------------------------------------

void TQV4_DedicatedPIMainMode::SetLastInsert(const Sys_Umid& track, std::int16_t insert) {
    mLastInserts[track] = insert;
}

bool TQV4_DedicatedPIMainMode::GetLastInsert(const Sys_Umid& track, std::int16_t& insert) const {
    const auto found = mLastInserts.find(track);
    // A track without an entry also gives 0, so the return value is needed to tell it from a
    // remembered insert 0.
    insert = found != mLastInserts.end() ? found->second : std::int16_t{0};
    return found != mLastInserts.end();
}

void TQV4_DedicatedPIMainMode::StoreSectionPlugInRecord(const Sys_Umid& track, std::int16_t insert,
                                                        const SectionPlugInRecord& record) {
    // Invalid inserts are dropped here, which covers -1 as well as numbers read from a session.
    if (TSRX_Utils::ValidEffectIndex(insert)) mRecords[track][insert] = record;
}

void TQV4_DedicatedPIMainMode::GetSectionPlugInRecord(const Sys_Umid& track, std::int16_t insert,
                                                      SectionPlugInRecord& record) const {
    // When nothing is stored the caller's record is left untouched, so callers pass a fresh one to
    // get the defaults.
    if (!TSRX_Utils::ValidEffectIndex(insert)) return;
    const auto inserts = mRecords.find(track);
    if (inserts == mRecords.end()) return;
    const auto found = inserts->second.find(insert);
    if (found != inserts->second.end()) record = found->second;
}

void TQV4_DedicatedPIMainMode::ValidateSectionPlugInRecord(const TTrackDataIf* track, std::int16_t insert,
                                                           SectionPlugInRecord& record) {
    if (track == nullptr || track->GetTrackID() == 0 || !TSRX_Utils::ValidEffectIndex(insert)) return;
    const TInsertSectionDataIf* plugIn = track->GetInsert(insert);
    if (plugIn != nullptr && plugIn->HasPlugIn()) {
        // A choice is kept only while the same plug-in sits in the insert.
        if (record.plugInId != 0 && record.plugInId != plugIn->GetPlugInID()) record.Clear();
        // A record without an id takes on the present plug-in's. One stored for id 7 in an insert
        // that now holds 9 is cleared first and then becomes a fresh record for 9.
        record.plugInId = plugIn->GetPlugInID();
    } else if (record.plugInId != 0) {
        record.Clear();
    }
}

void TQV4_DedicatedPIMainMode::OpenSession(bool open) {
    TSRX_ComponentInterpreter::OpenSession(open);
    // Only closing forgets the choices; they belong to the tracks of that session.
    if (open) return;
    mRecords.clear();
    mLastInserts.clear();
}

void TQV4_DedicatedPIMainMode::StreamOutSessionPreferences(Sys_TypedOutStream& stream) {
    FF_StreamHeaderWriter header(nullptr, stream, GetStreamID(), kRecordVersion);
    // The order and width of these writes must match the version 4 path of
    // StreamInSessionPreferences, as the fields carry no tags.
    stream.Write(static_cast<std::int32_t>(mRecords.size()));
    for (const auto& [track, inserts] : mRecords) {
        stream.WriteBlock(&track, static_cast<std::int32_t>(Sys_Umid::kSize));
        stream.Write(static_cast<std::int32_t>(inserts.size()));
        for (const auto& [insert, record] : inserts) {
            stream.Write(insert);
            stream.Write(static_cast<std::int32_t>(record.plugInId));
            stream.Write(static_cast<std::int16_t>(record.stream));
            stream.Write(static_cast<std::int16_t>(record.page));
            stream.Write(static_cast<std::int32_t>(record.pageTable));
            stream.Write(record.alternateView);
        }
    }
    stream.Write(static_cast<std::int32_t>(mLastInserts.size()));
    for (const auto& [track, insert] : mLastInserts) {
        stream.WriteBlock(&track, static_cast<std::int32_t>(Sys_Umid::kSize));
        stream.Write(insert);
    }
}

void TQV4_DedicatedPIMainMode::StreamInSessionPreferences(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader header(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    // Without a record for this panel, what is remembered stays as it is. A record that is present
    // is merged in, replacing entries for the same track and insert.
    if (!header.IsPresent()) return;
    const std::int32_t version = header.GetVersion();
    if (version <= 2) {
        // The first layouts: one entry per remembered insert, the last of a track being its insert.
        const std::int32_t count = ReadCount(stream, kFlatEntryBytes);
        for (std::int32_t n = 0; n < count; ++n) {
            const Sys_Umid track = ReadTrack(stream);
            SectionPlugInRecord record;
            record.plugInId = ReadCode(stream);
            std::int16_t insert = 0;
            stream.Read(&insert);
            record.stream = ReadUnsigned(stream);
            if (version == 2) record.page = ReadUnsigned(stream);
            SetLastInsert(track, insert);
            StoreSectionPlugInRecord(track, insert, record);
        }
        return;
    }
    const std::int32_t tracks = ReadCount(stream, kTrackEntryBytes);
    for (std::int32_t t = 0; t < tracks; ++t) {
        const Sys_Umid track = ReadTrack(stream);
        const std::int32_t inserts = ReadCount(stream, kInsertEntryBytes);
        for (std::int32_t i = 0; i < inserts; ++i) {
            std::int16_t insert = 0;
            stream.Read(&insert);
            SectionPlugInRecord record;
            record.plugInId = ReadCode(stream);
            record.stream = ReadUnsigned(stream);
            record.page = ReadUnsigned(stream);
            // A version 3 entry keeps the initial table and view. That table goes through
            // NormalizePageTableType before the panel uses it.
            if (version >= 4) {
                record.pageTable = ReadCode(stream);
                stream.Read(&record.alternateView);
            }
            // The whole entry has been read by now, so one with an invalid insert can be dropped
            // without putting the reads that follow out of step.
            StoreSectionPlugInRecord(track, insert, record);
        }
    }
    const std::int32_t lastInserts = ReadCount(stream, kLastInsertEntryBytes);
    for (std::int32_t n = 0; n < lastInserts; ++n) {
        const Sys_Umid track = ReadTrack(stream);
        std::int16_t insert = 0;
        stream.Read(&insert);
        // The insert is stored unchecked, since -1 is a legitimate value here; ResetLocalState
        // tests it before use.
        SetLastInsert(track, insert);
    }
}
