/*
 * Turns meter request tokens into entries of two sorted lists, one for track outputs and one for
 * plug-in meters. Each request method checks the token, reads its fields, adds or removes entries
 * through Apply and returns the request as a record; a token that fails a check leaves both lists
 * alone. A stop must carry the same values as its start, since an entry is found by comparing all
 * of its members.
 */
#include "host/MeterSubscriptions.h"

#include <algorithm>

namespace vandra {
namespace {
constexpr std::uint16_t kMainOutputChannels = 8;

// Adds the entry to the sorted list, or takes it out; an entry is there once at most.
template <class Entry>
void Apply(std::vector<Entry>& list, const Entry& entry, bool on) {
    // The binary search relies on the order, and inserting at the place it finds keeps that order.
    // A repeated start or a stray stop changes nothing.
    const auto at = std::lower_bound(list.begin(), list.end(), entry);
    const bool there = at != list.end() && *at == entry;
    if (on && !there)
        list.insert(at, entry);
    else if (!on && there)
        list.erase(at);
}
} // namespace

std::optional<MeterRequest> MeterSubscriptions::StripRequest(const TSRX_Controller& unit, std::int16_t strip,
                                                             std::uint32_t track, const SZunSDSToken& token) {
    if (token.GetClass() != TokenClass::kCurrent || token.GetID() != SStripMeterRequestToken::kId) return std::nullopt;
    const auto fields = SStripMeterRequestToken::Read(token);
    if (!fields) return std::nullopt;
    const auto& [on, main, send, selector] = *fields;
    MeterRequest request{
        .unit = &unit, .code = SStripMeterRequestToken::kId, .on = on != 0, .strip = strip, .track = track};
    request.main = main != 0;
    // Zeroed so that a main output's start and stop match even if their send fields differ.
    request.send = request.main ? std::uint16_t{0} : send;
    request.channel = selector;
    // One selector becomes eight entries, channels 0 to 7, so a later stop for channel 3 alone
    // leaves the other seven. The returned request still carries 0xFFFF.
    if (request.main && selector == kAllChannels) {
        for (std::uint16_t channel = 0; channel < kMainOutputChannels; ++channel)
            Apply(mOutputs, Output{&unit, strip, track, true, 0, channel}, request.on);
        return request;
    }
    Apply(mOutputs, Output{&unit, strip, track, request.main, request.send, selector}, request.on);
    return request;
}

std::optional<MeterRequest> MeterSubscriptions::EffectRequest(const TSRX_Controller& unit, std::int16_t strip,
                                                              std::uint32_t track, std::int16_t insert,
                                                              const SZunSDSToken& token) {
    if (token.GetClass() != TokenClass::kCurrent || token.GetID() != SEffectMeterRequestToken::kId) return std::nullopt;
    const auto fields = SEffectMeterRequestToken::Read(token);
    if (!fields) return std::nullopt;
    const auto& [on, requestInsert, stream, meterId] = *fields;
    // The insert stored is the caller's, and ForgetPlugIn matches on that number.
    Apply(mPlugIns, PlugIn{&unit, strip, track, insert, stream, meterId}, on != 0);
    return MeterRequest{.unit = &unit,
                        .code = SEffectMeterRequestToken::kId,
                        .on = on != 0,
                        .strip = strip,
                        .track = track,
                        .insert = insert,
                        .stream = stream,
                        .meterId = meterId};
}

void MeterSubscriptions::ForgetPlugIn(std::uint32_t track, std::int16_t insert) {
    std::erase_if(mPlugIns, [&](const PlugIn& p) { return p.track == track && p.insert == insert; });
}

} // namespace vandra
