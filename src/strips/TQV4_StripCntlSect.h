// The upper part of a channel strip: six paged rows of keys, encoders, displays and lights. It owns one mode for
// each view that the edit keys, the global channel-strip mode or the superfader choose (`Mode`); refuses
// views that the strip's track cannot show; and announces every accepted change of view, so that the strip's
// saved state always holds the view it shows.
#pragma once

#include "strips/TQV4_StripSection.h"

#include <cstdint>

class TQV4_Controller;

class TQV4_StripCntlSect : public TQV4_StripSection {
public:
    enum Mode : std::int16_t {
        kNoSessionMode = 0,
        kBlankMode = 1,
        kMainPanMode = 2,
        kFirstSendPanMode = 3, // 3 to 7: the pans of sends 0 to 4
        kSendsMode = 8,
        kInsertNamesMode = 9,
        kInsertMode = 10,
        kMicPreMode = 11,
        kInputAssignMode = 12,
        kOutputAssignMode = 13,
        kSendAssignMode = 14,
        kInsertAssignMode = 15,
        kPlugInMode = 16,
        kInputsInactiveMode = 17,
        kInsertsInactiveMode = 18,
        kOutputsInactiveMode = 19,
        kSendsInactiveMode = 20,
        kOutputInactiveMode = 21,
        kNumModes = 22,
    };

    TQV4_StripCntlSect(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip,
                       std::int16_t relativeIndex);

    void Activate() override;
    void ChangeActiveInterpreter(std::int16_t index) override;
    void StripTargetHasChangedX(std::int16_t strip, bool flag) override;
    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSessionMode; }
    std::int16_t GetSessionInterpreterIndex() override { return GetDefaultModeForTrack(); }

    // The view a track starts in: the main pan for audio, MIDI and aux tracks, the insert names for the master.
    std::int16_t GetDefaultModeForTrack() const;
    bool IsInterpreterAllowedForTrack(std::int16_t index) const;
    static std::int16_t ChannelStripModeToInterpreter(std::uint32_t channelStripMode);

    // Which side of the main output's panner the pan row of the sends and insert-name views drives.
    bool GetPanView() const { return mPanView; }
    void SetPanView(bool first) { mPanView = first; }

private:
    StripModeChoice::Strip Now() const override;
    // The one-insert view, active on a strip that targets no plug-in, or one on an empty or inactive insert: it
    // has nothing to show.
    bool ShowsNoPlugIn() const;

    bool mPanView = true;
};
