/*
 * Keeps the latest time texts and draws the counters and format lights from them and from the
 * application state record. Listeners drive it: the two text setters copy what arrives and then
 * redraw the counters concerned, while notices of a changed entry mode, format or selection mode
 * redraw from what is already kept. Flash ticks take the same path, so no redraw has to wait for a
 * new text.
 */
#include "appkeys/TQV4_CounterMainMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_CounterDisplay.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/tarnext/TarnExt.h"

using Mode = TQV4_CounterMainMode;

namespace {

namespace Index {
// Places in the component set. Each group must stay contiguous, because BindComponents adds a loop
// index to its first place: selection counters at 2 to 4, main formats at 5 to 8, sub formats at 9
// to 12.
enum : std::int16_t { kMain = 0, kSub = 1, kFirstSelection = 2, kFirstMainFormat = 5, kFirstSubFormat = 9 };
} // namespace Index

// The entry fields of the selection counters: the edit selection's, and the timeline selection's.
constexpr std::uint32_t kFirstEditEntry = AppStateRecord::kEditStartEntry;
constexpr std::uint32_t kFirstTimelineEntry = AppStateRecord::kTimelineStartEntry;
constexpr std::uint32_t kEditSelection = 0;

// The format that lights the LED at each place of a row.
constexpr std::array<std::uint32_t, Mode::kNumFormats> kFormatOfLed = {1, 2, 3, 0};

// Sets every bound LED of the row in one pass, so the light of the former format goes out as the
// new one comes on. Format 3 lights the third place, format 0 the last.
void ShowFormat(const std::array<TSRX_Led*, Mode::kNumFormats>& row, std::uint32_t format) {
    // A format outside the four leaves the whole row dark.
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] != nullptr) row[i]->SetState(kFormatOfLed[i] == format);
}

} // namespace

TQV4_CounterMainMode::TQV4_CounterMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set)
    : TQV4_Mode(controller, set, 0) {}

const AppStateRecord& TQV4_CounterMainMode::State() const { return *mController->GetAppStateRecord(); }

void TQV4_CounterMainMode::BindComponents(const Components& components) {
    BindComponent(mMain, Index::kMain, components);
    BindComponent(mSub, Index::kSub, components);
    for (std::size_t i = 0; i < kNumSelectionCounters; ++i)
        BindComponent(mSelection[i], static_cast<std::int16_t>(Index::kFirstSelection + i), components);
    for (std::size_t i = 0; i < kNumFormats; ++i) {
        BindComponent(mMainFormat[i], static_cast<std::int16_t>(Index::kFirstMainFormat + i), components);
        BindComponent(mSubFormat[i], static_cast<std::int16_t>(Index::kFirstSubFormat + i), components);
    }
}

void TQV4_CounterMainMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    TSRX_Controller& unit = *mController;
    // The texts are listened for under the time source's name, the change notices under the unit's
    // own.
    const TSDSName times = unit.GetSDSTimeSourceName();
    const TSDSName& name = unit.GetSDSControllerName();
    Listen<TSRX_AppStateNowTimeListener<Mode, &Mode::SetNowTimeTexts>>(unit, times, this);
    Listen<TSRX_AppStatePlayEditTimesListener<Mode, &Mode::SetPlayEditTimeTexts>>(unit, times, this);
    Listen<TSRX_AppStateTimeEntryModeHasChangedListener<Mode, &Mode::SyncEntryCounters>>(unit, name, this);
    Listen<TSRX_AppStateTimeDisplayFormatListener<Mode, &Mode::SyncFormatLeds>>(unit, name, this);
    Listen<TQV4_GlobalSelectionCounterModeHasChangedListener<Mode, &Mode::SyncSelectionCounters>>(unit, name, this);
}

// ---- Texts ----------------------------------------------------------------------------------------------------

void TQV4_CounterMainMode::Store(Text& field, const Text& text) {
    // The length byte and the characters it announces, cut to the field.
    field.bytes[0] = static_cast<std::uint8_t>(text.Length());
    // Bytes beyond the new length keep what a longer text left there, so only the length byte
    // tells where the text ends.
    TarnMemCopy(field.bytes.data() + 1, text.bytes.data() + 1, static_cast<std::int32_t>(text.Length()));
}

void TQV4_CounterMainMode::SetNowTimeTexts(const Text& main, const Text& sub) {
    Store(mMainTime, main);
    Store(mSubTime, sub);
    SyncMainCounter();
    SyncSubCounter();
}

void TQV4_CounterMainMode::SetPlayEditTimeTexts(const Text& editStart, const Text& editEnd, const Text& editLength,
                                                const Text& timelineStart, const Text& timelineEnd,
                                                const Text& timelineLength, const Text& /*preRoll*/,
                                                const Text& /*postRoll*/) {
    // Both selections are kept, whichever is on show, so that a change of the selection counter
    // mode can redraw at once.
    Store(mEditSelection[kStart], editStart);
    Store(mEditSelection[kEnd], editEnd);
    Store(mEditSelection[kLength], editLength);
    Store(mTimelineSelection[kStart], timelineStart);
    Store(mTimelineSelection[kEnd], timelineEnd);
    Store(mTimelineSelection[kLength], timelineLength);
    SyncSelectionCounters();
}

// ---- Displays -------------------------------------------------------------------------------------------------

bool TQV4_CounterMainMode::Highlights(std::uint32_t entryMode) const {
    // In the off phase even the field being typed into is drawn plain, which makes it blink.
    return State().GetTimeEntryMode() == entryMode && mController->GetFlashPhase();
}

void TQV4_CounterMainMode::SyncMainCounter() {
    if (mMain == nullptr) return;
    const AppStateRecord& state = State();
    mMain->SetCString(mMainTime, Highlights(AppStateRecord::kMainCounterEntry),
                      static_cast<std::int16_t>(state.GetTimeEntryArgA()),
                      static_cast<std::int16_t>(state.GetTimeEntryArgB()));
}

void TQV4_CounterMainMode::SyncSubCounter() {
    // The sub counter is never typed into.
    if (mSub != nullptr) mSub->SetCString(mSubTime, false, 0, 0);
}

void TQV4_CounterMainMode::SyncSelectionCounter(Selection counter) {
    TSRX_CounterDisplay* display = mSelection[counter];
    if (display == nullptr) return;
    // Any mode but the edit selection's reads as the timeline selection.
    const bool edit = Controller().GetGlobalSelectionCounterMode() == kEditSelection;
    const Text& text = edit ? mEditSelection[counter] : mTimelineSelection[counter];
    // The same choice picks the text and the entry mode to compare, so the two cannot disagree.
    // With mode 0 the length counter takes mEditSelection[2] and kEditStartEntry + 2; with mode 1
    // it takes mTimelineSelection[2] and kTimelineStartEntry + 2. This needs the entry modes to
    // run start, end, length, as Selection does.
    const std::uint32_t entry = (edit ? kFirstEditEntry : kFirstTimelineEntry) + static_cast<std::uint32_t>(counter);
    const AppStateRecord& state = State();
    display->SetCString(text, Highlights(entry), static_cast<std::int16_t>(state.GetTimeEntryArgA()),
                        static_cast<std::int16_t>(state.GetTimeEntryArgB()));
}

void TQV4_CounterMainMode::SyncSelectionCounters() {
    for (const Selection counter : {kStart, kEnd, kLength})
        SyncSelectionCounter(counter);
}

// Typing can move from one counter to another, so all that can be highlighted are redrawn: the one
// left goes plain, the one entered lights up.
void TQV4_CounterMainMode::SyncEntryCounters() {
    SyncMainCounter();
    SyncSelectionCounters();
}

void TQV4_CounterMainMode::SyncFormatLeds() {
    ShowFormat(mMainFormat, State().GetMainCounterFormat());
    ShowFormat(mSubFormat, State().GetSubCounterFormat());
}

void TQV4_CounterMainMode::DoFlashActions(bool phase) {
    TSRX_ComponentInterpreter::DoFlashActions(phase);
    // Runs in both phases, since the highlight must also be taken away. Highlights asks the
    // controller for the phase and does not see this argument.
    SyncEntryCounters();
}

void TQV4_CounterMainMode::SyncComponents() {
    TSRX_ComponentInterpreter::SyncComponents();
    SyncMainCounter();
    SyncSubCounter();
    SyncSelectionCounters();
    SyncFormatLeds();
}
