// The dynamics panel's mode: a Threshold knob, the dual-purpose Ratio/Range, Knee/Hyst and Gain/Hold knobs with the
// lights that tell which of the two each edits, Attack and Release, the side chain's HPF and LPF with their In and
// type keys, the external key and key listen keys, Input and Output, an automation light beside every knob, the
// comp/exp key, the clip light and four meters.
//
// The panel edits a plug-in through its compressor table or its gate table, twenty controls each. The gate table
// has one control more at its head, so every element but Threshold works on its compressor control plus one while
// the gate table is shown; in the gate's alternate view the Ratio/Range knob edits that extra control. The
// element table below is the whole of the wiring; the listeners and syncs are made from it.
#pragma once

#include "platform/srx/SRX_Shared.h"
#include "plugins/TQV4_DedicatedPIMainMode.h"

#include <array>
#include <cstdint>
#include <vector>

class TQV4_DYNSectionMainMode : public TQV4_DedicatedPIMainMode {
public:
    static constexpr std::int16_t kNumControls = 20;
    static constexpr std::int16_t kNumMeterGroups = 4;

    TQV4_DYNSectionMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set, std::int16_t strip, std::int16_t id);
    ~TQV4_DYNSectionMainMode() override;

    void SyncComponents() override;
    bool SyncPlugInControlTarget(bool force) override;
    void ResetLocalState() override;
    std::size_t GetNumMeterGroups() const override { return kNumMeterGroups; }
    void StripPlugInControlTargetHasChanged(std::int16_t strip) override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;

    void SyncControlComponents(std::int16_t strip, std::int16_t control) override;
    bool FindNextSectionPlugIn(std::int16_t strip, std::int16_t& insert, bool includeStart) override;
    std::int16_t GetSectionControlCount() const override { return kNumControls; }
    std::uint32_t NormalizePageTableType(std::uint32_t type) const override;
    void HandlePageLinkSwitch(bool pressed) override;
    void SyncPageLinkLed() override;

    // The comp/exp key: compressor table, gate table, the gate's alternate view, and round again.
    void HandleCompExpSwitch(bool pressed);
    // An element's turn, and its touch or press, to the control it works on now.
    void HandleElementRotary(std::int16_t element, std::int16_t delta);
    void HandleElementSwitch(std::int16_t element, bool pressed);

protected:
    Shown FindShown(std::int16_t control) const override;
    std::uint32_t GetMeterSetting(std::int16_t meter) const override;
    MeterPlace GetMeterPlace(std::size_t group) const override;

private:
    // 1 while the gate table is shown: the gate's controls lie one further on.
    std::int16_t Shift() const { return mPageTable == PageTable::kCompressor ? 0 : 1; }
    // The control that an element works on now.
    std::int16_t ControlOf(std::size_t element) const;
    // The element that shows a control of the current table, or the number of elements for none.
    std::size_t ElementOf(std::int16_t control) const;
    bool Offers(std::uint32_t table) const;
    bool IsMapped(std::int16_t control) const;
    static std::uint32_t OtherTable(std::uint32_t table);
    // Shows a text on the bottom display for a while.
    void ShowMessage(const char* text);
    void StoreView();
    void SwitchTable(std::uint32_t table);

    void SyncElement(std::size_t element);
    void SyncKnob(std::size_t element);
    void SyncKey(std::size_t element);
    void SyncTypeLed(std::size_t element, std::size_t which);
    void SyncAutoLed(std::size_t element);
    void SyncCompExpLed();
    void SyncDualLeds();
    void SyncRatioRangeGroup();

    std::vector<Parts> mParts;
    TSRX_Switch* mCompExpKey = nullptr;
    std::array<TSRX_Led*, 6> mDualLeds{};
};
