// The receiver of one component's hardware input inside a mode.
#pragma once

class TSRX_Component;
class TSRX_InMessage;

class TSRX_InMessageListener {
public:
    explicit TSRX_InMessageListener(TSRX_Component* component)
        : mComponent(component) {}
    TSRX_InMessageListener(const TSRX_InMessageListener&) = delete;
    TSRX_InMessageListener& operator=(const TSRX_InMessageListener&) = delete;
    virtual ~TSRX_InMessageListener() = default;

    virtual void HandleMessage(const TSRX_InMessage& message) = 0;

    TSRX_Component* GetComponent() const { return mComponent; }

private:
    // Held but not owned: the defaulted destructor leaves the component alone, so it has to
    // outlive every use of GetComponent, which returns the constructor's pointer as it came, null
    // included.
    TSRX_Component* mComponent;
};
