// The joystick panner of one pan strip: the set whose modes show nothing (no session), nothing to pan, an output
// of the track, or the custom joystick assignments.
//
// The panner works on three strips: its pan strip s, and s-1 and s-2, which carry the joystick's axes in the
// custom mode. Unless locked it follows the selected track; it keeps the two panners of a stereo track on the two
// sides of one output, and it decides whether it takes a pan target that Vandra offers. A mode change always
// leaves the old mode and activates the new one.
#pragma once

#include "core/TQV4_PanTargetRequest.h"
#include "platform/srx/TSRX_ComponentSet.h"

#include <cstdint>

class TQV4_Controller;
class TQV4_Pan;
class TQV4_PannerOutMode;
class TTrackDataIf;

class TQV4_Panner : public TSRX_RelComponentSet, public TQV4_PanTargetRequest {
public:
    static constexpr std::int16_t kSetID = 12;
    enum Mode : std::int16_t { kBlankMode = 0, kNoTarget = 1, kOutputMode = 2, kCustomMode = 3, kNumModes = 4 };

    TQV4_Panner(TQV4_Controller* controller, TSRX_ComponentSet* panStrip, std::int16_t relativeIndex,
                std::int16_t strip, TQV4_Pan* pan);

    void StripTrackHasChangedX(std::int16_t strip, bool flag) override;
    void StripTargetHasChangedX(std::int16_t strip, bool flag) override;
    void ResetLocalState() override;
    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kBlankMode; }
    std::int16_t GetSessionInterpreterIndex() override { return kNoTarget; }
    bool RequestToChangeStripTarget(std::int16_t strip, TTrackDataIf* track, FloatingStripTarget::ETargetType type,
                                    std::int16_t sendIndex, std::int16_t sideValue, bool flag) override;

    // Re-checks the pair of panners and corrects this panner's mode.
    void ResolvePannerPair();
    void SetLock(bool lock, bool fromOtherPanner);
    bool IsLocked() const { return mLocked; }
    TSRX_ComponentSet* GetOtherPanStrip() const;
    TQV4_Panner* GetOtherPanner() const;
    std::int16_t GetOtherPanStripNumber() const;
    TQV4_PannerOutMode* GetOutMode() const;

private:
    TTrackDataIf* Track() const;
    bool IsStereoTrack() const;
    void ChangeModeIndex(std::int16_t index);
    void FollowSelectedTrack();

    TQV4_Controller* mUnit;
    TQV4_Pan* mPan;
    std::int16_t mStrip;
    bool mLocked = false;
};
