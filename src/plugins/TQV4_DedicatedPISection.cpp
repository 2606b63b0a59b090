/*
 * Unless locked, keeps the section's strip and the focus strip on one track. StripTrackHasChangedX
 * hears of changes on either strip, moves the other through ChangeStripTrack, and reads the flag
 * to tell a change to follow from one to leave. Each change of its own strip also renews
 * mFollowedTrack, which is saved with the session, put back on opening and cleared on closing.
 */
#include "plugins/TQV4_DedicatedPISection.h"

#include "core/TQV4_Controller.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/srx/TTrackDataIf.h"

namespace {
constexpr std::int16_t kFocusStrip = -1;
constexpr std::int32_t kRecordVersion = 2;

// ID 0 stands for an empty strip, so two empty strips compare equal and no change is sent.
std::uint32_t TrackIdOf(const TTrackDataIf* track) { return track != nullptr ? track->GetTrackID() : 0; }
} // namespace

TQV4_DedicatedPISection::TQV4_DedicatedPISection(TQV4_Controller* controller, TSRX_ComponentSet* parent,
                                                 std::int16_t strip, std::int16_t setId, std::int16_t second)
    : TSRX_ComponentSet(controller, parent, setId, second)
    , mUnit(controller)
    , mStrip(strip) {
    mNumSubSets = 0;
    mNumInterpreters = kNumModes;
    // The second argument doubles as the ID under which the preferences record is written and
    // read; the EQ panel passes 400.
    SetStreamID(second);
    controller->AddSessionPrefsStreamObject(this);
}

TQV4_DedicatedPISection::~TQV4_DedicatedPISection() = default;

void TQV4_DedicatedPISection::Restart() {
    Deactivate();
    ResetLocalState();
    Activate();
}

void TQV4_DedicatedPISection::StripTrackHasChangedX(std::int16_t strip, bool flag) {
    TSRX_ComponentSet::StripTrackHasChangedX(strip, flag);
    if (strip == kFocusStrip) {
        // The change this section caused itself comes back with the flag set, and is not followed again.
        if (flag || mLocked) return;
        const std::uint32_t focus = TrackIdOf(mUnit->GetTrackDataIf(kFocusStrip));
        if (focus != TrackIdOf(mUnit->GetTrackDataIf(mStrip))) mUnit->ChangeStripTrack(mStrip, focus, false);
        return;
    }
    if (strip != mStrip) return;
    const TTrackDataIf* track = mUnit->GetTrackDataIf(mStrip);
    // Recorded even while locked and ahead of every later return, so a save finds the strip's
    // latest track; an empty strip records NoID.
    mFollowedTrack = track != nullptr ? track->GetUniqueID() : Sys_Umid::NoID();
    if (!flag) {
        Restart();
        return;
    }
    // Vandra moved the section itself: it is free again, and the focus follows it.
    mLocked = false;
    if (track == nullptr) {
        Restart();
        return;
    }
    if (track != mUnit->GetTrackDataIf(kFocusStrip)) mUnit->ChangeStripTrack(kFocusStrip, track->GetTrackID(), true);
}

void TQV4_DedicatedPISection::OpenSession(bool open) {
    TSRX_ComponentSet::OpenSession(open);
    if (open) {
        // NoID means there is no track to bring back, and the strip is left as it is.
        if (mFollowedTrack != Sys_Umid::NoID()) mUnit->ChangeStripTrack(mStrip, mFollowedTrack, false);
        return;
    }
    mFollowedTrack = Sys_Umid::NoID();
    mLocked = false;
}

void TQV4_DedicatedPISection::StreamOutSessionPreferences(Sys_TypedOutStream& stream) {
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), kRecordVersion);
    stream.WriteBlock(&mFollowedTrack, static_cast<std::int32_t>(Sys_Umid::kSize));
    stream.Write(mLocked);
}

void TQV4_DedicatedPISection::StreamInSessionPreferences(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    const std::int32_t version = record.GetVersion();
    // Fields are read in the order they were written. A version 1 record holds the track alone, so
    // mLocked then keeps its present value.
    if (version >= 1) stream.ReadBlock(&mFollowedTrack, static_cast<std::int32_t>(Sys_Umid::kSize));
    if (version >= 2) stream.Read(&mLocked);
}
