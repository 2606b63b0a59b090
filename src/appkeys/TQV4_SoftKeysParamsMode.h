// The frame of every soft-key page: the six soft keys, each a key with its light and two six-character cells, and
// what all pages share.
//
// A page says per key what it does when pressed and released, what its light shows and what its two cells read
// (`HandleParamSwitch`, `SyncParamLed`, `SyncParamLabel`). The frame draws the page, unless Vandra owns the cells:
// while a modal dialog is up they read a dialog text, while a session loads or closes a loading text with a row of
// dots that fill and empty with the flash ticks; all lights are dark then. A soft-key message that any section
// broadcasts lies over the shown page for a while, whatever the page shows.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"

#include <array>
#include <cstdint>
#include <span>

class TQV4_Controller;
class TSRX_Scribble;
class TSRX_Switch;
struct AppStateRecord;

class TQV4_SoftKeysParamsMode : public TQV4_Mode {
public:
    static constexpr std::int16_t kNumKeys = 6;
    static constexpr std::size_t kCellWidth = 6;
    // A text that covers the soft keys has two cells a key.
    static constexpr std::size_t kNumSections = std::size_t{2} * kNumKeys;
    static constexpr std::size_t kMaxMessage = kNumSections * kCellWidth;
    // How long a soft-key message lies over the page, and the cells' time for other temporary texts.
    static constexpr std::uint32_t kMessageTicks = 120;
    static constexpr std::uint32_t kTemporaryTicks = 30;
    static constexpr std::int16_t kNumDotPhases = 13;

    TQV4_SoftKeysParamsMode(TQV4_Controller* controller, TSRX_ComponentSet* set, std::int16_t id);

    void CreateSDSListeners() override;
    void DoFlashActions(bool phase) override;
    void OpenSession(bool open) override;
    void SyncComponents() override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void LoadL10NStrings() override;

    // ---- What a page says per key -------------------------------------------------------------------------------
    virtual void HandleParamSwitch(std::int16_t /*key*/, bool /*down*/) {}
    // Dark, unless the page lights it.
    virtual void SyncParamLed(std::int16_t key);
    // Blank, unless the page writes it.
    virtual void SyncParamLabel(std::int16_t key);
    // Each true while a dialog, or a session that loads or closes, owns the keys.
    virtual bool SyncParamLeds();
    virtual bool SyncParamDisplay();

    // ---- Vandra's state and the soft-key message ----------------------------------------------------------------
    void SessionLoadingHasChanged();
    void ModalHasChanged();
    void DisplaySoftKeysMessage(const char* text);

    using TParamSwitchListener = RowSwitchListener<&TQV4_SoftKeysParamsMode::HandleParamSwitch>;

    // ---- For the pages and their tables -------------------------------------------------------------------------
    const AppStateRecord& State() const;
    TSRX_Switch* Key(std::int16_t key) const;
    TSRX_Scribble* FirstCell(std::int16_t key) const;
    TSRX_Scribble* SecondCell(std::int16_t key) const;
    static bool IsKey(std::int16_t key) { return key >= 0 && key < kNumKeys; }
    // A label text of the string table, by its id (LibraryText), once it is loaded; empty before.
    static const char* Text(std::int16_t id);
    // Loads the texts that are not loaded yet.
    static void LoadTexts(std::span<const std::int16_t> ids);
    // Writes `text` into the cell as its normal text; a null text blanks it.
    static void Write(TSRX_Scribble* cell, const char* text);
    // `text` laid out over the twelve cells, as normal (0) or message (1) text.
    void LayOut(const char* text, std::int16_t displayType);

private:
    template <class Fn>
    void ForEachCell(Fn&& fn) const;

    std::int16_t mPhase = 0;
    std::array<TSRX_Switch*, kNumKeys> mKeys{};
    std::array<TSRX_Scribble*, kNumKeys> mFirstCells{};
    std::array<TSRX_Scribble*, kNumKeys> mSecondCells{};
};
