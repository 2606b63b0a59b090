// The set that both dedicated plug-in panels (EQ and dynamics) derive from. It drives one virtual strip and keeps
// what outlives its modes: the track that strip was last given and the lock. Unlocked, the strip follows every
// track the focus strip gets; locked, it stays. A session brings back the track it followed when it was saved.
#pragma once

#include "core/TQV4_LockableTarget.h"
#include "platform/cask/Sys_Umid.h"
#include "platform/srx/TSRX_ComponentSet.h"

#include <cstdint>

class TQV4_Controller;

class TQV4_DedicatedPISection : public TSRX_ComponentSet, public TQV4_LockableTarget {
public:
    enum Interpreter : std::int16_t { kNoSessionMode = 0, kSessionMode = 1, kNumModes = 2 };

    TQV4_DedicatedPISection(TQV4_Controller* controller, TSRX_ComponentSet* parent, std::int16_t strip,
                            std::int16_t setId, std::int16_t second);
    ~TQV4_DedicatedPISection() override;

    void OpenSession(bool open) override;
    void StripTrackHasChangedX(std::int16_t strip, bool flag) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoSessionMode; }
    std::int16_t GetSessionInterpreterIndex() override { return kSessionMode; }
    void StreamInSessionPreferences(Sys_TypedInStream& stream) override;
    void StreamOutSessionPreferences(Sys_TypedOutStream& stream) override;

    bool IsLocked() const override { return mLocked; }
    void SetLocked(bool locked) { mLocked = locked; }

protected:
    TQV4_Controller* mUnit;

private:
    // The mode starts over on the strip's new track.
    void Restart();

    std::int16_t mStrip;
    Sys_Umid mFollowedTrack;
    bool mLocked = false;
};
