/*
 * Ties soft keys to the controller's handlers for showing and hiding tracks and for track views,
 * through three tables of six rows. Each key function passes the press or release on together with
 * the key's own switch and keeps no state. The key number and the target, such as main or send,
 * are template arguments, so one function serves several rows and still fits the table as a plain
 * function pointer.
 */
#include "appkeys/TQV4_SoftKeysShowHidePages.h"
#include "core/TQV4_Controller.h"
#include "resources/LibraryStrings.h"

using namespace SoftKey;
using namespace LibraryText;
using S = TSRX_SessionBehaviours;

namespace {
// Given as the strip number to ask for the focus track instead of a numbered strip.
constexpr std::int16_t kFocusStrip = -1;
constexpr std::int16_t kFirstSend = 0;
constexpr std::int16_t kFirstInsert = 0;
constexpr std::int32_t kPanControl = 0;

// A framework behaviour that takes the key's switch with its press and release.
template <void (S::*Behaviour)(TSRX_Switch*, bool), std::int16_t Key>
void WithSwitch(TQV4_SoftKeysShowHide& page, bool down) {
    (page.Controller().*Behaviour)(page.Key(Key), down);
}

// The track-view keys act on the focus track as it is now.
template <std::int16_t Key, class Page>
void BlocksView(Page& page, bool down) {
    // The track is looked up on the press and again on the release, so the two may reach different
    // tracks if the focus moves while the key is held.
    page.Controller().HandleTrackViewBlocksSwitch(page.Controller().GetTrackDataIf(kFocusStrip), page.Key(Key), down);
}
template <std::int16_t Key, class Page>
void WaveformView(Page& page, bool down) {
    page.Controller().HandleTrackViewWaveformSwitch(page.Controller().GetTrackDataIf(kFocusStrip), page.Key(Key), down);
}
template <std::int16_t Key, bool Main, class Page>
void VolumeView(Page& page, bool down) {
    // `kFirstSend` goes along even when `Main` is true and the key is about the track's main
    // volume.
    page.Controller().HandleTrackViewVolumeSwitch(page.Controller().GetTrackDataIf(kFocusStrip), Main, kFirstSend,
                                                  page.Key(Key), down);
}
template <std::int16_t Key, bool Main, class Page>
void MuteView(Page& page, bool down) {
    page.Controller().HandleTrackViewMuteSwitch(page.Controller().GetTrackDataIf(kFocusStrip), Main, kFirstSend,
                                                page.Key(Key), down);
}
template <std::int16_t Key, bool Main, bool Side, class Page>
void PanView(Page& page, bool down) {
    page.Controller().HandleTrackViewPanSwitch(page.Controller().GetTrackDataIf(kFocusStrip), Main, kFirstSend, Side,
                                               kPanControl, page.Key(Key), down);
}
template <std::int16_t Key, std::int16_t Parameter, class Page>
void PlugInParamView(Page& page, bool down) {
    // `Parameter` counts from zero: the key labelled with `kParam1Text` passes 0.
    page.Controller().HandleTrackViewPlugInParamSwitch(page.Controller().GetTrackDataIf(kFocusStrip), kFirstInsert,
                                                       Parameter, page.Key(Key), down);
}

} // namespace

std::span<const TQV4_SoftKeysShowHide::Row> TQV4_SoftKeysShowHide::Keys() {
    using P = TQV4_SoftKeysShowHide;
    // The number in each row must equal the row's place in the table, since `Key` finds the switch
    // by it. A row moved without its number would hand over another key's switch.
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kShowText, kAllText, WithSwitch<&S::HandleShowAllSwitch, 0>, Dark<P>},
        {kHideText, kAllText, WithSwitch<&S::HandleHideAllSwitch, 1>, Dark<P>},
        {kShowText, kSelectedText, WithSwitch<&S::HandleShowSelectedSwitch, 2>, Dark<P>},
        {kHideText, kSelectedText, WithSwitch<&S::HandleHideSelectedSwitch, 3>, Dark<P>},
        {kShowText, kInactiveText, WithSwitch<&S::HandleShowInactiveSwitch, 4>, Dark<P>},
        {kHideText, kInactiveText, WithSwitch<&S::HandleHideInactiveSwitch, 5>, Dark<P>},
    }};
    return kKeys;
}

std::span<const TQV4_SoftKeysTrackView1::Row> TQV4_SoftKeysTrackView1::Keys() {
    using P = TQV4_SoftKeysTrackView1;
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kBlocksText, kBlank, BlocksView<0, P>},
        {kWaveformText, kBlank, WaveformView<1, P>},
        {kVolumeText, kBlank, VolumeView<2, true, P>},
        {kMuteText, kBlank, MuteView<3, true, P>},
        {kLeftPanText, kBlank, PanView<4, true, true, P>},
        {kRightPanText, kBlank, PanView<5, true, false, P>},
    }};
    return kKeys;
}

std::span<const TQV4_SoftKeysTrackView2::Row> TQV4_SoftKeysTrackView2::Keys() {
    using P = TQV4_SoftKeysTrackView2;
    // Uses the same functions as the first track-view page, but with `Main` false, so that they
    // address the first send. The one pan key passes `Side` as true, as the left pan key does
    // there.
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kSendText, kVolumeText, VolumeView<0, false, P>},
        {kSendText, kMuteText, MuteView<1, false, P>},
        {kSendText, kPanText, PanView<2, false, true, P>},
        {kPlugInText, kParam1Text, PlugInParamView<3, 0, P>},
        {kPlugInText, kParam2Text, PlugInParamView<4, 1, P>},
        {kPlugInText, kParam3Text, PlugInParamView<5, 2, P>},
    }};
    return kKeys;
}
