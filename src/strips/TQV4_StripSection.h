// What the fader, edit and control sections of a strip share: the strip they belong to, their start-mode rule,
// the switch into and out of the channel-strip views when the global channel-strip mode changes, and their local
// state (the channel-strip mode when written, and the mode to return to).
#pragma once

#include "platform/srx/TSRX_ComponentSet.h"
#include "strips/StripModeChoice.h"

#include <cstdint>

class TQV4_Controller;

class TQV4_StripSection : public TSRX_RelComponentSet {
public:
    void CreateSDSListeners() override;
    void ResetLocalState() override;
    void ReadLocalState(Sys_TypedInStream& stream, std::int16_t version) override;
    void WriteLocalState(Sys_TypedOutStream& stream) override;
    std::int16_t GetLocalStateVersion() override { return 1; }

    void GlobalChannelStripModeHasChanged();

protected:
    TQV4_StripSection(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip,
                      std::int16_t relativeIndex, std::int16_t setId, std::int16_t second,
                      const StripModeChoice::Rule& rule, std::int16_t returnMode);

    // The strip as the start-mode rule sees it now, with this section's normal mode and channel-strip view.
    virtual StripModeChoice::Strip Now() const = 0;
    TQV4_Controller& Controller() const;

    std::int16_t mStrip;

private:
    StripModeChoice mChoice;
};
