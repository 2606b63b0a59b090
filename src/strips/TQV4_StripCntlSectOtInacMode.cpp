/*
 * Shows the outputs of one target, either the main output or a send, page by page with a function
 * key and a display for each row. Another view calls SetOutputTarget and then activates this one;
 * Activate corrects the page before the base takes over. RowToOutput joins page and row into the
 * output index that the keys, lights and names share. The target and the page are also saved and
 * restored as a record in the section's local state.
 */
#include "strips/TQV4_StripCntlSectOtInacMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_Utils.h"
#include "strips/ControlRowMaps.h"
#include "strips/TQV4_StripCntlSect.h"

using namespace ControlSection;

namespace {
using Mode = TQV4_StripCntlSectOtInacMode;
constexpr bool kMain = true;
constexpr std::int16_t kFirstSend = 0;
} // namespace

TQV4_StripCntlSectOtInacMode::TQV4_StripCntlSectOtInacMode(TQV4_Controller* controller, TSRX_ComponentSet* section,
                                                           std::int16_t strip, std::int16_t id)
    : TQV4_StripCntlSectCmnMode(controller, section, strip, id) {
    // The ID is set before the object joins the section's saved state, since both stream methods
    // use it to mark and find their record.
    SetStreamID(id);
    section->AddLocalStateStreamObject(this);
}

void TQV4_StripCntlSectOtInacMode::CreateSDSListeners() {
    TQV4_StripCntlSectCmnMode::CreateSDSListeners();
    TQV4_Controller& c = Controller();
    // The target can change while the view exists, so the main output and every send slot are
    // followed from the start. TrackOutputHasChanged then drops what does not concern the current
    // target.
    Listen<TSRX_AppTrackOutputSectionListener<Mode, &Mode::TrackOutputHasChanged>>(
        c, TSRX_Controller::GetSDSSectionName(mStrip, kMain, kFirstSend), this, mStrip, kMain, kFirstSend);
    for (std::int16_t send = 0; send < ControlRows::kSlots; ++send)
        Listen<TSRX_AppTrackOutputSectionListener<Mode, &Mode::TrackOutputHasChanged>>(
            c, TSRX_Controller::GetSDSSectionName(mStrip, !kMain, send), this, mStrip, !kMain, send);
}

void TQV4_StripCntlSectOtInacMode::ResetLocalState() {
    TQV4_StripCntlSectCmnMode::ResetLocalState();
    mOutputMain = kMain;
    mOutputSend = kFirstSend;
}

// A page number has a meaning only within one target, so a new target starts on page 0. Nothing is
// drawn here; the caller activates the view afterwards.
void TQV4_StripCntlSectOtInacMode::SetOutputTarget(bool main, std::int16_t send) {
    mOutputMain = main;
    mOutputSend = send;
    mPage = 0;
}

void TQV4_StripCntlSectOtInacMode::Activate() {
    // The number of outputs may have shrunk while the view was hidden, and a restored page has no
    // upper check, so the page is corrected before the base activates.
    ClampOutputPage();
    TQV4_StripCntlSectCmnMode::Activate();
}

// Tells whether the output section exists, not whether it feeds anything; NumOutputs can still be
// 0.
bool TQV4_StripCntlSectOtInacMode::HasOutputs() const {
    return Controller().GetOutputSectionDataIf(mStrip, mOutputMain, mOutputSend) != nullptr;
}

std::int16_t TQV4_StripCntlSectOtInacMode::NumOutputs() const {
    const TOutputSectionDataIf* output = Controller().GetOutputSectionDataIf(mStrip, mOutputMain, mOutputSend);
    return output != nullptr ? output->GetOutputAssignInfo().numOutputs : std::int16_t{0};
}

void TQV4_StripCntlSectOtInacMode::ClampOutputPage() {
    // With 13 outputs page 2 starts at index 12 and stays; with 12 outputs 12 >= 12 holds and the
    // page goes back to 0. It returns to the first page, not to the last one that still has
    // outputs.
    if (!HasOutputs() || mPage * kOutputsPerPage >= NumOutputs()) mPage = 0;
}

// With 12 outputs page 0 can move up, since 12 > 6, but page 1 cannot, since 12 > 12 fails.
bool TQV4_StripCntlSectOtInacMode::CanPageUp() { return HasOutputs() && NumOutputs() > (mPage + 1) * kOutputsPerPage; }

// On page 1 the bottom row gives 6 + 0 = 6 and the row above it 7. The index counts from 0 and is
// not compared with NumOutputs, so on a part-filled page the upper rows pass an index beyond the
// last output to the controller.
std::int16_t TQV4_StripCntlSectOtInacMode::RowToOutput(std::int16_t row) const {
    return static_cast<std::int16_t>(mPage * kOutputsPerPage + kBottomRow - row);
}

void TQV4_StripCntlSectOtInacMode::HandleRowFuncSwitch(std::int16_t row, bool pressed) {
    if (pressed) Controller().HandleNthOutputInactiveSwitch(mStrip, mOutputMain, mOutputSend, RowToOutput(row));
}

void TQV4_StripCntlSectOtInacMode::HandleRowSelectSwitch(std::int16_t /*row*/, bool pressed) {
    if (!pressed) return;
    // The way back is chosen by the global channel strip mode, not by the target. Any mode other
    // than SendsInactive leads to the outputs view.
    const bool sends = Controller().GetGlobalChannelStripMode() == ChannelStripMode::SendsInactive;
    static_cast<TQV4_StripCntlSect*>(GetComponentSet())
        ->ChangeActiveInterpreter(sends ? TQV4_StripCntlSect::kSendsInactiveMode
                                        : TQV4_StripCntlSect::kOutputsInactiveMode);
}

void TQV4_StripCntlSectOtInacMode::SyncRowFuncLed(std::int16_t row) {
    Controller().SyncNthOutputInactiveLed(mStrip, mOutputMain, mOutputSend, RowToOutput(row),
                                          mFunctionKeys[static_cast<std::size_t>(row)]);
}

void TQV4_StripCntlSectOtInacMode::SyncRowScribble(std::int16_t row) {
    TSRX_Scribble* display = mDisplays[static_cast<std::size_t>(row)];
    display->SetProperty(0, 0);
    display->SetProperty(1, 0);
    Controller().SyncNthOutputNameScribbleStrip(mStrip, mOutputMain, mOutputSend, RowToOutput(row), display,
                                                TSRX_MixingBehaviours::kNormalDisplay, nullptr);
}

void TQV4_StripCntlSectOtInacMode::TrackOutputHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    // Changes to other outputs of the strip are dropped here, since each of them has a listener
    // too.
    if (main != mOutputMain || send != mOutputSend) return;
    // The page is corrected before anything is drawn, because the page lights and every row's
    // output index depend on it.
    ClampOutputPage();
    SyncPageUpLed();
    SyncPageDownLed();
    for (std::int16_t row = 0; row < kRows; ++row) {
        SyncRowFuncLed(row);
        SyncRowScribble(row);
    }
}

// ---- Local state ----------------------------------------------------------------------------------------------

void TQV4_StripCntlSectOtInacMode::StreamOutLocalState(Sys_TypedOutStream& stream) {
    // The record object lives to the end of the function, so the values are written while it is
    // open. Their order and types must match StreamInLocalState.
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), kLocalStateVersion);
    stream.Write(mPage);
    stream.Write(mOutputMain);
    stream.Write(mOutputSend);
}

void TQV4_StripCntlSectOtInacMode::StreamInLocalState(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    // A missing or older record leaves the current page and target untouched.
    if (!record.IsPresent() || record.GetVersion() < kLocalStateVersion) return;
    // Values are read into locals first, so a record with an invalid send cannot leave a
    // half-changed state.
    std::int16_t page = 0;
    bool main = kMain;
    std::int16_t send = kFirstSend;
    stream.Read(&page);
    stream.Read(&main);
    stream.Read(&send);
    // A send that no strip has is no target: the page starts over on the main output.
    if (!TSRX_Utils::ValidSendIndex(send)) {
        ResetLocalState();
        return;
    }
    // A page of -3 becomes 0 here. A page that is too high is left for ClampOutputPage, which
    // knows the number of outputs.
    mPage = page < 0 ? std::int16_t{0} : page;
    mOutputMain = main;
    mOutputSend = send;
}
