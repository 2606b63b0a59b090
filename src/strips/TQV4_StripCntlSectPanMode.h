// The control section's pan view of one output of the strip's track: the main output's panner, or that of one of
// the sends A to E. Each row drives one pan control (a control type on one side of the panner) or the LFE level:
// the encoder moves it, its touch touches it, the display shows its name or value, the light its automation, and
// the select key sets it to its default while the Default key is held. A surround panner spreads its controls
// over pages.
//
// A row's content is a code: 0 to 6 are the control types on the first side, 7 to 13 the same on the second, 14
// the LFE. The row flipped onto the fader is served by the flip elements; a release is always let go, wherever
// the rows went in between.
#pragma once

#include "platform/srx/TPanValues.h"
#include "strips/AcceptedPress.h"
#include "strips/TQV4_StripCntlSectCmnMode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

class TOutputSectionDataIf;

class TQV4_StripCntlSectPanMode : public TQV4_StripCntlSectCmnMode {
public:
    static constexpr std::int16_t kLocalStateVersion = 1;
    static constexpr std::int16_t kLFE = 14;
    static constexpr std::int16_t kSecondSideCodes = 7;

    TQV4_StripCntlSectPanMode(TQV4_Controller* controller, TSRX_ComponentSet* section, std::int16_t strip, bool main,
                              std::int16_t send, std::int16_t id);

    void CreateSDSListeners() override;
    void ReleaseAllTouchControls() override;
    void LoadL10NStrings() override;
    void StreamInLocalState(Sys_TypedInStream& stream) override;
    void StreamOutLocalState(Sys_TypedOutStream& stream) override;

    // ---- Handlers ----------------------------------------------------------------------------------------------
    void HandleRowSelectSwitch(std::int16_t row, bool pressed) override;
    void HandleRowRotary(std::int16_t row, std::int16_t delta) override;
    void HandleRowRotaryTouch(std::int16_t row, bool touched) override;
    void HandleFlipFaderTouch(bool touched) override;
    void HandleFlipFader(std::int32_t position) override;
    void HandleFlipSelectSwitch(bool pressed) override;

    // ---- Reactions ---------------------------------------------------------------------------------------------
    virtual void TrackPanHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);
    virtual void TrackPanTouchHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type,
                                         bool side);
    virtual void TrackNullPanHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type,
                                        bool side);
    virtual void TrackPanAutoStateHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type,
                                             bool side);
    virtual void TrackLFEHasChanged(std::int16_t strip, bool main, std::int16_t send);
    virtual void TrackLFETouchHasChanged(std::int16_t strip, bool main, std::int16_t send);
    virtual void TrackLFEAutoStateHasChanged(std::int16_t strip, bool main, std::int16_t send);
    virtual void TrackNullLFEHasChanged(std::int16_t strip, bool main, std::int16_t send);
    virtual void TrackOutputHasChanged(std::int16_t strip, bool main, std::int16_t send);

    // ---- Syncs -------------------------------------------------------------------------------------------------
    void SyncRowRotary(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;
    void SyncRowAutoLed(std::int16_t row) override;
    void SyncFlipFader() override;
    void SyncFlipScribble() override;
    void SyncNullUpLed() override;
    void SyncNullDownLed() override;
    void SyncFlipSelectLed() override;
    void SyncFlipFuncLed() override;
    bool CanPageUp() override;

    // ---- Rows --------------------------------------------------------------------------------------------------
    // The code a row holds on the current page, after the flop swap; nothing for an empty row.
    std::optional<std::int16_t> RowToPanControl(std::int16_t row) const;
    std::optional<std::int16_t> PanControlToRow(std::int16_t code) const;
    // (side, type) of a pan control code; another code leaves `side` and gives the first type.
    static EPanControlType DecodePanControl(std::int16_t code, bool& side);
    static std::int16_t EncodePanControl(EPanControlType type, bool side);

private:
    // A pan control: its type and side, as a touch keeps them for its release.
    struct PanControl {
        EPanControlType type = kPanPosition;
        bool side = true;
    };
    const TOutputSectionDataIf* Output() const;
    bool IsStereoTrack() const;
    bool IsFlipRow(std::int16_t row) const { return row == GetFaderFlipRow(); }
    bool IsOwnOutput(bool main, std::int16_t send) const;
    void HandleDefault(std::int16_t code);
    void Touch(std::int16_t code, TSRX_Component* component, AcceptedPress<bool>& lfe, AcceptedPress<PanControl>& pan);
    void ReleaseTouches(AcceptedPress<bool>& lfe, AcceptedPress<PanControl>& pan, TSRX_Component* component);
    // A reaction on the row that holds `code`: the flip elements' or the row's own.
    template <class Flipped, class Plain>
    void OnControl(std::int16_t code, Flipped flipped, Plain plain);
    void SyncPanScribble(std::int16_t row, TSRX_Scribble* display);

    bool mMain;
    std::int16_t mSend;
    std::array<AcceptedPress<bool>, ControlSection::kRows> mLFETouch{};
    std::array<AcceptedPress<PanControl>, ControlSection::kRows> mPanTouch{};
    AcceptedPress<bool> mFlipLFETouch;
    AcceptedPress<PanControl> mFlipPanTouch;
};
