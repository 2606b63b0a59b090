// A press or touch that the framework accepted, with what it was made on, kept for its release: a release is
// owed only for a press that was accepted, and is owed once, whatever the strip shows by then.
//
//     mLevelTouch[r].Keep(controller.HandleVolumeTouch(strip, false, send, true, rotary), send);
//     if (mLevelTouch[r].Release()) controller.HandleVolumeTouch(strip, false, mLevelTouch[r].On(), false, rotary);
#pragma once

template <class Kept>
class AcceptedPress {
public:
    void Keep(bool accepted, const Kept& on) {
        mAccepted = accepted;
        mOn = on;
    }
    // Whether a release is owed; from then on none is.
    bool Release() {
        const bool owed = mAccepted;
        mAccepted = false;
        return owed;
    }
    const Kept& On() const { return mOn; }

private:
    bool mAccepted = false;
    Kept mOn{};
};
