// The meter data that the units have asked for: which unit's strip wants the meters of which track's output
// channel, or of which plug-in meter, from its start request to its stop request.
//
// The selector 0xFFFF of a main output means all of its channels.
#pragma once

#include "platform/srx/SRX_Shared.h"
#include "platform/srx/SZunSDSToken.h"

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

class TSRX_Controller;

namespace vandra {

// One start or stop request as a unit sent it: for a track's output ('MTRC', the main output or a send, one channel
// or all of a main output's) or for a plug-in's meter ('MTRE').
struct MeterRequest {
    const TSRX_Controller* unit = nullptr;
    std::uint32_t code = 0;
    bool on = false;
    std::int16_t strip = 0;
    std::uint32_t track = 0;
    bool main = false;
    std::uint16_t send = 0;
    std::uint16_t channel = 0;
    std::int16_t insert = 0;
    std::uint16_t stream = 0;
    std::uint16_t meterId = 0;
};

class MeterSubscriptions {
public:
    static constexpr std::uint16_t kAllChannels = 0xFFFF;

    struct Output {
        const TSRX_Controller* unit;
        std::int16_t strip;
        std::uint32_t track;
        bool main;
        std::uint16_t send;
        std::uint16_t channel;
        friend auto operator<=>(const Output&, const Output&) = default; // NOLINT(modernize-use-nullptr): no pointer
    };
    struct PlugIn {
        const TSRX_Controller* unit;
        std::int16_t strip;
        std::uint32_t track;
        std::int16_t insert;
        std::uint16_t stream;
        std::uint16_t meterId;
        friend auto operator<=>(const PlugIn&, const PlugIn&) = default; // NOLINT(modernize-use-nullptr): no pointer
    };

    // A 'CURV' 'MTRC' or 'MTRE' request, handed back as it was read; other tokens are not meter requests and
    // change nothing.
    std::optional<MeterRequest> StripRequest(const TSRX_Controller& unit, std::int16_t strip, std::uint32_t track,
                                             const SZunSDSToken& token);
    std::optional<MeterRequest> EffectRequest(const TSRX_Controller& unit, std::int16_t strip, std::uint32_t track,
                                              std::int16_t insert, const SZunSDSToken& token);
    // A plug-in taken out of its insert, or replaced, takes the requests for its meters along.
    void ForgetPlugIn(std::uint32_t track, std::int16_t insert);

    // In ascending order, each once.
    const std::vector<Output>& GetOutputs() const { return mOutputs; }
    const std::vector<PlugIn>& GetPlugIns() const { return mPlugIns; }

private:
    // Kept sorted: a bank's strips stop and start their meters by the hundred, and a sorted list takes them in
    // the memory that it already holds.
    std::vector<Output> mOutputs;
    std::vector<PlugIn> mPlugIns;
};

} // namespace vandra
