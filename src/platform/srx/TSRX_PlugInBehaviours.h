// The framework's plug-in behaviours: what a strip's encoders, keys and fader do to the plug-in controls that its
// control target maps, how its rings, lights, fader and displays show them, and where its controls lie on the
// plug-in's pages.
//
// A strip control (0 to 13) maps the control at (page, index) of the target's page table, on the stream that
// the strip targets. Every operation is one of a few shapes written once below it: a value stepped, set or
// flipped, a light that shows a value, a text made of a control. An operation on a control that maps nothing
// does nothing, and a sync then darkens or clears its component.
#pragma once

#include "platform/kova/Kova.h"
#include "platform/srx/TInsertValues.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

class TInsertSectionDataIf;
class TSRX_Component;
class TSRX_Controller;
class TSRX_Fader;
class TSRX_Led;
class TSRX_Rotary;
class TSRX_Scribble;
class TTrackDataIf;

class TSRX_PlugInBehaviours {
public:
    // The touch source bit of the surface's own hands.
    static constexpr std::uint32_t kSurfaceTouch = 1u << 0;

    // ---- Pages ----------------------------------------------------------------------------------------------
    // The pages of a page table of the strip's target plug-in; 0 without one.
    std::int16_t GetStripNumPlugInPages(std::int16_t strip, std::uint32_t pageTable, std::int16_t controlsPerPage);
    // The page and index that strip control `control` maps; page -1 for none.
    std::int16_t GetPlugInControlPage(std::int16_t strip, std::int32_t control);
    std::int16_t GetPlugInControlPageIndex(std::int16_t strip, std::int32_t control);
    // The number of the plug-in control that strip control `control` drives; 0 for none.
    std::int32_t GetStripPlugInControlNum(std::int16_t strip, std::int32_t control);
    // The audio engine's handle of the plug-in control that strip control `control` drives, null for none; it
    // stands for that control until the next call.
    const ZunControl* GetStripPlugInControl(std::int16_t strip, std::int32_t control);

    // ---- Encoders, keys and faders --------------------------------------------------------------------------
    void HandlePlugInControlRotary(std::int16_t strip, std::int32_t control, std::int16_t delta, TSRX_Rotary* rotary);
    // A press steps a discrete control to its next step, round again; a release does nothing.
    void HandlePlugInControlSwitch(std::int16_t strip, std::int32_t control, bool pressed);
    void HandlePlugInControlFader(std::int16_t strip, std::int32_t control, std::int32_t position,
                                  TSRX_Component* component);
    // Whether Vandra took the touch; a release follows only a touch that it took.
    bool HandlePlugInControlTouch(std::int16_t strip, std::int32_t control, bool touched);
    void HandlePlugInControlAutoEnableSwitch(std::int16_t strip, std::int32_t control);

    // ---- Rings, lights, faders and displays -----------------------------------------------------------------
    void SyncPlugInControlRotary(std::int16_t strip, std::int32_t control, TSRX_Rotary* rotary);
    void SyncPlugInControlFader(std::int16_t strip, std::int32_t control, TSRX_Fader* fader);
    // Lit while a discrete control stands above its first step.
    void SyncPlugInControlSwitch(std::int16_t strip, std::int32_t control, TSRX_Led* led);
    // Lit while the control stands at `value` (with `invert`, while it does not); false, and the light left as it
    // was, when the strip control maps nothing.
    bool SyncPlugInControlIsSpecificValueLed(std::int16_t strip, std::int32_t control, std::int32_t invert,
                                             std::int32_t value, TSRX_Led* led);
    void SyncPlugInControlNameScribbleStrip(std::int16_t strip, std::int32_t control, TSRX_Scribble* scribble,
                                            std::int16_t displayType, std::uint32_t pageTable);
    // The name of a discrete control; blank for a continuous one.
    void SyncDiscretePlugInControlNameScribbleStrip(std::int16_t strip, std::int32_t control, TSRX_Scribble* scribble,
                                                    std::int16_t displayType, std::uint32_t pageTable);
    void SyncPlugInControlValueScribbleStrip(std::int16_t strip, std::int32_t control, TSRX_Scribble* scribble,
                                             std::int16_t displayType);
    // Lit while the control plays automation, flashing while it writes it.
    void SyncPlugInControlAutoLed(std::int16_t strip, std::int32_t control, TSRX_Led* led);
    void SyncPlugInControlAutoEnableLed(std::int16_t strip, std::int32_t control, TSRX_Led* led);
    // Lit while the strip control maps a control.
    void SyncPlugInControlIsPresentLed(std::int16_t strip, std::int32_t control, TSRX_Led* led);
    void SyncPlugInControlNullValueUpLed(std::int16_t strip, std::int32_t control, TSRX_Led* led);
    void SyncPlugInControlNullValueDownLed(std::int16_t strip, std::int32_t control, TSRX_Led* led);

protected:
    TSRX_PlugInBehaviours() = default;
    ~TSRX_PlugInBehaviours() = default;

    // What a strip control drives: the plug-in, the track and insert it sits in, the stream and the control.
    struct MappedControl {
        TTrackDataIf* track;
        const TInsertSectionDataIf* plugIn;
        std::int16_t insert;
        std::int16_t stream;
        std::int32_t number;
        std::int32_t Get(EPlugInControlValue value) const;
    };
    std::optional<MappedControl> FindMappedControl(std::int16_t strip, std::int32_t control);

private:
    // The engine's view of the control that a strip control drove when it was last asked for.
    class EngineControl final : public ZunControl {
    public:
        std::int32_t GetExtendedValue() const override;
        std::int32_t GetNumSteps() const override;
        std::optional<MappedControl> mapped;
    };

    TSRX_Controller& Unit();
    // The shapes.
    void SetControl(const MappedControl& mapped, EPlugInControlValue value, std::int32_t number);
    void ShowControl(std::int16_t strip, std::int32_t control, TSRX_Led* led, bool (*lit)(const MappedControl&));
    void ShowControlText(std::int16_t strip, std::int32_t control, TSRX_Scribble* scribble, std::int16_t displayType,
                         bool discreteOnly, bool value);

    // What a strip control's touch took hold of, so that its release reaches that control though the strip has
    // moved on to another plug-in in between.
    struct Touched {
        std::uint32_t track;
        std::int16_t insert;
        std::int16_t stream;
        std::int32_t number;
    };
    // Releases what the strip control touched, when it touched something; false when it holds nothing.
    bool ReleaseTouched(std::int16_t strip, std::int32_t control);

    EngineControl mEngineControl;
    std::map<std::pair<std::int16_t, std::int32_t>, Touched> mTouched;
};
