// The framework's pan behaviours: what an encoder, a fader and a key do to one pan control of an output's panner
// (a control type on one side) or to the LFE level of a surround panner, and how rings, faders, lights and
// displays show them.
//
// Every operation names the output (main, or send) and, for a pan control, the side flag and the control type,
// which reach Vandra unchanged. A control that the panner does not have takes no touch and shows nothing.
#pragma once

#include "platform/srx/SRX_Types.h"
#include "platform/srx/TPanValues.h"
#include "platform/srx/TTrackValues.h"

#include <cstdint>

class TOutputSectionDataIf;
class TSRX_Component;
class TSRX_Controller;
class TSRX_Fader;
class TSRX_Led;
class TSRX_Rotary;
class TSRX_Scribble;

class TSRX_PanBehaviours {
public:
    // ---- Pan controls ---------------------------------------------------------------------------------------------
    void HandlePanRotary(std::int16_t strip, bool main, std::int16_t send, bool side, EPanControlType type,
                         std::int16_t delta, TSRX_Rotary* rotary);
    // Whether Vandra took the touch; a release follows only a touch that it took.
    bool HandlePanTouch(std::int16_t strip, bool main, std::int16_t send, bool side, EPanControlType type, bool touched,
                        TSRX_Component* component);
    void HandlePanFader(std::int16_t strip, bool main, std::int16_t send, bool side, EPanControlType type,
                        std::int32_t position, TSRX_Fader* fader);
    void HandleDefaultPanSwitch(std::int16_t strip, bool main, std::int16_t send, bool side, EPanControlType type,
                                ETrackExtent extent);

    void SyncPanRotary(std::int16_t strip, bool main, std::int16_t send, bool side, EPanControlType type,
                       TSRX_Rotary* rotary);
    void SyncPanFader(std::int16_t strip, bool main, std::int16_t send, bool side, EPanControlType type,
                      TSRX_Fader* fader);
    void SyncPanAutoLed(std::int16_t strip, bool main, std::int16_t send, bool side, EPanControlType type,
                        TSRX_Led* led);
    void SyncPanControlNullValueUpLed(std::int16_t strip, bool main, std::int16_t send, bool side, EPanControlType type,
                                      TSRX_Led* led);
    void SyncPanControlNullValueDownLed(std::int16_t strip, bool main, std::int16_t send, bool side,
                                        EPanControlType type, TSRX_Led* led);
    void SyncPanControlNameScribbleStrip(std::int16_t strip, bool main, std::int16_t send, bool side,
                                         EPanControlType type, EPannerType panner, TSRX_Scribble* scribble,
                                         std::int16_t displayType);
    void SyncPanControlValueScribbleStrip(std::int16_t strip, bool main, std::int16_t send, bool side,
                                          EPanControlType type, EPannerType panner, TSRX_Scribble* scribble,
                                          std::int16_t displayType);

    // ---- The LFE level --------------------------------------------------------------------------------------------
    void HandleLFERotary(std::int16_t strip, bool main, std::int16_t send, std::int16_t delta, TSRX_Rotary* rotary);
    bool HandleLFETouch(std::int16_t strip, bool main, std::int16_t send, bool touched, TSRX_Component* component);
    void HandleLFEFader(std::int16_t strip, bool main, std::int16_t send, std::int32_t position, TSRX_Fader* fader);
    void HandleDefaultLFESwitch(std::int16_t strip, bool main, std::int16_t send, ETrackExtent extent);

    void SyncLFERotary(std::int16_t strip, bool main, std::int16_t send, TSRX_Rotary* rotary);
    void SyncLFEFader(std::int16_t strip, bool main, std::int16_t send, TSRX_Fader* fader);
    void SyncLFEAutoLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led);
    void SyncLFENullValueUpLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led);
    void SyncLFENullValueDownLed(std::int16_t strip, bool main, std::int16_t send, TSRX_Led* led);
    void SyncLFEControlNameScribbleStrip(std::int16_t strip, bool main, std::int16_t send, TSRX_Scribble* scribble,
                                         std::int16_t displayType);
    void SyncLFEControlValueScribbleStrip(std::int16_t strip, bool main, std::int16_t send, TSRX_Scribble* scribble,
                                          std::int16_t displayType);

protected:
    TSRX_PanBehaviours() = default;
    ~TSRX_PanBehaviours() = default;

private:
    // One value of a pan control, or of the LFE, as the shapes below read and change it.
    struct Control {
        const TOutputSectionDataIf* output = nullptr; // null: there is no such control
        bool lfe = false;
        bool side = true;
        EPanControlType type = kPanPosition;
        std::int32_t Get(EPanValue value) const;
    };
    TSRX_Controller& Unit();
    Control Pan(std::int16_t strip, bool main, std::int16_t send, bool side, EPanControlType type);
    Control LFE(std::int16_t strip, bool main, std::int16_t send);

    // The shapes.
    bool Set(std::int16_t strip, bool main, std::int16_t send, const Control& control, EPanValue value,
             std::int32_t number, ETrackExtent extent = kExtentThisTrack);
    void Turn(std::int16_t strip, bool main, std::int16_t send, const Control& control, std::int16_t delta,
              TSRX_Rotary* rotary);
    static void ShowOnRing(const Control& control, std::int16_t pattern, TSRX_Rotary* rotary);
    static void ShowOnFader(const Control& control, TSRX_Fader* fader);
    static void ShowAutoState(const Control& control, TSRX_Led* led);
    static void ShowNull(const Control& control, std::int32_t sign, TSRX_Led* led);
};
