// The host's superfader bank: the bank filter commands, the paging of bank 1, and the group and custom-group edits
// that change what it holds.
#include "host/Host.h"

#include "platform/srx/FourCC.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_BankBehaviours.h"
#include "platform/srx/TSRX_Controller.h"

#include <algorithm>

namespace vandra {
namespace {
constexpr std::int16_t kSuperfaderBank = TSRX_Controller::kSuperfaderBank;
constexpr std::int16_t kMainBank = TSRX_Controller::kMainBank;

// The group flag that the toggle command sets or clears.
constexpr std::uint32_t kGroupEnabled = Group::kEnabled;

// A strip instance of the superfader bank: one per filter and place, so that what a strip saves in one view is not
// what it finds in another. The main bank and the group banks have none.
Sys_Umid InstanceOf(const SuperfaderBank::Filter& filter, std::int32_t place) {
    if (filter.kind == TBankState::kGroup) return Sys_Umid();
    return Sys_Umid::FromParts((std::uint64_t{filter.kind} << 32) | filter.param,
                               static_cast<std::uint64_t>(place) + 1);
}
} // namespace

template <class Fn>
void Host::ForEachBankStrip(Fn&& fn) const {
    std::int32_t position = 0;
    for (const Unit& unit : mUnits)
        for (std::int16_t strip = 0; strip < unit.controller->GetNumBankStrips(); ++strip)
            fn(*unit.controller, strip, position++);
}

std::int32_t Host::CountBankStrips() const {
    std::int32_t total = 0;
    ForEachBankStrip([&](TSRX_Controller&, std::int16_t, std::int32_t) { ++total; });
    return total;
}

void Host::RunSuperfaderCommand(const TSRX_Command& command) {
    if (!mSessionOpen) return;
    switch (command.code) {
    case BankCommand::kAddBank:
        if (command.Arg(0) != kSuperfaderBank) return;
        mSuperfader.Show({static_cast<std::uint32_t>(command.Arg(4)), static_cast<std::uint32_t>(command.Arg(5)),
                          command.Arg(1), command.Arg(3)});
        LaySuperfaderBank();
        return;
    case BankCommand::kRemoveBank:
        if (command.Arg(0) == kSuperfaderBank) RemoveSuperfaderBank();
        return;
    case BankCommand::kNextPage:
        if (command.Arg(1) != kSuperfaderBank || !mSuperfader.IsShown()) return;
        mSuperfader.NextPage(mSuperfader.Members(*mSession).size(), mSuperfader.Width(CountBankStrips()));
        LaySuperfaderBank();
        return;
    default:
        break;
    }
    // Custom-group edits: (bank, track) adds; (bank, place) removes the member at a place of the bank, (bank, 0,
    // track) the track.
    const SuperfaderBank::Filter& shown = mSuperfader.GetFilter();
    if (shown.kind != TBankState::kCustomGroup) return;
    bool changed = false;
    if (command.code == BankCommand::kAddToCustomGroup && command.Arg(0) == kSuperfaderBank) {
        changed = mSuperfader.AddToCustomGroup(shown.param, static_cast<std::uint32_t>(command.Arg(1)));
    } else if (command.code == BankCommand::kRemoveFromCustomGroup && command.Arg(0) == kSuperfaderBank) {
        std::int32_t strips = 0;
        ForEachBankStrip([&](TSRX_Controller& c, std::int16_t strip, std::int32_t) {
            strips += c.GetBankIndex(strip) == kSuperfaderBank ? 1 : 0;
        });
        const auto track = command.Arg(2) != 0 ? static_cast<std::uint32_t>(command.Arg(2))
                                               : mSuperfader.CustomGroupMemberAt(shown.param, command.Arg(1), strips);
        changed = mSuperfader.RemoveFromCustomGroup(shown.param, track);
    } else if (command.code == BankCommand::kClearCustomGroup && command.Arg(0) == kSuperfaderBank) {
        for (const std::uint32_t track : mSuperfader.Members(*mSession))
            changed = mSuperfader.RemoveFromCustomGroup(shown.param, track) || changed;
    }
    if (changed) LaySuperfaderBank();
}

void Host::RunGroupCommand(const TSRX_Command& command) {
    if (!mSessionOpen) return;
    const std::int32_t id = command.Arg(0);
    const auto track = static_cast<std::uint32_t>(command.Arg(1));
    bool members = false;
    bool flags = false;
    switch (command.code) {
    case GroupCommand::kAddTrack:
        members = mSession->AddToGroup(id, track);
        break;
    case GroupCommand::kRemoveTrack:
        members = mSession->RemoveFromGroup(id, track);
        break;
    case GroupCommand::kToggle:
        // (group, side, 1): the group goes on or off. The side says which of Vandra's group lists the key stands
        // for, 1 the mix groups' and 0 an edit-only group's; either way the group itself is switched.
        for (const Group& group : mSession->GetGroups())
            if (group.id == id) flags = mSession->SetGroupFlags(id, group.flags ^ kGroupEnabled);
        break;
    default:
        return;
    }
    if (flags) PostState(TokenClass::kState, kGroupMenuHasChangedToken);
    if (!members) return;
    if (const Track* member = mSession->FindTrack(track)) {
        TTokenTask::Scope scope(&mTask);
        mTask.PostFromHost(TSDSName::Group(static_cast<std::int16_t>(id)), 0,
                           SAppGroupMemberHasChangedToken(command.code == GroupCommand::kAddTrack ? 1 : 0, track,
                                                          member->GetUniqueID()));
    }
    if (mSuperfader.GetFilter().kind == TBankState::kGroup) LaySuperfaderBank();
}

void Host::LaySuperfaderBank() {
    const std::vector<std::uint32_t> members = mSuperfader.Members(*mSession);
    for (std::uint32_t id = 1; id <= mSession->GetNumTracks(); ++id)
        mSession->FindTrack(id)->SetInBank(kSuperfaderBank,
                                           std::find(members.begin(), members.end(), id) != members.end());
    const std::int32_t total = CountBankStrips();
    const std::int32_t first = mSuperfader.FirstPosition(total);
    const std::int32_t width = mSuperfader.Width(total);
    const SuperfaderBank::Filter& filter = mSuperfader.GetFilter();
    const bool oneTrack = filter.kind == TBankState::kPlugInTrack;
    // The bank's new state stands before its first track is announced: a strip that gets a track reads it to find
    // the view that it saved there.
    TBankState state;
    state.Set(static_cast<std::int16_t>(width), static_cast<std::int16_t>(members.size()), filter.kind, filter.param,
              mSuperfader.Name(*mSession));
    for (const Unit& unit : mUnits)
        unit.controller->SetBankState(kSuperfaderBank, state);
    ForEachBankStrip([&](TSRX_Controller& c, std::int16_t strip, std::int32_t position) {
        const std::int32_t place = position - first;
        if (place < 0 || place >= width) {
            // A strip that the superfader bank gives back returns empty; the main bank fills it below.
            if (c.GetBankIndex(strip) == kSuperfaderBank)
                c.AssignStripTrack(strip, nullptr, Sys_Umid(), kMainBank, true);
            return;
        }
        const std::size_t index = oneTrack ? 0 : static_cast<std::size_t>(mSuperfader.GetPage() * width + place);
        Track* track = index < members.size() ? mSession->FindTrack(members[index]) : nullptr;
        // Even an unchanged strip is announced again: the bank's new state may change what it shows.
        c.AssignStripTrack(strip, track, InstanceOf(filter, place), kSuperfaderBank, true,
                           static_cast<std::int16_t>(place));
    });
    PostState(TokenClass::kCurrent, kBankStateHasChangedToken);
    LayMainBank(std::min(mBankOffset, MaxMainBankOffset()), false);
}

void Host::RemoveSuperfaderBank() {
    const bool shown = mSuperfader.IsShown();
    mSuperfader.Remove();
    if (!shown) return;
    LaySuperfaderBank();
}

} // namespace vandra
