/*
 * Routes the section's switches to the controller and lights Zoom and Navigate to show what the
 * arrows do. Each listener forwards presses and releases to a handler; the arrow handler picks a
 * framework call from a table by arrow and by mState, while a preset key passes its switch and
 * number straight on. mState is the one choice kept here, and both lights are drawn from it.
 */
#include "appkeys/TQV4_ZoomNavMainMode.h"

using Mode = TQV4_ZoomNavMainMode;

namespace {

namespace Index {
// The arrows take components 2 to 5 and the presets 6 to 10, so kFirstPreset must stay at
// kFirstArrow plus the number of arrows.
enum : std::int16_t { kZoom = 0, kNavigate = 1, kFirstArrow = 2, kFirstPreset = 6 };
} // namespace Index

// What each arrow asks of the framework, navigating and zooming.
using ArrowBehaviour = void (TSRX_EditingBehaviours::*)(bool);
struct ArrowRow {
    ArrowBehaviour navigate;
    ArrowBehaviour zoom;
};
// Indexed by Arrow, so the rows must keep the order up, down, left, right. kLeft is 2 and finds
// the third row.
constexpr std::array<ArrowRow, Mode::kNumArrows> kArrows = {{
    {&TSRX_EditingBehaviours::HandleRegionNavigateUpSwitch, &TSRX_EditingBehaviours::HandleVerticalResolutionUpSwitch},
    {&TSRX_EditingBehaviours::HandleRegionNavigateDownSwitch,
     &TSRX_EditingBehaviours::HandleVerticalResolutionDownSwitch},
    {&TSRX_EditingBehaviours::HandleRegionNavigateLeftSwitch,
     &TSRX_EditingBehaviours::HandleHorizontalResolutionLeftSwitch},
    {&TSRX_EditingBehaviours::HandleRegionNavigateRightSwitch,
     &TSRX_EditingBehaviours::HandleHorizontalResolutionRightSwitch},
}};

} // namespace

TQV4_ZoomNavMainMode::TQV4_ZoomNavMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set)
    : TQV4_KeyMode(controller, set, 0) {}

void TQV4_ZoomNavMainMode::BindComponents(const Components& components) {
    BindComponent(mZoom, Index::kZoom, components);
    BindComponent(mNavigate, Index::kNavigate, components);
    for (std::size_t i = 0; i < kNumArrows; ++i)
        BindComponent(mArrows[i], static_cast<std::int16_t>(Index::kFirstArrow + i), components);
    for (std::size_t i = 0; i < kNumPresets; ++i)
        BindComponent(mPresets[i], static_cast<std::int16_t>(Index::kFirstPreset + i), components);
}

void TQV4_ZoomNavMainMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TZoomSwitchListener(mZoom, this));
    AddIncomingMessageListener(new TNavigateSwitchListener(mNavigate, this));
    AddIncomingMessageListener(new TUpSwitchListener(mArrows[kUp], this));
    AddIncomingMessageListener(new TDownSwitchListener(mArrows[kDown], this));
    AddIncomingMessageListener(new TLeftSwitchListener(mArrows[kLeft], this));
    AddIncomingMessageListener(new TRightSwitchListener(mArrows[kRight], this));
    // The listener names count from 1 but the presets from 0: T5 calls HandlePresetOf<4> and so
    // belongs to mPresets[4].
    AddIncomingMessageListener(new T1SwitchListener(mPresets[0], this));
    AddIncomingMessageListener(new T2SwitchListener(mPresets[1], this));
    AddIncomingMessageListener(new T3SwitchListener(mPresets[2], this));
    AddIncomingMessageListener(new T4SwitchListener(mPresets[3], this));
    AddIncomingMessageListener(new T5SwitchListener(mPresets[4], this));
}

void TQV4_ZoomNavMainMode::Choose(State state, bool pressed) {
    // Only a press that changes the choice relights.
    if (!pressed || mState == state) return;
    // Stored before the lights are synced, because both sync methods read mState and would
    // otherwise show the old choice.
    mState = state;
    SyncZoomLed();
    SyncNavigateLed();
}

void TQV4_ZoomNavMainMode::HandleZoomKey(bool pressed) { Choose(kZoom, pressed); }
void TQV4_ZoomNavMainMode::HandleNavigateKey(bool pressed) { Choose(kNavigate, pressed); }

void TQV4_ZoomNavMainMode::HandleZoomNavArrow(Arrow arrow, bool pressed) {
    // The table points to members of TSRX_EditingBehaviours, so the controller is taken as that
    // base before the call.
    TSRX_EditingBehaviours& behaviours = *mController;
    (behaviours.*(mState == kZoom ? kArrows[arrow].zoom : kArrows[arrow].navigate))(pressed);
}

void TQV4_ZoomNavMainMode::HandleZoomPresetKey(std::size_t preset, bool pressed) {
    mController->HandleZoomPresetSwitch(mPresets[preset], static_cast<std::int16_t>(preset), pressed);
}

void TQV4_ZoomNavMainMode::SyncZoomLed() { Light(mZoom, mState == kZoom); }
void TQV4_ZoomNavMainMode::SyncNavigateLed() { Light(mNavigate, mState == kNavigate); }

void TQV4_ZoomNavMainMode::SyncComponents() {
    // The base syncs first, then both lights are drawn without a key press, since Choose does
    // nothing while the choice stays the same.
    TSRX_ComponentInterpreter::SyncComponents();
    SyncZoomLed();
    SyncNavigateLed();
}
