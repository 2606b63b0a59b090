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
}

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
    mController->SendPacketToHardware(std::span(frame).first(size), flags);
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
    }
    mInputSets.ForEach(message.GetComponentID(), [&](TSRX_ComponentSet* set) { set->HandleMessage(message); });
}

void TSRX_IOMgr::StartBatchPacket() {
    if (mBatchDepth++ == 0) mBatch.clear();
}

void TSRX_IOMgr::SendBatchPacket(const TSRX_OutMessage& message) {
    std::array<std::uint8_t, kMaxFrameSize> frame;
    const std::size_t size = message.Serialize(frame);
    if (size == 0) return;
    if (mBatchDepth == 0 || mBatch.size() + size > kBatchPacketSize) {
        if (mController != nullptr) mController->SendPacketToHardware(std::span(frame).first(size), 0);
        return;
    }
    mBatch.insert(mBatch.end(), frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(size));
}

void TSRX_IOMgr::EndBatchPacket(std::uint32_t flags) {
    if (mBatchDepth == 0 || --mBatchDepth > 0) return;
    if (!mBatch.empty() && mController != nullptr) mController->SendPacketToHardware(mBatch, flags);
    mBatch.clear();
}
