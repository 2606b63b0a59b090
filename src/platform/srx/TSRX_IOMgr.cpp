#include "platform/srx/TSRX_IOMgr.h"
#include "platform/srx/SRX_Shared.h"

#include "platform/srx/TSRX_Component.h"
#include "platform/srx/TSRX_ComponentSet.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_IOMessage.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::uint16_t kSwitchKind = 0;
constexpr std::uint16_t kFaderKind = 1;
} // namespace

TSRX_IOMgr::TSRX_IOMgr(std::int32_t unitNumber, std::int32_t maxPacket)
    : mUnitNumber(unitNumber)
    , mMaxPacket(maxPacket) {
    mBatch.reserve(kBatchPacketSize);
}

TSRX_IOMgr::~TSRX_IOMgr() = default;

void TSRX_IOMgr::SendOutgoingMessage(const TSRX_OutMessage& message, std::uint32_t flags) {
    // Left unset: a message writes every byte of the frame that it measures, and nothing past it is sent.
    std::array<std::uint8_t, kMaxFrameSize> frame;
    const std::size_t size = message.Serialize(frame);
    if (size == 0 || mController == nullptr) return;
    const auto bytes = std::span<const std::uint8_t>(frame).first(size);
    // Frames with flags of their own, and the long meter rows, go at once: their bridges send each pass only what
    // changed, and the flags are the hardware's.
    if (flags != 0 || !TSRX_ShownFrames::CanHold(bytes)) {
        if (!TSRX_ShownFrames::Names(bytes) || mShown.Show(bytes)) mController->SendPacketToHardware(bytes, flags);
        return;
    }
    SendFrame(bytes);
}

void TSRX_IOMgr::SendFrame(std::span<const std::uint8_t> frame) {
    if (!mController->IsInCall()) {
        if (mShown.Show(frame)) mController->SendPacketToHardware(frame, 0);
        return;
    }
    if (!mShown.HasHeld()) mController->NoteHeldFrames();
    mShown.Hold(frame);
}

void TSRX_IOMgr::SendHeldFrames() {
    if (mController == nullptr || !mShown.HasHeld()) return;
    mShown.SendHeld([this](std::span<const std::uint8_t> frame) { mController->SendPacketToHardware(frame, 0); });
}

void TSRX_IOMgr::ForgetShown(TSRX_ComponentID id) {
    if (mShown.Forget(static_cast<std::uint8_t>(id.First()), static_cast<std::uint8_t>(id.Second())) &&
        mController != nullptr)
        mController->NoteShownForgotten(id);
}

void TSRX_IOMgr::M2WRegisterComponent(TSRX_ComponentID id, TSRX_ComponentSet* set) {
    if (!mInputSets.Contains(id, set)) mInputSets.Add(id, set);
}

void TSRX_IOMgr::M2WUnregisterComponent(TSRX_ComponentID id, TSRX_ComponentSet* set) { mInputSets.Remove(id, set); }

void TSRX_IOMgr::DispatchIncomingMessage(const TSRX_InMessage& message) {
    if (mController == nullptr) return;
    if (message.GetKind() == kSwitchKind) {
        if (TSRX_Component* component = mController->FindComponent(message.GetComponentID()))
            component->NoteTouch(message.IsPressed());
    } else if (message.GetKind() == kFaderKind) {
        // The hand put the fader where the motor did not: the motor's next frame goes out, whatever it says.
        ForgetShown(message.GetComponentID());
    }
    mInputSets.ForEach(message.GetComponentID(), [&](TSRX_ComponentSet* set) { set->HandleMessage(message); });
}

void TSRX_IOMgr::StartBatchPacket() {
    if (mBatchDepth++ == 0) mBatch.clear();
}

void TSRX_IOMgr::SendBatchPacket(const TSRX_OutMessage& message) {
    std::array<std::uint8_t, kMaxFrameSize> frame;
    const std::size_t size = message.Serialize(frame);
    if (size == 0 || mController == nullptr) return;
    const auto bytes = std::span<const std::uint8_t>(frame).first(size);
    // Outside a meter pass the frame is one like any other.
    if (mBatchDepth == 0) {
        if (TSRX_ShownFrames::CanHold(bytes))
            SendFrame(bytes);
        else if (!TSRX_ShownFrames::Names(bytes) || mShown.Show(bytes))
            mController->SendPacketToHardware(bytes, 0);
        return;
    }
    if (TSRX_ShownFrames::Names(bytes) && !mShown.Show(bytes)) return;
    if (mBatch.size() + size > kBatchPacketSize) {
        mController->SendPacketToHardware(bytes, 0);
        return;
    }
    mBatch.insert(mBatch.end(), bytes.begin(), bytes.end());
}

void TSRX_IOMgr::EndBatchPacket(std::uint32_t flags) {
    if (mBatchDepth == 0 || --mBatchDepth > 0) return;
    if (!mBatch.empty() && mController != nullptr) mController->SendPacketToHardware(mBatch, flags);
    mBatch.clear();
}
