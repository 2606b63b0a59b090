/*
 * Presses page keys and soft keys on a traced desk and reads back the cells, the lights and the
 * commands. Much of it is about what lies on top of what: a page at the bottom, over it the dots
 * of a loading session, then a dialog, and a timed message over a page or a dialog; when these go,
 * the page comes back as it stands by then. SetHost plays Vandra's side. Pages without a page key
 * are built by hand in UnofferedPageTest and played directly on the same cells.
 */
#include "SoftKeysDesk.h"

#include "appkeys/TQV4_SoftKeysMeterPages.h"
#include "appkeys/TQV4_SoftKeysShowHidePages.h"
#include "core/TQV4_CenterSection.h"
#include "core/TQV4_CoreTokens.h"
#include "platform/srx/FourCC.h"
#include "platform/srx/SZunSDSToken.h"

#include <gmock/gmock.h>

#include <array>
#include <memory>

namespace transporttest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using SoftKeyPagesTest = SoftKeysDesk;
using SoftKeyFrameTest = SoftKeysDesk;

// These lists are in the order of Cells(): the top and bottom cell of the first key, then of the
// second, and so on. A cell is six characters padded with spaces, so a blank one is six spaces and
// not an empty string.
const std::vector<std::string> kOpenSession = {"Open  ", "Or    ", "Create", "      ", "Sessio", "n     ",
                                               "To    ", "Begin ", "      ", "      ", "      ", "      "};
const std::vector<std::string> kDialog = {"Vandra", "      ", "Has   ", "a     ", "Dialog", "On    ",
                                          "Screen", "      ", "      ", "      ", "      ", "      "};
const std::vector<std::string> kEditFunc1 = {"Cut   ", "      ", "Copy  ", "      ", "Paste ", "      ",
                                             "Fill  ", "Paste ", "Paste ", "Spcial", "Clear ", "      "};

// ---- Page keys --------------------------------------------------------------------------------------------------

TEST_F(SoftKeyPagesTest, APageKeyShowsItsPageAndASecondPressGoesBackToTheFirstPage) {
    ShowPage("edittools");
    EXPECT_EQ(Top(0), "Zoom  ");
    EXPECT_TRUE(IsPageLit("edittools"));
    // Another page key switches straight to its page.
    ShowPage("midi1");
    EXPECT_EQ(Top(0), "Wait  ");
    EXPECT_FALSE(IsPageLit("edittools"));
    EXPECT_TRUE(IsPageLit("midi1"));
    // Only the press acts: a held key's release changes nothing.
    desk.Press("pages.editfunc1");
    EXPECT_THAT(Cells(), ElementsAreArray(kEditFunc1));
    desk.Release("pages.editfunc1");
    EXPECT_TRUE(IsPageLit("editfunc1"));
    // The page is already up, so this is the second press and leads back to the first page, whose
    // top cell holds the first six characters of the session's name.
    ShowPage("editfunc1");
    EXPECT_EQ(Top(0), "Demo S");
    for (const char* page : {"edittools", "midi1", "editfunc1", "setup1"})
        EXPECT_FALSE(IsPageLit(page)) << page;
}

TEST_F(SoftKeyPagesTest, EveryPageKeyShowsItsOwnPageAndLightsAlone) {
    struct Case {
        const char* key;
        const char* first; // the first two keys' labels of its page
        const char* second;
    };
    // Two labels are needed to tell the pages apart: mgmtplist and mgmttrack both begin with New
    // and differ in the second key. No key stands twice in a row, as a second press would leave
    // its page.
    const Case cases[] = {
        {"edittools", "Zoom  ", "Trim  "}, {"editmodes", "Shuffl", "Spot  "}, {"editfunc1", "Cut   ", "Copy  "},
        {"editfunc2", "Trim  ", "Cpture"}, {"editfunc3", "Duplic", "Repeat"}, {"mgmtwin", "Auto  ", "Track "},
        {"mgmtplist", "New   ", "Duplic"}, {"mgmttrack", "New   ", "Dup   "}, {"mgmtgroup", "Create", "Suspnd"},
        {"showhide", "Show  ", "Hide  "},  {"midi1", "Wait  ", "Count "},     {"midi2", "Change", "Change"},
        {"audiofile", "Import", "Import"}, {"setup1", "BnkJus", "CF Jus"},    {"setup2", "PanBot", "Encod "},
        {"meter1", "SndMtr", "InsMtr"},
    };
    for (const Case& shown : cases) {
        ShowPage(shown.key);
        EXPECT_EQ(Top(0), shown.first) << shown.key;
        EXPECT_EQ(Top(1), shown.second) << shown.key;
        for (const Case& other : cases)
            EXPECT_EQ(IsPageLit(other.key), &other == &shown) << shown.key << " shown, " << other.key << " lit";
    }
}

TEST_F(SoftKeyPagesTest, WithoutASessionOnlyTheSetupAndMeterPagesCanBeShown) {
    desk.CloseSession();
    EXPECT_THAT(Cells(), ElementsAreArray(kOpenSession));
    ShowPage("edittools");
    EXPECT_FALSE(IsPageLit("edittools"));
    EXPECT_THAT(Cells(), ElementsAreArray(kOpenSession));
    for (const auto& [page, first] : {std::pair{"setup1", "BnkJus"}, {"setup2", "PanBot"}, {"meter1", "SndMtr"}}) {
        ShowPage(page);
        EXPECT_TRUE(IsPageLit(page)) << page;
        EXPECT_EQ(Top(0), first) << page;
    }
}

TEST_F(SoftKeyPagesTest, OpeningOrClosingASessionReturnsToTheFirstPage) {
    ShowPage("setup1");
    desk.CloseSession();
    EXPECT_FALSE(IsPageLit("setup1"));
    EXPECT_THAT(Cells(), ElementsAreArray(kOpenSession));
    // The close has already gone back to the first page, so a page is shown again to give the
    // opening something to undo.
    ShowPage("setup1");
    desk.OpenSession();
    EXPECT_FALSE(IsPageLit("setup1"));
    EXPECT_EQ(Top(0), "Demo S");
}

TEST_F(SoftKeyPagesTest, TheMeter2AndMemoryLocationKeysChooseNothing) {
    ShowPage("editmodes");
    for (const char* page : {"meter2", "memloc1", "memloc2"}) {
        ShowPage(page);
        EXPECT_TRUE(IsPageLit("editmodes")) << page;
        EXPECT_FALSE(IsPageLit(page)) << page;
    }
    EXPECT_EQ(Top(0), "Shuffl");
}

// ---- The first page ---------------------------------------------------------------------------------------------

TEST_F(SoftKeyPagesTest, TheFirstPageSumsUpTheSessionAndItsKeysDoNothing) {
    EXPECT_THAT(Cells(), ElementsAre("Demo S", "ession", "Bit:  ", "    24", "Sampl:", " 48000", "File: ", "   WAV",
                                     "Tcode:", "    25", "Scale:", " +6 dB"));
    for (int key = 0; key < kNumKeys; ++key)
        TapKey(key);
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_EQ(Lights(), "......");
}

TEST_F(SoftKeyPagesTest, ASummaryShowsEveryCodeOfTheSession) {
    struct Case {
        std::int16_t bits;
        std::int32_t rate;
        std::int32_t file;
        std::uint32_t timecode;
        std::uint32_t scale;
        std::vector<std::string> shown; // bit depth, rate, file, time code, scale
    };
    // The rows mix known and unknown codes. A rate, file type or time code without a text shows a
    // question mark, while the scale has no such case here: 0 reads +6 dB, and both 1 and 7 read
    // +12 dB.
    for (const Case& c : {Case{2, 44100, 2, 5, 0, {"    16", " 44100", "  ZRFX", "29.97D", " +6 dB"}},
                          Case{3, 192000, 4, 4, 1, {"    24", "192000", "  AIFF", "     ?", "+12 dB"}},
                          Case{3, 22050, 9, 6, 7, {"    24", "     ?", "     ?", "     ?", "+12 dB"}},
                          Case{3, 96000, 3, 9, 0, {"    24", " 96000", "   WAV", "23.976", " +6 dB"}}}) {
        desk.CloseSession();
        SRX_SessionInfo& info = desk.GetHost().GetSession().GetInfo();
        info.bitDepth = c.bits;
        info.sampleRate = c.rate;
        info.fileType = c.file;
        info.timecodeRate = c.timecode;
        info.faderScale = c.scale;
        desk.OpenSession();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. Bottom(0) is left out because it holds part of the session's name.
        EXPECT_THAT((std::vector{Bottom(1), Bottom(2), Bottom(3), Bottom(4), Bottom(5)}), ElementsAreArray(c.shown))
            << c.rate;
    }
}

// ---- The frame: dialogs, sessions that load, messages -------------------------------------------------------------

TEST_F(SoftKeyFrameTest, ADialogOwnsTheKeysUntilItGoes) {
    ShowPage("editfunc1");
    SetHost("editmenu", 0b111);
    EXPECT_EQ(Lights(), "***...");
    SetHost("dialog", 1);
    EXPECT_THAT(Cells(), ElementsAreArray(kDialog));
    EXPECT_EQ(Lights(), "......");
    // Its keys still act; what they light waits for the dialog. The cut filled the clipboard: the three pastes can
    // act now.
    TapKey(0);
    EXPECT_THAT(Commands(), ElementsAre(testing::StartsWith("command CUT ")));
    EXPECT_EQ(Lights(), "......");
    SetHost("dialog", 0);
    EXPECT_THAT(Cells(), ElementsAreArray(kEditFunc1));
    // The lights return as they now stand, not as they stood when the dialog came: Paste, Fill
    // Paste and Paste Spcial are lit, and Cut and Copy have gone dark.
    EXPECT_EQ(Lights(), "..***.");
}

TEST_F(SoftKeyFrameTest, ASessionThatLoadsOrClosesRunsItsDotsWithTheFlashTicks) {
    ShowPage("editfunc1");
    SetHost("editmenu", 0b111);
    // States 2 and 7 both read as closing. Each state begins its dots at phase 0, although the
    // round before it ended partway through them.
    for (const auto& [state, word] : {std::pair{1u, "Loadin"}, {2u, "Closin"}, {7u, "Closin"}}) {
        SetHost("loading", state);
        EXPECT_THAT(Cells(), ElementsAre("Sessio", "n     ", word, "g     ", "Please", "Wait  ", "      ", "      ",
                                         "      ", "      ", "      ", "      "));
        EXPECT_EQ(Lights(), "......");
        // One phase a flash tick: the dots fill the cell, empty it from the left, and two phases are empty.
        const std::array<const char*, 14> dots = {"      ", ".     ", "..    ", "...   ", "....  ", "..... ", "......",
                                                  " .....", "  ....", "   ...", "    ..", "     .", "      ", "      "};
        // The expected values fit a cycle of thirteen phases, so the fourteenth entry is phase 0
        // again.
        for (std::size_t phase = 0; phase < dots.size(); ++phase) {
            EXPECT_EQ(Top(3), dots[phase]) << state << " phase " << phase;
            desk.Wait(kFlashTicks);
        }
        // A dialog during the load comes first; the dots run on behind it.
        SetHost("dialog", 1);
        EXPECT_THAT(Cells(), ElementsAreArray(kDialog));
        desk.Wait(kFlashTicks);
        SetHost("dialog", 0);
        // The loop's fourteen waits leave the dots at phase 1, and the wait behind the dialog
        // takes them to phase 2, which is two dots.
        EXPECT_EQ(Top(3), "..    ");
        SetHost("loading", 0);
        EXPECT_THAT(Cells(), ElementsAreArray(kEditFunc1));
        EXPECT_EQ(Lights(), "***...");
    }
}

TEST_F(SoftKeyFrameTest, AMessageLiesOverThePageForItsTimeWhateverThePageShows) {
    ShowPage("editfunc1");
    desk.GetUnit(0)->SendAllControllersToken(
        SDisplaySoftKeysMessageToken(SoftKeysMessageText("PleaseSelectMchineMaster")));
    EXPECT_THAT(Cells(), ElementsAre("Please", "Select", "Mchine", "Master", "      ", "      ", "      ", "      ",
                                     "      ", "      ", "      ", "      "));
    // The message still stands after 110 ticks and is gone after 130, so its time ends somewhere
    // between; the exact tick is left open.
    desk.Wait(110);
    EXPECT_EQ(Top(0), "Please");
    desk.Wait(20);
    EXPECT_THAT(Cells(), ElementsAreArray(kEditFunc1));
    // Over a dialog too; and a page changed meanwhile is what comes back.
    SetHost("dialog", 1);
    desk.GetUnit(0)->SendAllControllersToken(SDisplaySoftKeysMessageToken(SoftKeysMessageText("Hello")));
    EXPECT_EQ(Top(0), "Hello ");
    SetHost("dialog", 0);
    // editfunc1 is the page under the message, so this press goes back to the first page. That is
    // why Demo S appears at the end and not Cut.
    ShowPage("editfunc1");
    desk.Wait(130);
    EXPECT_EQ(Top(0), "Demo S");
}

TEST_F(SoftKeyFrameTest, AMessageStaysOverCellsThatThePageClearsMeanwhile) {
    ShowPage("editmodes");
    const std::vector<std::string> page = Cells();
    desk.GetUnit(0)->SendAllControllersToken(
        SDisplaySoftKeysMessageToken(SoftKeysMessageText("PleaseSelectMchineMaster")));
    // The change reaches the page while the message lies over it, and the page's redraw must not
    // show through.
    SetHost("editmode", 1);
    EXPECT_THAT(Cells(), ElementsAre("Please", "Select", "Mchine", "Master", "      ", "      ", "      ", "      ",
                                     "      ", "      ", "      ", "      "));
    desk.Wait(130);
    EXPECT_EQ(Top(0), page[0]);
}

TEST_F(SoftKeyFrameTest, AMessageIsReadUpToItsEndTheTokensEndOrWhatTwelveCellsShow) {
    // Builds the token by hand so that the text can have any length and need not end in a NUL.
    // Room for the header is reserved first and filled in once the text stands behind it.
    const auto show = [this](std::span<const std::uint8_t> text) {
        std::vector<std::uint8_t> bytes(TokenLayout::kHeaderSize);
        bytes.insert(bytes.end(), text.begin(), text.end());
        WriteTokenHeader(bytes, TokenClass::kSet, FourCC("SFTS"), 0, 0);
        desk.GetUnit(0)->SendAllControllersToken(SZunSDSToken(bytes));
        return Cells();
    };
    // 80 characters: the twelve cells show the first 72.
    std::string longText;
    // The letters run from A to Z over and over. Cell i starts at letter 6i modulo 26, which first
    // repeats at i = 13, so the twelve cells all differ and a swapped or repeated one would show.
    for (char c = 'A'; longText.size() < 80; c = c == 'Z' ? 'A' : static_cast<char>(c + 1))
        longText += c;
    const std::vector<std::string> cells = show(std::span(reinterpret_cast<const std::uint8_t*>(longText.data()), 80));
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i], longText.substr(6 * i, 6)) << i;
    // A token that ends before its text's NUL: the text ends with the token.
    constexpr std::array<std::uint8_t, 9> kShort = {'N', 'o', 'N', 'u', 'l', 'H', 'e', 'r', 'e'};
    EXPECT_THAT(show(kShort), ElementsAre("NoNulH", "ere   ", "      ", "      ", "      ", "      ", "      ",
                                          "      ", "      ", "      ", "      ", "      "));
    // A NUL ends it, whatever follows.
    constexpr std::array<std::uint8_t, 10> kNul = {'S', 'h', 'o', 'r', 't', 0, 'J', 'u', 'n', 'k'};
    // The NUL is the sixth byte, so its place in the first cell reads as a space. The J after it
    // would have opened the next cell, which must stay blank.
    EXPECT_EQ(show(kNul)[0], "Short ");
    EXPECT_EQ(Bottom(0), "      ");
}

// ---- The pages that no factory builds --------------------------------------------------------------------------

// A page built on the center section's soft keys beside the factory's, drawn and played directly.
class UnofferedPageTest : public SoftKeysDesk {
protected:
    // Starts a page in the order used here: components bound, strings loaded, then activated,
    // after which its cells can be read. The returned reference is good until the next Build or
    // the end of the test.
    template <class Page>
    Page& Build() {
        TSRX_ComponentSet* keys = desk.GetUnit(0)->GetSubSet(TQV4_CenterSection::kSoftKeys)->GetSubSet(0);
        auto* unit = static_cast<TQV4_Controller*>(desk.GetUnit(0));
        auto page = std::make_unique<Page>(unit, keys, std::int16_t{0});
        page->BindComponents(keys->GetComponents());
        page->LoadL10NStrings();
        page->Activate();
        Page& built = *page;
        // The page built before is destroyed only here, after its successor has been activated.
        // The reference was bound first because the local pointer is empty once moved from.
        mPage = std::move(page);
        return built;
    }
    // Hands a press and a release straight to the built page, past the desk's own key handling.
    void Play(int key) {
        mPage->HandleParamSwitch(static_cast<std::int16_t>(key), true);
        mPage->HandleParamSwitch(static_cast<std::int16_t>(key), false);
    }

private:
    // Destroyed before the desk in the base class, whose unit and key components the page was
    // given as plain pointers.
    std::unique_ptr<TQV4_SoftKeysParamsMode> mPage;
};

TEST_F(UnofferedPageTest, TheSecondMeterPageIsBlankDarkAndDoesNothing) {
    // Starts from a page with text and three lit keys, so that a blank, dark result proves the
    // cells and lights were cleared.
    ShowPage("editfunc1");
    SetHost("editmenu", 0b111);
    Build<TQV4_SoftKeysMeter2Mode>();
    EXPECT_THAT(Cells(), ElementsAreArray(std::vector<std::string>(12, "      ")));
    EXPECT_EQ(Lights(), "......");
    for (int key = 0; key < kNumKeys; ++key)
        Play(key);
    EXPECT_THAT(Commands(), IsEmpty());
}

TEST_F(UnofferedPageTest, TheTrackViewPagesNameTheViewsOfTheFocusTrack) {
    desk.GetUnit(0)->ChangeStripTrack(-1, 2, true);
    Build<TQV4_SoftKeysTrackView1>();
    EXPECT_THAT(Cells(), ElementsAre("Blocks", "      ", "WaveF ", "      ", "Volume", "      ", "Mute  ", "      ",
                                     "L Pan ", "      ", "R Pan ", "      "));
    Take();
    for (int key = 0; key < kNumKeys; ++key)
        Play(key);
    // The first number is the focus track and the second counts the views from 0. Both pan keys
    // ask for view 4 and differ in the fifth number, 1 for L Pan and 0 for R Pan.
    EXPECT_THAT(Commands(), ElementsAre("command TKVW 2 0 0 0 0 0 0 0", "command TKVW 2 1 0 0 0 0 0 0",
                                        "command TKVW 2 2 1 0 0 0 0 0", "command TKVW 2 3 1 0 0 0 0 0",
                                        "command TKVW 2 4 1 0 1 0 0 0", "command TKVW 2 4 1 0 0 0 0 0"));
    EXPECT_EQ(Lights(), "......");

    Build<TQV4_SoftKeysTrackView2>();
    EXPECT_THAT(Cells(), ElementsAre("Send  ", "Volume", "Send  ", "Mute  ", "Send  ", "Pan   ", "PI    ", "Param1",
                                     "PI    ", "Param2", "PI    ", "Param3"));
    for (int key = 0; key < kNumKeys; ++key)
        Play(key);
    // The sends reuse views 2 to 4 with 0 as the third number, where the first page has 1. The
    // three PI keys share view 5 and count their parameter in the last number, 0 to 2.
    EXPECT_THAT(Commands(), ElementsAre("command TKVW 2 2 0 0 0 0 0 0", "command TKVW 2 3 0 0 0 0 0 0",
                                        "command TKVW 2 4 0 0 1 0 0 0", "command TKVW 2 5 0 0 0 0 0 0",
                                        "command TKVW 2 5 0 0 0 0 0 1", "command TKVW 2 5 0 0 0 0 0 2"));
}

} // namespace
} // namespace transporttest
