// The page of each output: the outputs that the main output or one send feeds, six to a page, the first on the
// bottom row. A function key makes its output inactive or active again, the display names it, and any select key
// goes back to the view it came from. Which outputs and which page travel with the strip's saved state.
#pragma once

#include "strips/TQV4_StripCntlSectCmnMode.h"

#include <cstdint>

class TQV4_StripCntlSectOtInacMode : public TQV4_StripCntlSectCmnMode {
public:
    static constexpr std::int16_t kLocalStateVersion = 1;

    TQV4_StripCntlSectOtInacMode(TQV4_Controller* controller, TSRX_ComponentSet* section, std::int16_t strip,
                                 std::int16_t id);

    void CreateSDSListeners() override;
    void Activate() override;
    void ResetLocalState() override;
    void HandleRowSelectSwitch(std::int16_t row, bool pressed) override;
    void HandleRowFuncSwitch(std::int16_t row, bool pressed) override;
    void SyncRowFuncLed(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;
    bool CanPageUp() override;
    void StreamInLocalState(Sys_TypedInStream& stream) override;
    void StreamOutLocalState(Sys_TypedOutStream& stream) override;

    virtual void TrackOutputHasChanged(std::int16_t strip, bool main, std::int16_t send);

    // Called by the outputs and sends views before they show this page.
    void SetOutputTarget(bool main, std::int16_t send);
    bool IsOutputMain() const { return mOutputMain; }
    std::int16_t GetOutputSend() const { return mOutputSend; }

private:
    static constexpr std::int16_t kOutputsPerPage = 6;
    // The output a row shows: the page's first on the bottom row, its sixth on the top one.
    std::int16_t RowToOutput(std::int16_t row) const;
    // Back to the first page when the page lies past the last output.
    void ClampOutputPage();
    std::int16_t NumOutputs() const;
    bool HasOutputs() const;

    bool mOutputMain = true;
    std::int16_t mOutputSend = 0;
};
