// The framework's MIDI behaviours: what the soft keys' MIDI pages ask of Vandra's MIDI recording options and of the
// panels of its MIDI operations and tempo and meter windows, and how their lights show them.
//
// A key asks by a host command (TSRX_SessionCommands.h) on its press; Vandra announces the change with its state
// token, and the light follows from the unit's copy of the application state. An option key switches its option;
// a panel key shows its panel, or closes the window while its panel is shown.
#pragma once

#include <cstdint>

struct AppStateRecord;
class TSRX_Controller;
class TSRX_Led;

class TSRX_MidiBehaviours {
public:
    // Panels of the MIDI operations window (EMIDIActionWindowPanels) and of the tempo and meter window
    // (EMIDITempMeterWindowPanels).
    enum EMIDIActionWindowPanels : std::int32_t {
        kQuantizePanel = 1,
        kVelocityPanel = 5,
        kTransposePanel = 7,
        kSelectNotesPanel = 8,
        kSplitNotesPanel = 9,
        kInputQuantizePanel = 10,
    };
    enum EMIDITempMeterWindowPanels : std::int32_t { kTempoPanel = 1, kMeterPanel = 2 };

    void HandleMidiWaitForNoteSwitch(bool pressed);
    void HandleMidiCountoffSwitch(bool pressed);
    void HandleMidiMergeRecordSwitch(bool pressed);
    void HandleMidiClickSwitch(bool pressed);
    void HandleMidiTransposePanelSwitch(bool pressed);
    void HandleMidiVelocityPanelSwitch(bool pressed);
    void HandleMidiChangeTempoPanelSwitch(bool pressed);
    void HandleMidiChangeMeterPanelSwitch(bool pressed);
    void HandleMidiSplitNotesPanelSwitch(bool pressed);
    void HandleMidiSelectNotesPanelSwitch(bool pressed);
    void HandleMidiQuantizePanelSwitch(bool pressed);
    void HandleMidiInputQuantizePanelSwitch(bool pressed);

    void SyncMidiWaitForNoteLed(TSRX_Led* led);
    void SyncMidiCountoffLed(TSRX_Led* led);
    void SyncMidiClickLed(TSRX_Led* led);
    // Lit while the window shows `panel`.
    void SyncMIDIActionWindowPanelLed(std::int32_t panel, TSRX_Led* led);
    void SyncMIDITempoMeterWindowPanelLed(std::int32_t panel, TSRX_Led* led);

protected:
    TSRX_MidiBehaviours() = default;
    ~TSRX_MidiBehaviours() = default;

private:
    TSRX_Controller& Unit();
    const AppStateRecord& State() const;
    void ToggleOnPress(std::uint32_t code, bool on, bool pressed);
    // Shows `panel` of a window, or closes the window (panel 0) while it shows it.
    void PanelOnPress(std::uint32_t code, std::uint32_t shown, std::int32_t panel, bool pressed);
    static void Show(TSRX_Led* led, bool lit);
};
