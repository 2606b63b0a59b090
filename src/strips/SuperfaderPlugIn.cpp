/*
 * Points a strip at the superfader's insert, then lays its fourteen controls on that plug-in's
 * pages. SFPISelectTargetInsert comes first, since SFPISyncPlugInControlTarget does nothing until
 * the strip has an insert target. Both compare the wanted state with the controller's current one,
 * so repeated calls without force change nothing once the two agree. Map assignment edits a copy
 * of the shared map block and sends it out, and a later sync reads the block the controller then
 * holds.
 */
#include "strips/SuperfaderPlugIn.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalTokens.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"

namespace SuperfaderPlugIn {
namespace {
constexpr std::int16_t kGenericControlsPerPage = 8;
constexpr std::int16_t kRows = 6;
constexpr std::int16_t kBottomRow = 5;
constexpr std::uint8_t kOff = 0;

// Null unless the strip has a track, the superfader's effect index is valid, and the insert there
// exists and is active. A non-null result therefore also proves that the track exists.
const TInsertSectionDataIf* ActiveInsert(const TQV4_Controller& controller, std::int16_t strip) {
    const std::int16_t insert = controller.GetGlobalSuperfaderPlugInEffectIndex();
    if (controller.GetTrackDataIf(strip) == nullptr || !TSRX_Utils::ValidEffectIndex(insert)) return nullptr;
    const TInsertSectionDataIf* plugIn = controller.GetInsertSectionDataIf(strip, insert);
    return plugIn != nullptr && plugIn->IsActive() ? plugIn : nullptr;
}

// The default entry means that the control drives nothing; unused controls and pages out of range
// both end up with it.
struct Entry {
    std::int16_t page = StripPlugInControlTarget::kNoPage;
    std::int16_t index = 0;
};
} // namespace

bool HasPlugInTarget(const TQV4_Controller& controller, std::int16_t strip) {
    return controller.GetStripTarget(strip).GetTargetType() == FloatingStripTarget::kInsert;
}

// The target may be of any type but none; the insert tested is the superfader's, not the one the
// strip targets.
bool ShowsSuperfaderInsert(TQV4_Controller& controller, std::int16_t strip) {
    return controller.GetStripTarget(strip).GetTargetType() != FloatingStripTarget::kNone &&
           ActiveInsert(controller, strip) != nullptr;
}

bool SFPISelectTargetInsert(TQV4_Controller& controller, std::int16_t strip, bool dryRun) {
    const TTrackDataIf* track = controller.GetTrackDataIf(strip);
    const FloatingStripTarget& target = controller.GetStripTarget(strip);
    if (ActiveInsert(controller, strip) != nullptr) {
        const std::int16_t insert = controller.GetGlobalSuperfaderPlugInEffectIndex();
        const std::int16_t stream = controller.GetGlobalSuperfaderPlugInState()->stream;
        // The stream is part of the comparison, so a new stream on the same insert also retargets
        // the strip.
        if (target == FloatingStripTarget::Insert(insert, stream)) return false;
        if (!dryRun)
            controller.ChangeStripTarget(strip, FloatingStripTarget::kInsert, track->GetTrackID(), insert, stream,
                                         kWindowLeave, false);
        return true;
    }
    if (target.GetTargetType() == FloatingStripTarget::kNone) return false;
    // This branch is also reached without a track, hence the null test and the track ID 0.
    if (!dryRun)
        controller.ChangeStripTarget(strip, FloatingStripTarget::kNone, track != nullptr ? track->GetTrackID() : 0, 0,
                                     0, kWindowLeave, false);
    return true;
}

// `basePage` must already include the strip's own bank of eight. With firstPage 0, offset 10 and
// two banks the base is 1: row 5 shows page 1 and row 4 page 3, the rotary at index 2 and the
// function key at index 10.
void SFPIPageAndIndex(std::int16_t offset, std::int16_t basePage, std::int16_t row, bool functionKey,
                      std::int16_t bankCount, std::int16_t* page, std::int16_t* index) {
    *page = static_cast<std::int16_t>(basePage + (kBottomRow - row) * bankCount);
    *index = static_cast<std::int16_t>(offset % kStripsPerPage + (functionKey ? kStripsPerPage : 0));
}

bool SFPISyncPlugInControlTarget(bool force, TQV4_Controller& controller, std::int16_t strip, bool dryRun) {
    if (!HasPlugInTarget(controller, strip)) return false;
    std::uint32_t table = PageTable::kGeneric;
    std::int16_t perPage = kGenericControlsPerPage;
    // The insert comes from the strip's own target here, not from the superfader's effect index.
    const std::int16_t insert = controller.GetStripTarget(strip).GetEffectTarget().GetEffectIndex();
    if (const TInsertSectionDataIf* plugIn = controller.GetInsertSectionDataIf(strip, insert))
        for (const std::uint32_t candidate : PageTable::kSuperfaderTables) {
            // The loop does not stop at a match, so the last candidate table that the plug-in has
            // wins; with none, the generic table stays.
            const std::int16_t count = TSRX_Utils::GetNumPlugInControlsPerPage(candidate, false);
            if (plugIn->HasPageTable(candidate, count)) {
                table = candidate;
                perPage = count;
            }
        }

    const SuperfaderPlugInMapBlock& block = *controller.GetGlobalSuperfaderPlugInState();
    const std::int16_t offset = controller.GetBankStripRelBankOffset(strip);
    const std::int16_t pages = controller.GetStripNumPlugInPages(strip, table, perPage);
    const std::int16_t bankCount = controller.GetSuperfaderBankCount();
    const auto base = static_cast<std::int16_t>(block.firstPage + offset / kStripsPerPage);

    std::array<Entry, kNumControls> entries{};
    for (std::int16_t row = 0; row < kRows; ++row)
        for (const bool key : {false, true}) {
            // Rows 0 to 5 fill entries 0 to 5 with the rotaries and entries 6 to 11 with the
            // function keys.
            Entry& entry = entries[static_cast<std::size_t>(key ? kFirstFunctionKey + row : row)];
            SFPIPageAndIndex(offset, base, row, key, bankCount, &entry.page, &entry.index);
            // With base page 1, two banks and four pages in all, row 4 gets page 3 but row 3 would
            // get page 5 and is emptied, index included.
            if (entry.page < 0 || entry.page >= pages) entry = Entry{};
        }
    // A strip past the map block's end has no fader or mute-key entry of its own.
    if (block.faderMapMode == kMapOn && IsMapOffset(offset)) {
        const auto o = static_cast<std::size_t>(offset);
        entries[kFaderControl] = {block.faderPage[o], static_cast<std::int16_t>(block.faderIndex[o])};
        entries[kMuteControl] = {block.switchPage[o], static_cast<std::int16_t>(block.switchIndex[o])};
    } else if (block.faderMapMode == kFlip && block.flipRow >= 0 && block.flipRow < kRows) {
        // Copied after the page check, so flipping a row without a page leaves the fader and mute
        // key empty too. The row keeps its own controls; in neither mode do the last two entries
        // get a page.
        entries[kFaderControl] = entries[static_cast<std::size_t>(block.flipRow)];
        entries[kMuteControl] = entries[static_cast<std::size_t>(kFirstFunctionKey + block.flipRow)];
    }

    // `force` counts as a change from the start, so a forced dry run also answers true.
    bool changed = force;
    for (std::int16_t control = 0; control < kNumControls; ++control) {
        const Entry& entry = entries[static_cast<std::size_t>(control)];
        changed = changed || controller.GetPlugInControlPage(strip, control) != entry.page ||
                  controller.GetPlugInControlPageIndex(strip, control) != entry.index;
    }
    if (!changed || dryRun) return changed;
    // The pages were counted in the generic table; the bank maps its controls in its own.
    if (table == PageTable::kGeneric) {
        // Only the table and its controls per page are replaced; the pages and indices computed
        // above go out as they are.
        table = PageTable::kSuperfader;
        perPage = TSRX_Utils::GetNumPlugInControlsPerPage(PageTable::kSuperfader, false);
    }
    StripPlugInControlTarget::Entries pageList{};
    StripPlugInControlTarget::Entries indexList{};
    // Any slot of the target that the loop below does not write stays without a page.
    pageList.fill(StripPlugInControlTarget::kNoPage);
    for (std::size_t control = 0; control < entries.size(); ++control) {
        pageList[control] = entries[control].page;
        indexList[control] = entries[control].index;
    }
    controller.ChangeStripPlugInControlTarget(
        strip, StripPlugInControlTarget(table, perPage, pageList, indexList, kCategoryNone));
    return true;
}

// The block goes out together with the superfader's current track ID and effect index.
void RequestMapBlock(TQV4_Controller& controller, const SuperfaderPlugInMapBlock& block) {
    controller.RequestGlobalSuperfaderPlugInState(
        controller.GetGlobalSuperfaderPlugInTrackID(),
        static_cast<std::uint16_t>(controller.GetGlobalSuperfaderPlugInEffectIndex()), &block);
}

void AssignMappedControl(TQV4_Controller& controller, std::int16_t strip, std::int16_t control, bool functionKey) {
    const std::int16_t assigned = controller.GetGlobalSuperfaderPlugInMapAssignIndex();
    // A strip control that drives no plug-in control is ignored, and the assignment keeps running
    // so that another can be chosen.
    if (!IsMapOffset(assigned) || controller.GetStripPlugInControlNum(strip, control) == 0) return;
    // The edit is made on a copy; the controller's own block is not written here.
    SuperfaderPlugInMapBlock copy = *controller.GetGlobalSuperfaderPlugInState();
    const auto a = static_cast<std::size_t>(assigned);
    auto& pages = functionKey ? copy.switchPage : copy.faderPage;
    auto& indices = functionKey ? copy.switchIndex : copy.faderIndex;
    const std::int16_t page = controller.GetPlugInControlPage(strip, control);
    const auto index = static_cast<std::uint16_t>(controller.GetPlugInControlPageIndex(strip, control));
    // Choosing the same control twice toggles: the first press stores, say, page 3 and index 2,
    // the second finds them there and clears the entry.
    if (pages[a] == page && indices[a] == index) {
        pages[a] = StripPlugInControlTarget::kNoPage;
        indices[a] = 0;
    } else {
        pages[a] = page;
        indices[a] = index;
    }
    RequestMapBlock(controller, copy);
    // Sent after the block, and also after an entry was cleared, so one accepted choice ends the
    // assignment.
    controller.SendAllControllersToken(SSetGlobalSuperfaderPlugInMapAssignModeToken(kOff, 0));
}

} // namespace SuperfaderPlugIn
