// The counter section's mode while a session is open. It formats no time itself: Vandra sends the texts ready-made,
// the mode keeps a copy of each in a field of its own and shows it, with the field whose time is being typed in
// highlighted while the framework's flash phase is on. The selection counters show the edit selection or the
// timeline selection, as the global selection counter mode says.
#pragma once

#include "core/TQV4_Mode.h"
#include "platform/srx/TSRX_TimeText.h"

#include <array>
#include <cstdint>

class TQV4_Controller;
class TSRX_CounterDisplay;
class TSRX_Led;
struct AppStateRecord;

class TQV4_CounterMainMode : public TQV4_Mode {
public:
    enum Selection : std::size_t { kStart, kEnd, kLength, kNumSelectionCounters };
    static constexpr std::size_t kNumFormats = 4;

    TQV4_CounterMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set);

    void CreateSDSListeners() override;
    void BindComponents(const Components& components) override;
    void DoFlashActions(bool phase) override;
    void SyncComponents() override;

    using Text = TSRX_TimeText;
    void SetNowTimeTexts(const Text& main, const Text& sub);
    void SetPlayEditTimeTexts(const Text& editStart, const Text& editEnd, const Text& editLength,
                              const Text& timelineStart, const Text& timelineEnd, const Text& timelineLength,
                              const Text& preRoll, const Text& postRoll);

    void SyncMainCounter();
    void SyncSubCounter();
    void SyncSelectionCounter(Selection counter);
    void SyncEntryCounters();
    void SyncSelectionCounters();
    void SyncFormatLeds();

private:
    using Selections = std::array<Text, kNumSelectionCounters>;

    const AppStateRecord& State() const;
    bool Highlights(std::uint32_t entryMode) const;
    static void Store(Text& field, const Text& text);

    Text mMainTime;
    Text mSubTime;
    Selections mEditSelection;
    Selections mTimelineSelection;

    TSRX_CounterDisplay* mMain = nullptr;
    TSRX_CounterDisplay* mSub = nullptr;
    std::array<TSRX_CounterDisplay*, kNumSelectionCounters> mSelection{};
    // Each row in the order of the formats that light them: 1, 2, 3, 0.
    std::array<TSRX_Led*, kNumFormats> mMainFormat{};
    std::array<TSRX_Led*, kNumFormats> mSubFormat{};
};
