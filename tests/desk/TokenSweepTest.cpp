// Every token that Vandra sends for one of its values is heard. Each value of each of Vandra's tables (a track's,
// an output's, a pan control's, an insert's, a plug-in control's) is changed and changed back with `value` on the
// tracks that the strips show, in each view that shows them and with the EQ and dynamics panels on plug-ins, under
// `trace all`; a token that no listener of any unit heard is a fault of Vandra's, unless the short list below
// names it with the reason why no unit of this surface hears it.
#include "../banks/CenterDesk.h"
#include "../panner/PanDesk.h"

#include "host/Insert.h"
#include "host/Track.h"
#include "host/ValueNames.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <span>

namespace {

using banks::CenterDesk;

// What Vandra announces and no unit of this surface hears: (holder, value, token) with the reason.
struct Unheard {
    const char* holders;
    const char* values;
    const char* token;
    const char* reason;
};
constexpr Unheard kUnheard[] = {
    {"main send", "panlinked paninvertfront paninvertrear paninvertfrontrear", "CURV TPLN",
     "the pan section hears an output's pan link and inversion flags; the center section builds none"},
    {"main send", "pannereditor", "CURV TPEC",
     "the panners hear which of an output's panner editors is shown; the center section builds no pan section"},
    {"main", "postfader", "CURV TSPR",
     "the main output has no use for a pre or post fader tap: only a send's shows, and its row hears it"},
};

// Words joined by blanks: a script's line, or a key of the maps below.
std::string Joined(std::initializer_list<std::string_view> words) {
    std::string joined;
    for (const std::string_view word : words)
        joined.append(joined.empty() ? "" : " ").append(word);
    return joined;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The tokens of a trace, "CLASS ID", each with the most listeners that heard it on any unit.
std::map<std::string, std::size_t> HeardTokens(const std::vector<std::string>& trace) {
    std::map<std::string, std::size_t> heard;
    for (const std::string& line : trace) {
        const std::vector<std::string> w = Words(line);
        if (w.size() < 6 || w[0] != "token" || w[w.size() - 2] != "heard") continue;
        std::size_t& most = heard[w[1] + " " + w[2]];
        most = std::max(most, static_cast<std::size_t>(std::stoul(w.back())));
    }
    return heard;
}

class TokenSweepTest : public CenterDesk {
protected:
    // A token that a value's change sent: "HOLDER VALUE CLASS ID", e.g. "send headroom CURV HRCR".
    struct Sent {
        std::size_t heard = 0;
        // The first line that sent it, with the view it was played in.
        std::string where;
    };

    // Changes one value and changes it back, noting the tokens that each change sent and who heard them.
    void Sweep(const std::string& holder, const std::string& path, std::string_view value, std::int32_t now,
               const std::string& view) {
        for (const std::int32_t number : {now + 1, now}) {
            const std::string line = Joined({"value", path, value, std::to_string(number)});
            desk.TakeTrace();
            desk.Run(line);
            const auto tokens = HeardTokens(desk.TakeTrace());
            if (!tokens.empty()) mReached.insert(Joined({holder, value}));
            mSwept.insert(Joined({holder, value}));
            for (const auto& [token, heard] : tokens) {
                Sent& sent = mSent[Joined({holder, value, token})];
                if (sent.where.empty()) sent.where = Joined({line, "in", view});
                sent.heard = std::max(sent.heard, heard);
            }
        }
    }

    // Every value of every table on a track: its outputs with their pan controls, its plug-ins with two of their
    // controls; the track's own values last, as some of them change the strip's view.
    void SweepTrack(std::uint32_t id, const std::string& view) {
        const vandra::Track& track = *Host().GetSession().FindTrack(id);
        const std::string t = std::to_string(id) + " ";
        for (std::int16_t send = -1; send < TTrackDataIf::kNumSends; ++send) {
            const bool main = send < 0;
            const TOutputSectionDataIf* output = track.GetOutput(main, send);
            if (output == nullptr) continue;
            const std::string holder = main ? "main" : "send";
            const std::string path = t + (main ? "main" : "send " + std::to_string(send));
            for (std::size_t v = 0; v < kNumOutputValues; ++v)
                Sweep(holder, path, vandra::kOutputValueNames[v], output->GetOutputValue(static_cast<EOutputValue>(v)),
                      view);
            for (std::uint32_t code = 0; code < 2 * kNumPanControlTypes; ++code) {
                const auto type = static_cast<EPanControlType>(code % kNumPanControlTypes);
                const bool firstSide = code < kNumPanControlTypes;
                if (!output->HasPanControl(type, firstSide)) continue;
                for (std::size_t v = 0; v < kNumPanValues; ++v)
                    Sweep(holder + " pan", path + " pan " + std::to_string(code), vandra::kPanValueNames[v],
                          output->GetPanValue(type, firstSide, static_cast<EPanValue>(v)), view);
            }
        }
        for (std::int16_t index = 0; index < TTrackDataIf::kNumInserts; ++index) {
            const vandra::Insert* insert = track.FindInsert(index);
            if (insert == nullptr || !insert->HasPlugIn()) continue;
            const std::string path = t + "insert " + std::to_string(index);
            for (std::size_t v = 0; v < kNumInsertValues; ++v)
                Sweep("insert", path, vandra::kInsertValueNames[v],
                      insert->GetInsertValue(static_cast<EInsertValue>(v)), view);
            for (std::int32_t control = 1; control <= std::min<std::int32_t>(2, insert->GetNumControls()); ++control)
                for (std::size_t v = 0; v < kNumPlugInControlValues; ++v)
                    Sweep("control", path + " control " + std::to_string(control), vandra::kPlugInControlValueNames[v],
                          insert->GetControlValue(0, control, static_cast<EPlugInControlValue>(v)), view);
        }
        for (std::size_t v = 0; v < kNumTrackValues; ++v)
            Sweep("track", std::to_string(id), vandra::kTrackValueNames[v],
                  track.GetTrackValue(static_cast<ETrackValue>(v)), view);
    }

    // The entries of the list, one for each holder, value and token, each with its reason.
    static std::map<std::string, std::string> Listed() {
        std::map<std::string, std::string> listed;
        for (const Unheard& entry : kUnheard)
            for (const std::string& holder : Words(entry.holders))
                for (const std::string& value : Words(entry.values))
                    listed[Joined({holder, value, entry.token})] = entry.reason;
        return listed;
    }

    std::map<std::string, Sent> mSent;
    // Each value swept ("send headroom"), and those whose change some unit was told of.
    std::set<std::string> mSwept;
    std::set<std::string> mReached;
};

// The tracks that hold what the strips show: outputs with sends and panners of every kind, plug-ins.
constexpr std::uint32_t kFeaturedTracks = 8;

TEST_F(TokenSweepTest, EveryTokenThatVandraSendsForAValueIsHeardOrListedWithItsReason) {
    struct View {
        const char* name;
        const char* script;
    };
    // The insert view on Kick's compressor, Snare's gate and Keys' delay; the panels on Kick's EQ and compressor.
    const View views[] = {
        {"the default view", ""},
        {"the sends view", "tap global1.sends\n"},
        {"the pan view", "tap global1.pan\n"},
        {"the insert-name view", "tap global1.insert\n"},
        {"the insert view", "tap strip1.control.select2\ntap strip2.control.select1\ntap strip4.control.select1\n"},
        {"the EQ panel", "offer focus 1 insert 0\noffer dyn 1 insert 1\n"},
    };
    desk.SetTrace(desk::Desk::TraceLevel::All);
    for (const View& view : views) {
        std::ostringstream errors;
        ASSERT_EQ(desk.PlayScript(view.script, view.name, errors), 0) << errors.str();
        for (std::uint32_t id = 1; id <= kFeaturedTracks; ++id)
            SweepTrack(id, view.name);
    }
    desk.SetTrace(false);
    EXPECT_EQ(mReached, mSwept) << "a value whose change reached no unit in any view";

    const std::map<std::string, std::string> listed = Listed();
    for (const auto& [token, sent] : mSent) {
        const auto entry = listed.find(token);
        const bool isListed = entry != listed.end();
        if (sent.heard == 0)
            EXPECT_TRUE(isListed) << token << ": heard by no listener of any unit, first sent by " << sent.where;
        else
            EXPECT_FALSE(isListed) << token << ": listed as unheard (" << entry->second << "), but heard ("
                                   << sent.where << ")";
    }
    for (const auto& [entry, reason] : listed)
        EXPECT_TRUE(mSent.contains(entry)) << entry << ": listed (" << reason << "), but never sent";
}

// The pan section's tokens stand in the list because no unit of this surface builds it: a center section that does
// hears them, for the main output and for a send that its first pan strip shows.
class PanTokensTest : public panner::PanDesk {
protected:
    std::map<std::string, std::size_t> Play(const std::string& line) {
        desk.SetTrace(desk::Desk::TraceLevel::All);
        desk.TakeTrace();
        desk.Run(line);
        desk.SetTrace(false);
        return HeardTokens(desk.TakeTrace());
    }
};

TEST_F(PanTokensTest, APanSectionHearsTheListedPanTokens) {
    for (const std::string output : {"main", "send 1"}) {
        desk.Run("offer focus 1 " + output);
        ASSERT_EQ(Center().GetTrackDataIf(kFirst), &Track(panner::kKick)) << output;
        for (const Unheard& entry : kUnheard) {
            if (std::string_view(entry.token) == "CURV TSPR") continue;
            for (const std::string& value : Words(entry.values))
                EXPECT_GE(Play(Joined({"value 1", output, value, "1"}))[entry.token], 1u) << output << " " << value;
        }
    }
}

} // namespace
