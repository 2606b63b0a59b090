// One half of the pan section: pan strip -3 or -6, with its joystick panner and the keys that choose what the
// panner drives (the main output, a send, the custom assignments, the panner editor) and lock it to its track.
#pragma once

#include "core/TQV4_PanTargetRequest.h"
#include "platform/srx/TSRX_ComponentSet.h"

#include <cstdint>

class TQV4_Controller;
class TQV4_Pan;

class TQV4_PanStrip : public TSRX_RelComponentSet, public TQV4_PanTargetRequest {
public:
    static constexpr std::int16_t kSetID = 11;
    enum Interpreter : std::int16_t { kNoSessionMode = 0, kMainMode = 1, kNumModes = 2 };
    static constexpr std::int16_t kPannerSubSet = 0;

    TQV4_PanStrip(TQV4_Controller* controller, TQV4_Pan* pan, std::int16_t relativeIndex, std::int16_t strip);

    TSRX_ComponentSet* CreateSubSet(std::int16_t index) override;
    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSessionMode; }
    std::int16_t GetSessionInterpreterIndex() override { return kMainMode; }
    bool RequestToChangeStripTarget(std::int16_t strip, TTrackDataIf* track, FloatingStripTarget::ETargetType type,
                                    std::int16_t sendIndex, std::int16_t sideValue, bool flag) override;

private:
    TQV4_Controller* mUnit;
    TQV4_Pan* mPan;
    std::int16_t mStrip;
};
