/*
 * Builds a tree of component sets from the unit's resource map and keeps one mode of each set in
 * charge of its components. `Init` creates the components, then the sub-sets, then the modes that
 * bind those components. After `Activate`, input goes to the active mode, while ticks and strip
 * notifications go down through the sub-sets first and then to the active mode. `mActivated` says
 * whether the set is in use and `mActiveIndex` which mode it shows; the index can be chosen
 * beforehand and takes effect on activation. The index and the local state are saved to and
 * restored from a stream in a fixed order.
 */
#include "platform/srx/TSRX_ComponentSet.h"

#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_TypedInStream.h"
#include "platform/cask/Sys_TypedOutStream.h"
#include "platform/srx/TSRX_Component.h"
#include "platform/srx/TSRX_ComponentInterpreter.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_IOMgr.h"
#include "platform/srx/TSRX_ResourceMap.h"

#include <algorithm>

TSRX_ComponentSet::TSRX_ComponentSet(TSRX_Controller* controller, TSRX_ComponentSet* parent, std::int16_t setId,
                                     std::int16_t second)
    : TSRX_StreamObject(setId)
    , mController(controller)
    , mParent(parent)
    , mSetId(setId)
    , mSecond(second) {}

TSRX_ComponentSet::~TSRX_ComponentSet() = default;

void TSRX_ComponentSet::Init(const TSRX_ResourceMap& map) {
    if (mBuilt) return;
    // Set before the building starts, so a further `Init`, even one made during `Build`, does
    // nothing.
    mBuilt = true;
    Build(map);
}

void TSRX_ComponentSet::Build(const TSRX_ResourceMap& map) {
    // Comes first because the modes below bind from `mComponents`.
    CreateComponents(map);
    // A negative count is taken as 0; cast directly to an unsigned size it would ask for a huge
    // reservation.
    mSubSets.reserve(mSubSets.size() + static_cast<std::size_t>(std::max<std::int16_t>(mNumSubSets, 0)));
    mInterpreters.reserve(mInterpreters.size() + static_cast<std::size_t>(std::max<std::int16_t>(mNumInterpreters, 0)));
    for (std::int16_t i = 0; i < mNumSubSets; ++i) {
        // A null sub-set still takes its place, so `GetSubSet(i)` returns what `CreateSubSet(i)`
        // made. The modes below follow the same rule, which is why the loops over both test for
        // null.
        mSubSets.emplace_back(CreateSubSet(i));
        if (mSubSets.back()) mSubSets.back()->Init(map);
    }
    for (std::int16_t i = 0; i < mNumInterpreters; ++i) {
        mInterpreters.emplace_back(CreateInterpreter(i));
        if (mInterpreters.back()) mInterpreters.back()->Init(mComponents);
    }
    CreateSDSListeners();
    LoadL10NStrings();
}

void TSRX_ComponentSet::CreateComponents(const TSRX_ResourceMap& map) {
    const TSRX_ResourceMap::Entries& entries = map.GetEntries(mSetId);
    mComponents.reserve(mComponents.size() + entries.size());
    for (const ComponentSetResourceEntry& entry : entries) {
        // The offset lets sets of the same layout address different elements: a first field of 3
        // with an offset of 8 gives 11. The second field is taken unchanged.
        const TSRX_ComponentID id(static_cast<std::uint16_t>(entry.id.First() + RelativeIdOffset()), entry.id.Second());
        TSRX_Component* component = mController->FindOrCreateComponent(id, entry.type);
        // A default `shownOn` means that the component shows on itself and keeps its own id for
        // its frames. Otherwise the target moves by the same offset as the id.
        if (component != nullptr && entry.shownOn != TSRX_ComponentID())
            component->SetFrameID(TSRX_ComponentID(
                static_cast<std::uint16_t>(entry.shownOn.First() + RelativeIdOffset()), entry.shownOn.Second()));
        // Added even when null, so that positions in the list match the map's entries;
        // `BindComponent` picks its component by that position.
        mComponents.push_back(component);
        if (component != nullptr && mController->GetIOMgr() != nullptr)
            mController->GetIOMgr()->M2WRegisterComponent(id, this);
    }
}

// Destroys the tree from the leaves up, and in each set the modes before the sub-sets. The
// components stay, as the set holds only plain pointers to what the controller handed out.
void TSRX_ComponentSet::DestroyComponentSetsRecur() {
    for (auto& subSet : mSubSets)
        if (subSet) subSet->DestroyComponentSetsRecur();
    mInterpreters.clear();
    mSubSets.clear();
}

// An index out of range, -1 included, gives null; callers use that to test whether an index names
// a mode.
TSRX_ComponentInterpreter* TSRX_ComponentSet::GetInterpreter(std::int16_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < mInterpreters.size()
               ? mInterpreters[static_cast<std::size_t>(index)].get()
               : nullptr;
}

TSRX_ComponentInterpreter* TSRX_ComponentSet::GetActiveInterpreter() const { return GetInterpreter(mActiveIndex); }

TSRX_ComponentSet* TSRX_ComponentSet::GetSubSet(std::int16_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < mSubSets.size()
               ? mSubSets[static_cast<std::size_t>(index)].get()
               : nullptr;
}

std::int16_t TSRX_ComponentSet::GetDefaultInterpreterIndex() {
    return mController != nullptr && mController->IsSessionOpen() ? GetSessionInterpreterIndex()
                                                                  : GetNoSessionInterpreterIndex();
}

void TSRX_ComponentSet::HandleMessage(const TSRX_InMessage& message) {
    // Input that arrives before activation or after deactivation is dropped, not queued.
    if (!mActivated) return;
    if (TSRX_ComponentInterpreter* mode = GetActiveInterpreter()) mode->HandleMessage(message);
}

void TSRX_ComponentSet::Activate() {
    mActivated = true;
    // A mode chosen while the set was inactive is kept. The default is taken only when the index
    // names no mode.
    if (GetInterpreter(mActiveIndex) == nullptr) mActiveIndex = GetDefaultInterpreterIndex();
    if (TSRX_ComponentInterpreter* mode = GetActiveInterpreter()) mode->Activate();
    for (auto& subSet : mSubSets)
        if (subSet) subSet->Activate();
}

void TSRX_ComponentSet::Deactivate() {
    for (auto& subSet : mSubSets)
        if (subSet) subSet->Deactivate();
    if (TSRX_ComponentInterpreter* mode = GetActiveInterpreter(); mode != nullptr && mode->IsActive()) {
        // Touches are let go while the mode is still active, before its flag is cleared.
        mode->ReleaseAllTouchControls();
        mode->Deactivate();
    }
    mActivated = false;
}

void TSRX_ComponentSet::ChangeActiveInterpreter(std::int16_t index) {
    TSRX_ComponentInterpreter* next = GetInterpreter(index);
    // An index that names no mode leaves the current one running.
    if (next == nullptr) return;
    // An inactive set only notes the choice; `Activate` starts that mode later.
    if (!mActivated) {
        mActiveIndex = index;
        return;
    }
    TSRX_ComponentInterpreter* current = GetActiveInterpreter();
    // Choosing the mode that is already active refreshes its targets and its display. It is not
    // restarted, so held touches are not released and the unbound components are not cleared
    // again.
    if (current == next && current->IsActive()) {
        current->SelectTargetInsert();
        current->SyncPlugInControlTarget(false);
        current->SyncComponents();
        return;
    }
    // The old mode ends before the index moves and the new one starts, so two modes of a set are
    // not active at once.
    if (current != nullptr && current->IsActive()) {
        current->ReleaseAllTouchControls();
        current->Deactivate();
    }
    mActiveIndex = index;
    next->Activate();
}

void TSRX_ComponentSet::SetActiveInterpreterIndex(std::int16_t index) {
    if (!mActivated) {
        if (GetInterpreter(index) != nullptr) mActiveIndex = index;
        return;
    }
    // The qualified name calls this class's own version, bypassing an override in a derived set.
    TSRX_ComponentSet::ChangeActiveInterpreter(index);
}

void TSRX_ComponentSet::SyncComponents(bool all) {
    if (TSRX_ComponentInterpreter* mode = GetActiveInterpreter(); mode != nullptr && mode->IsActive())
        mode->SyncComponents();
    if (all)
        for (auto& subSet : mSubSets)
            if (subSet) subSet->SyncComponents(all);
}

// Makes the components forget what they last sent, whichever mode uses them. It does not sync, so
// a caller that wants the display redrawn calls `SyncComponents` afterwards.
void TSRX_ComponentSet::ClearComponentsCache(bool all) {
    for (TSRX_Component* component : mComponents)
        if (component != nullptr) component->Invalidate();
    if (all)
        for (auto& subSet : mSubSets)
            if (subSet) subSet->ClearComponentsCache(all);
}

void TSRX_ComponentSet::ClearComponents(bool all) {
    for (TSRX_Component* component : mComponents)
        if (component != nullptr) component->Clear();
    if (all)
        for (auto& subSet : mSubSets)
            if (subSet) subSet->ClearComponents(all);
}

// The sub-sets and the active mode, the way every tick and notification travels down the tree.
#define FOR_TREE(subSetCall, modeCall)                                                                                 \
    do {                                                                                                               \
        if (!mActivated) break;                                                                                        \
        for (auto& subSet : mSubSets)                                                                                  \
            if (subSet) subSet->subSetCall;                                                                            \
        if (TSRX_ComponentInterpreter* mode = GetActiveInterpreter(); mode != nullptr && mode->IsActive())             \
            mode->modeCall;                                                                                            \
    } while (false)

// In this and the following methods an inactive set stops the call for its whole subtree, and
// modes other than the active one hear nothing. A mode must therefore not count on having seen
// earlier notifications; it catches up when `Activate` syncs it.
void TSRX_ComponentSet::Idle() { FOR_TREE(Idle(), Idle()); }
void TSRX_ComponentSet::DoFlashActions(bool phase) { FOR_TREE(DoFlashActions(phase), DoFlashActions(phase)); }
void TSRX_ComponentSet::DoQuickFlashActions(bool phase) {
    FOR_TREE(DoQuickFlashActions(phase), DoQuickFlashActions(phase));
}
void TSRX_ComponentSet::ReleaseNonTouchSensitiveControls(std::int32_t what) {
    FOR_TREE(ReleaseNonTouchSensitiveControls(what), ReleaseNonTouchSensitiveControls(what));
}
void TSRX_ComponentSet::ReleaseAllTouchControls() { FOR_TREE(ReleaseAllTouchControls(), ReleaseAllTouchControls()); }
void TSRX_ComponentSet::StripTrackAboutToChangeX(std::int16_t strip) {
    FOR_TREE(StripTrackAboutToChangeX(strip), StripTrackAboutToChange(strip));
}
void TSRX_ComponentSet::StripTrackHasChangedX(std::int16_t strip, bool flag) {
    FOR_TREE(StripTrackHasChangedX(strip, flag), StripTrackHasChanged(strip, flag));
}
void TSRX_ComponentSet::StripTargetAboutToChangeX(std::int16_t strip) {
    FOR_TREE(StripTargetAboutToChangeX(strip), StripTargetAboutToChange(strip));
}
void TSRX_ComponentSet::StripTargetHasChangedX(std::int16_t strip, bool flag) {
    FOR_TREE(StripTargetHasChangedX(strip, flag), StripTargetHasChanged(strip, flag));
}
void TSRX_ComponentSet::StripPlugInControlTargetAboutToChangeX(std::int16_t strip) {
    FOR_TREE(StripPlugInControlTargetAboutToChangeX(strip), StripPlugInControlTargetAboutToChange(strip));
}
void TSRX_ComponentSet::StripPlugInControlTargetHasChangedX(std::int16_t strip) {
    FOR_TREE(StripPlugInControlTargetHasChangedX(strip), StripPlugInControlTargetHasChanged(strip));
}
void TSRX_ComponentSet::UpdateMetersX(const MeterDataRecord& meters, const double& time) {
    FOR_TREE(UpdateMetersX(meters, time), UpdateMeters(meters, time));
}
#undef FOR_TREE

// Unlike the notifications above, this reaches each sub-set and mode, active or not.
void TSRX_ComponentSet::OpenSession(bool open) {
    for (auto& subSet : mSubSets)
        if (subSet) subSet->OpenSession(open);
    for (auto& mode : mInterpreters)
        if (mode) mode->OpenSession(open);
    // The modes have heard of the session before one of them is chosen. The choice asks the
    // controller, not `open`, so the controller's session state must be up to date before this
    // call.
    ChangeActiveInterpreter(GetDefaultInterpreterIndex());
}

// The set does not take ownership, so an object has to outlive the set's use of it. The order of
// adding is the order in the stream and must be the same for saving and restoring.
void TSRX_ComponentSet::AddLocalStateStreamObject(TSRX_StreamObject* object) {
    if (object != nullptr) mLocalStateObjects.push_back(object);
}

// Resets the modes whether active or not, but leaves `mActiveIndex` as it is.
void TSRX_ComponentSet::ResetLocalState() {
    for (auto& subSet : mSubSets)
        if (subSet) subSet->ResetLocalState();
    for (auto& mode : mInterpreters)
        if (mode) mode->ResetLocalState();
}

void TSRX_ComponentSet::StreamOutLocalState(Sys_TypedOutStream& stream) {
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), GetLocalStateVersion());
    // Index, own state, then the added objects: `StreamInLocalState` reads in this same order, so
    // a change here needs the same change there.
    stream.Write(mActiveIndex);
    WriteLocalState(stream);
    for (TSRX_StreamObject* object : mLocalStateObjects)
        object->StreamOutLocalState(stream);
}

void TSRX_ComponentSet::StreamInLocalState(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    // Without a stored record the set falls back to its reset state, and the added objects are not
    // asked to read.
    if (!record.IsPresent()) {
        ResetLocalState();
        return;
    }
    // -1 names no mode, so an index that the read leaves untouched also ends in the session's
    // mode.
    std::int16_t index = -1;
    stream.Read(&index);
    // A stored index that names none of the set's modes, as a damaged record may hold, gives the session's mode.
    if (GetInterpreter(index) == nullptr) index = GetSessionInterpreterIndex();
    // Restored as it was saved: not a change of view that the set answers or announces.
    SetActiveInterpreterIndex(index);
    // Passes the version stored with the record, not the current one, so that a derived set can
    // tell an older layout.
    ReadLocalState(stream, static_cast<std::int16_t>(record.GetVersion()));
    for (TSRX_StreamObject* object : mLocalStateObjects)
        object->StreamInLocalState(stream);
}
