/*
 * Combines a constant table of six keys with a small state machine for the three that can form a
 * chord. Zoom, Scrub and Pencil are served straight from table functions on the press, while Trim,
 * Select and Grabber go through HandleChordKey, which relies on each switch's held flag and on
 * mChorded. Lights and variant texts are read from the application's state record and redrawn when
 * the cursor tool or its details change.
 */
#include "appkeys/TQV4_SoftKeysEditTools.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_EditingCommands.h"
#include "resources/LibraryStrings.h"

using namespace SoftKey;
using namespace EditingCommand;
using namespace LibraryText;
using Page = TQV4_SoftKeysEditTools;
using State = AppStateRecord;

namespace {
// In these four tables the index is the variant number from the state record: trim mode 1 shows
// kTceText.
constexpr std::array<std::int16_t, 2> kZoomModes = {kNormalText, kSingleText};
constexpr std::array<std::int16_t, 3> kTrimModes = {kStandardText, kTceText, kScrubText};
constexpr std::array<std::int16_t, 3> kGrabberModes = {kGrabberTimeText, kSeparateText, kObjectText};
constexpr std::array<std::int16_t, 5> kPencilShapes = {kFreeText, kLineText, kTriangleText, kSquareText, kRandomText};

// The text of a variant, blank for one that has none.
template <std::size_t N>
std::int16_t VariantText(const std::array<std::int16_t, N>& texts, std::uint32_t variant) {
    // A variant beyond the table, such as 3 with three texts, gives a blank instead of a read past
    // the end.
    return variant < N ? texts[variant] : kBlank;
}

struct ChordTool {
    std::int16_t key;
    std::uint32_t tool;
    // The next variant, asked for by a tap while the tool is chosen; none for Select.
    std::uint32_t nextVariant;
};
// Indexed by ChordKey. The first number is the key's row in Keys(), counted from 0, so moving one
// of these rows means changing it here too.
constexpr std::array<ChordTool, Page::kNumChordKeys> kChordTools = {{
    {1, State::kTrimTool, kNextTrimMode},
    {2, State::kSelectTool, 0},
    {3, State::kGrabberTool, kNextGrabberMode},
}};

// Zoom and Pencil: the tool, or its next variant once it is the tool.
template <std::uint32_t Tool, std::uint32_t NextVariant>
void ToolOrVariant(Page& page, bool down) {
    // Releases are dropped, so that one tap chooses the tool or steps the variant, never both.
    if (!down) return;
    if (page.State().GetCursorTool() == Tool)
        page.Controller().SendCommandToken(NextVariant);
    else
        page.Controller().HandlCursorToolSwitch(Tool);
}

template <std::uint32_t Tool>
void ToolLight(Page& page, TSRX_Switch& key) {
    page.Controller().SyncCursorToolLed(Tool, &key);
}
// The smart tool lights the three keys that make it.
template <std::uint32_t Tool>
void SmartToolLight(Page& page, TSRX_Switch& key) {
    // The smart tool comes first, so all three keys light together whichever single tool the
    // record names.
    if (page.State().IsSmartToolOn())
        key.SetState(true);
    else
        ToolLight<Tool>(page, key);
}

} // namespace

std::span<const Page::Row> Page::Keys() {
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kZoomText, kBlank, ToolOrVariant<State::kZoomTool, kNextZoomMode>, ToolLight<State::kZoomTool>,
         [](Page& p) { return VariantText(kZoomModes, p.State().GetZoomToolMode()); }},
        {kTrimText, kBlank, ChordKeyOf<kTrimChord>, SmartToolLight<State::kTrimTool>,
         [](Page& p) {
             return p.State().IsSmartToolOn() ? std::int16_t{kSmartText}
                                              : VariantText(kTrimModes, p.State().GetTrimToolMode());
         }},
        {kSelectText, kBlank, ChordKeyOf<kSelectChord>, SmartToolLight<State::kSelectTool>,
         [](Page& p) { return p.State().IsSmartToolOn() ? std::int16_t{kSmartText} : kBlank; }},
        {kGrabberText, kBlank, ChordKeyOf<kGrabberChord>, SmartToolLight<State::kGrabberTool>,
         [](Page& p) {
             return p.State().IsSmartToolOn() ? std::int16_t{kSmartText}
                                              : VariantText(kGrabberModes, p.State().GetGrabberToolMode());
         }},
        {kScrubText, kBlank,
         [](Page& p, bool down) {
             if (down) p.Controller().HandlCursorToolSwitch(State::kScrubTool);
         },
         ToolLight<State::kScrubTool>},
        {kPencilText, kBlank, ToolOrVariant<State::kPencilTool, kNextPencilShape>, ToolLight<State::kPencilTool>,
         [](Page& p) { return VariantText(kPencilShapes, p.State().GetPencilToolShape()); }},
    }};
    return kKeys;
}

std::span<const std::int16_t> Page::ShownTexts() {
    // Lists every text besides the blank that the table's text functions can return. A variant
    // added to the tables above belongs here as well.
    static constexpr std::array kTexts = {kSmartText,    kStandardText, kTceText,    kScrubText, kGrabberTimeText,
                                          kSeparateText, kObjectText,   kFreeText,   kLineText,  kTriangleText,
                                          kSquareText,   kRandomText,   kNormalText, kSingleText};
    return kTexts;
}

void TQV4_SoftKeysEditTools::CreateSDSListeners() {
    TQV4_SoftKeysParamsMode::CreateSDSListeners();
    TSRX_Controller& unit = *mController;
    const TSDSName& name = unit.GetSDSControllerName();
    // The tool and its details are announced separately, and either can alter lights and texts, so
    // both redraw the whole page.
    Listen<TSRX_AppStateCursorToolHasChangedListener<Page, &Page::SyncComponents>>(unit, name, this);
    Listen<TSRX_AppStateCursorToolInfoHasChangedListener<Page, &Page::SyncComponents>>(unit, name, this);
}

void TQV4_SoftKeysEditTools::Activate() {
    TQV4_SoftKeysTablePage::Activate();
    // A mark left from a chord whose release never reached this page would otherwise swallow the
    // next tap.
    mChorded = {};
    // A key released while another page was shown is not held any more: a later tap must not count as a chord.
    for (const ChordTool& chord : kChordTools)
        if (TSRX_Switch* key = Key(chord.key)) key->SetHeld(false);
}

void TQV4_SoftKeysEditTools::HandleChordKey(ChordKey chordKey, bool down) {
    const ChordTool& own = kChordTools[chordKey];
    TSRX_Switch* key = Key(own.key);
    if (key == nullptr) return;
    // Recorded before the search for partners and on release too, because the other keys' presses
    // read this flag to find out whether a chord is being formed.
    key->SetHeld(down);
    if (down) {
        bool chord = false;
        // With Trim held, a press of Grabber finds partner 0 held and marks it, sends the smart
        // tool command and then marks Grabber. Both releases are then ignored. A third key pressed
        // meanwhile joins in the same way and sends the command again.
        for (std::size_t partner = 0; partner < kNumChordKeys; ++partner) {
            TSRX_Switch* other = Key(kChordTools[partner].key);
            if (partner == chordKey || other == nullptr || !other->IsHeld()) continue;
            mChorded[partner] = true;
            chord = true;
        }
        // A lone press does nothing yet; its release decides, unless a partner arrives first.
        if (!chord) return;
        mController->SendCommandToken(kSmartTool, static_cast<std::int32_t>(own.tool), 1);
        mChorded[chordKey] = true;
        return;
    }
    // The mark is used up by this one release, so the next tap of the key works normally.
    if (mChorded[chordKey]) {
        mChorded[chordKey] = false;
        return;
    }
    // While the smart tool is on, no single tool counts as chosen. A tap on Trim then selects
    // plain Trim and does not step its variant.
    const bool chosen = !State().IsSmartToolOn() && State().GetCursorTool() == own.tool;
    // Select has 0 as its next variant, so tapping it again just asks for the same tool.
    if (own.nextVariant != 0 && chosen)
        mController->SendCommandToken(own.nextVariant);
    else
        Controller().HandlCursorToolSwitch(own.tool);
}
