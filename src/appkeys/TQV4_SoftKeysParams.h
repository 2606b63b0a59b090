// The six soft keys and their twelve cells, with the nineteen pages that they show one at a time: the active mode
// of this set is the page shown. Every session open and close returns it to the session information page, after
// every page has redrawn for the new session.
#pragma once

#include "platform/srx/TSRX_ComponentSet.h"

class TQV4_Controller;

class TQV4_SoftKeysParams : public TSRX_ComponentSet {
public:
    // The pages, by interpreter index.
    enum Page : std::int16_t {
        kNoMode = 0,
        kEditTools = 1,
        kEditModes = 2,
        kEditFunc1 = 3,
        kEditFunc2 = 4,
        kEditFunc3 = 5,
        kMgmtWin = 6,
        kMgmtPList = 7,
        kMgmtTrack = 8,
        kMgmtGroup = 9,
        kShowHide = 10,
        kMidi1 = 11,
        kMidi2 = 12,
        kAudioFile = 13,
        kSetup1 = 14,
        kSetup2 = 15,
        kMeter1 = 16,
        kMemLoc1 = 17,
        kMemLoc2 = 18,
        kNumPages = 19,
    };

    TQV4_SoftKeysParams(TQV4_Controller* controller, TSRX_ComponentSet* parent);

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoMode; }
    std::int16_t GetSessionInterpreterIndex() override { return kNoMode; }
    void OpenSession(bool open) override;

private:
    TQV4_Controller* mUnit;
};
