// The center section's time counters: the main and sub counters, the three selection counters and the two rows of
// time-format lights. While a session is open the main mode shows the times that Vandra sends.
#pragma once

#include "appkeys/TQV4_CounterMainMode.h"
#include "core/TQV4_SessionModeSet.h"

class TQV4_Counter : public TQV4_SessionModeSet<TQV4_CounterMainMode> {
public:
    TQV4_Counter(TQV4_Controller* controller, TSRX_ComponentSet* parent);
};
