// One mode of a component set: it binds the set's components it uses, listens to their input, registers token
// listeners and keeps the components it shows in sync. Exactly one mode of a set is active at a time.
//
// The framework builds a mode once (`Init`: bind, input listeners, token listeners, texts) and activates it by
// setting its flag, choosing its targets, clearing the components it leaves unbound and syncing the rest.
#pragma once

#include "platform/srx/TSRX_AddressIndex.h"
#include "platform/srx/TSRX_ComponentID.h"
#include "platform/srx/TSRX_StreamObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class MeterDataRecord;
class TSRX_Component;
class TSRX_ComponentSet;
class TSRX_Controller;
class TSRX_InMessage;
class TSRX_InMessageListener;

class TSRX_ComponentInterpreter : public TSRX_TokenHandler, public TSRX_StreamObject {
public:
    using Components = std::vector<TSRX_Component*>;

    TSRX_ComponentInterpreter(TSRX_Controller* controller, TSRX_ComponentSet* set, std::int16_t id);
    ~TSRX_ComponentInterpreter() override;

    void CreateSDSListeners() override {}
    virtual void Init(const Components& components);
    virtual void HandleMessage(const TSRX_InMessage& message);
    virtual bool IsActive() const { return mActive; }
    virtual void Activate();
    virtual void Deactivate();
    virtual void Idle();
    virtual void DoFlashActions(bool phase);
    virtual void DoQuickFlashActions(bool phase);
    virtual void OpenSession(bool /*open*/) {}
    virtual void SyncComponents() {}
    virtual bool SelectTargetInsert() { return false; }
    virtual bool SyncPlugInControlTarget(bool /*force*/) { return false; }
    void ResetLocalState() override {}
    virtual void ReleaseNonTouchSensitiveControls(std::int32_t /*what*/) {}
    virtual void ReleaseAllTouchControls() {}
    virtual void StripTrackAboutToChange(std::int16_t /*strip*/) {}
    virtual void StripTrackHasChanged(std::int16_t /*strip*/, bool /*flag*/) {}
    virtual void StripTargetAboutToChange(std::int16_t /*strip*/) {}
    virtual void StripTargetHasChanged(std::int16_t /*strip*/, bool /*flag*/) {}
    virtual void StripPlugInControlTargetAboutToChange(std::int16_t /*strip*/) {}
    virtual void StripPlugInControlTargetHasChanged(std::int16_t /*strip*/) {}
    virtual void UpdateMeters(const MeterDataRecord& /*meters*/, const double& /*time*/) {}
    virtual void DisplayMessage(const char* /*text*/) {}
    virtual void BindComponents(const Components& /*components*/) {}
    virtual void CreateInMessageListeners() {}
    virtual void LoadL10NStrings() {}

    // The id that the framework knows the mode by, as its set gave it; nothing in this tree asks it.
    std::int16_t GetID() const { return mId; }
    TSRX_ComponentSet* GetComponentSet() const { return mSet; }

    // Sets `member` to component `index` of the set when it is of kind C, and takes it off the unbound list.
    template <class C>
    void BindComponent(C*& member, std::int16_t index, const Components& components) {
        member = index >= 0 && static_cast<std::size_t>(index) < components.size()
                     ? dynamic_cast<C*>(components[static_cast<std::size_t>(index)])
                     : nullptr;
        ReportBinding(member != nullptr, index);
        if (member != nullptr) Unbind(member);
    }

    // Routes the listener's component's input to it while the mode is active; the mode owns it.
    void AddIncomingMessageListener(TSRX_InMessageListener* listener);

protected:
    // The components that take part in the idle, flash and quick-flash ticks of this mode. A light that flashes
    // follows its unit's flash ticks wherever it is shown, listed here or not (`TSRX_FlashingLeds`).
    void AddIdleComponent(TSRX_Component* component) { mIdleList.push_back(component); }
    void AddFlashComponent(TSRX_Component* component) { mFlashList.push_back(component); }
    void AddQuickFlashComponent(TSRX_Component* component) { mQuickFlashList.push_back(component); }

    TSRX_Controller* mController;
    TSRX_ComponentSet* mSet;

private:
    // Takes the component off the unbound list: the first time it stands there that is still on it.
    void Unbind(TSRX_Component* component);
    // The set's components less those that `BindComponents` bound, in one pass when it is done.
    void KeepUnbound(const Components& components, Components& bound);
    void ReportBinding(bool bound, std::int16_t index) const;

    std::int16_t mId;
    bool mActive = false;
    // While `Init` binds: what was bound so far.
    Components* mBinding = nullptr;
    Components mUnbound;
    Components mIdleList;
    Components mFlashList;
    Components mQuickFlashList;
    std::vector<std::unique_ptr<TSRX_InMessageListener>> mListeners;
    TSRX_AddressIndex<TSRX_ComponentID, TSRX_InMessageListener*, std::hash<TSRX_ComponentID>> mListenersByComponent;
};
