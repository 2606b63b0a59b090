// One section of a unit: its components, its sub-sets and its modes, of which one is active.
//
// The framework builds a set whole before anything is activated: components from the resource map, then each
// sub-set (built whole in turn), then each mode. Strip notifications, ticks and meter passes reach the set's
// sub-sets and its active mode only. A set's local state is a record with its active mode's index, what the set
// writes of its own, and the records of the objects it registered; `ResetLocalState` recurses.
#pragma once

#include "platform/srx/TSRX_StreamObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class MeterDataRecord;
class TSRX_Component;
class TSRX_ComponentInterpreter;
class TSRX_Controller;
class TSRX_InMessage;
class TSRX_ResourceMap;

class TSRX_ComponentSet : public TSRX_TokenHandler, public TSRX_StreamObject {
public:
    using Components = std::vector<TSRX_Component*>;

    TSRX_ComponentSet(TSRX_Controller* controller, TSRX_ComponentSet* parent, std::int16_t setId, std::int16_t second);
    ~TSRX_ComponentSet() override;

    void CreateSDSListeners() override {}
    virtual void Init(const TSRX_ResourceMap& map);
    virtual void HandleMessage(const TSRX_InMessage& message);
    virtual void Activate();
    virtual void Deactivate();
    virtual bool IsActive() const { return true; }
    virtual TSRX_ComponentInterpreter* GetInterpreter(std::int16_t index) const;
    virtual TSRX_ComponentInterpreter* GetActiveInterpreter() const;
    virtual std::int16_t GetActiveInterpreterIndex() const { return mActiveIndex; }
    virtual void ChangeActiveInterpreter(std::int16_t index);
    virtual TSRX_ComponentSet* GetSubSet(std::int16_t index) const;
    virtual void SyncComponents(bool all);
    virtual void ClearComponentsCache(bool all);
    virtual void ClearComponents(bool all);
    virtual void Idle();
    virtual void DoFlashActions(bool phase);
    virtual void DoQuickFlashActions(bool phase);
    virtual void OpenSession(bool open);
    virtual void ReleaseNonTouchSensitiveControls(std::int32_t what);
    virtual void ReleaseAllTouchControls();
    virtual void StripTrackAboutToChangeX(std::int16_t strip);
    virtual void StripTrackHasChangedX(std::int16_t strip, bool flag);
    virtual void StripTargetAboutToChangeX(std::int16_t strip);
    virtual void StripTargetHasChangedX(std::int16_t strip, bool flag);
    virtual void StripPlugInControlTargetAboutToChangeX(std::int16_t strip);
    virtual void StripPlugInControlTargetHasChangedX(std::int16_t strip);
    virtual void UpdateMetersX(const MeterDataRecord& meters, const double& time);
    virtual TSRX_ComponentSet* GetParentSet() const { return mParent; }
    virtual void AddLocalStateStreamObject(TSRX_StreamObject* object);
    void ResetLocalState() override;
    virtual void ReadLocalState(Sys_TypedInStream& /*stream*/, std::int16_t /*version*/) {}
    virtual void WriteLocalState(Sys_TypedOutStream& /*stream*/) {}
    virtual std::int16_t GetLocalStateVersion() { return 1; }
    virtual void CreateComponents(const TSRX_ResourceMap& map);
    virtual void DestroyComponentSetsRecur();
    virtual TSRX_ComponentSet* CreateSubSet(std::int16_t /*index*/) { return nullptr; }
    virtual TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t /*index*/) { return nullptr; }
    virtual std::int16_t GetDefaultInterpreterIndex();
    virtual std::int16_t GetNoSessionInterpreterIndex() { return 0; }
    virtual std::int16_t GetSessionInterpreterIndex() { return 1; }
    virtual void LoadL10NStrings() {}

    void StreamInLocalState(Sys_TypedInStream& stream) override;
    void StreamOutLocalState(Sys_TypedOutStream& stream) override;

    TSRX_Controller* GetController() const { return mController; }
    std::int16_t GetSetID() const { return mSetId; }
    const Components& GetComponents() const { return mComponents; }
    std::int16_t GetNumSubSets() const { return mNumSubSets; }
    std::int16_t GetNumInterpreters() const { return mNumInterpreters; }
    bool IsActivated() const { return mActivated; }

protected:
    // Chooses the mode to be active without the announcements a set may make for a change: stored while the set
    // is not active, taken at once while it is.
    void SetActiveInterpreterIndex(std::int16_t index);
    // The component id that an entry of the resource map stands for in this set.
    virtual std::uint16_t RelativeIdOffset() const { return 0; }

    TSRX_Controller* mController;
    TSRX_ComponentSet* mParent;
    // How many sub-sets and modes the framework asks this set to create; set by the constructors.
    std::int16_t mNumSubSets = 0;
    std::int16_t mNumInterpreters = 0;

private:
    void Build(const TSRX_ResourceMap& map);

    std::int16_t mSetId;
    std::int16_t mSecond;
    Components mComponents;
    std::vector<std::unique_ptr<TSRX_ComponentSet>> mSubSets;
    std::vector<std::unique_ptr<TSRX_ComponentInterpreter>> mInterpreters;
    std::vector<TSRX_StreamObject*> mLocalStateObjects;
    std::int16_t mActiveIndex = -1;
    bool mActivated = false;
    bool mBuilt = false;
};

// A set built once per strip or panel and told apart by its relative index, which offsets its components' ids.
class TSRX_RelComponentSet : public TSRX_ComponentSet {
public:
    TSRX_RelComponentSet(TSRX_Controller* controller, TSRX_ComponentSet* parent, std::int16_t relativeIndex,
                         std::int16_t setId, std::int16_t second)
        : TSRX_ComponentSet(controller, parent, setId, second)
        , mRelativeIndex(relativeIndex) {}

    std::int16_t GetRelativeIndex() const { return mRelativeIndex; }

protected:
    std::uint16_t RelativeIdOffset() const override { return static_cast<std::uint16_t>(mRelativeIndex); }

private:
    std::int16_t mRelativeIndex;
};
