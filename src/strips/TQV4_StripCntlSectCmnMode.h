// The common base of the control section's views: the six rows of keys, encoders, displays and lights, and the
// page keys. It turns every input into a call of a fixed handler, follows the global modes that change what the
// rows show, pages the rows, and defines the handlers, reactions and syncs that each view overrides. Its defaults
// handle nothing and clear what they sync, but for the elements of a row flipped onto the fader, which the fader
// section drives.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "strips/TQV4_StripCntlSectBaseMode.h"

#include <array>
#include <cstdint>
#include <optional>

class TSRX_Rotary;

class TQV4_StripCntlSectCmnMode : public TQV4_StripCntlSectBaseMode {
public:
    TQV4_StripCntlSectCmnMode(TQV4_Controller* controller, TSRX_ComponentSet* section, std::int16_t strip,
                              std::int16_t id);

    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void CreateSDSListeners() override;
    void SyncComponents() override;
    void ResetLocalState() override { mPage = 0; }
    void DisplayMessage(const char* text) override;

    // ---- Handlers ----------------------------------------------------------------------------------------------
    virtual void HandleRowSelectSwitch(std::int16_t /*row*/, bool /*pressed*/) {}
    virtual void HandleRowFuncSwitch(std::int16_t /*row*/, bool /*pressed*/) {}
    virtual void HandleRowRotary(std::int16_t /*row*/, std::int16_t /*delta*/) {}
    virtual void HandleRowRotaryTouch(std::int16_t /*row*/, bool /*touched*/) {}
    virtual void HandlePageUpSwitch(bool pressed);
    virtual void HandlePageDownSwitch(bool pressed);
    virtual void HandleFlipFaderTouch(bool /*touched*/) {}
    virtual void HandleFlipFader(std::int32_t /*position*/) {}
    virtual void HandleFlipSelectSwitch(bool /*pressed*/) {}
    virtual void HandleFlipFuncSwitch(bool /*pressed*/) {}

    // ---- Reactions ---------------------------------------------------------------------------------------------
    virtual void ControlScribbleDisplayModeHasChanged();
    virtual void SwitchDownHasChanged(std::int32_t switchIndex);
    virtual void FaderFlipRowHasChanged();
    virtual void FaderFlopRowHasChanged();
    virtual void SuperfaderGroupMapModeHasChanged();
    virtual void SuperfaderGroupAssignModeHasChanged();
    virtual void SuperfaderCustomGroupMapModeHasChanged();
    // The superfader bank's state: a group's own flip row is known once its bank's state has come.
    virtual void BankStateHasChanged();
    virtual void SuperfaderCustomGroupAssignModeHasChanged();
    virtual void PageUpDown(bool up);
    virtual void FadersOffModeHasChanged();
    virtual void PanOnBottomEncoderHasChanged() { SyncComponents(); }
    virtual void BottomJustifySendsInsertsHasChanged() { SyncComponents(); }
    void ChannelStripFaderFlipRowHasChanged();

    // ---- Syncs -------------------------------------------------------------------------------------------------
    virtual void SyncRowSelectLed(std::int16_t row);
    virtual void SyncRowFuncLed(std::int16_t row);
    virtual void SyncRowRotary(std::int16_t row);
    virtual void SyncRowScribble(std::int16_t row);
    virtual void SyncRowAutoLed(std::int16_t row);
    virtual void SyncRowMuteLed(std::int16_t row);
    virtual void SyncRowPreLed(std::int16_t row);
    virtual void SyncRowEQLed(std::int16_t row);
    virtual void SyncRowDYNLed(std::int16_t row);
    virtual void SyncPageUpLed();
    virtual void SyncPageDownLed();
    virtual void SyncFlipFader() {}
    virtual void SyncFlipScribble() {}
    virtual void SyncNullUpLed() {}
    virtual void SyncNullDownLed() {}
    virtual void SyncFlipSelectLed() {}
    virtual void SyncFlipFuncLed() {}
    virtual bool CanPageUp() { return false; }
    virtual bool CanPageDown() { return mPage > 0; }

    // ---- Rows --------------------------------------------------------------------------------------------------
    // The row whose function the strip's fader shows, -1 for none.
    std::int16_t GetFaderFlipRow() const;
    // Swaps the flop row with the bottom row; other rows stay.
    void SwapFlopRow(std::int16_t& row) const;
    bool IsFlopRow(std::int16_t row) const;
    std::int16_t GetPage() const { return mPage; }

    void HandleSelect(std::int16_t row, bool pressed) { HandleRowSelectSwitch(row, pressed); }
    void HandleFunc(std::int16_t row, bool pressed) { HandleRowFuncSwitch(row, pressed); }
    void HandleTurn(std::int16_t row, std::int16_t delta) { HandleRowRotary(row, delta); }
    void HandleTouch(std::int16_t row, bool touched) { HandleRowRotaryTouch(row, touched); }
    void HandlePageUp(bool pressed) { HandlePageUpSwitch(pressed); }
    void HandlePageDown(bool pressed) { HandlePageDownSwitch(pressed); }
    void HandleFaderTouch(bool touched) { HandleFlipFaderTouch(touched); }
    void HandleFaderMove(std::int32_t position) { HandleFlipFader(position); }
    void HandleFlipSelect(bool pressed) { HandleFlipSelectSwitch(pressed); }
    void HandleFlipFunc(bool pressed) { HandleFlipFuncSwitch(pressed); }

    using TSelectSwitchListener = RowSwitchListener<&TQV4_StripCntlSectCmnMode::HandleSelect>;
    using TFuncSwitchListener = RowSwitchListener<&TQV4_StripCntlSectCmnMode::HandleFunc>;
    using TRotaryListener = RowRotaryListener<&TQV4_StripCntlSectCmnMode::HandleTurn>;
    using TRotaryTouchListener = RowSwitchListener<&TQV4_StripCntlSectCmnMode::HandleTouch>;
    using TPageUpSwitchListener = SwitchListener<&TQV4_StripCntlSectCmnMode::HandlePageUp>;
    using TPageDownSwitchListener = SwitchListener<&TQV4_StripCntlSectCmnMode::HandlePageDown>;
    using TFlipFaderTouchListener = SwitchListener<&TQV4_StripCntlSectCmnMode::HandleFaderTouch>;
    using TFlipFaderListener = FaderListener<&TQV4_StripCntlSectCmnMode::HandleFaderMove>;
    using TFlipSelectSwitchListener = SwitchListener<&TQV4_StripCntlSectCmnMode::HandleFlipSelect>;
    using TFlipFuncSwitchListener = SwitchListener<&TQV4_StripCntlSectCmnMode::HandleFlipFunc>;

protected:
    // Release what is held, re-sync every row and, while a row is flipped, the fader's elements.
    void ResyncRows();
    // The strip's saved state follows a change of page.
    void AnnounceState();
    bool IsSuperfaderBankStrip() const;
    // While the strip assigns a group's map (StripModeChoice::IsGroupMapAssigning), puts `row` on the fader: true
    // when it did, and the key or touch that chose the row does nothing more.
    bool FlipRowWhileMapAssigning(std::int16_t row);
    void Page(std::int16_t step);
    // A press of the flipped row's select key while the superfader's custom groups are being assigned, on a local
    // strip: the strip's track joins the custom group, or, on a strip of the superfader bank, the member at the
    // strip's place leaves it. True when the assignment took the press, also when the strip shows no track and
    // nothing is sent; false otherwise, and the view acts on the press itself.
    bool AddOrRemoveCustomGroupMember();

    std::int16_t mPage = 0;
    std::array<TSRX_Switch*, ControlSection::kRows> mSelectKeys{};
    std::array<TSRX_Switch*, ControlSection::kRows> mFunctionKeys{};
    std::array<TSRX_Rotary*, ControlSection::kRows> mRotaries{};
    std::array<TSRX_Scribble*, ControlSection::kRows> mDisplays{};
    std::array<TSRX_Led*, ControlSection::kRows> mAutoLeds{};
    std::array<TSRX_Led*, ControlSection::kRows> mMuteLeds{};
    std::array<TSRX_Led*, ControlSection::kRows> mPreLeds{};
    std::array<TSRX_Led*, ControlSection::kRows> mEQLeds{};
    std::array<TSRX_Led*, ControlSection::kRows> mDynamicsLeds{};
    TSRX_Switch* mPageUpKey = nullptr;
    TSRX_Switch* mPageDownKey = nullptr;

private:
    struct HeldRows {
        std::int16_t flip;
        std::int16_t flop;
    };
    std::int16_t GetFaderFlopRow() const;

    // While the section syncs, the flip and flop rows as they stood when it began: every row asks for them, and
    // nothing that a sync does changes them before it ends.
    std::optional<HeldRows> mHeldRows;
};
