/*
 * Runs one mode of a component set: `Init` binds components and works out which ones the mode
 * leaves unused, and `Activate` clears those before it syncs the rest. Input arrives through
 * `HandleMessage`, which finds the listeners by component id and passes nothing on while the mode
 * is inactive. The ticks go to the lists that the mode filled for them. `Init` has to run before
 * the first `Activate`, since it builds the unbound list and the listeners.
 */
#include "platform/srx/TSRX_ComponentInterpreter.h"

#include "platform/cask/Cmn_Assert.h"
#include "platform/srx/TSRX_Component.h"
#include "platform/srx/TSRX_ComponentSet.h"
#include "platform/srx/TSRX_IOMessage.h"
#include "platform/srx/TSRX_InMessageListener.h"

#include <algorithm>
#include <string>

TSRX_ComponentInterpreter::TSRX_ComponentInterpreter(TSRX_Controller* controller, TSRX_ComponentSet* set,
                                                     std::int16_t id)
    : mController(controller)
    , mSet(set)
    , mId(id) {}

TSRX_ComponentInterpreter::~TSRX_ComponentInterpreter() = default;

void TSRX_ComponentInterpreter::Init(const Components& components) {
    Components bound;
    bound.reserve(components.size());
    // While this pointer is set, `Unbind` only collects. It points to a local of `Init`, so it is
    // reset as soon as the binding is done.
    mBinding = &bound;
    BindComponents(components);
    mBinding = nullptr;
    KeepUnbound(components, bound);
    CreateInMessageListeners();
    CreateSDSListeners();
    LoadL10NStrings();
}

void TSRX_ComponentInterpreter::Unbind(TSRX_Component* component) {
    if (mBinding != nullptr) {
        mBinding->push_back(component);
        return;
    }
    // A binding made after `Init` removes one entry, the first still listed for that component.
    const auto found = std::find(mUnbound.begin(), mUnbound.end(), component);
    if (found != mUnbound.end()) mUnbound.erase(found);
}

void TSRX_ComponentInterpreter::KeepUnbound(const Components& components, Components& bound) {
    // Each binding takes the first place of its component that no earlier binding took, as one at a time would.
    std::sort(bound.begin(), bound.end());
    // Marks which bindings are used up, so a component listed twice but bound once stays unbound
    // once: components A, B, A with A bound leave B, A.
    std::vector<bool> taken(bound.size(), false);
    mUnbound.clear();
    // The `min` keeps the unsigned subtraction from wrapping when there are more bindings than
    // components.
    mUnbound.reserve(components.size() - std::min(components.size(), bound.size()));
    for (TSRX_Component* component : components) {
        auto at = static_cast<std::size_t>(std::lower_bound(bound.begin(), bound.end(), component) - bound.begin());
        while (at < bound.size() && bound[at] == component && taken[at])
            ++at;
        if (at < bound.size() && bound[at] == component) {
            taken[at] = true;
            continue;
        }
        mUnbound.push_back(component);
    }
}

void TSRX_ComponentInterpreter::ReportBinding(bool bound, std::int16_t index) const {
    if (!bound) {
        const std::string text = "component " + std::to_string(index) + " of its set missing or of another kind";
        Cmn_Assert::HandleMagicAssert(false, text.c_str(), __LINE__);
    }
}

void TSRX_ComponentInterpreter::AddIncomingMessageListener(TSRX_InMessageListener* listener) {
    if (listener == nullptr) return;
    mListeners.emplace_back(listener);
    // A listener without a component is owned like the others but is not indexed, so
    // `HandleMessage` does not reach it.
    if (listener->GetComponent() != nullptr) mListenersByComponent.Add(listener->GetComponent()->GetID(), listener);
}

void TSRX_ComponentInterpreter::HandleMessage(const TSRX_InMessage& message) {
    if (!mActive) return;
    mListenersByComponent.ForEach(message.GetComponentID(),
                                  [&](TSRX_InMessageListener* listener) { listener->HandleMessage(message); });
}

void TSRX_ComponentInterpreter::Activate() {
    mActive = true;
    SelectTargetInsert();
    SyncPlugInControlTarget(false);
    // Wipes what an earlier mode left on components that this mode does not show.
    for (TSRX_Component* component : mUnbound)
        component->Clear();
    SyncComponents();
}

void TSRX_ComponentInterpreter::Deactivate() { mActive = false; }

void TSRX_ComponentInterpreter::Idle() {
    for (TSRX_Component* component : mIdleList)
        if (component->HasIdleWork()) component->Idle();
}

void TSRX_ComponentInterpreter::DoFlashActions(bool phase) {
    for (TSRX_Component* component : mFlashList)
        component->DoFlashActions(phase);
}

void TSRX_ComponentInterpreter::DoQuickFlashActions(bool phase) {
    for (TSRX_Component* component : mQuickFlashList)
        component->DoQuickFlashActions(phase);
}
