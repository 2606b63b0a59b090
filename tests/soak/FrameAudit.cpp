/*
 * Stands in as the token task's monitor, handing each callback to the monitor it displaced and
 * keeping per unit the last frame of each element. Packets are split into frames, and each is
 * compared with the stored one before replacing it. The end of a call advances a counter, which
 * tells a second frame in one call from a frame in a later one. Findings gather, up to a limit,
 * until they are taken.
 */
#include "FrameAudit.h"

#include "desk/SurfaceImage.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace soak {
namespace {

constexpr std::size_t kToldFindings = 8;
// Enough of a frame to tell it: a meter frame is long.
constexpr std::size_t kShownBytes = 12;

// Packs three bytes into one key without overlap: type 0x90, first 0x01 and second 0x02 give
// 0x900102.
std::uint32_t KeyOf(std::uint8_t type, std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint32_t>(type) << 16 | static_cast<std::uint32_t>(first) << 8 | second;
}

std::string Hex(std::span<const std::uint8_t> frame) {
    std::string text;
    // Room for a space, two hex digits and the terminating null.
    char byte[4];
    for (std::size_t i = 0; i < frame.size() && i < kShownBytes; ++i) {
        std::snprintf(byte, sizeof byte, i == 0 ? "%02X" : " %02X", frame[i]);
        text += byte;
    }
    if (frame.size() > kShownBytes) text += " ...";
    return text;
}

} // namespace

FrameAudit::FrameAudit(desk::Desk& desk)
    : mDesk(desk)
    , mDeskMonitor(desk.GetHost().GetTokenTask().GetMonitor())
    , mUnits(desk.GetNumPacks() + 1) {
    // The earlier monitor was read in the initializer list, before this call replaces it. The desk
    // must outlive the audit, whose destructor goes back to it.
    mDesk.GetHost().GetTokenTask().SetMonitor(this);
}

FrameAudit::~FrameAudit() {
    TTokenTask& task = mDesk.GetHost().GetTokenTask();
    // A monitor set after this one stays in place.
    if (task.GetMonitor() == this) task.SetMonitor(mDeskMonitor);
}

// ---- What the desk's monitor sees too ----------------------------------------------------------------------------

void FrameAudit::OnBroadcast(const TSRX_Controller& from, const SZunSDSToken& token) {
    if (mDeskMonitor != nullptr) mDeskMonitor->OnBroadcast(from, token);
}

void FrameAudit::OnCommand(const TSRX_Controller& from, const TSRX_Command& command) {
    if (mDeskMonitor != nullptr) mDeskMonitor->OnCommand(from, command);
}

bool FrameAudit::WatchesTokens() const { return mDeskMonitor != nullptr && mDeskMonitor->WatchesTokens(); }

void FrameAudit::OnToken(const TSRX_Controller& to, const TSDSName& source, const SZunSDSToken& token,
                         std::size_t listeners) {
    if (mDeskMonitor != nullptr) mDeskMonitor->OnToken(to, source, token, listeners);
}

// ---- The frames -----------------------------------------------------------------------------------------------------

void FrameAudit::OnAttach(const TSRX_Controller& unit) {
    if (mDeskMonitor != nullptr) mDeskMonitor->OnAttach(unit);
    // A unit started anew, perhaps where the one before it lived, knows nothing of what its hardware shows.
    std::size_t index = 0;
    // UnitOf clears the elements only when the address changes, so a new unit at the old address
    // needs this clear.
    if (Unit* shown = UnitOf(unit, index)) shown->elements.clear();
}

void FrameAudit::OnPacket(const TSRX_Controller& from, std::span<const std::uint8_t> packet) {
    if (mDeskMonitor != nullptr) mDeskMonitor->OnPacket(from, packet);
    std::size_t index = 0;
    Unit* unit = UnitOf(from, index);
    if (unit == nullptr) return;
    const bool inCall = mDesk.GetHost().GetTokenTask().IsInCall();
    desk::OutputFrame::ForEach(packet, [&](std::span<const std::uint8_t> frame) {
        // Look reads bytes 0, 2 and 3, so shorter frames are passed over.
        if (frame.size() >= 4) Look(index, *unit, frame, inCall);
    });
}

void FrameAudit::OnShownForgotten(const TSRX_Controller& from, TSRX_ComponentID id) {
    if (mDeskMonitor != nullptr) mDeskMonitor->OnShownForgotten(from, id);
    std::size_t index = 0;
    Unit* unit = UnitOf(from, index);
    if (unit == nullptr) return;
    for (const std::uint8_t type : mTypes) {
        // A lookup that adds nothing: an entry made here would keep Look from treating the
        // element's first frame as new.
        const auto found = unit->elements.find(
            KeyOf(type, static_cast<std::uint8_t>(id.First()), static_cast<std::uint8_t>(id.Second())));
        if (found != unit->elements.end()) found->second.known = false;
    }
}

void FrameAudit::OnCallEnd() {
    if (mDeskMonitor != nullptr) mDeskMonitor->OnCallEnd();
    // From here on, a frame for the same element no longer counts as a second one in the call.
    ++mCall;
}

// Finds the slot by address and leaves its number in `index`; for a controller that is not the
// desk's, the answer is null and `index` is past the end. A slot whose controller changed drops
// the old one's elements.
FrameAudit::Unit* FrameAudit::UnitOf(const TSRX_Controller& controller, std::size_t& index) {
    for (index = 0; index < mUnits.size(); ++index) {
        if (mDesk.GetUnit(index) != &controller) continue;
        Unit& unit = mUnits[index];
        if (unit.controller != &controller) {
            unit.controller = &controller;
            unit.elements.clear();
        }
        return &unit;
    }
    return nullptr;
}

void FrameAudit::Look(std::size_t unit, Unit& shown, std::span<const std::uint8_t> frame, bool inCall) {
    const auto [at, added] = shown.elements.try_emplace(KeyOf(frame[0], frame[2], frame[3]));
    Shown& element = at->second;
    if (added) {
        if (std::find(mTypes.begin(), mTypes.end(), frame[0]) == mTypes.end()) mTypes.push_back(frame[0]);
    } else if (inCall && element.call == mCall) {
        Find(unit, frame, "a second frame within one call: " + Hex(element.frame) + ", then " + Hex(frame));
    } else if (element.known && std::equal(frame.begin(), frame.end(), element.frame.begin(), element.frame.end())) {
        Find(unit, frame, "a frame that repeats what it shows: " + Hex(frame));
    }
    element.frame.assign(frame.begin(), frame.end());
    // Calls count from 1, so 0 matches none: frames sent outside a call are checked only for
    // repeats.
    element.call = inCall ? mCall : 0;
    element.known = true;
}

void FrameAudit::Find(std::size_t unit, std::span<const std::uint8_t> frame, std::string what) {
    // Counts past the limit too, and taking the findings does not reset it. With 11 findings since
    // the last take, 8 are kept and 3 only counted.
    ++mCount;
    if (mFindings.size() >= kToldFindings) {
        ++mUntold;
        return;
    }
    mFindings.push_back({unit, TSRX_ComponentID(frame[2], frame[3]), std::move(what) + " (at `" + mLine + "`)"});
}

std::vector<std::string> FrameAudit::TakeFindings(const Namer& name) {
    std::vector<std::string> told;
    for (const Finding& finding : mFindings)
        told.push_back(name(finding.unit, finding.id) + ": " + finding.what);
    if (mUntold > 0) told.push_back("and " + std::to_string(mUntold) + " more frames that repeat or undo");
    mFindings.clear();
    mUntold = 0;
    return told;
}

} // namespace soak
