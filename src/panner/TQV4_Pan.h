// The center section's surround pan section: two pan strips with a joystick panner each (strips -3 and -6), and
// the Invert Front, Invert Rear, Invert Front/Rear and Link keys.
//
// While both panners pan the two sides of one stereo output (a stereo pair) the four keys and their lights are the
// framework's pan linkage of that output; otherwise the section keeps its own link and invert flags, which the
// panners apply when the first moves the second along. The section routes Vandra's requests to show a pan target
// on -3 or -6 to the pan strip concerned, and keeps both panners' per-track joystick assignments in the session.
#pragma once

#include "core/TQV4_PanTargetRequest.h"
#include "platform/srx/TSRX_ComponentSet.h"

#include <cstdint>

class TQV4_Controller;
class TQV4_PannerCustomMode;

class TQV4_Pan : public TSRX_ComponentSet, public TQV4_PanTargetRequest {
public:
    static constexpr std::int16_t kSetID = 10;
    static constexpr std::int16_t kStreamID = 1010;
    static constexpr std::int16_t kSessionPrefsVersion = 1;
    enum SubSet : std::int16_t { kFirstPanStrip = 0, kSecondPanStrip = 1, kNumSubSets = 2 };
    enum Interpreter : std::int16_t { kNoSessionMode = 0, kMainMode = 1, kNumModes = 2 };
    static constexpr std::int16_t kFirstStrip = -3;
    static constexpr std::int16_t kSecondStrip = -6;

    TQV4_Pan(TQV4_Controller* controller, TSRX_ComponentSet* parent);

    bool IsStereoPair() const { return mStereoPair; }
    bool IsLinked() const { return mLinked; }
    bool IsInvertFront() const { return mInvertFront; }
    bool IsInvertFrontRear() const { return mInvertFrontRear; }
    void SetLinked(bool linked) { mLinked = linked; }
    void SetInvertFront(bool invert) { mInvertFront = invert; }
    void SetInvertFrontRear(bool invert) { mInvertFrontRear = invert; }

    void StripTargetHasChangedX(std::int16_t strip, bool flag) override;
    TSRX_ComponentSet* CreateSubSet(std::int16_t index) override;
    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSessionMode; }
    std::int16_t GetSessionInterpreterIndex() override { return kMainMode; }
    bool RequestToChangeStripTarget(std::int16_t strip, TTrackDataIf* track, FloatingStripTarget::ETargetType type,
                                    std::int16_t sendIndex, std::int16_t sideValue, bool flag) override;

    void StreamInSessionPreferences(Sys_TypedInStream& stream) override;
    void StreamOutSessionPreferences(Sys_TypedOutStream& stream) override;

private:
    // The custom mode of pan strip `index`'s panner, which keeps that panner's stored assignments.
    TQV4_PannerCustomMode* CustomModeOf(std::int16_t index) const;
    // Panner `index` serves in its output mode.
    bool IsInOutputMode(std::int16_t index) const;

    TQV4_Controller* mUnit;
    bool mStereoPair = false;
    bool mLinked = false;
    bool mInvertFront = false;
    bool mInvertFrontRear = false;
};
