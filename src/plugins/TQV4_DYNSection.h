// The center section's dynamics panel: it edits a compressor or gate plug-in of the track that its virtual strip
// follows. While no session is open a blank mode serves; while one is open the dynamics mode does.
#pragma once

#include "plugins/TQV4_DedicatedPISection.h"

class TQV4_DYNSection : public TQV4_DedicatedPISection {
public:
    static constexpr std::int16_t kStrip = -10;

    TQV4_DYNSection(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip);
    ~TQV4_DYNSection() override;

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
};
