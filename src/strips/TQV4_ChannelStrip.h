// One strip of the surface: its edit section (which holds the control section) and its fader section, and the
// strip's own fader flip row, the control row that a superfader-bank strip shows on its fader while the
// superfader is in group or custom-group mode.
//
// A fader pack builds sixteen, strips 0 to 15; the center section builds one, strip -1, the focus strip. The flip
// row is set by the strip's 'SETV' 'CSFL', announced with 'CURV' 'CSFL', and kept in the strip's local state.
#pragma once

#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_ComponentSet.h"

#include <cstdint>

class TQV4_Controller;

using SSetChannelStripFaderFlipRowToken = SetToken<FourCC("CSFL"), std::int16_t>;
using SChannelStripFaderFlipRowHasChangedToken = CurrentToken<FourCC("CSFL")>;

// Hears a strip's announcement of its new fader flip row, under the strip's controller name.
template <class Owner, auto Method>
using TQV4_ChannelStripFaderFlipRowHasChangedListener =
    TQV4_NotifyListener<Owner, TokenClass::kCurrent, SChannelStripFaderFlipRowHasChangedToken::kId, Method>;

class TQV4_ChannelStrip : public TSRX_RelComponentSet {
public:
    enum SubSet : std::int16_t { kEditSection = 0, kFaderSection = 1 };
    static constexpr std::int16_t kLocalStateVersion = 3;
    static constexpr std::int16_t kInterpreterId = 160;

    TQV4_ChannelStrip(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip,
                      std::int16_t relativeIndex);

    void CreateSDSListeners() override;
    void ResetLocalState() override;
    void ReadLocalState(Sys_TypedInStream& stream, std::int16_t version) override;
    void WriteLocalState(Sys_TypedOutStream& stream) override;
    std::int16_t GetLocalStateVersion() override { return kLocalStateVersion; }
    TSRX_ComponentSet* CreateSubSet(std::int16_t index) override;
    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return 0; }
    std::int16_t GetSessionInterpreterIndex() override { return 0; }

    std::int16_t GetFaderFlipRow() const { return mFaderFlipRow; }
    // Applies a requested flip row: only on a strip that can flip, and only a change.
    void SetFaderFlipRow(std::int16_t row);

private:
    // A superfader-bank strip of this unit while the superfader shows groups or custom groups.
    bool CanFlip() const;
    TQV4_Controller& Controller() const;

    std::int16_t mStrip;
    std::int16_t mFaderFlipRow = -1;
};
