// The mic-preamp view: the remote preamp of the strip's track on the six rows. Five encoders set the input gain,
// source, impedance, pad and polarity; five function keys switch phantom power, polarity, pad, the preamp insert
// and the high-pass filter; the displays show names or values as the control display mode and the switch-info key
// say, and a value while its control is held or just after the host changed it. A row flipped onto the fader
// gives the fader its encoder's parameter and the flip keys and display its keys and text.
#pragma once

#include "platform/srx/TMicPreParams.h"
#include "strips/TQV4_StripCntlSectCmnMode.h"

#include <array>
#include <cstdint>
#include <string>

class TQV4_StripCntlSectPreMode : public TQV4_StripCntlSectCmnMode {
public:
    static constexpr std::int32_t kNoParam = -1;

    using TQV4_StripCntlSectCmnMode::TQV4_StripCntlSectCmnMode;

    void CreateSDSListeners() override;
    void Activate() override;
    void Deactivate() override;
    void LoadL10NStrings() override;

    void HandleRowSelectSwitch(std::int16_t row, bool pressed) override;
    void HandleRowFuncSwitch(std::int16_t row, bool pressed) override;
    void HandleRowRotary(std::int16_t row, std::int16_t delta) override;
    void HandleRowRotaryTouch(std::int16_t row, bool touched) override;
    void HandleFlipFaderTouch(bool touched) override;
    void HandleFlipFader(std::int32_t position) override;
    void HandleFlipSelectSwitch(bool pressed) override;
    void HandleFlipFuncSwitch(bool pressed) override;
    void SyncRowFuncLed(std::int16_t row) override;
    void SyncRowRotary(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;
    void SyncFlipFader() override;
    void SyncFlipScribble() override;
    void SyncNullUpLed() override;
    void SyncNullDownLed() override;
    void SyncFlipSelectLed() override;
    void SyncFlipFuncLed() override;

    void MicPreParamHasChanged(std::int32_t param);

    // The parameter on a row's encoder or function key after the flop, kNoParam for none; and the inverses.
    std::int32_t RowToMicPreRotaryParam(std::int16_t row) const;
    std::int32_t RowToMicPreSwitchParam(std::int16_t row) const;
    std::int16_t MicPreRotaryParamToRow(std::int32_t param) const;
    std::int16_t MicPreSwitchParamToRow(std::int32_t param) const;

private:
    template <std::int32_t Param>
    void ParamChanged() {
        MicPreParamHasChanged(Param);
    }
    void ClearMicPreChangeFlags();
    void SyncMicPreScribble(std::int16_t row, TSRX_Scribble* scribble);
    void SyncMicPreSwitchNameScribble(std::int16_t row, TSRX_Scribble* scribble, std::int16_t type);
    void SyncMicPreSwitchValueScribble(std::int16_t row, TSRX_Scribble* scribble, std::int16_t type);
    void SyncMicPreRotaryNameScribble(std::int16_t row, TSRX_Scribble* scribble, std::int16_t type);
    void SyncMicPreRotaryValueScribble(std::int16_t row, TSRX_Scribble* scribble, std::int16_t type);
    // The Default form of an encoder parameter's reset (gain, source, impedance), when Default is down.
    bool ResetRotaryParamToDefault(std::int32_t param);

    std::array<std::uint8_t, ControlSection::kRows> mRotaryValueChanged{};
    std::array<std::uint8_t, ControlSection::kRows> mSwitchValueChanged{};
    static std::string sNoPreText;
};
