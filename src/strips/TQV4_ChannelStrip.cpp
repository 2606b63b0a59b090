/*
 * Builds a strip's two sections and its single interpreter, and guards the strip's own fader flip
 * row. A token sent under the strip's controller name reaches SetFaderFlipRow, which stores the
 * row and announces it. CanFlip decides whether a row may be held when it is set, written or read.
 */
#include "strips/TQV4_ChannelStrip.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/cask/Sys_TypedInStream.h"
#include "platform/cask/Sys_TypedOutStream.h"
#include "platform/srx/TSRX_ComponentInterpreter.h"
#include "strips/StripModeChoice.h"
#include "strips/TQV4_StripEditSect.h"
#include "strips/TQV4_StripFaderSect.h"

namespace {
constexpr std::int16_t kNoRow = -1;
constexpr std::int16_t kVersionWithExtraValue = 2;

template <class Owner>
using TQV4_SetChannelStripFaderFlipRowListener =
    TQV4_TokenListener<Owner, SSetChannelStripFaderFlipRowToken, &Owner::SetFaderFlipRow>;
} // namespace

TQV4_ChannelStrip::TQV4_ChannelStrip(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip,
                                     std::int16_t relativeIndex)
    : TSRX_RelComponentSet(controller, parent, relativeIndex, -1, 2)
    , mStrip(strip) {
    // These counts must match what CreateSubSet and CreateInterpreter can build.
    mNumSubSets = 2;
    mNumInterpreters = 1;
}

TQV4_Controller& TQV4_ChannelStrip::Controller() const { return static_cast<TQV4_Controller&>(*GetController()); }

void TQV4_ChannelStrip::CreateSDSListeners() {
    Listen<TQV4_SetChannelStripFaderFlipRowListener<TQV4_ChannelStrip>>(
        Controller(), TSRX_Controller::GetSDSControllerStripName(mStrip), this);
}

TSRX_ComponentSet* TQV4_ChannelStrip::CreateSubSet(std::int16_t index) {
    switch (index) {
    case kEditSection:
        return new TQV4_StripEditSect(&Controller(), this, mStrip, GetRelativeIndex());
    case kFaderSection:
        return new TQV4_StripFaderSect(&Controller(), this, mStrip, GetRelativeIndex());
    default:
        return nullptr;
    }
}

TSRX_ComponentInterpreter* TQV4_ChannelStrip::CreateInterpreter(std::int16_t /*index*/) {
    return new TSRX_ComponentInterpreter(GetController(), this, kInterpreterId);
}

bool TQV4_ChannelStrip::CanFlip() const {
    const SuperfaderMode mode = Controller().GetGlobalSuperfaderMode();
    return StripModeChoice::IsSuperfaderBankStrip(Controller(), mStrip) &&
           (mode == SuperfaderMode::Groups || mode == SuperfaderMode::CustomGroups);
}

// The row is not range-checked here; StripFlip turns one outside the rows into no row when it is
// used.
void TQV4_ChannelStrip::SetFaderFlipRow(std::int16_t row) {
    if (!CanFlip() || row == mFaderFlipRow) return;
    // Stored before the tokens go out, so a listener that asks for the row gets the new one.
    mFaderFlipRow = row;
    TQV4_Controller& controller = Controller();
    controller.SendControllerStripToken(SChannelStripFaderFlipRowHasChangedToken(), mStrip);
    controller.IncChangeCount();
    if (controller.IsSessionOpen() && controller.GetTrackDataIf(mStrip) != nullptr)
        controller.SendControllerStripToken(SChannelStripStateHasChangedToken(), mStrip);
}

void TQV4_ChannelStrip::ResetLocalState() {
    TSRX_RelComponentSet::ResetLocalState();
    mFaderFlipRow = kNoRow;
}

// Writing can change the strip: a row left from an earlier group mode is dropped here, not just
// left out of the stream.
void TQV4_ChannelStrip::WriteLocalState(Sys_TypedOutStream& stream) {
    if (!CanFlip()) mFaderFlipRow = kNoRow;
    stream.Write(mFaderFlipRow);
}

// Versions below 2 hold no row, so the current one stays; version 2 holds the row and one more
// value; version 3 holds the row alone.
void TQV4_ChannelStrip::ReadLocalState(Sys_TypedInStream& stream, std::int16_t version) {
    if (version >= kVersionWithExtraValue) stream.Read(&mFaderFlipRow);
    if (version == kVersionWithExtraValue) {
        // Read only to move the stream past it.
        std::int16_t dropped = 0;
        stream.Read(&dropped);
    }
    // Tested after reading, so the stream advances by the same amount whether or not the strip can
    // flip.
    if (!CanFlip()) mFaderFlipRow = kNoRow;
}
