// The library's own string table: the English texts, embedded in the library's file by LibraryStrings.cpp, each
// under the name by which the library asks for it.
//
// Texts are addressed by group and index, id = group * 1000 + index. Group 0 holds key labels, group 1 setting
// names and values (blanks are part of the texts: right-aligned values are padded on the left) and messages laid
// out over several six-character cells, group 2 the rotary speeds. Groups 3 and 4 name the double-byte characters
// of the scribble character map; a table in English has none, so each of those texts is "?".
//
// A new text is one row of TQV4_LIBRARY_TEXTS, in the order of its id: its name, its id and its text. Its constant
// (LibraryText::kMuteText, the id) and its entry in the embedded table follow, and so does the table's size.
#pragma once

#include "platform/system/Sys_StringTableImage.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

// clang-format off
#define TQV4_LIBRARY_TEXTS(TEXT)                                                                                       \
    /* Group 0: key labels. */                                                                                         \
    TEXT(kMuteText, 1, "Mute")                                                                                         \
    TEXT(kPreText, 2, "Pre")                                                                                           \
    TEXT(kAutoText, 3, "Auto")                                                                                         \
    TEXT(kNoControlText, 4, "No Cnt")                                                                                  \
    TEXT(kMainText, 5, "Main")                                                                                         \
    TEXT(kSendText, 6, "Send")                                                                                         \
    TEXT(kMainLetterText, 7, "M")                                                                                      \
    TEXT(kSendALetterText, 8, "A")                                                                                     \
    TEXT(kSendBLetterText, 9, "B")                                                                                     \
    TEXT(kSendCLetterText, 10, "C")                                                                                    \
    TEXT(kSendDLetterText, 11, "D")                                                                                    \
    TEXT(kSendELetterText, 12, "E")                                                                                    \
    TEXT(kImportText, 13, "Import")                                                                                    \
    TEXT(kAudioText, 14, "Audio")                                                                                      \
    TEXT(kSessionDataText, 15, "SesDat")                                                                               \
    TEXT(kTrackText, 16, "Track")                                                                                      \
    TEXT(kToTrackText, 17, "To Trk")                                                                                   \
    TEXT(kExportText, 18, "Export")                                                                                    \
    TEXT(kSelectedText, 19, "Selctd")                                                                                  \
    TEXT(kMidiText, 20, "MIDI")                                                                                        \
    TEXT(kCutText, 21, "Cut")                                                                                          \
    TEXT(kCopyText, 22, "Copy")                                                                                        \
    TEXT(kPasteText, 23, "Paste")                                                                                      \
    TEXT(kFillText, 24, "Fill")                                                                                        \
    TEXT(kSpecialText, 25, "Spcial")                                                                                   \
    TEXT(kClearText, 26, "Clear")                                                                                      \
    TEXT(kTrimText, 27, "Trim")                                                                                        \
    TEXT(kToSelectionText, 28, "To Sel")                                                                               \
    TEXT(kCaptureText, 29, "Cpture")                                                                                   \
    TEXT(kRegionText, 30, "Region")                                                                                    \
    TEXT(kSeparateText, 31, "Seprte")                                                                                  \
    TEXT(kHealText, 32, "Heal")                                                                                        \
    TEXT(kSeparationText, 33, "Seprtn")                                                                                \
    TEXT(kConsolText, 34, "Consol")                                                                                    \
    TEXT(kIdateText, 35, "idate")                                                                                      \
    TEXT(kTimeText, 36, "Time")                                                                                        \
    TEXT(kStampText, 37, "Stamp")                                                                                      \
    TEXT(kDuplicText, 38, "Duplic")                                                                                    \
    TEXT(kAteText, 39, "ate")                                                                                          \
    TEXT(kRepeatText, 40, "Repeat")                                                                                    \
    TEXT(kShiftText, 41, "Shift")                                                                                      \
    TEXT(kInsertText, 42, "Insert")                                                                                    \
    TEXT(kSilenceText, 43, "Silnce")                                                                                   \
    TEXT(kLockText, 44, "Lock")                                                                                        \
    TEXT(kShuffleText, 45, "Shuffl")                                                                                   \
    TEXT(kSlipText, 46, "Slip")                                                                                        \
    TEXT(kSpotText, 47, "Spot")                                                                                        \
    TEXT(kGridText, 48, "Grid")                                                                                        \
    TEXT(kRelativeText, 49, "Rel")                                                                                     \
    TEXT(kAbsoluteText, 50, "Abs")                                                                                     \
    TEXT(kZoomText, 51, "Zoom")                                                                                        \
    TEXT(kSmartText, 52, "Smart")                                                                                      \
    TEXT(kStandardText, 53, "Stndrd")                                                                                  \
    TEXT(kTceText, 54, "TCE")                                                                                          \
    TEXT(kSelectText, 55, "Select")                                                                                    \
    TEXT(kGrabberText, 56, "Grabbr")                                                                                   \
    TEXT(kGrabberTimeText, 57, "Time")                                                                                 \
    TEXT(kObjectText, 58, "Object")                                                                                    \
    TEXT(kScrubText, 59, "Scrub")                                                                                      \
    TEXT(kPencilText, 60, "Pencil")                                                                                    \
    TEXT(kFreeText, 61, "Free")                                                                                        \
    TEXT(kLineText, 62, "Line")                                                                                        \
    TEXT(kTriangleText, 63, "Triang")                                                                                  \
    TEXT(kSquareText, 64, "Square")                                                                                    \
    TEXT(kRandomText, 65, "Random")                                                                                    \
    TEXT(kSuspendText, 66, "Suspnd")                                                                                   \
    TEXT(kCreateText, 67, "Create")                                                                                    \
    TEXT(kNewText, 68, "New")                                                                                          \
    TEXT(kDeleteText, 69, "Delete")                                                                                    \
    TEXT(kDupText, 70, "Dup")                                                                                          \
    TEXT(kMakeText, 71, "Make")                                                                                        \
    TEXT(kActiveText, 72, "Act/In")                                                                                    \
    TEXT(kBounceText, 73, "Bounce")                                                                                    \
    TEXT(kEnablesText, 74, "Enabls")                                                                                   \
    TEXT(kArmText, 75, "Arm")                                                                                          \
    TEXT(kStripText, 76, "Strip")                                                                                      \
    TEXT(kUniverText, 77, "Univer")                                                                                    \
    TEXT(kSeText, 78, "se")                                                                                            \
    TEXT(kTaskText, 79, "Task")                                                                                        \
    TEXT(kManagerText, 80, "Managr")                                                                                   \
    TEXT(kProjectText, 81, "Projct")                                                                                   \
    TEXT(kBrowserText, 82, "Browsr")                                                                                   \
    TEXT(kWaitText, 83, "Wait")                                                                                        \
    TEXT(kNoteText, 84, "Note")                                                                                        \
    TEXT(kCountText, 85, "Count")                                                                                      \
    TEXT(kCountOffText, 86, "Off")                                                                                     \
    TEXT(kMergeText, 87, "Merge")                                                                                      \
    TEXT(kRecordText, 88, "Record")                                                                                    \
    TEXT(kVelocityText, 89, "Veloc")                                                                                   \
    TEXT(kClickText, 90, "Click")                                                                                      \
    TEXT(kOnText, 91, "On")                                                                                            \
    TEXT(kOffText, 92, "Off")                                                                                          \
    TEXT(kChangeText, 93, "Change")                                                                                    \
    TEXT(kTempoText, 94, "Tempo")                                                                                      \
    TEXT(kMeterText, 95, "Meter")                                                                                      \
    TEXT(kSplitText, 96, "Split")                                                                                      \
    TEXT(kNotesText, 97, "Notes")                                                                                      \
    TEXT(kQuantizeText, 98, "Quantz")                                                                                  \
    TEXT(kInputText, 99, "Input")                                                                                      \
    TEXT(kSessionText, 100, "Sessn")                                                                                   \
    /* Group 1: setting names and values, and messages. */                                                             \
    TEXT(kDialogText, 1001, "Vandra      Has   a     DialogOn    Screen")                                              \
    TEXT(kBitText, 1002, "Bit:")                                                                                       \
    TEXT(k24BitText, 1003, "    24")                                                                                   \
    TEXT(k16BitText, 1004, "    16")                                                                                   \
    TEXT(k44100Text, 1005, " 44100")                                                                                   \
    TEXT(k48000Text, 1006, " 48000")                                                                                   \
    TEXT(k88200Text, 1007, " 88200")                                                                                   \
    TEXT(k96000Text, 1008, " 96000")                                                                                   \
    TEXT(k176400Text, 1009, "176400")                                                                                  \
    TEXT(k192000Text, 1010, "192000")                                                                                  \
    TEXT(kSampleRateText, 1011, "Sampl:")                                                                              \
    TEXT(kZrfxText, 1012, "  ZRFX")                                                                                    \
    TEXT(kWavText, 1013, "   WAV")                                                                                     \
    TEXT(kAiffText, 1014, "  AIFF")                                                                                    \
    TEXT(kFileText, 1015, "File:")                                                                                     \
    TEXT(kMacPcText, 1016, "MacPC:")                                                                                   \
    TEXT(kOnValueText, 1017, "    On")                                                                                 \
    TEXT(kOffValueText, 1018, "   Off")                                                                                \
    TEXT(kScaleText, 1019, "Scale:")                                                                                   \
    TEXT(kScale6Text, 1020, " +6 dB")                                                                                  \
    TEXT(kScale12Text, 1021, "+12 dB")                                                                                 \
    TEXT(kLoadingText, 1022, "Session     Loading     PleaseWait")                                                     \
    TEXT(kClosingText, 1023, "Session     Closing     PleaseWait")                                                     \
    TEXT(kOpenSessionText, 1024, "Open  Or    Create      Session     To    Begin")                                    \
    TEXT(kMaxSizeText, 1025, "Max CF")                                                                                 \
    TEXT(kBankJustifyText, 1026, "BnkJus")                                                                             \
    TEXT(kLeftText, 1027, "  Left")                                                                                    \
    TEXT(kCenterText, 1028, "Center")                                                                                  \
    TEXT(kFadersText, 1029, "Faders")                                                                                  \
    TEXT(kRotaryText, 1030, "Rotary")                                                                                  \
    TEXT(kFixedText, 1031, " Fixed")                                                                                   \
    TEXT(kVelocitySensitiveText, 1032, "VelSen")                                                                       \
    TEXT(kLatchText, 1033, " Latch")                                                                                   \
    TEXT(kExclusiveText, 1034, "ExclOr")                                                                               \
    TEXT(kEncoderText, 1035, "Encod ")                                                                                 \
    TEXT(kBottomTopText, 1036, "Bot-Tp")                                                                               \
    TEXT(kTopBottomText, 1037, "Tp-Bot")                                                                               \
    TEXT(kPanBottomText, 1038, "PanBot")                                                                               \
    TEXT(kYesText, 1039, "   Yes")                                                                                     \
    TEXT(kNoText, 1040, "    No")                                                                                      \
    TEXT(kTargetingText, 1041, "ApTrgt")                                                                               \
    TEXT(kShowText, 1042, "Show")                                                                                      \
    TEXT(kAllText, 1043, "All")                                                                                        \
    TEXT(kHideText, 1044, "Hide")                                                                                      \
    TEXT(kInactiveText, 1045, "Inactv")                                                                                \
    TEXT(kBlocksText, 1046, "Blocks")                                                                                  \
    TEXT(kWaveformText, 1047, "WaveF")                                                                                 \
    TEXT(kVolumeText, 1048, "Volume")                                                                                  \
    TEXT(kLeftPanText, 1049, "L Pan")                                                                                  \
    TEXT(kRightPanText, 1050, "R Pan")                                                                                 \
    TEXT(kPanText, 1051, "Pan")                                                                                        \
    TEXT(kPlugInText, 1052, "PI")                                                                                      \
    TEXT(kParam1Text, 1053, "Param1")                                                                                  \
    TEXT(kParam2Text, 1054, "Param2")                                                                                  \
    TEXT(kParam3Text, 1055, "Param3")                                                                                  \
    TEXT(kSafeText, 1056, "Safe")                                                                                      \
    TEXT(kBypassText, 1057, "Bypass")                                                                                  \
    TEXT(kLeftStreamText, 1058, "Left")                                                                                \
    TEXT(kLeftCenterStreamText, 1059, "LeftC")                                                                         \
    TEXT(kRightCenterStreamText, 1060, "RightC")                                                                       \
    TEXT(kRightStreamText, 1061, "Right")                                                                              \
    TEXT(kLeftSurroundStreamText, 1062, "LeftS")                                                                       \
    TEXT(kCenterSurroundStreamText, 1063, "CentS")                                                                     \
    TEXT(kRightSurroundStreamText, 1064, "RightS")                                                                     \
    TEXT(kLfeStreamText, 1065, "LFE")                                                                                  \
    TEXT(kCompareText, 1066, "Comp")                                                                                   \
    TEXT(kAutoEnableText, 1067, "AutoEn")                                                                              \
    TEXT(kLinkText, 1068, "Link")                                                                                      \
    TEXT(kStreamSelectText, 1069, "TargtS")                                                                            \
    TEXT(kSetEnableSelectText, 1070, "GroupS")                                                                         \
    TEXT(kStreamBypassText, 1071, "BypS")                                                                              \
    TEXT(kWindowsText, 1072, "ChanWn")                                                                                 \
    TEXT(kNotAvailableText, 1073, "N/A")                                                                               \
    TEXT(kNoPreText, 1074, "No Pre")                                                                                   \
    TEXT(kNoPanText, 1075, "No Pan")                                                                                   \
    TEXT(kMixText, 1076, "Mix")                                                                                        \
    TEXT(kEditText, 1077, "Edit")                                                                                      \
    TEXT(kBothText, 1078, "Both")                                                                                      \
    TEXT(kNormalText, 1079, "Normal")                                                                                  \
    TEXT(kSingleText, 1080, "Single")                                                                                  \
    TEXT(kMetersText, 1081, "Meters")                                                                                  \
    TEXT(kPreFaderText, 1082, "PreFad")                                                                                \
    TEXT(kPostFaderText, 1083, "PostFd")                                                                               \
    TEXT(kRightText, 1084, " Right")                                                                                   \
    TEXT(kNoInsertText, 1085, "No Ins")                                                                                \
    TEXT(kSendMetersText, 1086, "SndMtr")                                                                              \
    TEXT(kInsertMetersText, 1087, "InsMtr")                                                                            \
    TEXT(kOutputText, 1088, "Output")                                                                                  \
    TEXT(kTrackValueText, 1089, " Track")                                                                              \
    TEXT(kSuperfaderJustifyText, 1090, "CF Jus")                                                                       \
    TEXT(kFineText, 1091, "  Fine")                                                                                    \
    TEXT(kCustomText, 1092, "Custom")                                                                                  \
    TEXT(kMastersText, 1093, "Mastrs")                                                                                 \
    TEXT(kTransposeText, 1094, "Transp")                                                                               \
    TEXT(kOseText, 1095, "ose")                                                                                        \
    TEXT(kCenterMetersText, 1096, "CtrMtr")                                                                            \
    TEXT(kSetupText, 1097, "Setup")                                                                                    \
    /* Group 2: rotary speeds. */                                                                                      \
    TEXT(kSlowText, 2001, "  Slow")                                                                                    \
    TEXT(kMediumText, 2002, "Medium")                                                                                  \
    TEXT(kFastText, 2003, "  Fast")
// clang-format on

// Every text's id under its name: what a page's rows and `LoadLocalizedText` take.
namespace LibraryText {
// Turns one row of the list into one constant and leaves the row's text unused. The semicolon
// belongs to the macro because the rows have no separator between them. The constant is a signed
// 16-bit number, so an id has to stay at or below 32767. Two rows may share a text, as
// kCountOffText (86) and kOffText (92) both read "Off", but not a name, since the second
// definition would not compile. Notes inside the list have to be block comments: its lines are
// joined before comments are removed, so a // would swallow the rows after it.
#define TQV4_TEXT_ID(Name, Id, Text) inline constexpr std::int16_t Name = Id;
// The expansion has to come before the stream array and the assertion below, which use its
// constants. Where an index is added to an id, the ids must stay consecutive: send 2 is
// kSendALetterText + 2 = 8 + 2 = 10, the letter "C", so renumbering has to keep 7 to 12 together.
// The streams cannot be reached by adding, because their ids jump: index 1 is 1059, index 2 is
// kCenterText with 1028, a text shared with the settings, and index 3 is 1060. That array
// therefore has to be indexed, and its order matters, not the order of the ids.
TQV4_LIBRARY_TEXTS(TQV4_TEXT_ID)
#undef TQV4_TEXT_ID

// The names of a multi-mono plug-in's streams, in the order of their indices.
inline constexpr std::array<std::int16_t, 9> kStreamTexts = {
    kLeftStreamText,           kLeftCenterStreamText,    kCenterText,
    kRightCenterStreamText,    kRightStreamText,         kLeftSurroundStreamText,
    kCenterSurroundStreamText, kRightSurroundStreamText, kLfeStreamText,
};
// The letter of the main output, then those of the sends in their order: send s's is kSendALetterText + s.
static_assert(kSendALetterText == kMainLetterText + 1 && kSendELetterText == kSendALetterText + 4);
} // namespace LibraryText

namespace LibraryStrings {

// The second expansion of the same list, this time keeping id and text and dropping the name.
// Since constant and row come from one line, changing an id moves both together, and code that
// uses the name follows when it is rebuilt. The array has no written size, so the compiler counts
// the rows. Blanks go in exactly as typed, and they carry the layout: in kLoadingText "Session"
// and five blanks make 12 characters, two cells of six, so "Loading" begins in the third cell and
// "PleaseWait" in the fifth, where it breaks into "Please" and "Wait".
inline constexpr Sys_StringResource kTexts[] = {
#define TQV4_TEXT_ROW(Name, Id, Text) {Id, Text},
    TQV4_LIBRARY_TEXTS(TQV4_TEXT_ROW)
#undef TQV4_TEXT_ROW
};
// Stops the build when a row has a smaller id than the row before it, for example when a new group
// 0 text is added after the group 1 rows. Gaps are fine, such as the step from 100 to 1001 between
// groups. Equal neighbours also pass, because std::is_sorted only looks for a decrease, so giving
// each text its own id is up to whoever edits the list. Only these rows are checked: the character
// map entries are appended after them, and the whole table ascends as long as the ids here stay
// below 3001.
static_assert(std::is_sorted(std::begin(kTexts), std::end(kTexts),
                             [](const Sys_StringResource& a, const Sys_StringResource& b) { return a.id < b.id; }),
              "the rows stand in the order of their ids");

// Groups 3 and 4: one character each for the scribble character map.
inline constexpr std::uint32_t kCharMapGroups[][2] = {{3001, 3058}, {4001, 4057}};

// The lambda is called on the spot and, being the initializer of a constexpr variable, runs during
// compilation, so its result can serve as part of an array bound. Counting from kCharMapGroups
// keeps the number in step with the loop in LibraryStrings.cpp that writes these entries: both
// read the same pairs, so extending a group or adding one is a single edit there.
inline constexpr std::size_t kCharMapTextCount = [] {
    // Starts at zero, so with groups that hold no ids the total would be just the rows of kTexts.
    std::size_t count = 0;
    // Each pair names its first and its last id, both included, hence the + 1: 3058 - 3001 + 1 =
    // 58 for group 3 and 4057 - 4001 + 1 = 57 for group 4. The first id must not be above the
    // last, since the subtraction is unsigned and a swapped pair would give a huge count instead
    // of a negative one. The ranges should not overlap either: an id in two of them is counted
    // twice here and written twice into the table, so the sizes would still agree and nothing
    // would point to the repeated id.
    for (const auto& [first, last] : kCharMapGroups)
        count += last - first + 1;
    // With the two groups above this is 58 + 57 = 115.
    return count;
}();
// The length of the embedded table: 200 rows in kTexts plus 115 character map entries make 315,
// and one more row in the list makes it 316 with no edit here. LibraryStrings.cpp fills its array
// from the same two sources, so the sum and its loops have to change together. A third source
// needs a term here and a loop there: with the loop alone the writes would run past the end and
// the build would fail, while with the term alone the build would pass and the last entries would
// stay value-initialized, with no id or text of their own.
inline constexpr std::size_t kTextCount = std::size(kTexts) + kCharMapTextCount;

} // namespace LibraryStrings
