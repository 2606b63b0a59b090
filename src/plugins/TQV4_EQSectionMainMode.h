// The EQ panel's mode: seven bands (HPF, LF, LMF, MF, HMF, HF, LPF) with their In keys, frequency, Q and gain
// knobs and band-type lights, the Input and Output knobs, an automation light beside every knob, the clip light
// and two meters. Panel control i is control i of the plug-in's EQ page table.
//
// Each control of the table is one row below: which component operates it and which lights show it. The rows are
// the whole of the panel's wiring; the listeners and syncs are made from them.
#pragma once

#include "plugins/TQV4_DedicatedPIMainMode.h"

#include <array>
#include <cstdint>

class TQV4_EQSectionMainMode : public TQV4_DedicatedPIMainMode {
public:
    static constexpr std::int16_t kNumControls = 36;
    static constexpr std::int16_t kLinkControl = 35;
    static constexpr std::int16_t kNumMeterGroups = 2;

    TQV4_EQSectionMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set, std::int16_t strip, std::int16_t id);
    ~TQV4_EQSectionMainMode() override;

    void SyncComponents() override;
    std::size_t GetNumMeterGroups() const override { return kNumMeterGroups; }
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;

    void SyncControlComponents(std::int16_t strip, std::int16_t control) override;
    bool FindNextSectionPlugIn(std::int16_t strip, std::int16_t& insert, bool includeStart) override;
    std::int16_t GetSectionControlCount() const override { return kNumControls; }
    std::uint32_t NormalizePageTableType(std::uint32_t type) const override;
    void HandlePageLinkSwitch(bool pressed) override;
    void SyncPageLinkLed() override;

protected:
    Shown FindShown(std::int16_t control) const override;

private:
    // Refreshes what shows the control (its ring, key or type lights; the Link light with `link`); false for a
    // number the table does not use.
    bool SyncControlParts(std::int16_t control, bool link);
    void SyncTypeLed(std::int16_t control, std::size_t which);

    std::array<Parts, kNumControls> mParts{};
};
