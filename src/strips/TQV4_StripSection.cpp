/*
 * Keeps a section's active interpreter in step with mChoice: a reset, a restored state and a
 * change of the global channel-strip mode each hand it the strip as Now() describes it, and the
 * index it returns is applied here.
 */
#include "strips/TQV4_StripSection.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"

// Now() is pure virtual, so no start mode can be chosen during construction; ResetLocalState does
// that later.
TQV4_StripSection::TQV4_StripSection(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip,
                                     std::int16_t relativeIndex, std::int16_t setId, std::int16_t second,
                                     const StripModeChoice::Rule& rule, std::int16_t returnMode)
    : TSRX_RelComponentSet(controller, parent, relativeIndex, setId, second)
    , mStrip(strip)
    , mChoice(rule, returnMode) {
    // The section's local state travels inside its parent's, and so inside the strip's saved state.
    parent->AddLocalStateStreamObject(this);
}

TQV4_Controller& TQV4_StripSection::Controller() const { return static_cast<TQV4_Controller&>(*GetController()); }

void TQV4_StripSection::CreateSDSListeners() {
    Listen<TQV4_GlobalChannelStripModeHasChangedListener<TQV4_StripSection,
                                                         &TQV4_StripSection::GlobalChannelStripModeHasChanged>>(
        Controller(), Controller().GetSDSControllerName(), this);
}

void TQV4_StripSection::ResetLocalState() {
    TSRX_RelComponentSet::ResetLocalState();
    SetActiveInterpreterIndex(mChoice.Reset(Now()));
}

void TQV4_StripSection::GlobalChannelStripModeHasChanged() {
    const std::int16_t next = mChoice.ChannelStripModeChanged(Now(), GetActiveInterpreterIndex());
    // A negative index means stay in the present mode; 0 is a real interpreter and is switched to.
    if (next >= 0) ChangeActiveInterpreter(next);
}

void TQV4_StripSection::WriteLocalState(Sys_TypedOutStream& stream) { mChoice.Write(stream, Controller()); }

void TQV4_StripSection::ReadLocalState(Sys_TypedInStream& stream, std::int16_t /*version*/) {
    // The version is not consulted, so what mChoice reads must match what it writes.
    SetActiveInterpreterIndex(
        mChoice.Read(stream, Now(), GetActiveInterpreterIndex(), GetNumInterpreters(), GetSessionInterpreterIndex()));
}
