// The center section's soft keys: the page keys, and the six soft keys with their cells as a sub-set that
// shows one page at a time. The page keys serve with and without a session.
#pragma once

#include "platform/srx/TSRX_ComponentSet.h"

class TQV4_Controller;

class TQV4_SoftKeys : public TSRX_ComponentSet {
public:
    TQV4_SoftKeys(TQV4_Controller* controller, TSRX_ComponentSet* parent);

    TSRX_ComponentSet* CreateSubSet(std::int16_t index) override;
    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return 0; }
    std::int16_t GetSessionInterpreterIndex() override { return 0; }

private:
    TQV4_Controller* mUnit;
};
