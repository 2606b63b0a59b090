// The four listeners of one pan control of one output, for a control view that shows it: its position, its
// touch, its null state and its automation state, each keeping (strip, main, send, type, side) for the handler it
// calls. The view names its handlers TrackPanHasChanged, TrackPanTouchHasChanged, TrackNullPanHasChanged and
// TrackPanAutoStateHasChanged.
#pragma once

#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TPanValues.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Controller.h"

#include <cstdint>

namespace PanControlListeners {

template <class Mode>
void Listen(TSRX_Controller& controller, Mode* owner, std::int16_t strip, bool main, std::int16_t send,
            EPanControlType type, bool side) {
    const TSDSName pan = TSRX_Controller::GetSDSPanName(strip, main, send);
    ::Listen<TSRX_AppTrackPanListener<Mode, &Mode::TrackPanHasChanged, std::int16_t, bool, std::int16_t,
                                      EPanControlType, bool>>(
        controller, pan, owner, MakePanTokenID(PanTokenFamily::kPan, type, side), strip, main, send, type, side);
    ::Listen<TSRX_AppTrackPanTouchListener<Mode, &Mode::TrackPanTouchHasChanged, std::int16_t, bool, std::int16_t,
                                           EPanControlType, bool>>(
        controller, pan, owner, MakePanTokenID(PanTokenFamily::kTouch, type, side), strip, main, send, type, side);
    ::Listen<TSRX_AppTrackNullPanListener<Mode, &Mode::TrackNullPanHasChanged, std::int16_t, bool, std::int16_t,
                                          EPanControlType, bool>>(
        controller, pan, owner, MakePanTokenID(PanTokenFamily::kNull, type, side), strip, main, send, type, side);
    ::Listen<TSRX_AppTrackPanAutoStateListener<Mode, &Mode::TrackPanAutoStateHasChanged, std::int16_t, bool,
                                               std::int16_t, EPanControlType, bool>>(
        controller, pan, owner, MakePanTokenID(PanTokenFamily::kAutomationState, type, side), strip, main, send, type,
        side);
}

} // namespace PanControlListeners
