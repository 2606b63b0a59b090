// The pan view's rows and pages, its input, the tokens it follows and its local state.
#include "strips/TQV4_StripCntlSectPanMode.h"
#include "strips/PanControlListeners.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Fader.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TTrackDataIf.h"
#include "strips/StripFlip.h"
#include "strips/TQV4_ChannelStrip.h"

using namespace ControlSection;

namespace {
// The strip number for which a touch can be offered to the joystick instead of starting an edit.
constexpr std::int16_t kFocusStrip = -1;
// The channel count that makes the cells and pages marked stereo available.
constexpr std::int16_t kStereo = 2;
// What the joystick's custom assignment takes from a touched row.
constexpr std::uint32_t kJoystickPan = 2;
constexpr std::uint32_t kJoystickLFE = 3;
using Mode = TQV4_StripCntlSectPanMode;

// One page of a kind of panner: the code of each row, -1 for none. A cell marked stereo holds its code only on a
// stereo track; a page marked stereo is there only for one.
struct Cell {
    // A negative code marks a cell without a control; RowToPanControl tests for that before it
    // returns anything.
    std::int16_t code = -1;
    bool stereo = false;
};
// One entry of the lookup table, found by panner type and page number together. The rows array is
// indexed by the row number after SwapFlopRow has been applied.
struct PannerPage {
    EPannerType panner;
    std::int16_t page;
    bool stereo;
    std::array<Cell, kRows> rows;
};
// S marks a code that needs a stereo track, C one that any track with this page has. They keep the
// table below readable.
constexpr Cell S(std::int16_t code) { return {code, true}; }
constexpr Cell C(std::int16_t code) { return {code, false}; }
constexpr Cell kNone{};
// Surround pages 2 and 3 repeat pages 0 and 1 with 7 added to each code, except 14, which stays:
// 4, 1, 5 on page 1 become 11, 8, 12 on page 3. A code must not occur twice on one page, because
// PanControlToRow stops at the first match.
constexpr std::array<PannerPage, 6> kPages = {{
    {kMonoPanner, 0, false, {kNone, kNone, kNone, kNone, S(7), C(0)}},
    {kStereoPanner, 0, false, {S(13), S(10), S(7), C(6), C(3), C(0)}},
    {kSurroundPanner, 0, false, {C(14), C(6), C(3), C(1), C(2), C(0)}},
    {kSurroundPanner, 1, false, {C(4), C(1), C(5), C(2), C(3), C(0)}},
    {kSurroundPanner, 2, true, {C(14), C(13), C(10), C(8), C(9), C(7)}},
    {kSurroundPanner, 3, true, {C(11), C(8), C(12), C(9), C(10), C(7)}},
}};
// A surround panner's last page: two sides for a stereo track, one for any other.
constexpr std::int16_t kLastStereoSurroundPage = 3;
// Both limits have to agree with kPages. A higher limit would let paging reach a page that
// FindPage does not know, and its rows would have no control.
constexpr std::int16_t kLastSurroundPage = 1;

// Returns a pointer into the constant table, so it stays valid, or null for a pair that has no
// entry, such as page 1 of a mono panner.
const PannerPage* FindPage(EPannerType panner, std::int16_t page) {
    for (const PannerPage& p : kPages)
        if (p.panner == panner && p.page == page) return &p;
    return nullptr;
}

// The listeners of one output keep (strip, main, send).
template <template <class, auto, class...> class Listener, auto Method>
using OutputListener = Listener<Mode, Method, std::int16_t, bool, std::int16_t>;
} // namespace

TQV4_StripCntlSectPanMode::TQV4_StripCntlSectPanMode(TQV4_Controller* controller, TSRX_ComponentSet* section,
                                                     std::int16_t strip, bool main, std::int16_t send, std::int16_t id)
    : TQV4_StripCntlSectCmnMode(controller, section, strip, id)
    , mMain(main)
    , mSend(send) {
    // Set before the object is added to the section's state, since the stream methods use this ID
    // for their record.
    SetStreamID(id);
    // The page travels inside the strip's saved state.
    section->AddLocalStateStreamObject(this);
}

// Looked up afresh at each use and never stored; callers have to expect null.
const TOutputSectionDataIf* TQV4_StripCntlSectPanMode::Output() const {
    return Controller().GetOutputSectionDataIf(mStrip, mMain, mSend);
}

// A strip without a track counts as not stereo.
bool TQV4_StripCntlSectPanMode::IsStereoTrack() const {
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    return track != nullptr && track->GetNumChannels() == kStereo;
}

// For the main output the send number is ignored, so (true, 3) still belongs to a main view. A
// view of send 2 accepts (false, 2) but neither (false, 3) nor (true, 2).
bool TQV4_StripCntlSectPanMode::IsOwnOutput(bool main, std::int16_t send) const {
    return main == mMain && (mMain || send == mSend);
}

// ---- Rows and pages ---------------------------------------------------------------------------------------------

EPanControlType TQV4_StripCntlSectPanMode::DecodePanControl(std::int16_t code, bool& side) {
    // The codes form two runs of equal length, the first for side true and the second for side
    // false. Code kSecondSideCodes + 2 gives type 2 with side false.
    if (code >= 0 && code < kSecondSideCodes) {
        side = true;
        return static_cast<EPanControlType>(code);
    }
    if (code >= kSecondSideCodes && code < 2 * kSecondSideCodes) {
        side = false;
        return static_cast<EPanControlType>(code - kSecondSideCodes);
    }
    // A code outside both runs gives the pan position and leaves side as the caller set it, which
    // is why callers set it beforehand.
    return kPanPosition;
}

// The inverse of DecodePanControl: type 3 gives code 3 for side true and kSecondSideCodes + 3 for
// side false. A type out of range gives 0.
std::int16_t TQV4_StripCntlSectPanMode::EncodePanControl(EPanControlType type, bool side) {
    if (type >= kNumPanControlTypes) return 0;
    return static_cast<std::int16_t>(side ? type : type + kSecondSideCodes);
}

std::optional<std::int16_t> TQV4_StripCntlSectPanMode::RowToPanControl(std::int16_t row) const {
    // Turns the row on the surface into a row of the table by changing the local copy. From here
    // on only the swapped number is meant.
    SwapFlopRow(row);
    // The track is looked up once: the output and the stereo test both come from it.
    const TTrackDataIf* track = Controller().GetTrackDataIf(mStrip);
    const TOutputSectionDataIf* output = track != nullptr ? track->GetOutput(mMain, mSend) : nullptr;
    // The range test comes after the swap and before the array access, so it covers the number
    // that is really used as the index.
    if (output == nullptr || row < 0 || row >= kRows) return std::nullopt;
    const PannerPage* page = FindPage(output->GetPannerType(), mPage);
    const bool stereo = track->GetNumChannels() == kStereo;
    // A page can become unavailable while it is selected, for example page 2 on a track that is
    // not stereo; every row is then without a control.
    if (page == nullptr || (page->stereo && !stereo)) return std::nullopt;
    const Cell& cell = page->rows[static_cast<std::size_t>(row)];
    // On a mono panner table row 5 gives code 0 for any track, while row 4 gives code 7 on a
    // stereo track and nothing otherwise.
    if (cell.code < 0 || (cell.stereo && !stereo)) return std::nullopt;
    return cell.code;
}

// Searches the current page only, so a control on another page gives no row and its notifications
// cause no redraw.
std::optional<std::int16_t> TQV4_StripCntlSectPanMode::PanControlToRow(std::int16_t code) const {
    const TOutputSectionDataIf* output = Output();
    const PannerPage* page = output != nullptr ? FindPage(output->GetPannerType(), mPage) : nullptr;
    if (page == nullptr) return std::nullopt;
    for (std::int16_t row = 0; row < kRows; ++row) {
        if (page->rows[static_cast<std::size_t>(row)].code != code) continue;
        // The search runs over table rows, so the swap comes after the match and turns the result
        // back into a row on the surface.
        SwapFlopRow(row);
        return row;
    }
    return std::nullopt;
}

// Only the surround panner has more than one page in the table. A stereo track can go up to page
// 3, any other up to page 1.
bool TQV4_StripCntlSectPanMode::CanPageUp() {
    const TOutputSectionDataIf* output = Output();
    if (output == nullptr || output->GetPannerType() != kSurroundPanner) return false;
    return mPage < (IsStereoTrack() ? kLastStereoSurroundPage : kLastSurroundPage);
}

// ---- Keys and encoders ------------------------------------------------------------------------------------------

void TQV4_StripCntlSectPanMode::HandleDefault(std::int16_t code) {
    // Shared by the row keys and the flipped select key. Without the Default key held, the press
    // does nothing here.
    TQV4_Controller& controller = Controller();
    if (!controller.IsGlobalSwitchDown(GlobalSwitch::Default)) return;
    // The LFE has its own controller calls and no side, so it is sorted out before
    // DecodePanControl, which yields only pan types.
    if (code == kLFE) {
        controller.HandleDefaultLFESwitch(mStrip, mMain, mSend, controller.GetTrackExtent(false));
        return;
    }
    bool side = true;
    const EPanControlType type = DecodePanControl(code, side);
    controller.HandleDefaultPanSwitch(mStrip, mMain, mSend, side, type, controller.GetTrackExtent(false));
}

void TQV4_StripCntlSectPanMode::HandleRowSelectSwitch(std::int16_t row, bool pressed) {
    // The control of the flipped row is worked from the fader elements, so its own key is ignored.
    if (IsFlipRow(row) || !pressed) return;
    // While a group's map is assigned, the key puts its row on the fader.
    if (FlipRowWhileMapAssigning(row)) return;
    if (const std::optional<std::int16_t> code = RowToPanControl(row)) HandleDefault(*code);
}

void TQV4_StripCntlSectPanMode::HandleRowRotary(std::int16_t row, std::int16_t delta) {
    // An encoder must not turn the control that the fader has taken over.
    if (IsFlipRow(row)) return;
    const std::optional<std::int16_t> code = RowToPanControl(row);
    if (!code) return;
    // Components are indexed by the row on the surface, not by the swapped row that
    // RowToPanControl uses inside.
    TSRX_Rotary* rotary = mRotaries[static_cast<std::size_t>(row)];
    if (*code == kLFE) {
        Controller().HandleLFERotary(mStrip, mMain, mSend, delta, rotary);
        return;
    }
    bool side = true;
    const EPanControlType type = DecodePanControl(*code, side);
    Controller().HandlePanRotary(mStrip, mMain, mSend, side, type, delta, rotary);
}

// Serves the encoders and the flip fader. It ends what was accepted when the touch began and does
// not look up the row again, because the page, the panner or the flip may have changed in between.
void TQV4_StripCntlSectPanMode::ReleaseTouches(AcceptedPress<bool>& lfe, AcceptedPress<PanControl>& pan,
                                               TSRX_Component* component) {
    // Vandra keeps writing automation until it hears the release.
    TQV4_Controller& controller = Controller();
    // A touch fills only one of the two records, so the pan is tried when no LFE was held. The
    // side and type are read after Release, so the record has to keep its value beyond that call.
    if (lfe.Release())
        controller.HandleLFETouch(mStrip, mMain, mSend, false, component);
    else if (pan.Release())
        controller.HandlePanTouch(mStrip, mMain, mSend, pan.On().side, pan.On().type, false, component);
}

// Starts an edit of one control, or hands the control to the joystick instead. The caller passes
// the records that belong to the touched component, and ReleaseTouches must later get the same
// pair.
void TQV4_StripCntlSectPanMode::Touch(std::int16_t code, TSRX_Component* component, AcceptedPress<bool>& lfe,
                                      AcceptedPress<PanControl>& pan) {
    TQV4_Controller& controller = Controller();
    const std::uint32_t kind = mMain ? JoystickAxisAssignment::kMainOutput : JoystickAxisAssignment::kSend;
    // In the joystick's assign mode a touch on this strip only names a control. No touch is sent
    // and nothing is kept, so the later release has nothing to end.
    const bool offerToJoystick = mStrip == kFocusStrip && controller.GetGlobalJoystickCustomAssignMode();
    if (code == kLFE) {
        if (offerToJoystick) {
            // An LFE has neither side nor pan type, so 0 and kPanPosition merely fill those
            // fields.
            controller.SendAllControllersToken(SSetGlobalJoystickCustomAssignModeControlToken(
                JoystickAxisAssignment(kind, mSend, 0, kJoystickLFE, kPanPosition, 0)));
            return;
        }
        // The controller's answer is kept with the value, so that the release can tell whether a
        // touch was accepted.
        lfe.Keep(controller.HandleLFETouch(mStrip, mMain, mSend, true, component), true);
        return;
    }
    bool side = true;
    const EPanControlType type = DecodePanControl(code, side);
    if (offerToJoystick) {
        // The assignment counts sides as 0 and 1, with side true as 0, the reverse of converting
        // the bool directly.
        controller.SendAllControllersToken(SSetGlobalJoystickCustomAssignModeControlToken(
            JoystickAxisAssignment(kind, mSend, side ? 0 : 1, kJoystickPan, type, 0)));
        return;
    }
    // The type and side are stored with the answer, because the release must name the same control
    // even if the row shows another by then.
    pan.Keep(controller.HandlePanTouch(mStrip, mMain, mSend, side, type, true, component), {type, side});
}

void TQV4_StripCntlSectPanMode::HandleRowRotaryTouch(std::int16_t row, bool touched) {
    const auto r = static_cast<std::size_t>(row);
    // The release is handled before the flip tests. A touch begun before the row moved to the
    // fader would otherwise never end.
    if (!touched) {
        ReleaseTouches(mLFETouch[r], mPanTouch[r], mRotaries[r]);
        return;
    }
    if (IsFlipRow(row)) return;
    if (FlipRowWhileMapAssigning(row)) return;
    if (const std::optional<std::int16_t> code = RowToPanControl(row))
        Touch(*code, mRotaries[r], mLFETouch[r], mPanTouch[r]);
}

// ---- The flip elements ------------------------------------------------------------------------------------------

void TQV4_StripCntlSectPanMode::HandleFlipFaderTouch(bool touched) {
    if (!touched) {
        // Also once the row has left the fader: what the fader took is let go.
        ReleaseTouches(mFlipLFETouch, mFlipPanTouch, mFlipFader);
        return;
    }
    // Unlike a release, a new touch needs a flipped row and faders that are switched on.
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow || Controller().GetGlobalFadersOffMode()) return;
    if (const std::optional<std::int16_t> code = RowToPanControl(flip))
        Touch(*code, mFlipFader, mFlipLFETouch, mFlipPanTouch);
}

// The fader sends a position, not a step as an encoder does, so it uses separate controller calls
// for the LFE and the pan.
void TQV4_StripCntlSectPanMode::HandleFlipFader(std::int32_t position) {
    const std::int16_t flip = GetFaderFlipRow();
    if (flip == StripFlip::kNoRow || Controller().GetGlobalFadersOffMode()) return;
    const std::optional<std::int16_t> code = RowToPanControl(flip);
    if (!code) return;
    if (*code == kLFE) {
        Controller().HandleLFEFader(mStrip, mMain, mSend, position, mFlipFader);
        return;
    }
    bool side = true;
    const EPanControlType type = DecodePanControl(*code, side);
    Controller().HandlePanFader(mStrip, mMain, mSend, side, type, position, mFlipFader);
}

void TQV4_StripCntlSectPanMode::HandleFlipSelectSwitch(bool pressed) {
    const std::int16_t flip = GetFaderFlipRow();
    // The order matters: the group call comes last, so it runs only for a press with a flipped
    // row. When it returns true the press is used up and no default is set.
    if (flip == StripFlip::kNoRow || !pressed || AddOrRemoveCustomGroupMember()) return;
    if (const std::optional<std::int16_t> code = RowToPanControl(flip)) HandleDefault(*code);
}

// Uses the ordinary release path of every encoder and of the flip fader. Where no touch was kept,
// no message goes out.
void TQV4_StripCntlSectPanMode::ReleaseAllTouchControls() {
    for (std::int16_t row = 0; row < kRows; ++row)
        HandleRowRotaryTouch(row, false);
    HandleFlipFaderTouch(false);
}

// ---- Reactions --------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectPanMode::CreateSDSListeners() {
    TQV4_StripCntlSectCmnMode::CreateSDSListeners();
    TQV4_Controller& c = Controller();
    // Every pan type is followed on both sides, whatever the panner and page show now. Paging
    // therefore needs no new listeners; PanControlToRow picks out the visible controls later.
    for (const bool side : {true, false}) {
        for (std::uint32_t t = 0; t < kNumPanControlTypes; ++t)
            PanControlListeners::Listen(c, this, mStrip, mMain, mSend, static_cast<EPanControlType>(t), side);
    }
    // The output and LFE listeners share this section name, whereas the pan listeners above are
    // set up for each type and side.
    const TSDSName section = TSRX_Controller::GetSDSSectionName(mStrip, mMain, mSend);
    Listen<OutputListener<TSRX_AppTrackOutputListener, &Mode::TrackOutputHasChanged>>(c, section, this, mStrip, mMain,
                                                                                      mSend);
    Listen<OutputListener<TSRX_AppTrackLFEListener, &Mode::TrackLFEHasChanged>>(c, section, this, mStrip, mMain, mSend);
    Listen<OutputListener<TSRX_AppTrackLFETouchListener, &Mode::TrackLFETouchHasChanged>>(c, section, this, mStrip,
                                                                                          mMain, mSend);
    Listen<OutputListener<TSRX_AppTrackNullLFEListener, &Mode::TrackNullLFEHasChanged>>(c, section, this, mStrip, mMain,
                                                                                        mSend);
    Listen<OutputListener<TSRX_AppTrackLFEAutoStateListener, &Mode::TrackLFEAutoStateHasChanged>>(c, section, this,
                                                                                                  mStrip, mMain, mSend);
}

// Runs one of two callbacks for a changed control: flipped when its row is on the fader, plain
// with the row number otherwise. A control that is not on the current page runs neither.
template <class Flipped, class Plain>
void TQV4_StripCntlSectPanMode::OnControl(std::int16_t code, Flipped flipped, Plain plain) {
    const std::optional<std::int16_t> row = PanControlToRow(code);
    if (!row) return;
    if (IsFlipRow(*row))
        flipped();
    else
        plain(*row);
}

// A new value moves the control and changes its text, so both are redrawn, either on the flip
// elements or on the row. For type 1 and side false the code is kSecondSideCodes + 1, and that
// decides the row.
void TQV4_StripCntlSectPanMode::TrackPanHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send,
                                                   EPanControlType type, bool side) {
    if (!IsOwnOutput(main, send)) return;
    OnControl(
        EncodePanControl(type, side),
        [this] {
            SyncFlipFader();
            SyncFlipScribble();
        },
        [this](std::int16_t row) {
            SyncRowRotary(row);
            SyncRowScribble(row);
        });
}

// A touch changes only what the display shows, so the encoder and the fader are left alone.
void TQV4_StripCntlSectPanMode::TrackPanTouchHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send,
                                                        EPanControlType type, bool side) {
    if (IsOwnOutput(main, send))
        OnControl(
            EncodePanControl(type, side), [this] { SyncFlipScribble(); },
            [this](std::int16_t row) { SyncRowScribble(row); });
}

// The null lights are redrawn only for the control on the fader, so the callback for a plain row
// is empty.
void TQV4_StripCntlSectPanMode::TrackNullPanHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send,
                                                       EPanControlType type, bool side) {
    if (!IsOwnOutput(main, send)) return;
    OnControl(
        EncodePanControl(type, side),
        [this] {
            SyncNullUpLed();
            SyncNullDownLed();
        },
        [](std::int16_t) {});
}

// The reverse case: only a plain row redraws its automation light, and the flipped callback does
// nothing.
void TQV4_StripCntlSectPanMode::TrackPanAutoStateHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send,
                                                            EPanControlType type, bool side) {
    if (IsOwnOutput(main, send))
        OnControl(
            EncodePanControl(type, side), [] {}, [this](std::int16_t row) { SyncRowAutoLed(row); });
}

// The LFE callbacks pass kLFE directly, since there is no side or type to encode. The rest matches
// TrackPanHasChanged.
void TQV4_StripCntlSectPanMode::TrackLFEHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    if (!IsOwnOutput(main, send)) return;
    OnControl(
        kLFE,
        [this] {
            SyncFlipFader();
            SyncFlipScribble();
        },
        [this](std::int16_t row) {
            SyncRowRotary(row);
            SyncRowScribble(row);
        });
}

// As with a pan touch, only the display follows, on the fader's side or on the row.
void TQV4_StripCntlSectPanMode::TrackLFETouchHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    if (IsOwnOutput(main, send))
        OnControl(
            kLFE, [this] { SyncFlipScribble(); }, [this](std::int16_t row) { SyncRowScribble(row); });
}

// Only a row that is not flipped has its automation light synced here.
void TQV4_StripCntlSectPanMode::TrackLFEAutoStateHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    if (IsOwnOutput(main, send))
        OnControl(
            kLFE, [] {}, [this](std::int16_t row) { SyncRowAutoLed(row); });
}

// Needed only while the LFE is on the fader; on a plain row nothing is drawn.
void TQV4_StripCntlSectPanMode::TrackNullLFEHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    if (!IsOwnOutput(main, send)) return;
    OnControl(
        kLFE,
        [this] {
            SyncNullUpLed();
            SyncNullDownLed();
        },
        [](std::int16_t) {});
}

void TQV4_StripCntlSectPanMode::TrackOutputHasChanged(std::int16_t /*strip*/, bool main, std::int16_t send) {
    if (!IsOwnOutput(main, send)) return;
    // The new output may have another kind of panner, and page numbers count within one kind.
    // Starting on page 0 finds an entry for each panner type in the table.
    mPage = 0;
    SyncComponents();
}

// ---- State --------------------------------------------------------------------------------------------------------

void TQV4_StripCntlSectPanMode::StreamOutLocalState(Sys_TypedOutStream& stream) {
    // Must stay in scope while the values are written. The order below is the one that
    // StreamInLocalState reads.
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), kLocalStateVersion);
    stream.Write(mPage);
    stream.Write(false); // kept for the record's layout; never read back
}

void TQV4_StripCntlSectPanMode::StreamInLocalState(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    // Without a record of at least this version, the page keeps its current value.
    if (!record.IsPresent() || record.GetVersion() < kLocalStateVersion) return;
    // A page that the panner lacks shows blank rows, and the page-down key leads back.
    stream.Read(&mPage);
    // The second value is read only to use up what StreamOutLocalState wrote after the page; the
    // result is dropped.
    bool unused = false;
    stream.Read(&unused);
}
