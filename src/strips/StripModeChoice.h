// The start-mode rule that the fader, edit and control sections of a strip share.
//
// A section starts in its superfader plug-in or track-arm mode on a superfader-bank strip in those superfader
// modes, in its no-session mode without a session, in its blank mode without a track, and otherwise in its normal
// mode, or in the view that a non-zero channel-strip mode asks for (then to return to the normal mode). It
// remembers the mode to return to when the channel-strip mode goes back to normal, and keeps that choice in the strip's
// local state: the channel-strip mode when written, and the mode to return to.
#pragma once

#include "core/TQV4_GlobalValues.h"
#include "platform/srx/TSRX_Controller.h"

#include <cstdint>

class Sys_TypedInStream;
class Sys_TypedOutStream;
class TQV4_Controller;
class TTrackDataIf;

class StripModeChoice {
public:
    // What differs between the three sections.
    struct Rule {
        std::int16_t plugInMode;   // superfader-bank strip, superfader in plug-in mode
        std::int16_t trackArmMode; // superfader-bank strip, superfader in track-arm mode
        std::int16_t noSessionMode;
        std::int16_t noTrackMode;      // also the mode to return to without a track
        std::int16_t normalReturnMode; // the mode to return to when the normal mode was chosen
    };
    // The strip as the rule sees it at one moment.
    struct Strip {
        const TQV4_Controller& controller;
        std::int16_t strip;
        const TTrackDataIf* track;
        std::int16_t normalMode;           // the section's normal mode for this track
        std::int16_t channelStripModeView; // the section's view for the current channel-strip mode
    };

    StripModeChoice(const Rule& rule, std::int16_t returnMode)
        : mRule(rule)
        , mReturnMode(returnMode) {}

    // The mode to start in.
    std::int16_t Reset(const Strip& strip);
    // The mode to change to when the channel-strip mode changed, or -1 to stay.
    std::int16_t ChannelStripModeChanged(const Strip& strip, std::int16_t activeMode);
    void Write(Sys_TypedOutStream& stream, const TQV4_Controller& controller) const;
    // The mode to be active after reading what `Write` wrote. A stored mode outside the section's `modeCount`
    // modes, as a damaged or foreign state may hold, becomes `sessionMode`.
    std::int16_t Read(Sys_TypedInStream& stream, const Strip& strip, std::int16_t activeMode, std::int16_t modeCount,
                      std::int16_t sessionMode);

    // A local strip of the superfader bank: asked on every sync of a row, so inline. Only a local strip has a bank.
    static bool IsSuperfaderBankStrip(const TSRX_Controller& controller, std::int16_t strip) {
        return controller.GetBankIndex(strip) == TSRX_Controller::kSuperfaderBank;
    }
    // A strip of the superfader bank while the maps of the groups or of the custom groups, whichever the superfader
    // shows, are assigned: a row that a key or a touch of the strip chooses then goes onto the fader.
    static bool IsGroupMapAssigning(const TQV4_Controller& controller, std::int16_t strip);

private:
    const Rule& mRule;
    bool mInChannelStripMode = false;
    std::int16_t mReturnMode;
};
