/*
 * Gives five soft-key pages their keys as constant tables: a row holds a key's two label texts,
 * the function that takes its press and release, and the function that sets its light. Labels,
 * actions and lights are driven from these rows, so a page adds only what keeps its lights
 * current. Four pages register listeners that run SyncParamLeds when a window, the file menu or
 * the group suspension changes; the playlist page instead answers track changes on the strips. A
 * change carries no details to the page: the lights are read again from the controller.
 */
#include "appkeys/TQV4_SoftKeysMgmtPages.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_SessionCommands.h"
#include "platform/srx/TTrackDataIf.h"
#include "resources/LibraryStrings.h"

using namespace SoftKey;
using namespace SessionCommand;
using namespace LibraryText;
using S = TSRX_SessionBehaviours;

namespace {
// The file-menu items whose enables light the keys.
enum FileMenuItem : std::int16_t {
    // These numbers are what LitByFileMenu asks about, and they are independent of a key's place
    // on its page: Import MIDI is the second key of the files page but item 10, Bounce the fifth
    // key of the tracks page but item 0.
    kBounceItem = 0,
    kNewTrackItem = 1,
    kDuplicateTracksItem = 2,
    kDeleteTracksItem = 3,
    kMakeActiveItem = 4,
    kImportAudioItem = 5,
    kImportSessionDataItem = 6,
    kAudioToTrackItem = 7,
    kMidiToTrackItem = 8,
    kExportSelectedItem = 9,
    kImportMidiItem = 10,
    kCreateGroupItem = 11,
};

// The place of the Suspend row in the groups table, counted from 0. BindComponents uses it to pick
// the switch that flashes, so moving the row means changing this number too.
constexpr std::int16_t kSuspendKey = 1;
// Passed to GetTrackDataIf in place of a strip number to get the focus track.
constexpr std::int16_t kFocusStrip = -1;

// The window is a template argument so that each use becomes a plain function of page and switch,
// which a constant table can hold.
template <class Page, EFloaterWindow Window>
void FloaterLight(Page& page, TSRX_Switch& key) {
    page.Controller().SyncFloaterWindowLed(Window, &key);
}

// Playlists belong to audio and MIDI tracks.
constexpr std::int32_t kAudioTrack = 0;
constexpr std::int32_t kMidiTrack = 1;
bool HasPlaylists(const TTrackDataIf* track) {
    // The null test has to come first, since the type is read through the pointer. With no focus
    // track the result is false, and the New and Duplicate lights go dark.
    return track != nullptr && (track->GetTrackType() == kAudioTrack || track->GetTrackType() == kMidiTrack);
}
// For behaviours that need a track as well as the key state. The track is looked up on each call,
// so press and release each use the focus track of that moment.
template <void (S::*Behaviour)(TTrackDataIf*, bool), class Page>
void ForFocusTrack(Page& page, bool down) {
    // The focus track as it is now; none is handed on as none.
    (page.Controller().*Behaviour)(page.Controller().GetTrackDataIf(kFocusStrip), down);
}
template <class Page>
void PlaylistLight(Page& page, TSRX_Switch& key) {
    // Unlike the other lights, this one is computed here rather than synced by the controller:
    // track type 0 or 1 lights it, another type or no track darkens it.
    key.SetState(HasPlaylists(page.Controller().GetTrackDataIf(kFocusStrip)));
}

// The behaviour wants the switch itself, so Key must equal the place of the row that uses this
// function.
template <std::int32_t Kind, std::int16_t Key, class Page>
void CreateGroup(Page& page, bool down) {
    page.Controller().HandleCreateGroupsSwitch(page.Key(Key), Kind, down);
}

} // namespace

// ---- Page 6: windows ------------------------------------------------------------------------------------------

std::span<const TQV4_SoftKeysMgmtWin::Row> TQV4_SoftKeysMgmtWin::Keys() {
    using P = TQV4_SoftKeysMgmtWin;
    // The window constant stands twice in a row, once for the action and once for the light. Both
    // must name the same window, or the key would toggle one window and show the state of another.
    // The last two keys have handlers of their own and need no constant in the action.
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kAutoText, kEnablesText,
         PassWith<&TSRX_EditingBehaviours::HandleFloaterWindowShowHideSwitch, kAutomationEnablesFloater, P>,
         FloaterLight<P, kAutomationEnablesFloater>},
        {kTrackText, kArmText,
         PassWith<&TSRX_EditingBehaviours::HandleFloaterWindowShowHideSwitch, kTrackArmFloater, P>,
         FloaterLight<P, kTrackArmFloater>},
        {kStripText, kSilenceText,
         PassWith<&TSRX_EditingBehaviours::HandleFloaterWindowShowHideSwitch, kStripSilenceFloater, P>,
         FloaterLight<P, kStripSilenceFloater>},
        {kSessionText, kSetupText,
         PassWith<&TSRX_EditingBehaviours::HandleFloaterWindowShowHideSwitch, kSessionSetupFloater, P>,
         FloaterLight<P, kSessionSetupFloater>},
        {kTaskText, kManagerText, Pass<&S::HandleTaskManagerWindowSwitch, P>, FloaterLight<P, kTaskManagerFloater>},
        {kProjectText, kBrowserText, Pass<&S::HandleBrowserWindowSwitch, P>,
         [](P& p, TSRX_Switch& key) { p.Controller().SyncBrowserWindowLed(&key); }},
    }};
    return kKeys;
}

void TQV4_SoftKeysMgmtWin::CreateSDSListeners() {
    TQV4_SoftKeysParamsMode::CreateSDSListeners();
    using P = TQV4_SoftKeysMgmtWin;
    TSRX_Controller& unit = *mController;
    const TSDSName& name = unit.GetSDSControllerName();
    // Both kinds of front window are watched, and a change of either syncs the lights of the whole
    // page.
    Listen<TSRX_AppStateFrontmostFloaterWindowHasChangedListener<P, &P::SyncParamLeds>>(unit, name, this);
    Listen<TSRX_AppStateFrontmostNonFloaterWindowHasChangedListener<P, &P::SyncParamLeds>>(unit, name, this);
}

// ---- Page 7: playlists ----------------------------------------------------------------------------------------

std::span<const TQV4_SoftKeysMgmtPList::Row> TQV4_SoftKeysMgmtPList::Keys() {
    using P = TQV4_SoftKeysMgmtPList;
    // The span covers four of the six keys. The two Delete keys take no track: the second argument
    // alone tells them apart, true for audio and false for MIDI, and their lights stay dark.
    static constexpr std::array<Row, 4> kKeys = {{
        {kNewText, kBlank, ForFocusTrack<&S::HandleNewPlaylistSwitch, P>, PlaylistLight<P>},
        {kDuplicText, kAteText, ForFocusTrack<&S::HandleDuplicatePlaylistSwitch, P>, PlaylistLight<P>},
        {kDeleteText, kAudioText, [](P& p, bool down) { p.Controller().HandleDeleteUnusedPlaylistSwitch(down, true); },
         Dark<P>},
        {kDeleteText, kMidiText, [](P& p, bool down) { p.Controller().HandleDeleteUnusedPlaylistSwitch(down, false); },
         Dark<P>},
    }};
    return kKeys;
}

// Strip and flag are ignored because the lights depend on the focus track alone, which
// PlaylistLight fetches again. This call takes the place of a listener of the page's own.
void TQV4_SoftKeysMgmtPList::StripTrackHasChanged(std::int16_t /*strip*/, bool /*flag*/) { SyncParamLeds(); }

// ---- Page 8: tracks -------------------------------------------------------------------------------------------

std::span<const TQV4_SoftKeysMgmtTrack::Row> TQV4_SoftKeysMgmtTrack::Keys() {
    using P = TQV4_SoftKeysMgmtTrack;
    static constexpr std::array<Row, 5> kKeys = {{
        {kNewText, kTrackText, Pass<&S::HandleNewTrackSwitch, P>, LitByFileMenu<kNewTrackItem, P>},
        {kDupText, kTrackText, Pass<&S::HandleDuplicateTracksSwitch, P>, LitByFileMenu<kDuplicateTracksItem, P>},
        {kDeleteText, kSelectedText, Pass<&S::HandleDeleteTracksSwitch, P>, LitByFileMenu<kDeleteTracksItem, P>},
        {kMakeText, kActiveText, Pass<&S::HandleMakeTrackActiveSwitch, P>, LitByFileMenu<kMakeActiveItem, P>},
        {kBounceText, kBlank, Pass<&S::HandleBounceToDiskSwitch, P>, LitByFileMenu<kBounceItem, P>},
    }};
    return kKeys;
}

void TQV4_SoftKeysMgmtTrack::CreateSDSListeners() {
    TQV4_SoftKeysParamsMode::CreateSDSListeners();
    using P = TQV4_SoftKeysMgmtTrack;
    TSRX_Controller& unit = *mController;
    // One listener is enough because all five lights come from the file menu. A key lit by
    // anything else would need its own listener here, or its light would go stale.
    Listen<TSRX_AppStateFileMenuHasChangedListener<P, &P::SyncParamLeds>>(unit, unit.GetSDSControllerName(), this);
}

// ---- Page 9: groups -------------------------------------------------------------------------------------------

std::span<const TQV4_SoftKeysMgmtGroup::Row> TQV4_SoftKeysMgmtGroup::Keys() {
    using P = TQV4_SoftKeysMgmtGroup;
    // The order matters: 0, 2 and 4 in the CreateGroup arguments are the places of those rows, and
    // the empty row holds place 3 so that Create Both stays at 4. The three Create keys share one
    // menu item, so they light together.
    static constexpr std::array<Row, 5> kKeys = {{
        {kCreateText, kEditText, CreateGroup<kCreateEditGroup, 0, P>, LitByFileMenu<kCreateGroupItem, P>},
        {kSuspendText, kBlank, PassWith<&TSRX_AutomationBehaviours::HandleSuspendGroupsSwitch, kMixGroups, P>,
         [](P& p, TSRX_Switch& key) { p.Controller().SyncSuspendGroupsLed(kMixGroups, &key); }},
        {kCreateText, kMixText, CreateGroup<kCreateMixGroup, 2, P>, LitByFileMenu<kCreateGroupItem, P>},
        {},
        {kCreateText, kBothText, CreateGroup<kCreateBothGroups, 4, P>, LitByFileMenu<kCreateGroupItem, P>},
    }};
    return kKeys;
}

void TQV4_SoftKeysMgmtGroup::BindComponents(const Components& components) {
    TQV4_SoftKeysTablePage::BindComponents(components);
    // The base binds the components first, so that Key can find the switch. If there is none,
    // nothing is registered to flash.
    if (TSRX_Switch* suspend = Key(kSuspendKey)) AddFlashComponent(suspend);
}

void TQV4_SoftKeysMgmtGroup::CreateSDSListeners() {
    TQV4_SoftKeysParamsMode::CreateSDSListeners();
    using P = TQV4_SoftKeysMgmtGroup;
    TSRX_Controller& unit = *mController;
    const TSDSName& name = unit.GetSDSControllerName();
    // The first listener serves the Suspend light, the second the three Create lights.
    Listen<TSRX_AppStateMixGroupsSuspendedHasChangedListener<P, &P::SyncParamLeds>>(unit, name, this);
    Listen<TSRX_AppStateFileMenuHasChangedListener<P, &P::SyncParamLeds>>(unit, name, this);
}

// ---- Page 13: files -------------------------------------------------------------------------------------------

std::span<const TQV4_SoftKeysAudioFile::Row> TQV4_SoftKeysAudioFile::Keys() {
    using P = TQV4_SoftKeysAudioFile;
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kImportText, kAudioText, Pass<&S::HandleImportAudioSwitch, P>, LitByFileMenu<kImportAudioItem, P>},
        {kImportText, kMidiText, Pass<&S::HandleImportMidiSwitch, P>, LitByFileMenu<kImportMidiItem, P>},
        {kAudioText, kToTrackText, Pass<&S::HandleAudioToTrackSwitch, P>, LitByFileMenu<kAudioToTrackItem, P>},
        {kMidiText, kToTrackText, Pass<&S::HandleMidiToTrackSwitch, P>, LitByFileMenu<kMidiToTrackItem, P>},
        {kImportText, kSessionDataText, Pass<&S::HandleImportSessionDataSwitch, P>,
         LitByFileMenu<kImportSessionDataItem, P>},
        {kExportText, kSelectedText, Pass<&S::HandleExportSelectedSwitch, P>, LitByFileMenu<kExportSelectedItem, P>},
    }};
    return kKeys;
}

void TQV4_SoftKeysAudioFile::CreateSDSListeners() {
    TQV4_SoftKeysParamsMode::CreateSDSListeners();
    using P = TQV4_SoftKeysAudioFile;
    TSRX_Controller& unit = *mController;
    Listen<TSRX_AppStateFileMenuHasChangedListener<P, &P::SyncParamLeds>>(unit, unit.GetSDSControllerName(), this);
}
