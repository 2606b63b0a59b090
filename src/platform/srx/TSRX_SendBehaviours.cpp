/*
 * Looks up a strip's send through the controller this object is part of, and turns it into a
 * flipped pre/post setting, a light state or a short cell text. The key only asks the host for the
 * change; the light is worked out afresh from the output at each sync.
 */
#include "platform/srx/TSRX_SendBehaviours.h"

#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_ShownText.h"
#include "platform/srx/TVandraLink.h"

#include <cstring>

namespace {
// A send that feeds nothing is out of use: its pre/post state takes no change and shows nothing.
bool InUse(const TOutputSectionDataIf* output, bool main) {
    // The main output counts as in use even when unassigned. The null test comes first, as callers
    // pass on whatever the lookup gave.
    return output != nullptr && (main || output->IsAssigned());
}
} // namespace

// The cast is unchecked, so this class may only serve as a base of TSRX_Controller.
TSRX_Controller& TSRX_SendBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }

// Takes no pressed flag: every call flips the tap, so a caller must call once per press.
void TSRX_SendBehaviours::HandlePrePostSwitch(std::int16_t strip, bool main, std::int16_t send) {
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    if (track != nullptr && InUse(output, main) && Unit().GetHost() != nullptr)
        Unit().GetHost()->SetOutputValue(*track, main, send, EOutputValue::PostFader, output->IsPostFader() ? 0 : 1,
                                         kExtentThisTrack);
}

void TSRX_SendBehaviours::SyncPrePostLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led) {
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    if (led != nullptr) led->SetState(InUse(output, main) && !output->IsPostFader());
}

void TSRX_SendBehaviours::SyncCombinedOutputNameScribbleStrip(std::int16_t strip, bool main, std::int16_t send,
                                                              TSRX_Scribble* scribble, std::int16_t displayType,
                                                              const char* prefix) {
    ShownText::ShowMadeText(scribble, Unit().GetOutputSectionDataIf(strip, main, send), displayType,
                            [prefix](const TOutputSectionDataIf& output, ShownText::Text& text) {
                                const std::size_t used = prefix != nullptr ? std::strlen(prefix) : 0;
                                // Leaves room for at least one character of the name and the
                                // terminator; with a longer prefix the zeroed text stays empty,
                                // without even the prefix.
                                if (used >= text.size() - 1) return;
                                if (used > 0) std::memcpy(text.data(), prefix, used);
                                output.GetName(text.data() + used, text.size() - used);
                            });
}
