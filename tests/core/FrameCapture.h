// An I/O manager for tests: it keeps every frame that the components give it, with its send flags and whether it
// went into a batch, instead of sending it.
#pragma once

#include "platform/srx/TSRX_IOMessage.h"
#include "platform/srx/TSRX_IOMgr.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class FrameCapture : public TSRX_IOMgr {
public:
    using Bytes = std::vector<std::uint8_t>;

    struct Sent {
        Bytes frame;
        std::uint32_t flags = 0;
        bool batched = false;
    };

    FrameCapture()
        : TSRX_IOMgr(0, 4096) {}

    void SendOutgoingMessage(const TSRX_OutMessage& message, std::uint32_t flags) override {
        Keep(message, flags, false);
    }
    void SendBatchPacket(const TSRX_OutMessage& message) override { Keep(message, 0, true); }

    // What was sent since the last call.
    std::vector<Sent> Take() { return std::exchange(mSent, {}); }
    // The frames alone.
    std::vector<Bytes> TakeFrames() {
        std::vector<Bytes> frames;
        for (Sent& sent : Take())
            frames.push_back(std::move(sent.frame));
        return frames;
    }

private:
    void Keep(const TSRX_OutMessage& message, std::uint32_t flags, bool batched) {
        std::array<std::uint8_t, 512> buffer{};
        const std::size_t size = message.Serialize(buffer);
        mSent.push_back({Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size)), flags, batched});
    }

    std::vector<Sent> mSent;
};
