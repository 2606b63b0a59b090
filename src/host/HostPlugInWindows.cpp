// The host's track windows: a unit opens or closes the window of the insert that one of its virtual strips
// targets, by the strip's number in place of a track; closing all windows of a kind closes every one. A plug-in
// window that opens or closes is announced under the track with 'CURV' 'EWIN', a mic-pre window with 'CURV' 'MWIN'
// and an output's pan window with 'CURV' 'PWIN', which names the output.
#include "host/Host.h"

#include "host/Insert.h"
#include "host/Output.h"
#include "host/Track.h"
#include "platform/srx/FourCC.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Controller.h"

namespace vandra {
namespace {
constexpr std::int16_t kClosed = -1;
constexpr std::int16_t kMainWindow = -1;
enum CloseKind : std::int32_t { kClosePanWindows = 1, kClosePlugInWindows = 2, kCloseMicPreWindows = 3 };
} // namespace

void Host::CloseWindows(std::int32_t kind, const Track* keepTrack, std::int16_t keep) {
    // A pan window is kept by its send (-1 the main output), a plug-in window by its insert.
    for (std::uint32_t id = 1; id <= mSession->GetNumTracks(); ++id) {
        Track& track = *mSession->FindTrack(id);
        const bool own = &track == keepTrack;
        if (kind == kClosePanWindows) {
            if (!(own && keep == kMainWindow) && track.GetMainOutput().IsWindowOpen(nullptr, nullptr, nullptr))
                ShowPanWindow(track, true, 0, false);
            for (std::int16_t send = 0; send < Track::kNumSends; ++send)
                if (const Output* output = track.FindSend(send);
                    !(own && keep == send) && output != nullptr && output->IsWindowOpen(nullptr, nullptr, nullptr))
                    ShowPanWindow(track, false, send, false);
        }
        if (kind == kCloseMicPreWindows && track.IsMicPreWindowOpen()) ShowMicPreWindow(track, false);
        if (kind != kClosePlugInWindows) continue;
        for (std::int16_t slot = 0; slot < Track::kNumInserts; ++slot) {
            Insert* insert = track.FindInsert(slot);
            if ((own && keep == slot) || insert == nullptr || !insert->IsWindowOpen(insert->GetWindowStream()))
                continue;
            ShowPlugInWindow(track, slot, kClosed);
        }
    }
}

void Host::OpenTargetWindow(const TSRX_Command& command) {
    // (source, track, target type, insert or send, window management, stream or side value): a strip was retargeted
    // with the wish to see its new target's window, beside the windows of its kind or alone.
    enum Argument : std::size_t { kTrack = 1, kType = 2, kFirst = 3, kManagement = 4, kSecond = 5 };
    Track* track = mSession->FindTrack(static_cast<std::uint32_t>(command.Arg(kTrack)));
    const auto management = static_cast<EWindowManagement>(command.Arg(kManagement));
    const auto first = static_cast<std::int16_t>(command.Arg(kFirst));
    const std::int32_t type = command.Arg(kType);
    if (track == nullptr || management == kWindowLeave) return;
    if (type == FloatingStripTarget::kInsert) {
        Insert* insert = track->FindInsert(first);
        if (insert == nullptr || !insert->HasPlugIn()) return;
        if (management == kWindowOpenAlone) CloseWindows(kClosePlugInWindows, track, first);
        ShowPlugInWindow(*track, first, static_cast<std::int16_t>(command.Arg(kSecond)));
        return;
    }
    if (!FloatingStripTarget::IsOutputType(type)) return;
    const bool main = type == FloatingStripTarget::kMainOutput;
    const Output* output = main ? &track->GetMainOutput() : track->FindSend(first);
    if (output == nullptr) return;
    if (management == kWindowOpenAlone) CloseWindows(kClosePanWindows, track, main ? kMainWindow : first);
    if (!output->IsWindowOpen(nullptr, nullptr, nullptr))
        ShowPanWindow(*track, main, main ? std::int16_t{0} : first, true);
}

void Host::RunWindowCommand(TSRX_Controller& unit, const TSRX_Command& command) {
    if (!mSessionOpen) return;
    if (command.code == HostCommand::kCloseWindows) {
        // (kind): 1 every pan window, 2 every plug-in window, 3 every mic-pre window.
        CloseWindows(command.Arg(0), nullptr, 0);
        return;
    }
    if (command.code == HostCommand::kTargetWindow && command.Arg(1) > 0) {
        OpenTargetWindow(command);
        return;
    }
    // (source, strip, open, flag, value 2, value 1): a strip is numbered below 0, a track id is not. A window keeps
    // the flag and values that it was opened with, and hands them back while it is open.
    const std::int32_t strip = command.Arg(1);
    if (command.code != HostCommand::kTargetWindow || strip >= 0 || !unit.IsStrip(static_cast<std::int16_t>(strip)))
        return;
    const auto s = static_cast<std::int16_t>(strip);
    const FloatingStripTarget& target = unit.GetStripTarget(s);
    const TTrackDataIf* shown = unit.GetTrackDataIf(s);
    Track* track = shown != nullptr ? mSession->FindTrack(shown->GetTrackID()) : nullptr;
    if (track != nullptr && FloatingStripTarget::IsOutputType(target.GetTargetType())) {
        // The pan window of the output that the strip targets.
        Output* output = target.GetTargetType() == FloatingStripTarget::kMainOutput
                             ? &track->GetMainOutput()
                             : track->FindSend(target.GetSendIndex());
        const bool open = command.Arg(2) != 0;
        if (output == nullptr || open == output->IsWindowOpen(nullptr, nullptr, nullptr)) return;
        const bool main = target.GetTargetType() == FloatingStripTarget::kMainOutput;
        if (open) output->SetWindowState(command.Arg(5), command.Arg(4), command.Arg(3));
        ShowPanWindow(*track, main, main ? std::int16_t{0} : target.GetSendIndex(), open);
        return;
    }
    if (track == nullptr || target.GetTargetType() != FloatingStripTarget::kInsert) return;
    Insert* insert = track->FindInsert(static_cast<std::int16_t>(target.GetEffectTarget().GetEffectIndex()));
    if (insert == nullptr) return;
    // The window shows the stream that the strip targets; the flag and the two values are the plug-in's own.
    const auto stream = static_cast<std::int16_t>(target.GetEffectTarget().GetEffectStream());
    const bool open = command.Arg(2) != 0;
    if (open == insert->IsWindowOpen(stream)) return;
    if (open)
        insert->SetWindowState(static_cast<std::uint8_t>(command.Arg(3)), static_cast<std::int16_t>(command.Arg(5)),
                               static_cast<std::int16_t>(command.Arg(4)));
    ShowPlugInWindow(*track, target.GetEffectTarget().GetEffectIndex(), open ? stream : kClosed);
}

void Host::ShowPanWindow(Track& track, bool main, std::int16_t send, bool open) {
    Output* output = main ? &track.GetMainOutput() : track.FindSend(send);
    if (output == nullptr) return;
    output->SetWindowOpen(open);
    TTokenTask::Scope scope(&mTask);
    mTask.PostFromHost(
        TSDSName::Base(0), track.GetTrackID(),
        SPanWindowStateToken(main ? std::uint8_t{1} : std::uint8_t{0}, static_cast<std::uint16_t>(send)));
}

void Host::ShowMicPreWindow(Track& track, bool open) {
    track.SetMicPreWindowOpen(open);
    PostTrackToken(TSDSName::Base(0), track.GetTrackID(), SharedToken::kMicPreWindowState);
}

void Host::ShowPlugInWindow(Track& track, std::int16_t slot, std::int16_t stream) {
    Insert* insert = track.FindInsert(slot);
    if (insert == nullptr || insert->GetWindowStream() == stream) return;
    insert->SetWindow(stream);
    PostTrackToken(TSDSName::Base(0), track.GetTrackID(), SharedToken::kEffectWindowState);
    // The plug-in whose window opened last is the one Vandra's plug-in keys act on, until its window closes.
    const bool bullseye = mAppState.effectBullseyeTrack == track.GetTrackID() && mAppState.effectBullseyeInsert == slot;
    if (stream == kClosed && !bullseye) return;
    mAppState.effectBullseyeTrack = stream == kClosed ? 0 : track.GetTrackID();
    mAppState.effectBullseyeInsert = stream == kClosed ? std::int16_t{0} : slot;
    mAppState.effectBullseyeStream = stream == kClosed ? std::int16_t{0} : stream;
    for (const Unit& unit : mUnits)
        unit.controller->SetAppStateRecord(mAppState);
    PostState(TokenClass::kState, SharedToken::kEffectBullseye);
}

} // namespace vandra
