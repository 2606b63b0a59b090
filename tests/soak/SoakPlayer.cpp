#include "SoakPlayer.h"

#include "core/TQV4_CenterSection.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_FaderPack.h"
#include "desk/ElementResolver.h"
#include "host/HostStateField.h"
#include "host/Insert.h"
#include "host/Output.h"
#include "host/Track.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <sstream>
#include <string_view>

namespace soak {
namespace {

using namespace SurfaceLayout;

constexpr std::size_t kMostHeld = 3;
// Longer than any hold, timed display or pending flash of the surface.
constexpr std::uint32_t kRestTicks = 360;
// The flash phase turns every 16 ticks and the quick flash every 4.
constexpr std::uint32_t kFlashTurnTicks = 16;
constexpr std::chrono::seconds kShrinkTime{180};

bool TakesSwitches(std::int16_t type) {
    return type == kSwitch || type == kFader || type == kRotary || type == kRingRotary;
}

bool IsTurned(std::int16_t type) { return type == kRotary || type == kRingRotary || type == kJogWheel; }

// What Vandra lets a person set, within values that the surface shows apart. Saving and loading are left to the
// session lines, and the master machine to Vandra's transport (Mach 1): set as bare state, it would leave the
// transport running on a machine that is no longer the master.
struct HostChoice {
    std::string_view field;
    std::uint32_t values;
};
constexpr std::array kHostChoices{
    HostChoice{"modifier1", 2},  HostChoice{"modifier2", 2}, HostChoice{"modifier3", 2},  HostChoice{"modifier4", 2},
    HostChoice{"transport", 7},  HostChoice{"dialog", 3},    HostChoice{"record", 2},     HostChoice{"online", 2},
    HostChoice{"preroll", 2},    HostChoice{"postroll", 2},  HostChoice{"timeentry", 4},  HostChoice{"loop", 2},
    HostChoice{"recordmode", 3}, HostChoice{"editmode", 4},  HostChoice{"undo", 2},       HostChoice{"redo", 2},
    HostChoice{"clip", 2},       HostChoice{"link", 2},      HostChoice{"mainformat", 4}, HostChoice{"autoinput", 2},
};
// What Vandra's automation window sets: the enables, write-to and the suspensions.
constexpr std::array kAutomationChoices{
    HostChoice{"autovolume", 2},
    HostChoice{"autopan", 2},
    HostChoice{"automute", 2},
    HostChoice{"autosendlevel", 2},
    HostChoice{"autosendmute", 2},
    HostChoice{"autosendpan", 2},
    HostChoice{"autoplugin", 2},
    HostChoice{"writeto", 4},
    HostChoice{"autosuspended", 2},
    HostChoice{"mixgroupssuspended", 2},
    HostChoice{"editgroupssuspended", 2},
};

// The names that Vandra gives a track from its windows: the built-in session's own, so that a track may get its name
// back, and names longer than a display cell.
constexpr std::array kTrackNames{"Kick", "Snare", "Bass", "Keys", "Choir", "Lead", "Pad", "Overheads", "RoomMics"};

// Vandra's own values, as its automation or audio changes them, within values that the surface shows apart: a
// value of a track, of an output, of an output's pan control, of an insert or of a plug-in control. Touches are
// left to the surface, which lets go of what it touched.
struct ValueChoice {
    std::string_view field;
    std::int32_t lowest;
    std::uint32_t values;
};
constexpr std::array kTrackValueChoices{
    ValueChoice{"solo", 0, 2},           ValueChoice{"recordenable", 0, 2},   ValueChoice{"inputmonitor", 0, 2},
    ValueChoice{"automationmode", 0, 5}, ValueChoice{"automationtrim", 0, 2}, ValueChoice{"automationrecording", 0, 2},
    ValueChoice{"punchready", 0, 2},     ValueChoice{"inactive", 0, 2},       ValueChoice{"selected", 0, 2},
};
constexpr std::array kOutputValueChoices{
    ValueChoice{"mute", 0, 2},         ValueChoice{"nulllevel", -1, 3},    ValueChoice{"levelautostate", 0, 3},
    ValueChoice{"clip", 0, 2},         ValueChoice{"recordprotect", 0, 2}, ValueChoice{"nulllfe", -1, 3},
    ValueChoice{"lfeautostate", 0, 3},
};
constexpr std::array kPanValueChoices{ValueChoice{"null", -1, 3}, ValueChoice{"autostate", 0, 3}};
constexpr std::array kInsertValueChoices{
    ValueChoice{"bypass", 0, 3}, ValueChoice{"bypassautostate", 0, 3}, ValueChoice{"masterbypassautoenable", 0, 2},
    ValueChoice{"clip", 0, 2},   ValueChoice{"recordprotect", 0, 2},
};
constexpr std::array kControlValueChoices{ValueChoice{"autostate", 0, 3}, ValueChoice{"autoenable", 0, 2},
                                          ValueChoice{"nullvalue", -1, 3}};
// The tracks of the session that hold what the surface shows: outputs with sends and panners, plug-ins.
constexpr std::uint32_t kFeaturedTracks = 8;
// Vandra offers targets to the strips that take them and to a few that play the packs.
constexpr std::array kOfferedStrips{"focus", "superfader", "eq", "dyn", "strip1", "strip2", "strip4"};

// `FIELD N` of one of the choices, by two numbers of the player.
template <std::size_t N>
std::string Choose(const std::array<ValueChoice, N>& choices, std::uint32_t which, std::uint32_t value) {
    const ValueChoice& choice = choices[which % N];
    return std::string(choice.field) + " " +
           std::to_string(choice.lowest + static_cast<std::int32_t>(value % choice.values));
}

std::string Describe(const desk::ElementState* state) {
    if (state == nullptr) return "nothing";
    std::ostringstream out;
    if (state->led) out << " led " << int{*state->led};
    if (state->fader) out << " fader " << *state->fader;
    if (state->ring) out << " ring " << std::hex << state->ring->first << '/' << state->ring->second << std::dec;
    if (state->cell)
        out << " cell \"" << std::string(state->cell->bytes.begin(), state->cell->bytes.end()) << "\" attribute "
            << int{state->cell->attribute};
    if (state->counter) out << " counter \"" << state->counter->text << '"';
    return out.str();
}

// What a re-sync must leave as it was: the meters move with time, and are left out; so are the counters while the
// transport plays, and the rings while they may show a meter.
bool SameShown(const desk::ElementState& a, const desk::ElementState& b, bool playing, bool ringMeters) {
    return a.led == b.led && a.fader == b.fader && a.cell == b.cell && (playing || a.counter == b.counter) &&
           (playing || ringMeters || a.ring == b.ring);
}

// The name a person gives a component of a unit, as a script writes it.
std::string NameOf(const desk::ElementResolver& resolver, std::size_t unit, TSRX_ComponentID id) {
    for (const auto& [setId, layout] : resolver.GetMap(unit).GetSets()) {
        for (const auto& entry : layout.entries) {
            if (entry.id.Second() != id.Second() || entry.id.First() > id.First()) continue;
            const int offset = id.First() - entry.id.First();
            std::string name = std::string(layout.name) + "." + entry.name;
            if (!layout.relative) {
                if (offset == 0) return name;
            } else if (std::string_view(layout.name) == "global") {
                if (offset < static_cast<int>(desk::ElementResolver::kGlobalCopies))
                    return "global" + std::to_string(offset + 1) + "." + entry.name;
            } else if (unit == desk::ElementResolver::kCenterUnit) {
                if (offset == desk::ElementResolver::kFocusStripIndex) return "focus." + name;
            } else if (offset < desk::ElementResolver::kStripsPerPack) {
                return "strip" +
                       std::to_string((unit - 1) * desk::ElementResolver::kStripsPerPack +
                                      static_cast<std::size_t>(offset) + 1) +
                       "." + name;
            }
        }
    }
    return desk::ElementResolver::UnitName(unit) + " (" + std::to_string(id.First()) + "," +
           std::to_string(id.Second()) + ")";
}

// The lights that the surface leaves as they were until their next sync, by the rules it keeps: the window keys
// hear of pan and mic-pre windows only under the names of the superfader's and the pan strips, so the window of a
// focus track that none of them shows relights its key only with the key's next sync.
bool IsLeftAsItWas(std::string_view element) { return element == "windows.pan" || element == "windows.micpre"; }

} // namespace

SoakPlayer::SoakPlayer(desk::Desk& desk, std::uint64_t seed)
    : mDesk(desk)
    , mAudit(desk)
    , mState(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    CollectInputs();
}

// ---- The inputs of the desk ------------------------------------------------------------------------------------

void SoakPlayer::CollectInputs() {
    const desk::ElementResolver& resolver = mDesk.GetResolver();
    auto add = [&](const std::string& prefix, const TSRX_ResourceMap::SetLayout& layout) {
        Section section;
        for (const auto& entry : layout.entries)
            if (TakesSwitches(entry.type) || IsTurned(entry.type))
                section.inputs.push_back({prefix + "." + entry.name, entry.type});
        if (!section.inputs.empty()) mSections.push_back(std::move(section));
    };
    for (const auto& [setId, layout] : resolver.GetMap(desk::ElementResolver::kCenterUnit).GetSets()) {
        const std::string name = layout.name;
        if (name == "global") {
            for (std::size_t copy = 1; copy <= desk::ElementResolver::kGlobalCopies; ++copy)
                add("global" + std::to_string(copy), layout);
        } else if (layout.relative) {
            add("focus." + name, layout);
        } else {
            add(name, layout);
        }
    }
    const std::size_t packs = resolver.GetNumPacks();
    for (const auto& [setId, layout] : resolver.GetMap(1).GetSets()) {
        const std::string name = layout.name;
        if (layout.relative) {
            // A few strips of each pack stand for all of them: the first, one in the middle and the last.
            for (std::size_t pack = 0; pack < packs; ++pack)
                for (std::size_t strip : {1u, 8u, 16u})
                    add("strip" + std::to_string(pack * desk::ElementResolver::kStripsPerPack + strip) + "." + name,
                        layout);
        } else {
            for (std::size_t pack = 1; pack <= packs; ++pack)
                add("pack" + std::to_string(pack) + "." + name, layout);
        }
    }
}

// ---- Playing ---------------------------------------------------------------------------------------------------

std::uint32_t SoakPlayer::Next() {
    // xorshift64*: the same numbers on every machine, which the standard's distributions do not promise.
    mState ^= mState >> 12;
    mState ^= mState << 25;
    mState ^= mState >> 27;
    return static_cast<std::uint32_t>((mState * 0x2545F4914F6CDD1Dull) >> 32);
}

void SoakPlayer::Play(const std::string& line) {
    mLines.push_back(line);
    mAudit.NoteLine(line);
    if (line != "session reopen") {
        mDesk.Run(line);
        return;
    }
    const ReopenSnapshot before = TakeReopenSnapshot();
    mDesk.Run(line);
    CheckReopen(before);
}

void SoakPlayer::PlayBurst(std::size_t events) {
    if (!mDesk.GetHost().IsSessionOpen() && Chance(90)) Play("session open");
    for (std::size_t i = 0; i < events; ++i)
        PlayEvent();
    LetGo();
}

void SoakPlayer::PlayEvent() {
    const std::uint32_t roll = Below(1000);
    if (roll < 800) {
        const Section& section = mSections[Below(static_cast<std::uint32_t>(mSections.size()))];
        PlayInput(section.inputs[Below(static_cast<std::uint32_t>(section.inputs.size()))]);
    } else if (roll < 900) {
        Play("wait " + std::to_string(1 + Below(Chance(5) ? 400 : 20)));
    } else if (roll < 960) {
        PlayHostEvent();
    } else if (roll < 980 && !mHeld.empty()) {
        Play("release " + mHeld.front());
        mHeld.erase(mHeld.begin());
    } else if (roll < 990) {
        Play(mDesk.GetHost().IsSessionOpen() ? "session reopen" : "session open");
    } else if (roll < 995) {
        LetGo();
        Play("restart");
        Play("session open");
    } else {
        LetGo();
        Play(mDesk.GetHost().IsSessionOpen() ? "session close" : "session open");
    }
}

void SoakPlayer::PlayInput(const Input& input) {
    const auto held = std::find(mHeld.begin(), mHeld.end(), input.name);
    if (held != mHeld.end()) {
        // A held control goes on being played, or is let go.
        if (input.type == kFader && Chance(70)) {
            Play("move " + input.name + " " + std::to_string(Below(1024)));
        } else if (IsTurned(input.type) && Chance(70)) {
            Play("turn " + input.name + " " + std::to_string(static_cast<std::int32_t>(Below(9)) - 4));
        } else {
            Play("release " + input.name);
            mHeld.erase(held);
        }
        return;
    }
    if (input.type == kFader) {
        Play("move " + input.name + " " + std::to_string(Below(1024)));
        return;
    }
    if (input.type == kJogWheel || (IsTurned(input.type) && Chance(60))) {
        Play("turn " + input.name + " " +
             std::to_string(static_cast<std::int32_t>(Below(Chance(10) ? 65 : 9)) - (Chance(10) ? 32 : 4)));
        return;
    }
    if (mHeld.size() < kMostHeld && Chance(25)) {
        Play("press " + input.name);
        mHeld.push_back(input.name);
    } else {
        Play("tap " + input.name);
    }
}

void SoakPlayer::PlayHostEvent() {
    const std::uint32_t roll = Below(100);
    if (mDesk.GetHost().IsSessionOpen() && roll < 40) {
        PlayValueEvent();
    } else if (mDesk.GetHost().IsSessionOpen() && roll < 55) {
        PlayOffer();
    } else if (mDesk.GetHost().IsSessionOpen() && roll < 62) {
        Play("host track " + std::to_string(1 + Below(Chance(80) ? kFeaturedTracks : 96)) + " armed " +
             std::to_string(Below(2)));
    } else if (mDesk.GetHost().IsSessionOpen() && roll < 65) {
        PlayTrackEvent();
    } else if (roll < 69) {
        Play("host machinetrackenable " + std::to_string(Below(2)));
    } else {
        const auto which = Below(static_cast<std::uint32_t>(kHostChoices.size() + kAutomationChoices.size()));
        const HostChoice& choice =
            which < kHostChoices.size() ? kHostChoices[which] : kAutomationChoices[which - kHostChoices.size()];
        Play("host " + std::string(choice.field) + " " + std::to_string(Below(choice.values)));
    }
}

void SoakPlayer::PlayTrackEvent() {
    const std::string track = "host track " + std::to_string(1 + Below(Chance(80) ? kFeaturedTracks : 96));
    // The superfader bank's track-arm view hears no new name, and shows it only at its next sync: a rename is
    // played while the bank stands in another mode.
    const auto* center = dynamic_cast<const TQV4_Controller*>(mDesk.GetUnit(desk::ElementResolver::kCenterUnit));
    const bool trackArm = center != nullptr && center->GetGlobalSuperfaderMode() == SuperfaderMode::TrackArm;
    if (Chance(50) && !trackArm) {
        Play(track + " name " + kTrackNames[Below(static_cast<std::uint32_t>(kTrackNames.size()))]);
        return;
    }
    // Mostly made targetable again, so that Vandra's offers keep reaching the strips.
    Play(track + " targetable " + (Chance(60) ? "1" : "0"));
}

void SoakPlayer::PlayValueEvent() {
    const auto id = 1 + Below(Chance(85) ? kFeaturedTracks : 96);
    const vandra::Track& track = *mDesk.GetHost().GetSession().FindTrack(id);
    const std::string value = "value " + std::to_string(id) + " ";
    auto choose = [this](const auto& choices) {
        const std::uint32_t which = Next();
        return Choose(choices, which, Next());
    };
    // The output, insert or control to change, when the track has one; else a value of the track itself.
    const auto send = static_cast<std::int16_t>(Below(TTrackDataIf::kNumSends));
    const bool main = Chance(50);
    const TOutputSectionDataIf* output = track.GetOutput(main, send);
    const std::string outputPath = main ? "main " : "send " + std::to_string(send) + " ";
    const auto index = static_cast<std::int16_t>(Below(TTrackDataIf::kNumInserts));
    const vandra::Insert* insert = track.FindInsert(index);
    const bool plugIn = insert != nullptr && insert->HasPlugIn();
    const std::string insertPath = "insert " + std::to_string(index) + " ";
    switch (Below(5)) {
    case 1:
        if (output != nullptr) return Play(value + outputPath + choose(kOutputValueChoices));
        break;
    case 2: {
        const auto type = static_cast<EPanControlType>(Below(kNumPanControlTypes));
        const bool firstSide = Chance(70);
        if (output != nullptr && output->HasPanControl(type, firstSide))
            return Play(value + outputPath + "pan " + std::to_string(type + (firstSide ? 0 : kNumPanControlTypes)) +
                        " " + choose(kPanValueChoices));
        break;
    }
    case 3:
        if (plugIn) return Play(value + insertPath + choose(kInsertValueChoices));
        break;
    case 4:
        if (plugIn && insert->GetNumControls() > 0)
            return Play(value + insertPath + "control " +
                        std::to_string(1 + Below(static_cast<std::uint32_t>(insert->GetNumControls()))) + " " +
                        choose(kControlValueChoices));
        break;
    default:
        break;
    }
    Play(value + choose(kTrackValueChoices));
}

void SoakPlayer::PlayOffer() {
    std::string line = std::string("offer ") + kOfferedStrips[Below(kOfferedStrips.size())] + " " +
                       std::to_string(1 + Below(kFeaturedTracks)) + " ";
    switch (Below(4)) {
    case 0:
        line += "main";
        break;
    case 1:
        line += "send " + std::to_string(Below(TTrackDataIf::kNumSends));
        break;
    default:
        line += "insert " + std::to_string(Below(TTrackDataIf::kNumInserts));
        if (Chance(20)) line += " stream " + std::to_string(Below(2));
        break;
    }
    Play(line);
}

void SoakPlayer::LetGo() {
    while (!mHeld.empty()) {
        Play("release " + mHeld.back());
        mHeld.pop_back();
    }
    // A person also lets go of the computer's modifier keys, and answers its dialog.
    for (std::string_view field : {"modifier1", "modifier2", "modifier3", "modifier4", "dialog"})
        if (mDesk.GetHost().GetState(field) != 0) Play("host " + std::string(field) + " 0");
    Play("wait " + std::to_string(kRestTicks));
}

void SoakPlayer::Replay(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        if (line.starts_with("press ")) mHeld.push_back(line.substr(6));
        if (line.starts_with("release ")) std::erase(mHeld, line.substr(8));
        Play(line);
    }
    LetGo();
}

std::vector<std::string> SoakPlayer::Shrink(const std::vector<std::string>& lines, std::size_t packs, DeskMaker make) {
    auto fails = [&](const std::vector<std::string>& script, std::vector<std::string>* played) {
        const std::unique_ptr<desk::Desk> desk = make(packs);
        SoakPlayer player(*desk, 0);
        try {
            player.Replay(script);
        } catch (const std::exception&) {
            // A line that no longer fits what is left (a release without its press) is not this fault.
            return false;
        }
        if (played != nullptr) *played = player.GetLines();
        return !player.CheckAtRest().empty();
    };
    // The shortest failing beginning first, then whatever runs of lines can go from it, halving the runs.
    std::size_t good = 0;
    std::size_t bad = lines.size();
    while (bad - good > 1) {
        const std::size_t middle = good + (bad - good) / 2;
        (fails({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(middle)}, nullptr) ? bad : good) = middle;
    }
    std::vector<std::string> kept(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(bad));
    if (!fails(kept, nullptr)) return lines;
    // Removing runs is given a few minutes; what is left by then still fails and is written.
    const auto deadline = std::chrono::steady_clock::now() + kShrinkTime;
    for (std::size_t run = kept.size() / 2; run >= 1 && std::chrono::steady_clock::now() < deadline; run /= 2) {
        for (std::size_t start = 0; start + run <= kept.size() && std::chrono::steady_clock::now() < deadline;) {
            std::vector<std::string> fewer(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(start));
            fewer.insert(fewer.end(), kept.begin() + static_cast<std::ptrdiff_t>(start + run), kept.end());
            if (fails(fewer, nullptr))
                kept = std::move(fewer);
            else
                start += run;
        }
    }
    std::vector<std::string> played;
    fails(kept, &played);
    return played;
}

std::string SoakPlayer::Script() const {
    std::ostringstream out;
    out << "# halvern-desk --packs " << mDesk.GetNumPacks() << " SCRIPT\n";
    for (const auto& line : mLines)
        out << line << '\n';
    return out.str();
}

// ---- At rest ---------------------------------------------------------------------------------------------------

std::vector<std::string> SoakPlayer::CheckAtRest() {
    std::vector<std::string> problems;
    problems.swap(mReopenProblems);
    if (!mDesk.GetHost().GetTokenTask().IsIdle())
        problems.push_back(std::to_string(mDesk.GetHost().GetTokenTask().GetPending()) + " tokens still queued");
    CheckHost(problems);
    CheckMeters(problems);
    CheckGlobalModes(problems);
    CheckResync(problems);
    for (std::string& finding : mAudit.TakeFindings([this](std::size_t unit, TSRX_ComponentID id) {
             return desk::ElementResolver::UnitName(unit) + " " + NameOf(mDesk.GetResolver(), unit, id);
         }))
        problems.push_back(std::move(finding));
    return problems;
}

// ---- After a reopen ----------------------------------------------------------------------------------------------

namespace {
std::vector<std::uint8_t> StateOf(TSRX_Controller& unit, TSRX_ComponentSet& strip) {
    std::array<std::uint8_t, LocalStateBlock::kCapacity> bytes{};
    const std::size_t used = unit.SaveLocalState(strip, bytes);
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(used)};
}
} // namespace

SoakPlayer::ReopenSnapshot SoakPlayer::TakeReopenSnapshot() const {
    ReopenSnapshot snapshot;
    snapshot.open = mDesk.GetHost().IsSessionOpen();
    if (!snapshot.open) return snapshot;
    auto* center = dynamic_cast<TQV4_CenterSection*>(mDesk.GetUnit(desk::ElementResolver::kCenterUnit));
    if (center == nullptr) return snapshot;
    snapshot.channelStripMode = center->GetGlobalChannelStripMode() != ChannelStripMode::Normal;
    if (const TTrackDataIf* focus = center->GetTrackDataIf(TQV4_CenterSection::kFocusStrip))
        if (TSRX_ComponentSet* strip = center->GetSubSet(TQV4_CenterSection::kChannelStrip))
            snapshot.shown[{desk::ElementResolver::kCenterUnit, TQV4_FaderPack::kMainBankView, focus->GetUniqueID(),
                            Sys_Umid()}] = StateOf(*center, *strip);
    for (std::size_t unit = 1; unit <= mDesk.GetNumPacks(); ++unit) {
        auto* pack = dynamic_cast<TQV4_FaderPack*>(mDesk.GetUnit(unit));
        if (pack == nullptr) continue;
        for (std::uint32_t selector = 0; selector <= TQV4_FaderPack::kLastView; ++selector)
            pack->GetSavedStates(selector)->ForEach(
                [&](const TQV4_SavedStripStates::Key& key, const LocalStateBlock& b) {
                    const auto used = b.Used();
                    snapshot.saved[{unit, selector, key.first, key.second}] = {used.begin(), used.end()};
                });
        for (std::int16_t s = 0; s < pack->GetNumStrips(); ++s) {
            const TTrackDataIf* track = pack->GetTrackDataIf(s);
            std::uint32_t selector = 0;
            if (track == nullptr || !pack->SelectorOf(s, selector)) continue;
            snapshot.shown[{unit, selector, track->GetUniqueID(), pack->GetBankStripInstanceID(s)}] =
                StateOf(*pack, *pack->GetSubSet(s));
        }
    }
    return snapshot;
}

std::string SoakPlayer::TrackName(const Sys_Umid& track) const {
    const TTrackDataIf* found = mDesk.GetHost().GetSession().FindTrack(track);
    char name[32] = {};
    if (found != nullptr) found->GetName(name);
    return found != nullptr ? std::string(name) : std::string("a track that is gone");
}

void SoakPlayer::CheckReopen(const ReopenSnapshot& before) {
    if (!before.open) return;
    const ReopenSnapshot after = TakeReopenSnapshot();
    const auto where = [&](const auto& key) {
        const auto& [unit, selector, track, instance] = key;
        return desk::ElementResolver::UnitName(unit) + ": " + TrackName(track) + " in view " +
               std::to_string(selector) + (instance.IsNull() ? "" : " (own instance)");
    };
    // Every strip that shows a track in a saved view has a saved state.
    for (const auto& [key, state] : after.shown)
        if (std::get<0>(key) != desk::ElementResolver::kCenterUnit && !after.saved.contains(key))
            mReopenProblems.push_back(where(key) + ": shown after the reopen with no saved state");
    // What was saved for tracks that no strip shows lies untouched.
    for (const auto& [key, state] : before.saved) {
        const auto& [unit, selector, track, instance] = key;
        bool shown = false;
        for (const auto* strips : {&before.shown, &after.shown})
            for (std::size_t u = 0; u <= mDesk.GetNumPacks() && !shown; ++u)
                shown = strips->contains({u, selector, track, instance});
        const auto kept = after.saved.find(key);
        if (!shown && (kept == after.saved.end() || kept->second != state))
            mReopenProblems.push_back(where(key) + ": its saved state changed at the reopen, unshown");
    }
    // What a strip showed comes back, and its saved state with it. A session opens with no channel-strip mode, so a
    // strip shown under one comes back in the view that the mode's end gives, which it saves anew.
    if (before.channelStripMode) return;
    for (const auto& [key, state] : before.shown) {
        const auto now = after.shown.find(key);
        if (now == after.shown.end()) continue;
        if (now->second != state)
            mReopenProblems.push_back(where(key) + ": shows another state than before the reopen");
        if (std::get<0>(key) == desk::ElementResolver::kCenterUnit) continue;
        const auto saved = before.saved.find(key);
        const auto kept = after.saved.find(key);
        if (saved != before.saved.end() && kept != after.saved.end() && kept->second != saved->second)
            mReopenProblems.push_back(where(key) + ": its saved state changed at the reopen");
    }
}

void SoakPlayer::CheckHost(std::vector<std::string>& problems) const {
    const vandra::Host& host = mDesk.GetHost();
    for (std::uint32_t key : host.GetTransport().GetHeldKeys())
        problems.push_back("Vandra holds key " + std::to_string(key) + " down");
    for (std::uint32_t code : host.GetTransport().GetHeldModifiers())
        problems.push_back("Vandra holds modifier " + std::to_string(code) + " down");

    const vandra::Session& session = host.GetSession();
    for (std::uint32_t id = 1; id <= session.GetNumTracks(); ++id) {
        const vandra::Track* track = session.FindTrack(id);
        if (track == nullptr) continue;
        auto output = [&](bool main, std::int16_t send) {
            const TOutputSectionDataIf* out = track->GetOutput(main, send);
            if (out == nullptr) return;
            const std::string where = track->GetName() + (main ? " main" : " send " + std::to_string(send));
            if (out->IsLevelTouched(0)) problems.push_back(where + " level touched");
            if (out->IsLFETouched(0)) problems.push_back(where + " LFE touched");
            for (std::uint32_t type = 0; type < kNumPanControlTypes; ++type)
                for (bool side : {true, false})
                    if (out->IsPanControlTouched(static_cast<EPanControlType>(type), side, 0))
                        problems.push_back(where + " pan " + std::to_string(type) + " touched");
        };
        output(true, 0);
        for (std::int16_t send = 0; send < TTrackDataIf::kNumSends; ++send)
            output(false, send);
        for (std::int16_t index = 0; index < TTrackDataIf::kNumInserts; ++index) {
            const vandra::Insert* insert = track->FindInsert(index);
            if (insert == nullptr) continue;
            for (std::int16_t stream = 0; stream < insert->GetNumStreams(); ++stream)
                for (std::int32_t control = 1; control <= insert->GetNumControls(); ++control)
                    if (insert->GetControlValue(stream, control, EPlugInControlValue::Touch) != 0)
                        problems.push_back(track->GetName() + " insert " + std::to_string(index) + " control " +
                                           std::to_string(control) + " touched");
        }
    }
}

void SoakPlayer::CheckMeters(std::vector<std::string>& problems) const {
    const vandra::MeterSubscriptions& meters = mDesk.GetHost().GetMeterSubscriptions();
    auto shows = [](const TSRX_Controller* unit, std::int16_t strip, std::uint32_t track) {
        const TTrackDataIf* shown = unit->GetTrackDataIf(strip);
        return shown != nullptr && shown->GetTrackID() == track;
    };
    for (const auto& m : meters.GetOutputs())
        if (!shows(m.unit, m.strip, m.track))
            problems.push_back(std::string(m.unit->GetName()) + " strip " + std::to_string(m.strip) +
                               " asks for the meters of track " + std::to_string(m.track) +
                               (m.main ? " main" : " send " + std::to_string(m.send)) + " channel " +
                               std::to_string(m.channel) + ", which it does not show");
    for (const auto& m : meters.GetPlugIns())
        if (!shows(m.unit, m.strip, m.track) || m.unit->GetInsertSectionDataIf(m.strip, m.insert) == nullptr)
            problems.push_back(std::string(m.unit->GetName()) + " strip " + std::to_string(m.strip) +
                               " asks for a plug-in meter of track " + std::to_string(m.track) + " insert " +
                               std::to_string(m.insert) + ", which it does not show");
}

void SoakPlayer::CheckGlobalModes(std::vector<std::string>& problems) const {
    const auto* center = dynamic_cast<const TQV4_Controller*>(mDesk.GetUnit(desk::ElementResolver::kCenterUnit));
    if (center == nullptr) return;
    for (std::size_t unit = 1; unit <= mDesk.GetNumPacks(); ++unit) {
        const auto* pack = dynamic_cast<const TQV4_Controller*>(mDesk.GetUnit(unit));
        if (pack != nullptr && !pack->HasSameGlobalModes(*center))
            problems.push_back(desk::ElementResolver::UnitName(unit) + " and the center hold other global modes");
    }
}

void SoakPlayer::CheckResync(std::vector<std::string>& problems) {
    // A flashing light shows the flash phase, and a re-sync lights it at once until the phase turns: the two
    // pictures are compared two whole phases apart, when every flashing light is back in step. Counters run on
    // while the transport plays, and a ring may show a meter: both are compared only while it stands, and the
    // rings only while the strips' ring meters are off. An encoder and its ring meter draw the same ring, the
    // meter at each meter pass, so a ring at rest shows whichever drew last.
    std::vector<std::map<TSRX_ComponentID, desk::ElementState>> before;
    for (std::size_t unit = 0; unit <= mDesk.GetNumPacks(); ++unit) {
        before.push_back(mDesk.GetImage(unit).GetStates());
        TSRX_Controller* controller = mDesk.GetUnit(unit);
        controller->ClearComponentsCache(true);
        controller->SyncComponents(true);
    }
    Play("wait " + std::to_string(kFlashTurnTicks * 2));
    const bool playing = mDesk.GetHost().GetAppState().GetTransportState() != AppStateRecord::kStopped;
    const auto* center = dynamic_cast<const TQV4_Controller*>(mDesk.GetUnit(desk::ElementResolver::kCenterUnit));
    const bool ringMeters =
        center != nullptr && (center->GetGlobalChannelStripSendMeters() || center->GetGlobalChannelStripInsertMeters());
    for (std::size_t unit = 0; unit <= mDesk.GetNumPacks(); ++unit) {
        for (const auto& [id, after] : mDesk.GetImage(unit).GetStates()) {
            const auto was = before[unit].find(id);
            if (IsLeftAsItWas(NameOf(mDesk.GetResolver(), unit, id))) continue;
            if (was != before[unit].end() && SameShown(was->second, after, playing, ringMeters)) continue;
            problems.push_back(NameOf(mDesk.GetResolver(), unit, id) + " was" +
                               Describe(was == before[unit].end() ? nullptr : &was->second) + ", re-sync shows" +
                               Describe(&after));
        }
    }
}

} // namespace soak
