// The center section's window keys: nine of Vandra's windows (MIDI event list, MIDI operations, tempo detection,
// big counter, memory locations, transport, workspace, Mix and Edit), and the Pan, Mic Pre and Plug-In windows of
// the focused track and of the sections that show plug-ins. Each key lights while its window is shown. Without a
// session only the Workspace key works.
#pragma once

#include "platform/srx/TSRX_ComponentSet.h"

#include <cstdint>

class TQV4_Controller;

class TQV4_WinMgmt : public TSRX_ComponentSet {
public:
    enum Interpreter : std::int16_t { kNoSessionMode = 0, kMainMode = 1, kNumModes = 2 };

    TQV4_WinMgmt(TQV4_Controller* controller, TSRX_ComponentSet* parent);
    ~TQV4_WinMgmt() override;

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSessionMode; }
    std::int16_t GetSessionInterpreterIndex() override { return kMainMode; }

private:
    TQV4_Controller* mUnit;
};
