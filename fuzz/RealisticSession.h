// A short session played as a person would, so that the records the units save afterwards are not their defaults:
// settings changed as the soft keys change them, strips moved, muted and switched to other views, a focus track,
// and the superfader taken through its group, custom-group, masters and plug-in modes. It opens the session.
#pragma once

#include "core/TQV4_GlobalTokens.h"
#include "desk/Desk.h"
#include "platform/srx/TSRX_Controller.h"

namespace fuzz {

inline void PlayRealisticSession(desk::Desk& desk) {
    // Settings kept in the application preferences, set as another section sets them.
    TSRX_Controller& center = *desk.GetUnit(0);
    center.SendAllControllersToken(SSetGlobalRotaryModeToken(2));
    center.SendAllControllersToken(SSetGlobalFaderScribbleDisplayModeToken(1));
    center.SendAllControllersToken(SSetGlobalMutePrePostModeToken(1));
    center.SendAllControllersToken(SSetGlobalSelectModeToken(1));
    center.SendAllControllersToken(SSetGlobalLatchChannelSelectsToken(1));
    center.SendAllControllersToken(SSetGlobalCenterSectionMeterModeToken(1));

    desk.OpenSession();
    for (const char* line : {"press strip1.fader.fader",
                             "move strip1.fader.fader 900",
                             "release strip1.fader.fader",
                             "wait 31",
                             "tap strip2.fader.mute",
                             "tap strip3.fader.solo",
                             "tap strip1.edit.sends",
                             "turn strip1.control.rotary1 -12",
                             "tap strip4.edit.insert",
                             "tap strip4.control.select1",
                             "tap strip2.edit.pan",
                             "tap bank.right",
                             "tap strip1.fader.select",
                             "tap superfader.groups",
                             "tap bankselect.key2",
                             "tap bankselect.edit",
                             "tap strip3.fader.select",
                             "tap superfader.groups",
                             "tap superfader.custom",
                             "tap bankselect.edit",
                             "tap strip1.fader.select",
                             "tap strip4.fader.select",
                             "tap bankselect.edit",
                             "tap superfader.custom",
                             "tap superfader.masters",
                             "tap strip2.edit.sends",
                             "tap superfader.masters",
                             "press superfader.plugin",
                             "wait 61",
                             "release superfader.plugin",
                             "tap strip2.fader.select",
                             "wait 20"})
        desk.Run(line);
}

} // namespace fuzz
