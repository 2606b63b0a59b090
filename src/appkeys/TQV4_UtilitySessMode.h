// The utility keys section's mode while a session is open: the clip light, Clear Clip, All Notes Off, Undo, Redo
// and Save.
//
// Four keys hand press and release to one framework behaviour each. Save asks twice: the first press arms a pending
// save that every unit shares as a global surface mode, and its light flashes while it is armed; the second press
// saves. The pending save ends when Vandra's save state leaves "unsaved", and with the fader-global Escape key.
#pragma once

#include "core/TQV4_KeyMode.h"

class TQV4_Controller;
class TSRX_Led;
class TSRX_Switch;

class TQV4_UtilitySessMode : public TQV4_KeyMode {
public:
    TQV4_UtilitySessMode(TQV4_Controller* controller, TSRX_ComponentSet* set);

    void CreateSDSListeners() override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void SyncComponents() override;

    void HandleClearClipKey(bool pressed);
    void HandleAllNotesOffKey(bool pressed);
    void HandleSaveKey(bool pressed);

    void SyncUndoRedoLeds();
    void SyncSaveKeyLed();
    void SyncClipLeds();
    void OnSaveStateChanged();

    using TClearClipSwitchListener = SwitchListener<&TQV4_UtilitySessMode::HandleClearClipKey>;
    using TAllNotesOffSwitchListener = SwitchListener<&TQV4_UtilitySessMode::HandleAllNotesOffKey>;
    using TRedoSwitchListener =
        SwitchListener<&TQV4_UtilitySessMode::PassKey<&TSRX_EditingBehaviours::HandleRedoSwitch>>;
    using TUndoSwitchListener =
        SwitchListener<&TQV4_UtilitySessMode::PassKey<&TSRX_EditingBehaviours::HandleUndoSwitch>>;
    using TSaveSwitchListener = SwitchListener<&TQV4_UtilitySessMode::HandleSaveKey>;

private:
    TSRX_Led* mClip = nullptr;
    TSRX_Switch* mClearClip = nullptr;
    TSRX_Switch* mAllNotesOff = nullptr;
    TSRX_Switch* mRedo = nullptr;
    TSRX_Switch* mSave = nullptr;
    TSRX_Switch* mUndo = nullptr;
};
