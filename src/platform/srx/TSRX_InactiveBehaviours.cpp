/*
 * Turns key presses into writes to the host, and track data into lights and names on the displays.
 * A key does not touch its light: it hands a new value to the host, and the Sync methods work out
 * their state afresh from the track data each time they are called. The outputs of a section share
 * one value, a mask with one bit per output, so the key for all of them and the key for one both
 * read it with ReadOutputs and write it with SetInactiveOutputs. Names pass through ShowName.
 * Nothing is kept here between calls.
 */
#include "platform/srx/TSRX_InactiveBehaviours.h"

#include "platform/srx/SDSMenuData.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/srx/TVandraLink.h"

#include <array>

namespace {
constexpr std::int16_t kCell = 6;

// The name of a choice of `menu` on the display; cleared when it names nothing.
void ShowName(const SDSMenuData* menu, const MenuChoice& choice, TSRX_Scribble* scribble, std::int16_t displayType) {
    if (scribble == nullptr) return;
    // A missing menu or a negative index skips the lookup, so both end in the same cleared display
    // as a choice that the menu does not find.
    const SDSMenuData* node = menu != nullptr && choice.index >= 0
                                  ? menu->GetItemOfSubMenu(static_cast<std::int32_t>(choice.menuId), choice.index)
                                  : nullptr;
    if (node == nullptr) {
        scribble->Clear();
        return;
    }
    // The full name needs its own buffer, with one place more than the longest name for the
    // terminating zero; only afterwards is it fitted to the six characters of the cell.
    std::array<char, SDSMenuData::kMaxNameLength + 1> name{};
    node->GetName(name.data());
    std::array<char, kCell + 1> cell{};
    TSRX_StringUtils::NormalizeStringLength(name.data(), kCell, cell);
    scribble->SetString(cell.data(), displayType);
}

constexpr std::int16_t kMaskBits = 32;
// Output n's bit of an inactive mask; none for a number that no mask holds.
std::uint32_t Bit(std::int16_t output) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such numbers
    // give 0 instead. Callers can therefore test a mask with an unchecked output number and simply
    // find no bit.
    return output >= 0 && output < kMaskBits ? 1u << static_cast<std::uint32_t>(output) : 0;
}
} // namespace

// The cast is unchecked: it holds only while the object really is a TSRX_Controller derived from
// this class. The protected constructor keeps anyone from creating this part on its own.
TSRX_Controller& TSRX_InactiveBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }

// ---- The shapes ---------------------------------------------------------------------------------------------

bool TSRX_InactiveBehaviours::ReadOutputs(std::int16_t strip, bool main, std::int16_t send, std::uint32_t& inactive,
                                          std::uint32_t& all) {
    // On failure neither mask is written, so callers set both to 0 first and may use them after a
    // false result.
    const TOutputSectionDataIf* output = Unit().GetOutputSectionDataIf(strip, main, send);
    if (output == nullptr) return false;
    const std::int16_t count = output->GetOutputAssignInfo().numOutputs;
    // Three outputs give Bit(3) - 1 = 7, bits 0 to 2. With 32 outputs Bit gives 0, and 0 - 1 wraps
    // round in unsigned arithmetic to all 32 bits, which is the mask wanted.
    all = count > 0 ? Bit(count) - 1 : 0;
    // Bits beyond the present outputs are dropped; otherwise a leftover bit would keep the
    // comparison of `inactive` with `all` from ever matching.
    inactive = static_cast<std::uint32_t>(output->GetOutputValue(EOutputValue::InactiveOutputs)) & all;
    return true;
}

void TSRX_InactiveBehaviours::SetInactiveOutputs(std::int16_t strip, bool main, std::int16_t send,
                                                 std::uint32_t inactive) {
    // The mask replaces the whole value, so the caller has to pass the bits of the outputs that
    // stay as they are too.
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    if (track != nullptr && Unit().GetHost() != nullptr)
        Unit().GetHost()->SetOutputValue(*track, main, send, EOutputValue::InactiveOutputs,
                                         static_cast<std::int32_t>(inactive), kExtentThisTrack);
}

void TSRX_InactiveBehaviours::ShowOutputName(std::int16_t strip, bool main, std::int16_t send, std::int16_t output,
                                             TSRX_Scribble* scribble, std::int16_t displayType) {
    const TOutputSectionDataIf* section = Unit().GetOutputSectionDataIf(strip, main, send);
    const OutputAssignInfo info = section != nullptr ? section->GetOutputAssignInfo() : OutputAssignInfo{};
    // The range test comes before the array access, so a number below 0 or past the last output
    // never reads `outputs`.
    const bool known = output >= 0 && output < info.numOutputs;
    ShowName(info.menu, known ? info.outputs[static_cast<std::size_t>(output)] : MenuChoice{}, scribble, displayType);
}

// ---- Keys -----------------------------------------------------------------------------------------------------

void TSRX_InactiveBehaviours::HandleInputInactiveSwitch(std::int16_t strip) {
    // Any value other than 0 counts as inactive and becomes 0; 0 becomes 1.
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    if (track != nullptr && Unit().GetHost() != nullptr)
        Unit().GetHost()->SetTrackValue(*track, ETrackValue::InputInactive,
                                        track->GetTrackValue(ETrackValue::InputInactive) != 0 ? 0 : 1,
                                        kExtentThisTrack);
}

void TSRX_InactiveBehaviours::HandleCombinedOutputInactiveSwitch(std::int16_t strip, bool main, std::int16_t send) {
    std::uint32_t inactive = 0;
    std::uint32_t all = 0;
    // A mixed state goes to all inactive first: with three outputs, 2 becomes 7, and the next
    // press turns 7 into 0. A section without outputs has `all` at 0 and gets no write.
    if (ReadOutputs(strip, main, send, inactive, all) && all != 0)
        SetInactiveOutputs(strip, main, send, inactive == all ? 0 : all);
}

void TSRX_InactiveBehaviours::HandleNthOutputInactiveSwitch(std::int16_t strip, bool main, std::int16_t send,
                                                            std::int16_t output) {
    std::uint32_t inactive = 0;
    std::uint32_t all = 0;
    // The test against `all` refuses a number outside the section. The exclusive or flips just the
    // one bit: with output 1 of three, 5 becomes 7, and a second press brings back 5.
    if (ReadOutputs(strip, main, send, inactive, all) && (all & Bit(output)) != 0)
        SetInactiveOutputs(strip, main, send, inactive ^ Bit(output));
}

void TSRX_InactiveBehaviours::HandleInsertInactiveSwitch(std::int16_t strip, std::int16_t insert) {
    TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    // The index is checked before GetInsert is asked. An inactive plug-in has to pass here, since
    // this key is also what makes it active again.
    const TInsertSectionDataIf* plugIn =
        track != nullptr && TSRX_Utils::ValidEffectIndex(insert) ? track->GetInsert(insert) : nullptr;
    if (plugIn != nullptr && plugIn->HasPlugIn() && Unit().GetHost() != nullptr)
        Unit().GetHost()->SetInsertActive(*track, insert, !plugIn->IsActive());
}

// ---- Lights and displays --------------------------------------------------------------------------------------

void TSRX_InactiveBehaviours::SyncInputInactiveLed(std::int16_t strip, TSRX_Led* led) {
    const TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    if (led != nullptr) led->SetState(track != nullptr && track->GetTrackValue(ETrackValue::InputInactive) != 0);
}

void TSRX_InactiveBehaviours::SyncCombinedOutputInactiveLed(std::int16_t strip, bool main, std::int16_t send,
                                                            TSRX_Led* led) {
    if (led == nullptr) return;
    std::uint32_t inactive = 0;
    std::uint32_t all = 0;
    // After a failed read both masks are still 0, so the light goes dark through this branch.
    // Flashing is left for a mask that is neither empty nor full, such as 2 out of 7.
    if (!ReadOutputs(strip, main, send, inactive, all) || inactive == 0 || inactive == all)
        led->SetState(inactive != 0);
    else if (!led->IsFlashing()) // a flash already running keeps its phase
        led->Flash();
}

void TSRX_InactiveBehaviours::SyncNthOutputInactiveLed(std::int16_t strip, bool main, std::int16_t send,
                                                       std::int16_t output, TSRX_Led* led) {
    if (led == nullptr) return;
    std::uint32_t inactive = 0;
    std::uint32_t all = 0;
    // The read has to stand first in the condition, because it fills the mask that the second half
    // tests.
    led->SetState(ReadOutputs(strip, main, send, inactive, all) && (inactive & Bit(output)) != 0);
}

void TSRX_InactiveBehaviours::SyncInsertInactiveLed(std::int16_t strip, std::int16_t insert, TSRX_Led* led) {
    if (led == nullptr) return;
    const TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    const TInsertSectionDataIf* plugIn =
        track != nullptr && TSRX_Utils::ValidEffectIndex(insert) ? track->GetInsert(insert) : nullptr;
    // An empty insert is dark, not lit: without the HasPlugIn test it could pass for an inactive
    // one.
    led->SetState(plugIn != nullptr && plugIn->HasPlugIn() && !plugIn->IsActive());
}

void TSRX_InactiveBehaviours::SyncInputNameScribbleStrip(std::int16_t strip, TSRX_Scribble* scribble,
                                                         std::int16_t displayType, const char* /*text*/) {
    const TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    const InputAssignInfo info = track != nullptr ? track->GetInputAssignInfo() : InputAssignInfo{};
    ShowName(info.menu, info.input, scribble, displayType);
}

void TSRX_InactiveBehaviours::SyncNthOutputNameScribbleStrip(std::int16_t strip, bool main, std::int16_t send,
                                                             std::int16_t output, TSRX_Scribble* scribble,
                                                             std::int16_t displayType, const char* /*text*/) {
    ShowOutputName(strip, main, send, output, scribble, displayType);
}

void TSRX_InactiveBehaviours::SyncInsertNameScribbleStrip(std::int16_t strip, std::int16_t insert,
                                                          TSRX_Scribble* scribble, std::int16_t displayType) {
    const TTrackDataIf* track = Unit().GetTrackDataIf(strip);
    // GetInsertAssignInfo is asked only once the track, its inserts, the index and the insert have
    // all been checked, in that order, as each test relies on the one before.
    const bool shown = track != nullptr && track->HasInserts() && TSRX_Utils::ValidEffectIndex(insert) &&
                       track->GetInsert(insert) != nullptr;
    const InsertAssignInfo info = shown ? track->GetInsertAssignInfo(insert) : InsertAssignInfo{};
    ShowName(info.menu, shown ? info.plugIn : MenuChoice{}, scribble, displayType);
}
