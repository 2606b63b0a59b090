// The host's plug-in windows: a unit opens or closes the window of the insert that one of its virtual strips
// targets, by the strip's number in place of a track; closing all windows closes every one. A window that opens or
// closes is announced under the track with 'CURV' 'EWIN'.
#include "host/Host.h"

#include "host/Insert.h"
#include "platform/srx/FourCC.h"
#include "platform/srx/TSRX_Controller.h"

namespace vandra {
namespace {
constexpr std::uint32_t kOpenWindow = FourCC("OPTW");
constexpr std::uint32_t kCloseWindows = FourCC("CLSW");
constexpr std::uint32_t kWindowStateHasChanged = FourCC("EWIN");
constexpr std::int16_t kClosed = -1;
constexpr std::uint32_t kBullseyeHasChanged = FourCC("EFFB");
} // namespace

void Host::RunWindowCommand(TSRX_Controller& unit, const TSRX_Command& command) {
    if (!mSessionOpen) return;
    if (command.code == kCloseWindows) {
        for (std::uint32_t id = 1; id <= mSession->GetNumTracks(); ++id) {
            Track& track = *mSession->FindTrack(id);
            for (std::int16_t slot = 0; slot < Track::kNumInserts; ++slot) {
                Insert* insert = track.FindInsert(slot);
                if (insert == nullptr || !insert->IsWindowOpen(insert->GetWindowStream())) continue;
                insert->SetWindow(kClosed);
                PostTrackToken(TSDSName::Base(0), id, kWindowStateHasChanged);
            }
        }
        return;
    }
    // (source, strip, open, flag, value 2, value 1): a strip is numbered below 0, a track id is not.
    const std::int32_t strip = command.Arg(1);
    if (command.code != kOpenWindow || strip >= 0 || !unit.IsStrip(static_cast<std::int16_t>(strip))) return;
    const auto s = static_cast<std::int16_t>(strip);
    const FloatingStripTarget& target = unit.GetStripTarget(s);
    const TTrackDataIf* shown = unit.GetTrackDataIf(s);
    Track* track = shown != nullptr ? mSession->FindTrack(shown->GetTrackID()) : nullptr;
    if (track == nullptr || target.GetTargetType() != FloatingStripTarget::kInsert) return;
    Insert* insert = track->FindInsert(static_cast<std::int16_t>(target.GetEffectTarget().GetEffectIndex()));
    if (insert == nullptr) return;
    // The window shows the stream that the strip targets; the flag and the two values are the plug-in's own.
    const auto stream = static_cast<std::int16_t>(target.GetEffectTarget().GetEffectStream());
    const bool open = command.Arg(2) != 0;
    if (open == insert->IsWindowOpen(stream)) return;
    insert->SetWindow(open ? stream : kClosed);
    PostTrackToken(TSDSName::Base(0), track->GetTrackID(), kWindowStateHasChanged);
    if (open) MovePlugInBullseye(track->GetTrackID(), target.GetEffectTarget().GetEffectIndex(), stream);
}

void Host::MovePlugInBullseye(std::uint32_t track, std::int16_t insert, std::int16_t stream) {
    mAppState.effectBullseyeTrack = track;
    mAppState.effectBullseyeInsert = insert;
    mAppState.effectBullseyeStream = stream;
    for (const Unit& unit : mUnits)
        unit.controller->SetAppStateRecord(mAppState);
    PostState(TokenClass::kState, kBullseyeHasChanged);
}

} // namespace vandra
