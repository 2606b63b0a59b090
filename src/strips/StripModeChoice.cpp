/*
 * Chooses a section's mode and tracks two things between calls: whether a channel-strip view is
 * showing, and which mode follows it. Reset sets the starting point, ChannelStripModeChanged moves
 * in and out of the view, and Write and Read carry the return mode through the local state. The
 * methods only return a mode number; switching to it is left to the caller.
 */
#include "strips/StripModeChoice.h"

#include "core/TQV4_Controller.h"
#include "platform/cask/Sys_TypedInStream.h"
#include "platform/cask/Sys_TypedOutStream.h"

namespace {
bool IsNormal(ChannelStripMode mode) { return mode == ChannelStripMode::Normal; }
} // namespace

// The order of the tests is the priority: the superfader modes win even without a session or a
// track. Those exits and the no-session one leave the return mode as it was.
std::int16_t StripModeChoice::Reset(const Strip& strip) {
    mInChannelStripMode = false;
    if (IsSuperfaderBankStrip(strip.controller, strip.strip)) {
        if (strip.controller.GetGlobalSuperfaderMode() == SuperfaderMode::PlugIn) return mRule.plugInMode;
        if (strip.controller.GetGlobalSuperfaderMode() == SuperfaderMode::TrackArm) return mRule.trackArmMode;
    }
    if (!strip.controller.IsSessionOpen()) return mRule.noSessionMode;
    if (strip.track == nullptr) {
        mReturnMode = mRule.noTrackMode;
        return mRule.noTrackMode;
    }
    if (IsNormal(strip.controller.GetGlobalChannelStripMode())) {
        mReturnMode = mRule.normalReturnMode;
        return strip.normalMode;
    }
    mReturnMode = strip.normalMode;
    mInChannelStripMode = true;
    return strip.channelStripModeView;
}

std::int16_t StripModeChoice::ChannelStripModeChanged(const Strip& strip, std::int16_t activeMode) {
    // A superfader-bank strip in plug-in mode keeps its mode; one in track-arm mode follows like any other.
    if (strip.controller.IsLocalStrip(strip.strip) && strip.controller.GetBankIndex(strip.strip) != 0 &&
        strip.controller.GetGlobalSuperfaderMode() == SuperfaderMode::PlugIn)
        return -1;
    // Leaves before the flag or the return mode is touched, so a strip without a track keeps both.
    if (strip.track == nullptr) return -1;
    if (IsNormal(strip.controller.GetGlobalChannelStripMode())) {
        if (!mInChannelStripMode) return -1;
        mInChannelStripMode = false;
        return mReturnMode;
    }
    // Only the first step into a view records the active mode. Going from mode 2 to one view and
    // then to another still returns to 2, not to the first view.
    if (!mInChannelStripMode) {
        mReturnMode = activeMode;
        mInChannelStripMode = true;
    }
    return strip.channelStripModeView;
}

bool StripModeChoice::IsGroupMapAssigning(const TQV4_Controller& controller, std::int16_t strip) {
    const SuperfaderMode mode = controller.GetGlobalSuperfaderMode();
    return IsSuperfaderBankStrip(controller, strip) &&
           ((mode == SuperfaderMode::Groups && controller.GetGlobalSuperfaderGroupMapAssignMode()) ||
            (mode == SuperfaderMode::CustomGroups && controller.GetGlobalSuperfaderCustomGroupMapAssignMode()));
}

// Read takes these two 16-bit values back in the same order, so both methods must change together.
void StripModeChoice::Write(Sys_TypedOutStream& stream, const TQV4_Controller& controller) const {
    stream.Write(static_cast<std::int16_t>(controller.GetGlobalChannelStripMode()));
    stream.Write(mReturnMode);
}

std::int16_t StripModeChoice::Read(Sys_TypedInStream& stream, const Strip& strip, std::int16_t activeMode,
                                   std::int16_t modeCount, std::int16_t sessionMode) {
    const auto bounded = [&](std::int16_t mode) { return mode >= 0 && mode < modeCount ? mode : sessionMode; };
    std::int16_t written = 0;
    stream.Read(&written);
    stream.Read(&mReturnMode);
    // Bounded before use, because the next branch may make the stored mode the active one.
    mReturnMode = bounded(mReturnMode);
    const auto now = static_cast<std::int16_t>(strip.controller.GetGlobalChannelStripMode());
    std::int16_t active = activeMode;
    // The state was written in a view but is read in normal mode, so the stored return mode
    // becomes active at once.
    if (written != 0 && now == 0) {
        active = mReturnMode;
        mReturnMode = 1;
    } else if (written == 0 && now != 0) {
        mReturnMode = activeMode;
        active = strip.channelStripModeView;
    } else if (written != 0 && now != 0 && written != now) {
        // Both are views but different ones: the view follows the current mode and the stored
        // return mode stays. With equal modes the caller's active mode is kept.
        active = strip.channelStripModeView;
    }
    // Follows the controller's present mode, not the written one, so the next mode change starts
    // from what is shown now.
    mInChannelStripMode = now != 0;
    return bounded(active);
}
