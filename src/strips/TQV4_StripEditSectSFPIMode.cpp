/*
 * Turns one key into a stream bypass or a master-bypass automation enable for whichever plug-in
 * the strip targets, and mirrors that state in the key's light. An accepted press stores its
 * insert, stream and track extent, and the release is sent from that stored copy, so the two stay
 * paired. Effect messages and target changes lead to SyncBypassLed, which reads the target afresh
 * on each call. Choosing and syncing the target is left to SuperfaderPlugIn.
 */
#include "strips/TQV4_StripEditSectSFPIMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Utils.h"
#include "strips/SuperfaderPlugIn.h"

namespace {
using Mode = TQV4_StripEditSectSFPIMode;
constexpr std::int16_t kBypassMuteKey = 5;
constexpr std::int16_t kNumInserts = 5;
} // namespace

TQV4_StripEditSectSFPIMode::TQV4_StripEditSectSFPIMode(TQV4_Controller* controller, TSRX_ComponentSet* editSection,
                                                       TSRX_ComponentSet* controlSection, std::int16_t strip,
                                                       std::int16_t id)
    : TQV4_Mode(controller, editSection, id)
    , mControlSection(controlSection)
    , mStrip(strip) {}

void TQV4_StripEditSectSFPIMode::BindComponents(const Components& components) {
    BindComponent(mBypassKey, kBypassMuteKey, components);
    AddFlashComponent(mBypassKey);
}

void TQV4_StripEditSectSFPIMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TBypassSwitchListener(mBypassKey, this));
}

void TQV4_StripEditSectSFPIMode::CreateSDSListeners() {
    TQV4_Controller& c = Controller();
    Listen<TQV4_GlobalPIAutoEnableModeHasChangedListener<Mode, &Mode::SyncBypassLed>>(c, c.GetSDSControllerName(),
                                                                                      this);
    // Inserts 0 to 4 are all listened to, not just the targeted one: the target can move later and
    // the target callbacks register nothing new. EffectBypassChanged drops the messages of the
    // other inserts.
    for (std::int16_t insert = 0; insert < kNumInserts; ++insert) {
        const TSDSName name = TSRX_Controller::GetSDSEffectName(mStrip, insert);
        Listen<TSRX_AppTrackEffectBypassListener<Mode, &Mode::EffectBypassChanged>>(c, name, this, mStrip, insert);
        // The light shows the master bypass's automation enable while auto-enable is on: it follows that too.
        Listen<TSRX_AppTrackEffectBypassAutoStateListener<Mode, &Mode::EffectBypassChanged>>(c, name, this, mStrip,
                                                                                             insert);
    }
}

bool TQV4_StripEditSectSFPIMode::SelectTargetInsert() {
    return SuperfaderPlugIn::SFPISelectTargetInsert(Controller(), mStrip, true);
}

bool TQV4_StripEditSectSFPIMode::SyncPlugInControlTarget(bool force) {
    return SuperfaderPlugIn::SFPISyncPlugInControlTarget(force, Controller(), mStrip, true);
}

// Lets go of a key held across a target change. The physical release that follows finds the
// accepted flag cleared and sends nothing.
void TQV4_StripEditSectSFPIMode::StripTargetAboutToChange(std::int16_t strip) {
    if (strip == mStrip) ReleaseAllTouchControls();
}

void TQV4_StripEditSectSFPIMode::StripTargetHasChanged(std::int16_t strip, bool /*flag*/) {
    if (strip != mStrip) return;
    // When the forced sync returns true, the refresh here is skipped;
    // StripPlugInControlTargetHasChanged is the other path that refreshes the components.
    if (SuperfaderPlugIn::ShowsSuperfaderInsert(Controller(), mStrip) && SyncPlugInControlTarget(true)) return;
    SyncComponents();
}

void TQV4_StripEditSectSFPIMode::StripPlugInControlTargetHasChanged(std::int16_t strip) {
    if (strip == mStrip) SyncComponents();
}

void TQV4_StripEditSectSFPIMode::OnBypassSwitch(bool pressed) {
    TQV4_Controller& c = Controller();
    if (!pressed) {
        // The release goes to what was pressed, even after the target changed.
        if (mBypassPressAccepted)
            c.HandleEffectStreamBypassSwitch(mStrip, mBypassInsert, mBypassStream, false, mBypassExtent);
        mBypassPressAccepted = false;
        return;
    }
    if (!SuperfaderPlugIn::HasPlugInTarget(c, mStrip)) return;
    const EffectStripTarget target = c.GetStripTarget(mStrip).GetEffectTarget();
    const AppStateRecord& state = *c.GetAppStateRecord();
    // This case acts on the press alone and leaves the accepted flag unset, so its release sends
    // nothing. Modifier 1 plays no part in it.
    if (c.GetGlobalPIAutoEnableMode() ||
        (state.IsModifier2Down() && state.IsModifier3Down() && state.IsModifier4Down())) {
        c.HandlePlugInMasterBypassAutoEnableSwitch(mStrip, target.GetEffectIndex());
        return;
    }
    // With modifiers 4 and 2 the key asks for the view of the master bypass control, which the plug-ins here do
    // not offer as a control of their own: the press does nothing.
    if (state.IsModifier4Down() && state.IsModifier2Down() && !state.IsModifier3Down() && !state.IsModifier1Down())
        return;
    // A missing insert, or a stream index that the plug-in's format cannot map, drops the press
    // before anything is stored.
    const TInsertSectionDataIf* plugIn = c.GetInsertSectionDataIf(mStrip, target.GetEffectIndex());
    ESRX_EffectStream stream{};
    if (plugIn == nullptr ||
        !TSRX_Utils::StreamIndex2EffectStream(target.GetEffectStream(), plugIn->GetStreamFormat(), stream))
        return;
    // The release relies on these values: if the press bypasses insert 1 and the target then moves
    // to insert 3, the release still goes to insert 1, with the extent read at the press.
    mBypassPressAccepted = true;
    mBypassExtent = c.GetTrackExtent(false);
    mBypassInsert = target.GetEffectIndex();
    mBypassStream = stream;
    c.HandleEffectStreamBypassSwitch(mStrip, mBypassInsert, stream, true, mBypassExtent);
}

// Every path either syncs or clears the light, so it cannot go on showing the state of an earlier
// target.
void TQV4_StripEditSectSFPIMode::SyncBypassLed() {
    TQV4_Controller& c = Controller();
    if (!SuperfaderPlugIn::HasPlugInTarget(c, mStrip)) {
        mBypassKey->Clear();
        return;
    }
    const EffectStripTarget target = c.GetStripTarget(mStrip).GetEffectTarget();
    if (c.GetGlobalPIAutoEnableMode()) {
        c.SyncEffectMasterBypassAutoEnableLed(mStrip, target.GetEffectIndex(), mBypassKey);
        return;
    }
    const TInsertSectionDataIf* plugIn = c.GetInsertSectionDataIf(mStrip, target.GetEffectIndex());
    ESRX_EffectStream stream{};
    if (plugIn != nullptr &&
        TSRX_Utils::StreamIndex2EffectStream(target.GetEffectStream(), plugIn->GetStreamFormat(), stream))
        c.SyncEffectStreamBypassLed(mStrip, target.GetEffectIndex(), stream, mBypassKey);
    else
        mBypassKey->Clear();
}

// The strip needs no check, since the listeners are registered for mStrip alone. With insert 2
// targeted, a change on insert 3 leaves the light untouched.
void TQV4_StripEditSectSFPIMode::EffectBypassChanged(std::int16_t /*strip*/, std::int16_t insert) {
    const TQV4_Controller& c = Controller();
    if (SuperfaderPlugIn::HasPlugInTarget(c, mStrip) &&
        c.GetStripTarget(mStrip).GetEffectTarget().GetEffectIndex() == insert)
        SyncBypassLed();
}
