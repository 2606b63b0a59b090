// The bank-number keys of the center section: twelve number keys and Edit, which choose the group or custom group
// that the superfader bank shows and edit the groups. While no session is open a plain mode serves.
#pragma once

#include "platform/srx/TSRX_ComponentSet.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <cstdint>

class TQV4_BankSelect : public TSRX_ComponentSet {
public:
    static constexpr std::int16_t kSetID = SurfaceLayout::kBankSelectSet;
    enum Interpreter : std::int16_t { kNoSession = 0, kSession = 1, kNumInterpreters = 2 };

    TQV4_BankSelect(TSRX_Controller* controller, TSRX_ComponentSet* parent);
    ~TQV4_BankSelect() override;

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSession; }
    std::int16_t GetSessionInterpreterIndex() override { return kSession; }
};
