// The center section's EQ panel: it edits an EQ plug-in of the track that its virtual strip follows. While no
// session is open a blank mode serves; while one is open the EQ mode does.
#pragma once

#include "plugins/TQV4_DedicatedPISection.h"

class TQV4_EQSection : public TQV4_DedicatedPISection {
public:
    static constexpr std::int16_t kStrip = -9;

    TQV4_EQSection(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip);
    ~TQV4_EQSection() override;

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
};
