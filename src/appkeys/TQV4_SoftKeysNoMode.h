// The first soft-key page, shown at start, after every session open and close and after a second press of a page
// key: with a session open a summary of it over the six keys (name, bit depth, sample rate, audio file type, time
// code rate, fader scale), without one a prompt to open or create one. Its keys do nothing and stay dark.
#pragma once

#include "appkeys/TQV4_SoftKeysParamsMode.h"

class TQV4_SoftKeysNoMode : public TQV4_SoftKeysParamsMode {
public:
    using TQV4_SoftKeysParamsMode::TQV4_SoftKeysParamsMode;

    void CreateSDSListeners() override;
    void LoadL10NStrings() override;
    bool SyncParamDisplay() override;
};
