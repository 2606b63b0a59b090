/*
 * Builds the two pan strips and the section's modes, and decides whether the two panners form a
 * stereo pair. Each change of target on strip -3 or -6 judges the pair anew, stores the result and
 * then has the active mode redraw its lights from it. The session preferences hold one list of
 * joystick assignments per panner, first strip first, and the reader relies on that order.
 */
#include "panner/TQV4_Pan.h"

#include "core/TQV4_Controller.h"
#include "panner/TQV4_PanMainMode.h"
#include "panner/TQV4_PanStrip.h"
#include "panner/TQV4_Panner.h"
#include "panner/TQV4_PannerCustomMode.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_StreamError.h"
#include "platform/cask/Sys_TypedInStream.h"
#include "platform/cask/Sys_TypedOutStream.h"
#include "platform/srx/TSRX_Controller.h"

#include <array>
#include <new>

namespace {
constexpr std::int16_t kSecondResource = 8;
constexpr std::int16_t kOutputMode = TQV4_Panner::kOutputMode;

// Writes the count, then for each entry the track's unique id, the block's length and its bytes.
// Without a mode it still writes a count of 0, so that the next list starts where ReadAssignments
// looks for it.
void WriteAssignments(Sys_TypedOutStream& stream, const TQV4_PannerCustomMode* mode) {
    if (mode == nullptr) {
        stream.Write(std::int32_t{0});
        return;
    }
    const auto& stored = mode->GetStoredAssignments();
    stream.Write(static_cast<std::int32_t>(stored.size()));
    for (const auto& [track, block] : stored) {
        const auto id = track.GetBytes();
        stream.WriteBlock(id.data(), static_cast<std::int32_t>(id.size()));
        stream.Write(static_cast<std::int32_t>(block.GetSize()));
        stream.WriteBlock(block.data.data(), static_cast<std::int32_t>(block.GetSize()));
    }
}

// A list of entries: a negative count or length, or one that runs past the record, is a stream error; a block
// larger than a local state is passed over, and an empty one is not kept.
void ReadAssignments(Sys_TypedInStream& stream, TQV4_PannerCustomMode::StoredAssignments& stored) {
    // The old entries go before anything is read, so a stream error further on leaves only the
    // entries read up to then.
    stored.clear();
    std::int32_t count = 0;
    stream.Read(&count);
    if (count < 0) throw Sys_StreamError("joystick assignments of negative count");
    for (std::int32_t i = 0; i < count; ++i) {
        std::array<std::uint8_t, Sys_Umid::kSize> id{};
        stream.ReadBlock(id.data(), static_cast<std::int32_t>(id.size()));
        std::int32_t length = 0;
        stream.Read(&length);
        if (length < 0) throw Sys_StreamError("joystick assignment of negative length");
        // Tested before the block is read, because ReadBlock would otherwise write past the fixed
        // buffer. Skipping exactly `length` bytes puts the stream at the next entry's id.
        if (static_cast<std::size_t>(length) > LocalStateBlock::kCapacity) {
            stream.Skip(length);
            continue;
        }
        LocalStateBlock block;
        stream.ReadBlock(block.data.data(), length);
        block.SetSize(static_cast<std::int16_t>(length));
        // An empty block has been read like the others, so the stream stays in step even though
        // nothing is stored.
        if (length > 0) stored.emplace(Sys_Umid(id), block);
    }
}
} // namespace

TQV4_Pan::TQV4_Pan(TQV4_Controller* controller, TSRX_ComponentSet* parent)
    : TSRX_ComponentSet(controller, parent, kSetID, kSecondResource)
    , mUnit(controller) {
    // These counts match the indices that CreateSubSet and CreateInterpreter answer, 0 and 1 each;
    // a new strip or mode needs both its case and its count.
    mNumSubSets = kNumSubSets;
    mNumInterpreters = kNumModes;
    SetStreamID(kStreamID);
    controller->AddSessionPrefsStreamObject(this);
}

// A failed allocation gives null just as an unknown index does, so the methods below test a
// sub-set before they use it.
TSRX_ComponentSet* TQV4_Pan::CreateSubSet(std::int16_t index) {
    switch (index) {
    case kFirstPanStrip:
        return new (std::nothrow) TQV4_PanStrip(mUnit, this, kFirstPanStrip, kFirstStrip);
    case kSecondPanStrip:
        return new (std::nothrow) TQV4_PanStrip(mUnit, this, kSecondPanStrip, kSecondStrip);
    default:
        return nullptr;
    }
}

TSRX_ComponentInterpreter* TQV4_Pan::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kNoSessionMode:
        return new (std::nothrow) TSRX_ComponentInterpreter(mUnit, this, 0);
    case kMainMode:
        return new (std::nothrow) TQV4_PanMainMode(mUnit, this);
    default:
        return nullptr;
    }
}

bool TQV4_Pan::RequestToChangeStripTarget(std::int16_t strip, TTrackDataIf* track,
                                          FloatingStripTarget::ETargetType type, std::int16_t sendIndex,
                                          std::int16_t sideValue, bool flag) {
    // Strip -3 maps to pan strip 0 and -6 to pan strip 1. Any other strip leaves -1, and the
    // request is refused with false.
    std::int16_t index = -1;
    if (strip == kFirstStrip) index = kFirstPanStrip;
    if (strip == kSecondStrip) index = kSecondPanStrip;
    auto* panStrip = index >= 0 ? dynamic_cast<TQV4_PanStrip*>(GetSubSet(index)) : nullptr;
    return panStrip != nullptr && panStrip->RequestToChangeStripTarget(strip, track, type, sendIndex, sideValue, flag);
}

// The panner is sub-set 0 of its pan strip. A missing strip or panner counts as not in output
// mode, so no pair can form without both.
bool TQV4_Pan::IsInOutputMode(std::int16_t index) const {
    const TSRX_ComponentSet* panStrip = GetSubSet(index);
    const TSRX_ComponentSet* panner = panStrip != nullptr ? panStrip->GetSubSet(0) : nullptr;
    return panner != nullptr && panner->GetActiveInterpreterIndex() == kOutputMode;
}

void TQV4_Pan::StripTargetHasChangedX(std::int16_t strip, bool flag) {
    TSRX_ComponentSet::StripTargetHasChangedX(strip, flag);
    // Either strip's change can form or break the pair, so both targets are read again whichever
    // one changed; other strips cannot affect it.
    if (strip != kFirstStrip && strip != kSecondStrip) return;
    bool paired = false;
    if (IsInOutputMode(kFirstPanStrip) && IsInOutputMode(kSecondPanStrip)) {
        const FloatingStripTarget& first = mController->GetStripTarget(kFirstStrip);
        const FloatingStripTarget& second = mController->GetStripTarget(kSecondStrip);
        const auto type = first.GetTargetType();
        if (FloatingStripTarget::IsOutputType(type) && second.GetTargetType() == type) {
            const bool main = type == FloatingStripTarget::kMainOutput;
            // Two sends need the same index: 2 and 2 can pair, 2 and 3 cannot. Main outputs have
            // no send to compare.
            paired = (main || first.GetSendIndex() == second.GetSendIndex()) && !second.IsFirstSide();
        }
    }
    // A pair that forms takes the linkage over: the local link would move the second side twice.
    if (paired && !mStereoPair) mLinked = false;
    // Stored before the lights are synced, since the main mode reads IsStereoPair to choose
    // between the output's linkage and the local flags. When a pair breaks, nothing here turns the
    // local link back on.
    mStereoPair = paired;
    if (TSRX_ComponentInterpreter* mode = GetActiveInterpreter()) mode->SyncComponents();
}

// Fetches the custom mode by its index rather than as the active mode, so the assignments are
// saved and restored whichever mode the panner is in. Null when the strip, its panner or the mode
// is missing.
TQV4_PannerCustomMode* TQV4_Pan::CustomModeOf(std::int16_t index) const {
    const TSRX_ComponentSet* panStrip = GetSubSet(index);
    const TSRX_ComponentSet* panner = panStrip != nullptr ? panStrip->GetSubSet(0) : nullptr;
    return panner != nullptr ? dynamic_cast<TQV4_PannerCustomMode*>(panner->GetInterpreter(TQV4_Panner::kCustomMode))
                             : nullptr;
}

void TQV4_Pan::StreamOutSessionPreferences(Sys_TypedOutStream& stream) {
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), kSessionPrefsVersion);
    // The lists carry no strip number; their order alone tells them apart, so it must match the
    // loop in StreamInSessionPreferences.
    WriteAssignments(stream, CustomModeOf(kFirstPanStrip));
    WriteAssignments(stream, CustomModeOf(kSecondPanStrip));
}

void TQV4_Pan::StreamInSessionPreferences(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    // A record of a lower version is not read, and the assignments in memory stay as they are.
    if (record.GetVersion() < kSessionPrefsVersion) return;
    for (const std::int16_t index : {kFirstPanStrip, kSecondPanStrip}) {
        TQV4_PannerCustomMode* mode = CustomModeOf(index);
        // Takes the list of a panner that has no custom mode. The entries are dropped, but they
        // must be read for the second list to start at the right place.
        TQV4_PannerCustomMode::StoredAssignments scratch;
        ReadAssignments(stream, mode != nullptr ? mode->GetStoredAssignments() : scratch);
    }
}
