// The framework's bank behaviours: how the bank keys move the main bank over the session's tracks.
//
// The framework keeps no positions of its own: a move goes to Vandra as the bank-move command, and Vandra puts the
// new tracks on the strips and announces the bank's new state to every unit. A move that would take the bank
// beyond the session's tracks stops at its edge.
#pragma once

#include "platform/srx/FourCC.h"

#include <cstdint>

class TSRX_Controller;

// The bank commands that Vandra answers.
namespace BankCommand {
// Moves a bank: (bank, strips, ...), the strips signed, negative to the left.
inline constexpr std::uint32_t kMove = FourCC("FBMV");
// Brings the first selected track, or the first track, onto the first strip of the main bank.
inline constexpr std::uint32_t kHome = FourCC("FBTS");
// The superfader bank: (bank, size, justification, boundary, kind, parameter, ...) fills it by a filter; (bank)
// removes it; (source, bank, ...) shows its next page.
inline constexpr std::uint32_t kAddBank = FourCC("FBAB");
inline constexpr std::uint32_t kRemoveBank = FourCC("FBRB");
inline constexpr std::uint32_t kNextPage = FourCC("FBNK");
// Custom groups of the superfader bank: (bank, track) adds a track; (bank, place) or (bank, 0, track) removes
// one; (bank, group, ...) empties a group; (bank, group, on) commits the members that were assigned.
inline constexpr std::uint32_t kAddToCustomGroup = FourCC("FBAC");
inline constexpr std::uint32_t kRemoveFromCustomGroup = FourCC("FBAR");
inline constexpr std::uint32_t kClearCustomGroup = FourCC("FBDD");
inline constexpr std::uint32_t kCommitCustomGroup = FourCC("FBNC");
} // namespace BankCommand

// The group commands that Vandra answers, each with the group's id first.
namespace GroupCommand {
inline constexpr std::uint32_t kAddTrack = FourCC("GADT");    // (group, track)
inline constexpr std::uint32_t kRemoveTrack = FourCC("GRMT"); // (group, track)
inline constexpr std::uint32_t kToggle = FourCC("GRTA");      // (group, side, ...): on or off
inline constexpr std::uint32_t kDelete = FourCC("GRDG");
inline constexpr std::uint32_t kSelect = FourCC("GRSE");
inline constexpr std::uint32_t kUpdate = FourCC("GRUP");
} // namespace GroupCommand

// What Vandra sends every unit, under its controller's name, after it announced a new state of a bank.
inline constexpr std::uint32_t kBankStateHasChangedToken = FourCC("HCBS");

// Where a bank with fewer tracks than strips puts its tracks.
enum EBankJustification : std::int32_t { kJustifyLeft = 1, kJustifyCenter = 2, kJustifyRight = 3 };

class TSRX_BankBehaviours {
public:
    // A press moves the main bank right or left by `amount` strips, or by the bank's width for an amount of 0;
    // a release does nothing.
    void HandleBankSwitch(bool right, std::int16_t amount, bool pressed);

protected:
    TSRX_BankBehaviours() = default;
    ~TSRX_BankBehaviours() = default;

private:
    TSRX_Controller& Unit();
};
